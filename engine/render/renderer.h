// Builds the frame's draw list: world pictures through the main camera (by sorting order,
// then tree order), then each canvas (by sorting order) in tree order. Also lays out the
// interface and hands the event system its raycast targets. The keyboard focus's ring comes last.
#pragma once

#include <vector>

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
    void build(Engine& engine, DrawList& out);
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
    void collectWorld(GameObject& g, float rotation, bool activeScene);
    void emitWorld(const WorldItem& item, DrawList& out);
    // The pictures of a switched-off world object marked WorldPrepare, into out.prepare.
    void prepareWorld(WorldPrepare& marked, DrawList& out);
    void emitCanvas(Canvas& canvas, DrawList& out);
    void emitElement(GameObject& g, const Frame& parent, DrawList& out);
    void emitShown(GameObject& g, const Frame& parent, DrawList& out);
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
};

}  // namespace eng
