// The ad objects: loading, showing and the events they raise on the main thread.
#include "engine/ads/ads.h"

#include "engine/ads/ad_service.h"
#include "engine/ads/placeholder.h"

namespace eng::ads {

// Runs the life of an ad: load, show and the signals raised on the way. requestLoad() hands the ad
// to the service, and the answer returns later through deliver(), which updates the state and
// emits. Showing an interstitial or rewarded video uses up its load and puts up a cover whose
// callbacks post events to the service rather than emit directly. Those events carry the ad's id,
// so one that outlives its ad finds no target.
Ad::Ad(AdService& service, AdId id, std::string unitId)
    : service_(service), unitId_(std::move(unitId)), id_(id) {}

Ad::~Ad() = default;

void Ad::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    loaded_ = false;
    // This must stay the last statement: outside a drain, release() can delete this object at
    // once.
    service_.release(*this);
}

void Ad::requestLoad(const AdRequest& request) {
    if (destroyed_) return;
    request_ = request;
    hasRequest_ = true;
    ++loads_;
    // loaded_ is not cleared, so an ad that is already loaded stays loaded while a further load is
    // pending, and even if that load fails.
    service_.load(*this);
}

void Ad::deliver(const AdEvent& e) {
    switch (e.kind) {
        case AdEvent::Kind::Loaded:
            // Set before the signal, so a listener can call show() straight away.
            loaded_ = true;
            loaded.emit();
            break;
        case AdEvent::Kind::FailedToLoad:
            failedToLoad.emit(e.message);
            break;
        case AdEvent::Kind::Opening:
            opening.emit();
            break;
        case AdEvent::Kind::Closed:
            closed.emit();
            break;
        case AdEvent::Kind::LeftApplication:
            leftApplication.emit();
            break;
        case AdEvent::Kind::Started:
        case AdEvent::Kind::Rewarded:
            break;  // only rewarded videos have these
    }
}

BannerView::BannerView(AdService& service, AdId id, std::string unitId, AdSize size,
                       AdPosition position)
    : Ad(service, id, std::move(unitId)), size_(size), position_(position) {}

BannerView::~BannerView() {
    // The strip is a scene object that the banner only refers to, so it would stay on screen if it
    // were not destroyed here.
    if (strip_) strip_->destroy();
}

void BannerView::show() {
    hidden_ = false;
    refresh();
}

void BannerView::hide() {
    hidden_ = true;
    refresh();
}

bool BannerView::visible() const { return strip_ && strip_->activeSelf(); }

void BannerView::deliver(const AdEvent& e) {
    Ad::deliver(e);
    // A listener may have hidden or destroyed the banner during the call above, so its visibility
    // is worked out afresh from the current state.
    if (e.kind == AdEvent::Kind::Loaded) refresh();
}

void BannerView::refresh() {
    const bool on = isLoaded() && !hidden_;
    // The strip is built the first time it is needed and afterwards just switched on and off. A
    // hide() before the load finishes is remembered in hidden_, so no strip appears when the
    // answer comes.
    if (on && !strip_) strip_ = buildStrip(service_.engineRef(), size_, position_);
    if (strip_) strip_->setActive(on);
}

Interstitial::Interstitial(AdService& service, AdId id, std::string unitId)
    : Ad(service, id, std::move(unitId)) {}

void Interstitial::show() {
    if (!isLoaded() || showing()) return;
    loaded_ = false;  // one load, one showing
    // The callback captures the service and the id instead of this, because the cover may still be
    // up when the ad is gone.
    AdService* service = &service_;
    const AdId me = id();
    overlay_ = buildCover(service_.engineRef(), "Interstitial", 0, nullptr, [service, me](bool) {
        service->refreshCover();
        service->postFromFrame(AdEvent::of(me, AdEvent::Kind::Closed));
    });
    service_.coverShown(*overlay_);
    service_.postFromFrame(AdEvent::of(me, AdEvent::Kind::Opening));
}

RewardedVideo::RewardedVideo(AdService& service, AdId id) : Ad(service, id, {}) {}

void RewardedVideo::loadAd(const AdRequest& request, std::string unitId) {
    // The unit id must be in place before requestLoad(), since the service reads it there and
    // fails the load when it is empty.
    unitId_ = std::move(unitId);
    requestLoad(request);
}

void RewardedVideo::show() {
    if (!isLoaded() || showing()) return;
    loaded_ = false;
    // Showings count from 1, leaving 0 to mean none. The callbacks copy the number, so a late
    // event still names the showing it belongs to.
    const std::uint64_t showing = ++showings_;
    closedEarly_ = false;
    AdService* service = &service_;
    const AdId me = id();
    auto earned = [service, me, showing] {
        AdEvent e = AdEvent::of(me, AdEvent::Kind::Rewarded);
        e.reward = {1, "reward", showing};
        service->postFromFrame(std::move(e));
    };
    auto close = [service, me, showing](bool early) {
        AdEvent e = AdEvent::of(me, AdEvent::Kind::Closed);
        e.reward.showing = showing;
        e.early = early;
        service->refreshCover();
        service->postFromFrame(std::move(e));
    };
    overlay_ = buildCover(service_.engineRef(), "Rewarded video", service_.rewardSeconds(),
                          std::move(earned), std::move(close));
    service_.coverShown(*overlay_);
    // Both events carry the same frame, and the drain keeps their order, so opening is raised
    // before started.
    service_.postFromFrame(AdEvent::of(me, AdEvent::Kind::Opening));
    service_.postFromFrame(AdEvent::of(me, AdEvent::Kind::Started));
}

void RewardedVideo::deliver(const AdEvent& e) {
    switch (e.kind) {
        case AdEvent::Kind::Started:
            started.emit();
            return;
        case AdEvent::Kind::Rewarded: {
            // With two showings so far, a reward marked 0 or 3 is ignored, while one marked 2 pays
            // the first time and is refused after that, because insert() reports it as already
            // present.
            const std::uint64_t s = e.reward.showing;
            // Only showings that happened, and each of them once.
            if (s == 0 || s > showings_ || !paid_.insert(s).second) return;
            rewarded.emit(e.reward);
            return;
        }
        case AdEvent::Kind::Closed:
            // A late close from an earlier showing must not overwrite the flag of the current one.
            // It is set before the signal, so listeners of closed see the new value.
            if (e.reward.showing == showings_) closedEarly_ = e.early;
            Ad::deliver(e);
            return;
        default:
            Ad::deliver(e);
    }
}

}  // namespace eng::ads
