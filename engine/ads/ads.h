// The ad objects: a banner strip, interstitials and the one shared rewarded video.
//
// All of them belong to the AdService on the kept-alive scene; callers hold eng::Ref handles.
// Loads finish on the service's worker thread; every event below is raised on the main
// thread, in a frame after the one that caused it. Ads are local placeholders the player closes.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "engine/ads/ad_event.h"
#include "engine/ads/ad_request.h"
#include "engine/core/game_object.h"
#include "engine/core/signal.h"
#include "engine/core/tracked.h"

namespace eng::ads {

class AdService;

class Ad : public Tracked {
public:
    ~Ad() override;
    AdId id() const { return id_; }
    const std::string& unitId() const { return unitId_; }
    bool isLoaded() const { return loaded_ && !destroyed_; }
    // The request of the last load asked for (null before the first).
    const AdRequest* lastRequest() const { return hasRequest_ ? &request_ : nullptr; }
    int loadsRequested() const { return loads_; }
    // Gone for good: no more events, nothing shows. A placeholder already on screen stays until
    // the player closes it.
    void destroy();
    bool destroyed() const { return destroyed_; }

    Signal<> loaded;
    Signal<const std::string&> failedToLoad;
    Signal<> opening;
    Signal<> closed;
    Signal<> leftApplication;

protected:
    Ad(AdService& service, AdId id, std::string unitId);
    void requestLoad(const AdRequest& request);
    // The service calls this on the main thread for each event of this ad.
    virtual void deliver(const AdEvent& e);
    AdService& service_;
    bool loaded_ = false;
    bool destroyed_ = false;
    std::string unitId_;

private:
    friend class AdService;
    AdId id_;
    AdRequest request_;
    bool hasRequest_ = false;
    int loads_ = 0;
};

enum class AdSize { Banner, LargeBanner, SmartBanner };
// A banner strip's height in reference units of a 1080-wide canvas, about the platform's sizes.
constexpr float BannerHeight(AdSize size) { return size == AdSize::LargeBanner ? 340.f : 170.f; }
enum class AdPosition { Bottom, Top };

// A strip along one edge of the screen, on as soon as it has loaded unless hidden.
class BannerView final : public Ad {
public:
    BannerView(AdService& service, AdId id, std::string unitId, AdSize size, AdPosition position);
    ~BannerView() override;
    void loadAd(const AdRequest& request) { requestLoad(request); }
    void show();
    void hide();
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    // Whether the strip is on screen now.
    bool visible() const;
    GameObject* strip() const { return strip_.get(); }

private:
    void deliver(const AdEvent& e) override;
    void refresh();
    AdSize size_;
    AdPosition position_;
    bool hidden_ = false;
    Ref<GameObject> strip_;
};

// A full-screen ad, used once per load.
class Interstitial final : public Ad {
public:
    Interstitial(AdService& service, AdId id, std::string unitId);
    void loadAd(const AdRequest& request) { requestLoad(request); }
    // Covers the screen when loaded; does nothing otherwise.
    void show();
    bool showing() const { return overlay_.alive(); }

private:
    Ref<GameObject> overlay_;
};

// The one rewarded video of the app: it pays out when watched to the end.
class RewardedVideo final : public Ad {
public:
    RewardedVideo(AdService& service, AdId id);
    // The unit id may change from load to load.
    void loadAd(const AdRequest& request, std::string unitId);
    // Covers the screen with a countdown when loaded; does nothing otherwise.
    void show();
    bool showing() const { return overlay_.alive(); }
    // Showings so far; the number of the latest one.
    std::uint64_t showings() const { return showings_; }
    // Whether the player closed the latest showing before it paid out.
    bool closedEarly() const { return closedEarly_; }

    Signal<> started;
    // Raised at most once per showing, however often or late the event arrives.
    Signal<const Reward&> rewarded;

private:
    void deliver(const AdEvent& e) override;
    Ref<GameObject> overlay_;
    std::uint64_t showings_ = 0;
    std::set<std::uint64_t> paid_;  // showings whose reward has been raised
    bool closedEarly_ = false;
};

}  // namespace eng::ads
