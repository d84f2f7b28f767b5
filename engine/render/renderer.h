// Builds the frame's draw list: world pictures through the main camera (by sorting order,
// then tree order), then each canvas (by sorting order) in tree order. Also lays out the
// interface and hands the event system its raycast targets. The keyboard focus's ring comes last.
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

class Renderer {
public:
    // Lays out and builds out afresh, or, when nothing was told changed since the last build
    // (Engine::changes), the screen and the text widths are the same, keeps out as it is: the
    // focus ring is drawn again and the event system gets the same targets.
    void build(Engine& engine, DrawList& out);
    long layoutPasses() const { return passes_; }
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
    void rebuild(Engine& engine, DrawList& out);
    // The focus ring at the end of out, counted so a kept list can drop it again.
    void emitRing(Engine& engine, DrawList& out);
    // Builds afresh and counts a stale frame when the kept picture or targets differ.
    void checkAgainstFresh(Engine& engine, DrawList& kept);
    void collectWorld(GameObject& g, float rotation, bool activeScene);
    void emitWorld(const WorldItem& item, DrawList& out);
    void emitCanvas(Canvas& canvas, DrawList& out);
    void emitElement(GameObject& g, const Frame& parent, DrawList& out);
    void emitShown(GameObject& g, const Frame& parent, DrawList& out);
    // A hidden child of a canvas whose canvas group asks for it: laid out as shown, its art and
    // texts into out.prepare, once for each screen size.
    void prepareHidden(GameObject& g, const Frame& parent, DrawList& out);
    // The keyboard focus's ring around a control (pixels, y up), above everything.
    void emitFocusRing(Rect up, DrawList& out) const;

    Engine* engine_ = nullptr;
    Camera* camera_ = nullptr;
    Camera* keptCamera_ = nullptr;
    float screenW_ = 0, screenH_ = 0, factor_ = 1;
    std::vector<WorldItem> world_;
    std::vector<Canvas*> canvases_;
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
    size_t ringCommands_ = 0;  // the focus ring's commands at the end of the list
    long passes_ = 0;
    bool check_ = false;
    long stale_ = 0;
};

}  // namespace eng
