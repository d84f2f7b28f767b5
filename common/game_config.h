// The configuration record the shell reads (ad unit ids, ad periods, store ids) and the
// behaviour that holds it for a scene.
#pragma once

#include <string>

#include "engine/config/settings.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"

namespace eng {
class Engine;
}

namespace common {

struct Admob {
    std::string androidInterstitial, iosInterstitial;
    std::string androidBanner, iosBanner;
    std::string androidRewarded, iosRewarded;
};

struct GameConfig {
    Admob admob;
    int interstitialAdPeriod = 0;
    int rewardedVideoPeriod = 0;
    int rewardedVideoAmount = 0;
    std::string androidPackageID;
    std::string iosAppID;
    std::string facebookPageID;

    // The record as the settings file gives it; an absent value stays empty or 0.
    static GameConfig Read(const eng::Settings& settings);
};

class ConfigController : public eng::Behaviour {
public:
    GameConfig config;

    // The registered holder, set when it is created.
    inline static eng::Ref<ConfigController> instance;

    // The holder's record; a scene without a holder reads the settings file's values, which are
    // the same ones.
    static GameConfig Config(eng::Engine& engine);

    void onCreate() override;
};

}  // namespace common
