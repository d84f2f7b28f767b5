// Reading the configuration record from the settings file.
#include "common/game_config.h"

#include "engine/core/engine.h"

namespace common {

// Starts from a default GameConfig, so nothing from an earlier read can carry over.
GameConfig GameConfig::Read(const eng::Settings& s) {
    GameConfig c;
    // One set of ids serves both stores on this platform.
    c.admob.androidInterstitial = c.admob.iosInterstitial = s.getString("ad_interstitial_id");
    c.admob.androidBanner = c.admob.iosBanner = s.getString("ad_banner_id");
    c.admob.androidRewarded = c.admob.iosRewarded = s.getString("ad_rewarded_id");
    c.interstitialAdPeriod = s.getInt("interstitial_period_seconds");
    c.rewardedVideoPeriod = s.getInt("rewarded_period_seconds");
    c.rewardedVideoAmount = s.getInt("rewarded_video_amount");
    c.androidPackageID = s.getString("android_package_id");
    c.iosAppID = s.getString("ios_app_id");
    c.facebookPageID = s.getString("facebook_page_id");
    return c;
}

GameConfig ConfigController::Config(eng::Engine& engine) {
    // Returns a copy either way. Without a holder, each call reads the settings again and
    // registers nothing, so callers need not wait for onCreate.
    if (instance) return instance->config;
    return GameConfig::Read(engine.settings());
}

void ConfigController::onCreate() {
    // The record is filled before the instance is registered; in the reverse order, Config could
    // hand out a still empty record.
    config = GameConfig::Read(engine().settings());
    instance = this;
}

}  // namespace common
