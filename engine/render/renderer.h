// Builds the frame's draw list: world pictures through the main camera (by sorting order,
// then tree order), then each canvas (by sorting order) in tree order. Also lays out the
// interface and hands the event system its raycast targets. The keyboard focus's ring comes last.
// Only what changed is laid out again (docs/architecture.md, "The frame").
#pragma once

#include <vector>

#include "engine/platform/backend.h"
#include "engine/platform/draw_list.h"
#include "engine/ui/event_system.h"

namespace eng {

class Engine;
class Camera;
class Canvas;
class GameObject;
class WorldPrepare;

class Renderer {
public:
    // Lays out and builds out afresh, or, when nothing was told changed since the last build
    // (Engine::changes), the screen and the text widths are the same, keeps out as it is: the
    // focus ring is drawn again and the event system gets the same targets.
    void build(Engine& engine, DrawList& out);
    long layoutPasses() const { return passes_; }
    // How many elements those passes laid out (subtrees copied unchanged are not counted).
    long elementsLaidOut() const { return elements_; }
    // Whether a frame that keeps out also builds afresh and compares (tests).
    void checkReused(bool on) { check_ = on; }
    long staleFrames() const { return stale_; }
    // The first active camera of the active scene, else of the kept-alive scene.
    static Camera* mainCamera(Engine& engine);

private:
    struct WorldItem {
        int order;
        const Component* drawable;  // a SpriteRenderer or a TextMesh
        float rotation;
    };
    struct Frame {  // what a canvas element inherits from above
        Vec2 origin;
        Vec2 scale;
        Rect local;
        float alpha;
        bool interactable;
        bool blocks;
        float rotation;
    };
    // Fresh lays out every element; Reuse copies from the last list each subtree with no change
    // told since it was laid out there, in the same placement; both keep a record of what each
    // subtree drew (GameObject::drawn_). Check lays out everything and keeps no record (tests).
    enum class Pass { Fresh, Reuse, Check };
    void rebuild(Engine& engine, DrawList& out, Pass pass);
    // The placement a subtree is laid out in, as DrawnSubtree::from keeps it.
    void placementOf(const Frame& parent, float (&from)[17]) const;
    // The focus ring at the end of out, counted so a kept list can drop it again.
    void emitRing(Engine& engine, DrawList& out);
    // Builds afresh and counts a stale frame when the kept picture or targets differ.
    void checkAgainstFresh(Engine& engine, DrawList& kept);
    void collectWorld(GameObject& g, float rotation, bool activeScene);
    void emitWorld(const WorldItem& item, DrawList& out);
    // The pictures of a switched-off world object marked WorldPrepare, into out.prepare.
    void prepareWorld(WorldPrepare& marked, DrawList& out);
    void emitCanvas(Canvas& canvas, DrawList& out);
    void emitElement(GameObject& g, const Frame& parent, DrawList& out);
    void emitShown(GameObject& g, const Frame& parent, DrawList& out);
    // emitShown's work itself: lays the element out and emits it and its children.
    void emitLaidOut(GameObject& g, const Frame& parent, DrawList& out);
    // A hidden (switched off or faded out) child of a canvas whose canvas group asks for it:
    // laid out as shown, its art and texts into out.prepare, once for each screen size.
    void prepareHidden(GameObject& g, const Frame& parent, DrawList& out);
    // The keyboard focus's ring around a control (pixels, y up), above everything.
    void emitFocusRing(Rect up, DrawList& out) const;

    Engine* engine_ = nullptr;
    Camera* camera_ = nullptr;
    Camera* keptCamera_ = nullptr;
    float screenW_ = 0, screenH_ = 0, factor_ = 1;
    std::vector<WorldItem> world_;
    std::vector<Canvas*> canvases_;
    std::vector<WorldPrepare*> worldHidden_;
    std::vector<EventSystem::Target> targets_;
    std::vector<Rect> clips_;  // y up pixels
    bool preparing_ = false;   // emitting a hidden element for DrawList::prepare

    // What the last build was made from, and what it handed on.
    struct Stamp {
        unsigned long changes = 0;
        unsigned long textVersion = 0;
        ScreenInfo screen;
        bool operator==(const Stamp&) const = default;
    };
    bool built_ = false;
    Stamp stamp_;
    bool reuse_ = false;          // copying unchanged subtrees in this pass
    bool recording_ = false;      // keeping DrawnSubtree records in this pass
    unsigned long pass_ = 0;      // this pass's number, for DrawnSubtree::pass
    unsigned long lastPass_ = 0;  // the pass whose list lastCommands_ holds
    std::vector<DrawCommand> lastCommands_;
    std::vector<EventSystem::Target> lastTargets_;
    size_t ringCommands_ = 0;  // the focus ring's commands at the end of the list
    long passes_ = 0;
    long elements_ = 0;
    bool check_ = false;
    long stale_ = 0;
};

}  // namespace eng
