// The advertising service: owns every ad, finishes loads on a worker thread and hands their
// events to the main thread once per frame.
//
//   auto& ads = eng::ads::AdService::of(engine);
//   eng::Ref<eng::ads::Interstitial> ad = ads.createInterstitial(unitId);
//   ad->loaded.subscribe(...);  ad->loadAd(request);   // loaded or failedToLoad, a frame later
//
// It sits on a kept-alive object, so it lives until the engine is torn down; then the worker
// is stopped and joined and loads still in flight are dropped. The delay and fill rate come
// from the settings ("ad_load_delay_seconds", "ad_fill_rate"); tests force them.
//
// Loads wait on the wall clock by default. Fixed-step runs (scripts, the test harness) make
// them wait on the engine's unscaled clock instead, so the same input gives the same run.
// While a full-screen ad is up, behaviours get no input and game time is held.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "engine/ads/ad_event.h"
#include "engine/ads/ads.h"
#include "engine/ads/load_worker.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"

namespace eng {
class Engine;
}

namespace eng::ads {

class AdService final : public Behaviour {
public:
    // How loads end: by the fill rate, always filled, always failed.
    enum class Fill { ByRate, Always, Never };

    // The engine's service, created on first use.
    static AdService& of(Engine& engine);
    // The engine's service if there is one; never creates it.
    static AdService* find(Engine& engine);

    AdService();
    ~AdService() override;

    // Start-up calls of the platform; here they only record what was asked.
    void initialize(std::string appId);
    const std::string& appId() const { return appId_; }
    void pauseAppOnBackground(bool on) { pauseOnBackground_ = on; }
    bool pauseAppOnBackground() const { return pauseOnBackground_; }

    Ref<BannerView> createBanner(std::string unitId, AdSize size, AdPosition position);
    Ref<Interstitial> createInterstitial(std::string unitId);
    RewardedVideo& rewardedVideo() { return *rewarded_; }

    Fill fill() const { return fill_; }
    void fill(Fill f) { fill_ = f; }
    double loadDelay() const { return loadDelay_; }
    void loadDelay(double seconds) { loadDelay_ = seconds < 0 ? 0 : seconds; }
    double fillRate() const { return fillRate_; }
    void fillRate(double rate) { fillRate_ = rate; }
    // Seconds a rewarded video must run before it pays ("ad_rewarded_seconds").
    float rewardSeconds() const { return rewardSeconds_; }
    void rewardSeconds(float s) { rewardSeconds_ = s; }
    // Whether the device reaches the network (the desktop always does; tests switch it).
    bool online() const { return online_; }
    void online(bool on) { online_ = on; }

    // The hand-off: safe from any thread. The event is raised on the main thread at the next
    // frame's drain, or dropped when its ad is gone by then.
    void post(AdEvent event);
    // The same from the main thread, stamped with this frame.
    void postFromFrame(AdEvent event);
    // Raises the queued events now (the frame loop does this once per frame).
    void drain();
    // Loads still waiting. waitForLoads blocks until the worker has none (tests only); loads
    // on the engine's clock finish only as frames pass.
    size_t loadsInFlight() const { return (worker_ ? worker_->pending() : 0) + timed_.size(); }
    void waitForLoads();
    // Whether loads wait on the engine's unscaled clock rather than on the wall clock.
    bool loadsOnEngineClock() const { return engineClock_; }
    void loadsOnEngineClock(bool on) { engineClock_ = on; }

    // A full-screen ad came up or went: while any is up the input is captured and game time
    // held.
    void coverShown(GameObject& cover);
    void refreshCover();
    bool covered() const;

    // The wall clock ad spacing reads: seconds since 1970-01-01 00:00 of the local clock. On
    // the engine's clock it is the local time at the first read plus the engine's unscaled
    // time since. Tests replace it; an empty function restores the system clock.
    double now() const;
    void clock(std::function<double()> source) { clock_ = std::move(source); }

    // The app's interstitial facade, which the shared interstitial gate asks. The outlet reads
    // as unset once its owner is gone.
    struct Outlet {
        Ref<Behaviour> owner;
        std::function<bool()> show;     // shows a loaded interstitial; false when none is loaded
        std::function<void()> request;  // loads one for next time
    };
    void outlet(Outlet o) { outlet_ = std::move(o); }
    const Outlet* outlet() const { return outlet_.owner ? &outlet_ : nullptr; }

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    friend class Ad;
    friend class BannerView;
    friend class Interstitial;
    friend class RewardedVideo;
    void load(Ad& ad);
    void release(Ad& ad);
    Engine& engineRef() const { return engine(); }
    AdId nextId() { return ++lastId_; }

    std::string appId_;
    bool pauseOnBackground_ = false;
    Fill fill_ = Fill::ByRate;
    double loadDelay_ = 1.5;
    double fillRate_ = 1;
    float rewardSeconds_ = 5;
    bool online_ = true;
    std::minstd_rand fillDraw_{0x5eedu};
    std::function<double()> clock_;
    Outlet outlet_;

    AdId lastId_ = 0;
    std::map<AdId, std::unique_ptr<Ad>> ads_;
    std::unique_ptr<RewardedVideo> rewarded_;
    bool draining_ = false;
    std::vector<AdId> released_;
    bool engineClock_ = false;
    mutable double clockBase_ = -1;  // local seconds at the engine clock's first read
    struct Timed {
        double due;  // unscaled engine seconds
        AdEvent event;
    };
    std::vector<Timed> timed_;
    std::vector<Ref<GameObject>> covers_;

    std::mutex outboxMutex_;
    std::vector<AdEvent> outbox_;
    // Last: stopped and joined before the outbox it posts to goes away.
    std::unique_ptr<LoadWorker> worker_;
};

}  // namespace eng::ads
