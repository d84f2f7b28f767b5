// CUtils: timed actions that space out ads, and the interstitial gate.
#include <cmath>

#include "common/c_utils.h"
#include "common/protected_prefs.h"
#include "engine/ads/ad_service.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"

namespace common {

namespace {

// Spaces actions out by storing the time of the last one under a key per action and comparing it
// with the ad service clock. The interstitial gate builds on this: it checks for removed ads, then
// the spacing, then an outlet, and stores a new time only when the show reports success.
std::string timeKey(const std::string& action) { return action + "_time"; }

}  // namespace

double CUtils::GetCurrentTime(eng::Engine& engine) { return eng::ads::AdService::of(engine).now(); }

void CUtils::SetActionTime(eng::Engine& engine, const std::string& action) {
    CProtectedPrefs::SetDouble(engine.prefs(), timeKey(action), GetCurrentTime(engine));
}

double CUtils::GetActionTime(eng::Engine& engine, const std::string& action) {
    const double stored = CProtectedPrefs::GetDouble(engine.prefs(), timeKey(action), 0);
    // A damaged value must not lock an action out for ever.
    return std::isfinite(stored) ? stored : 0;
}

double CUtils::GetActionDeltaTime(eng::Engine& engine, const std::string& action) {
    const double stored = GetActionTime(engine, action);
    // A stored 0 means no known time, so it gives 0 rather than the whole clock reading.
    return stored == 0 ? 0 : GetCurrentTime(engine) - stored;
}

bool CUtils::IsActionAvailable(eng::Engine& engine, const std::string& action, int time,
                               bool availableFirstTime) {
    // Asks for the key, not the time, so an entry that reads as 0 still goes on to the comparison
    // below.
    if (!CProtectedPrefs::HasKey(engine.prefs(), timeKey(action))) {
        if (availableFirstTime) return true;
        SetActionTime(engine, action);
        return false;
    }
    const double delta = GetCurrentTime(engine) - GetActionTime(engine, action);
    // The fraction is dropped: with a time of 60, 59.9 seconds count as 59 and are refused.
    return std::trunc(delta) >= time;
}

void CUtils::ShowInterstitialAd(eng::Engine& engine) {
    if (CProtectedPrefs::GetInt(engine.prefs(), "remove_ads", 0) == 1) return;
    const int period = engine.settings().getInt("interstitial_period_seconds", 60);
    if (!IsActionAvailable(engine, "show_ads", period, true)) return;
    const auto* outlet = eng::ads::AdService::of(engine).outlet();
    if (!outlet) return;  // no ads facade in this scene
    if (outlet->show && outlet->show())
        SetActionTime(engine, "show_ads");
    else if (outlet->request)
        outlet->request();
}

}  // namespace common
