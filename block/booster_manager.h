// The game screen's hint, undo and replay buttons, and the hint stock.
#pragma once

#include "block/scene_handler.h"
#include "common/tap_guard.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"

namespace block {

class BoosterManager : public SceneHandler {
public:
    static constexpr const char* kHintKey = "Hint";
    static constexpr int32_t kHintPrice = 10;
    static constexpr int32_t kDefaultHints = 2;
    static constexpr int32_t kTestHints = 300;

    static inline eng::Ref<BoosterManager> instance;

    eng::Ref<eng::Text> hintText;  // scene data; nothing writes it
    bool testMode = false;
    int32_t maxWatchAds = 6;
    int32_t countAds = 0;
    int32_t hintNumber = 0;

    void AddHint(int32_t number);
    void UpdateTextHint() {}
    void OnEventHint();
    void OnEventUndo();
    void OnEventReplay();

    void onCreate() override;

private:
    common::TapGuard hintTaps_, replayTaps_;
};

}  // namespace block
