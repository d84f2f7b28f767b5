// The frame loop, scene loading and deferred destruction.
#include "engine/core/engine.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/event_system.h"

namespace eng {

// Runs the program one frame at a time and owns two scenes: the kept one, made here and never
// replaced, and the active one, replaced on each load. Destroys and loadScene requests made during
// a frame are only recorded, then carried out at its end, so the steps before that can hold plain
// pointers to behaviours. Queued objects and the scene being replaced both go through destroyTree,
// which makes the closing lifecycle calls before the memory is freed.
Engine::Engine(Services s)
    : backend_(s.backend),
      prefs_(s.prefs),
      log_(s.log),
      settings_(s.settings),
      urlOpener_(s.urlOpener),
      resources_(s.assets, s.log),
      screen_(s.backend.screen()),
      tweens_(std::make_unique<Tweens>()),
      events_(std::make_unique<EventSystem>()),
      renderer_(std::make_unique<Renderer>()) {
    kept_ = std::make_unique<Scene>(*this, "KeptAlive", -1);
}

Engine::~Engine() {
    // Tear down with the lifecycle calls, so behaviours can unsubscribe from each other.
    for (Scene* s : {active_.get(), kept_.get()}) {
        if (!s) continue;
        while (!s->roots_.empty()) destroyTree(*s->roots_.back());
    }
    tweens_->clear();
}

int Engine::addScene(std::string name, SceneBuilder builder) {
    registry_.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(registry_.size()) - 1;
}

int Engine::sceneIndex(std::string_view name) const {
    for (size_t i = 0; i < registry_.size(); ++i)
        if (registry_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Engine::loadScene(std::string_view name) {
    const int index = sceneIndex(name);
    if (index < 0) {
        log_.error("[Engine] No scene named " + std::string(name));
        return;
    }
    // A later request before the load happens replaces this one; only the last index is loaded.
    pendingLoad_ = index;
}

void Engine::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(registry_.size())) {
        log_.error("[Engine] No scene at build index " + std::to_string(buildIndex));
        return;
    }
    pendingLoad_ = buildIndex;
}

void Engine::loadSceneNow(std::string_view name) {
    const int index = sceneIndex(name);
    if (index < 0) {
        log_.error("[Engine] No scene named " + std::string(name));
        return;
    }
    loadIndex(index);
}

void Engine::keepAlive(GameObject& root) {
    if (root.parent() || &root.scene() == kept_.get()) return;
    // Ownership passes from one scene to the other without a copy, so the object keeps its address
    // and Refs to it stay valid.
    if (auto owned = root.scene().release(root)) kept_->adopt(std::move(owned));
}

void Engine::pause(bool paused) {
    for (Scene* s : {kept_.get(), active_.get()}) {
        if (!s) continue;
        for (auto* b : s->findObjectsOfType<Behaviour>()) b->onPause(paused);
    }
}

void Engine::frame(double dt) {
    InputBatch batch;
    backend_.pollInput(batch);
    if (batch.quitRequested) quit_ = true;
    screen_ = backend_.screen();
    input_.beginFrame(batch, screen_.height);
    time_.advance(dt);
    if (batch.resized) screenChanged.emit();

    runBehaviours();
    runRoutines(false);
    tweens_->advance(time_);
    events_->process(*this);
    renderer_->build(*this, drawList_);
    backend_.present(drawList_);
    runRoutines(true);
    flushDestroys();
    performLoad();
}

void Engine::collectBehaviours(GameObject& g) {
    // Leaving here skips the children too, as nothing below an inactive object can be active.
    if (!g.active_) return;
    for (auto& c : g.components_)
        if (c->isBehaviour() && !c->destroying()) {
            auto* b = static_cast<Behaviour*>(c.get());
            if (b->live_) frameBehaviours_.push_back(b);
        }
    for (auto& child : g.children_) collectBehaviours(*child);
}

void Engine::runBehaviours() {
    // The list is a snapshot: a behaviour added during this step is not in it, so its onStart and
    // first onUpdate come in the next frame.
    frameBehaviours_.clear();
    for (Scene* s : {kept_.get(), active_.get()})
        if (s)
            for (auto& r : s->roots_) collectBehaviours(*r);
    // Nothing is freed before the clean-up step, so these pointers stay valid all frame.
    for (Behaviour* b : frameBehaviours_)
        if (!b->started_ && b->isActiveAndEnabled()) {
            b->started_ = true;
            b->onStart();
        }
    // A separate loop, so the onStart calls of this frame are over before the first onUpdate.
    // Activity is tested again because an earlier call may have disabled or destroyed this
    // behaviour.
    for (Behaviour* b : frameBehaviours_)
        if (b->started_ && b->isActiveAndEnabled()) b->onUpdate();
}

void Engine::registerRoutineOwner(Behaviour& owner) { routineOwners_.emplace_back(owner); }

void Engine::runRoutines(bool endOfFrame) {
    // Counted up front: a resumed routine may register new owners, which are appended and wait for
    // the next pass.
    const size_t n = routineOwners_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = routineOwners_[i].get();
        if (b && b->hasRoutines() && b->gameObject().activeInHierarchy())
            b->runRoutines(endOfFrame);
    }
    // Drops owners that are gone or have no routines left. Clearing the flag lets a later
    // startRoutine register the owner again; an inactive owner with routines keeps its place.
    std::erase_if(routineOwners_, [](const Ref<Behaviour>& r) {
        Behaviour* b = r.get();
        if (b && !b->hasRoutines()) b->registeredForRoutines_ = false;
        return !b || !b->registeredForRoutines_;
    });
}

void Engine::queueDestroy(GameObject& object) { destroyObjects_.emplace_back(object); }
void Engine::queueDestroy(Component& component) { destroyComponents_.emplace_back(component); }

void Engine::destroyTree(GameObject& object) {
    if (object.activeInHierarchy()) object.deactivateComponents();
    object.visit(
        [](GameObject& g) {
            g.destroying_ = true;
            for (auto& c : g.components_) {
                c->destroying_ = true;
                if (c->isBehaviour()) {
                    auto* b = static_cast<Behaviour*>(c.get());
                    b->stopAllRoutines();
                    if (b->created_) {
                        // Cleared before the call, so onDestroy cannot run a second time for this
                        // behaviour; one that was never created gets no call.
                        b->created_ = false;
                        b->onDestroy();
                    }
                }
            }
            return true;
        },
        true);
    auto owned = object.detach();  // freed here: every Ref to it now reads as empty
}

void Engine::flushDestroys() {
    // onDestroy may destroy more; keep going until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Takes the batch out of the member, so destroys queued by the callbacks below go to a
        // fresh list for the next round instead of growing the vector being walked.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            // The Ref is empty when the component is already freed, for instance by an earlier
            // entry for it.
            if (!c) continue;
            GameObject& owner = c->gameObject();
            if (c->isBehaviour()) {
                auto* b = static_cast<Behaviour*>(c);
                b->stopAllRoutines();
                if (b->live_) {
                    b->live_ = false;
                    b->onDisable();
                }
                if (b->created_) {
                    b->created_ = false;
                    b->onDestroy();
                }
            }
            // The object keeps a direct pointer to its RectTransform, which must be dropped before
            // the component is freed or it would dangle.
            if (owner.rect_ == static_cast<void*>(c)) owner.rect_ = nullptr;
            std::erase_if(owner.components_, [c](auto& p) { return p.get() == c; });
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects)
            if (GameObject* g = ref.get()) destroyTree(*g);
    }
}

void Engine::performLoad() {
    // While the backend holds loads back, the request stays in pendingLoad_ and is tried again at
    // the end of each frame.
    if (!pendingLoad_ || backend_.loadsWait()) return;
    const int index = *pendingLoad_;
    // Cleared before loading, so a load requested while the new scene is being built survives and
    // runs at the end of a later frame.
    pendingLoad_.reset();
    loadIndex(index);
}

void Engine::loadIndex(int index) {
    if (active_) {
        while (!active_->roots_.empty()) destroyTree(*active_->roots_.back());
        // The onDestroy calls just made may have queued more destroys; they are finished while the
        // old scene still exists.
        flushDestroys();
        active_.reset();
    }
    tweens_->removeDead();
    // A reference into registry_, so a builder must not call addScene: growth could move the entry
    // while it is in use.
    const auto& entry = registry_[static_cast<size_t>(index)];
    active_ = std::make_unique<Scene>(*this, entry.name, index);
    buildScene(*active_, entry.build);
}

void Engine::buildScene(Scene& scene, const SceneBuilder& builder) {
    // Creation calls wait until the builder is done, so an onCreate can find objects that were
    // built after its own.
    scene.building_ = true;
    if (builder) builder(scene);
    scene.building_ = false;
    // A creation step may move its root to the kept scene, so walk a copy of the roots.
    std::vector<Ref<GameObject>> roots;
    roots.reserve(scene.roots_.size());
    for (auto& r : scene.roots_) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (GameObject* g = r.get()) g->activateComponents();
    // Emitted after activation, so handlers meet objects that have had onCreate, while onStart is
    // still to come in the next behaviour step.
    activeSceneChanged.emit(scene);
    sceneLoaded.emit(scene);
}

int Engine::localDate() const {
    if (fixedDate_ != 0) return fixedDate_;
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return 19700101;
    // tm_year counts from 1900 and tm_mon from 0, so 124, 2 and 5 give 2024 * 10000 + 3 * 100 + 5
    // = 20240305.
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

}  // namespace eng
