// The advertising service: the ads it owns, the load worker and the main-thread hand-off.
#include "engine/ads/ad_service.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iterator>

#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace eng::ads {

namespace {

// Creates and owns the ads, decides how each load ends and carries ad events to the main thread.
// load() settles the answer at once and then delays it, either in a worker job that posts to
// outbox_ or in timed_, which drain() empties into outbox_ as entries fall due. drain() then
// delivers what earlier frames caused. The worker and the main thread meet in outbox_, so
// outboxMutex_ guards it. Full-screen covers are tracked separately and decide whether input is
// captured and game time held.
constexpr const char* kObjectName = "AdService";

double systemLocalSeconds() {
    using namespace std::chrono;
    const auto since = system_clock::now().time_since_epoch();
    const std::time_t t = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is the local offset east of UTC in seconds, so at UTC+2 a count of 1000 becomes
    // 8200.
    return duration<double>(since).count() + static_cast<double>(local.tm_gmtoff);
}

}  // namespace

AdService* AdService::find(Engine& engine) {
    for (auto& root : engine.keptScene().roots())
        if (root->name() == kObjectName)
            if (auto* s = root->get<AdService>()) return s;
    return nullptr;
}

AdService& AdService::of(Engine& engine) {
    if (AdService* s = find(engine)) return *s;
    return engine.keptScene().create(kObjectName).add<AdService>();
}

AdService::AdService() = default;

AdService::~AdService() {
    // Join before anything the worker's jobs post to goes away.
    if (worker_) worker_->stop();
}

void AdService::onCreate() {
    const Settings& settings = engine().settings();
    // Going through the setter turns a negative setting into 0.
    loadDelay(settings.getFloat("ad_load_delay_seconds", 1.5f));
    fillRate_ = settings.getFloat("ad_fill_rate", 1.f);
    rewardSeconds_ = settings.getFloat("ad_rewarded_seconds", 5.f);
    // The rewarded video lives outside ads_, so drain() has to check its id separately. Ids start
    // at 1, which leaves 0, the default in AdEvent, matching no ad.
    rewarded_ = std::make_unique<RewardedVideo>(*this, nextId());
    worker_ = std::make_unique<LoadWorker>();
}

void AdService::onDestroy() {
    // The worker is stopped but not released, so the destructor calls stop() again and stop() must
    // accept a repeat.
    if (worker_) worker_->stop();
}

void AdService::initialize(std::string appId) { appId_ = std::move(appId); }

Ref<BannerView> AdService::createBanner(std::string unitId, AdSize size, AdPosition position) {
    const AdId id = nextId();
    auto ad = std::make_unique<BannerView>(*this, id, std::move(unitId), size, position);
    // Moving the unique_ptr into the map does not move the ad itself, so this reference still
    // points to it afterwards.
    Ref<BannerView> ref(*ad);
    ads_.emplace(id, std::move(ad));
    return ref;
}

Ref<Interstitial> AdService::createInterstitial(std::string unitId) {
    const AdId id = nextId();
    auto ad = std::make_unique<Interstitial>(*this, id, std::move(unitId));
    Ref<Interstitial> ref(*ad);
    ads_.emplace(id, std::move(ad));
    return ref;
}

void AdService::load(Ad& ad) {
    // The answer is drawn here, on the main thread; the worker only makes it wait.
    AdEvent done = AdEvent::of(ad.id(), AdEvent::Kind::Loaded);
    // With the asking frame stamped on it, the answer waits for a later frame even when the delay
    // is 0.
    done.frame = engine().time().frameCount();
    bool filled = fill_ == Fill::Always;
    // The draw runs from 0 up to 1, so a rate of 0 fills nothing and a rate of 1 fills everything.
    // It comes before the checks below, so a load that fails for another reason still uses up a
    // number.
    if (fill_ == Fill::ByRate)
        filled = std::uniform_real_distribution<double>(0, 1)(fillDraw_) < fillRate_;
    if (ad.unitId().empty()) {
        done.kind = AdEvent::Kind::FailedToLoad;
        done.message = "Invalid request: no ad unit id";
    } else if (!online_) {
        done.kind = AdEvent::Kind::FailedToLoad;
        done.message = "Network error";
    } else if (!filled) {
        done.kind = AdEvent::Kind::FailedToLoad;
        done.message = "No fill";
    }
    if (!worker_) return;  // not created yet or already torn down
    // Without threads, loads wait in timed_ whatever engineClock_ says.
    if (engineClock_ || !LoadWorker::kThreaded) {
        timed_.push_back({engine().time().unscaledTime() + loadDelay_, std::move(done)});
        return;
    }
    const auto delay = std::chrono::duration_cast<LoadWorker::Clock::duration>(
        std::chrono::duration<double>(loadDelay_));
    // The job holds a plain pointer to the service, which is why the worker must be joined before
    // the service's members go.
    worker_->schedule(delay, [this, done = std::move(done)] { post(done); });
}

void AdService::release(Ad& ad) {
    // During a drain the ad may be inside its own deliver(), and erasing it would free the object
    // that is still running. Its id waits in released_ until the loop ends.
    if (draining_)
        released_.push_back(ad.id());
    else
        ads_.erase(ad.id());
}

void AdService::post(AdEvent event) {
    std::lock_guard lock(outboxMutex_);
    outbox_.push_back(std::move(event));
}

void AdService::postFromFrame(AdEvent event) {
    event.frame = engine().time().frameCount();
    post(std::move(event));
}

void AdService::onUpdate() {
    // Covers come first, so listeners run with capture and hold matching the covers still up.
    refreshCover();
    drain();
}

void AdService::coverShown(GameObject& cover) {
    covers_.emplace_back(cover);
    refreshCover();
}

bool AdService::covered() const {
    for (const auto& c : covers_)
        if (c && !c->destroying()) return true;
    return false;
}

void AdService::refreshCover() {
    std::erase_if(covers_, [](const Ref<GameObject>& c) { return !c || c->destroying(); });
    const bool on = !covers_.empty();
    engine().input().capture(on);
    engine().time().hold(on);
}

void AdService::drain() {
    // Events of this frame wait for the next, so an answer never comes in the asking frame.
    const long frame = engine().time().frameCount();
    std::vector<AdEvent> events;
    if (!timed_.empty()) {
        // In the order they fall due; loads due together keep the order they were asked in.
        const double now = engine().time().unscaledTime();
        std::stable_sort(timed_.begin(), timed_.end(),
                         [](const Timed& a, const Timed& b) { return a.due < b.due; });
        // With due times 2, 2.5 and 4 and now at 2.5, the first two move to the outbox and the
        // third stays.
        auto due = std::find_if(timed_.begin(), timed_.end(),
                                [now](const Timed& t) { return t.due > now; });
        std::lock_guard lock(outboxMutex_);
        for (auto it = timed_.begin(); it != due; ++it) outbox_.push_back(std::move(it->event));
        timed_.erase(timed_.begin(), due);
    }
    {
        std::lock_guard lock(outboxMutex_);
        // In frame 7, events stamped 6, 7 and -1 split into 6 and -1 for delivery now and 7 for
        // later, each group in its old order.
        auto later = std::stable_partition(outbox_.begin(), outbox_.end(),
                                           [frame](const AdEvent& e) { return e.frame < frame; });
        events.assign(std::make_move_iterator(outbox_.begin()), std::make_move_iterator(later));
        outbox_.erase(outbox_.begin(), later);
    }
    // The lock is released by now because a listener may show an ad, which posts and takes the
    // mutex again. Such events land in outbox_, not in this local list, so they wait for another
    // drain.
    draining_ = true;
    for (const AdEvent& e : events) {
        Ad* ad = nullptr;
        if (rewarded_ && e.ad == rewarded_->id()) {
            ad = rewarded_.get();
        } else if (auto it = ads_.find(e.ad); it != ads_.end()) {
            ad = it->second.get();
        }
        if (ad && !ad->destroyed()) ad->deliver(e);
    }
    draining_ = false;
    for (AdId id : released_) ads_.erase(id);
    released_.clear();
}

void AdService::waitForLoads() {
    if (worker_) worker_->waitUntilIdle();
}

double AdService::now() const {
    if (clock_) return clock_();
    if (!engineClock_) return systemLocalSeconds();
    const double t = engine().time().unscaledTime();
    // A negative base means not read yet. If the first read finds local time 1000000 at engine
    // time 20, the base is 999980, and engine time 50 reads as 1000030.
    if (clockBase_ < 0) clockBase_ = systemLocalSeconds() - t;
    return clockBase_ + t;
}

}  // namespace eng::ads
