// A paging scroller on a horizontal scroll view: one slot per page in a row (the content's grid
// lays them out), snapping to the nearest page when a drag ends, flipping one page on a short
// fast swipe, and gliding the content to the chosen page with critically damped smoothing. A
// notch of the mouse wheel turns one page (toward the top: the page before).
//
// It sits on the scroll view's own object, after the scroll view, which hands it the same drag
// events once it has moved the content. The content is anchored at the view's left edge with its
// pivot there; the scroller keeps its width so the first and last pages sit flush with the view.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "shell/window_change_action.h"

namespace menus {

class ScrollSnapRect : public eng::Behaviour,
                       public eng::BeginDragHandler,
                       public eng::DragHandler,
                       public eng::EndDragHandler,
                       public eng::ScrollHandler,
                       public shell::IWindowChangeAction {
public:
    using Action = std::function<void()>;

    float fastSwipeThresholdTime = 0.3f;       // seconds
    int32_t fastSwipeThresholdDistance = 100;  // content units
    float smoothScroll = 0.1f;                 // seconds
    eng::Ref<eng::ScrollRect> scrollRectComponent;
    eng::Ref<eng::GridLayoutGroup> gridLayoutGroup;
    int32_t totalPage = 3;
    std::vector<eng::Ref<eng::RectTransform>> dataObjects;  // the page slots
    eng::Ref<eng::RectTransform> container;
    int32_t currentPage = 0;
    bool _lerp = false;
    eng::Vec2 _lerpTo{};
    std::vector<eng::Vec2> _pagePositions;
    bool _dragging = false;
    double _timeStamp = 0;
    eng::Vec2 _startPosition{};
    eng::Vec2 velocity{};
    eng::Ref<eng::RectTransform> rectScrollRect;
    // Page-change actions; only the first is called.
    std::vector<Action> actions;

    void Initialized(int32_t totalPage);
    void SetPage(int32_t index);
    void LerpToPage(int32_t index);
    void NextScreen() { LerpToPage(currentPage + 1); }
    void PreviousScreen() { LerpToPage(currentPage - 1); }
    int32_t GetNearestPage() const;
    // Puts a page object into a slot, stretched over it.
    void AddParent(eng::RectTransform& rect, int32_t index);
    void AddAction(Action action) { actions.push_back(std::move(action)); }

    int32_t GetCurrentPage() const { return currentPage; }
    int32_t GetTotalPage() const { return totalPage; }
    const std::vector<eng::Ref<eng::RectTransform>>& GetDataObjects() const { return dataObjects; }

    void onCreate() override;
    void onUpdate() override;
    void onBeginDrag(eng::PointerEventData& e) override;
    void onDrag(eng::PointerEventData& e) override;
    void onEndDrag(eng::PointerEventData& e) override;
    void onScroll(eng::PointerEventData& e) override;
    void WindowChangeStart() override {}
    void WindowChangeUpdate() override;

private:
    eng::RectTransform* Content() const;
    float ViewWidth() const;
    // Centres a page in the view and keeps both end pages flush with it.
    void UpdatePadding();
    void ComputePagePositions();
    void SetContentPosition(eng::Vec2 p);

    bool registered_ = false;
    bool forwarding_ = false;
    float wheelCarry_ = 0;  // notches of the wheel not yet turned into a page
};

}  // namespace menus
