// A virtualised vertical list of T: one placeholder per data element, stacked by the container's
// own layout (in one column or several), and a card object only on the placeholders inside the
// viewport. Cards scrolled out of view go back to a pool and are rebound when rows come into view;
// each scroll change looks only at the rows at the two ends of the bound range.
//
// The container is the scroll view's content, anchored at the viewport's top with its pivot at
// the top, so its anchored y grows as the list scrolls down. Its layout, an ExpandableListLayout,
// stacks the placeholders from the top. A placeholder without a card is switched off, so a frame
// costs the engine only the rows in view, however long the list.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/ui/expandable_list_item.h"
#include "common/ui/object_pool.h"
#include "engine/core/game_object.h"
#include "engine/core/tracked.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace common {

// Stacks the container's children top to bottom, switched off or not, and sizes the container
// to them: rows keep their places while they hold no card. With more than one column the
// children fill each row left to right (a wide screen), a row as tall as its tallest child.
class ExpandableListLayout : public eng::LayoutController {
public:
    float spacing = 0;
    eng::RectOffset padding;
    int columns = 1;
    float columnSpacing = 0;

    void fit(eng::RectTransform& own, eng::Rect /*parentLocal*/) override {
        own.sizeDelta({own.sizeDelta().x, Height()});
    }
    void arrange() override {
        const int n = std::max(1, columns);
        float y = static_cast<float>(padding.top);
        int column = 0;
        float rowHeight = 0;
        for (auto& child : gameObject().children()) {
            eng::RectTransform* r = Row(*child);
            if (!r) continue;
            const float h = r->sizeDelta().y, w = r->sizeDelta().x;
            const float x =
                (static_cast<float>(column) - static_cast<float>(n - 1) / 2) * (w + columnSpacing);
            r->anchors({0.5f, 1}, {0.5f, 1});
            r->anchoredPosition({x, -y - (1 - r->pivot().y) * h});
            rowHeight = std::max(rowHeight, h);
            if (++column == n) {
                y += rowHeight + spacing;
                column = 0;
                rowHeight = 0;
            }
        }
    }
    bool sizes(int axis, eng::LayoutSizes& out) override {
        if (axis != 1) return false;
        out.min = out.preferred = Height();
        return true;
    }

private:
    // A placeholder has its rectangle only; anything more is looked at properly.
    static eng::RectTransform* Row(const eng::GameObject& g) {
        if (g.destroying() || !g.rect()) return nullptr;
        if (g.components().size() > 1 && eng::LayoutRebuilder::ignored(g)) return nullptr;
        return g.rect();
    }
    float Height() const {
        const int n = std::max(1, columns);
        float h = static_cast<float>(padding.vertical());
        int rows = 0, column = 0;
        float rowHeight = 0;
        for (auto& child : gameObject().children())
            if (eng::RectTransform* r = Row(*child)) {
                rowHeight = std::max(rowHeight, r->sizeDelta().y);
                if (++column == n) {
                    h += rowHeight;
                    ++rows;
                    column = 0;
                    rowHeight = 0;
                }
            }
        if (column > 0) {
            h += rowHeight;
            ++rows;
        }
        return rows > 1 ? h + spacing * static_cast<float>(rows - 1) : h;
    }
};

template <class T>
class ExpandableListHandler : public eng::Tracked {
public:
    using Item = ExpandableListItem<T>;

    std::vector<T> dataObjects;
    ListItemTemplate listItemTemplate;
    eng::Ref<eng::RectTransform> listContainer;
    eng::Ref<eng::ScrollRect> listScrollRect;
    float expandAnimDuration = 0;
    ObjectPool listItemPool;
    std::vector<eng::Ref<eng::RectTransform>> listItemPlaceholders;
    int32_t topItemIndex = 0;
    int32_t bottomItemIndex = 0;
    int32_t expandedItemIndex = -1;
    float expandedHeight = 0;
    std::function<void(Item&)> OnItemCreated;

    ExpandableListHandler(std::vector<T> data, ListItemTemplate itemTemplate,
                          eng::RectTransform& container, eng::ScrollRect& scrollRect,
                          float expandDuration)
        : dataObjects(std::move(data)),
          listItemTemplate(std::move(itemTemplate)),
          listContainer(container),
          listScrollRect(scrollRect),
          expandAnimDuration(expandDuration),
          listItemPool(listItemTemplate.make, MakeWaitingPlace(container)) {}

    ~ExpandableListHandler() override {
        if (eng::ScrollRect* s = listScrollRect.get(); s && subscription_)
            s->onValueChanged.unsubscribe(subscription_);
    }
    ExpandableListHandler(const ExpandableListHandler&) = delete;
    ExpandableListHandler& operator=(const ExpandableListHandler&) = delete;

    eng::Vec2 ListItemSize() const { return listItemTemplate.size; }
    // Another size for every row (a card laid out otherwise once the window turned): the rows
    // take it, collapsed, and are rebound with the first bound row kept in view.
    void ListItemSize(eng::Vec2 size) {
        if (size == listItemTemplate.size) return;
        listItemTemplate.size = size;
        for (auto& ref : listItemPlaceholders)
            if (eng::RectTransform* r = ref.get()) r->sizeDelta(size);
        if (eng::RectTransform* container = listContainer.get())
            eng::LayoutRebuilder::forceRebuild(*container);
        Relayout();
    }
    // Expanding happens at once here, so no animation is ever running.
    bool IsExpandingOrCollapsing() const { return false; }

    void Setup() {
        eng::RectTransform* container = listContainer.get();
        eng::ScrollRect* scroll = listScrollRect.get();
        if (!container || !scroll) return;
        if (!subscription_)
            subscription_ =
                scroll->onValueChanged.subscribe([this](eng::Vec2 p) { OnListScrolled(p); });
        listItemPlaceholders.reserve(dataObjects.size());
        for (size_t i = listItemPlaceholders.size(); i < dataObjects.size(); ++i) {
            eng::GameObject& g = container->gameObject().createChild("list_item");
            auto& r = g.add<eng::RectTransform>();
            r.anchors({0.5f, 1}, {0.5f, 1});
            r.sizeDelta(ListItemSize());
            g.setActive(false);  // until it holds a card
            listItemPlaceholders.emplace_back(r);
        }
        eng::LayoutRebuilder::forceRebuild(*container);
        Reset();
    }

    void Reset() {
        eng::RectTransform* container = listContainer.get();
        if (!container) return;
        container->anchoredPosition({0, 0});
        for (int32_t i = 0; i < Count(); ++i) RemoveItem(i);
        eng::LayoutRebuilder::forceRebuild(*container);
        expandedItemIndex = -1;
        UpdateList(true);
    }

    // After the layout changed (its columns): the rows rebound, the first bound row kept in view.
    void Relayout() {
        const int32_t top = topItemIndex;
        Reset();
        ScrollTo(top);
    }

    void Refresh() {
        if (Count() == 0) return;
        for (int32_t i = std::max(0, topItemIndex); i <= bottomItemIndex && i < Count(); ++i)
            if (Item* item = ItemAt(i)) {
                item->IsExpanded(i == expandedItemIndex);
                item->Setup(dataObjects[static_cast<size_t>(i)], i == expandedItemIndex);
            }
    }

    void OnListScrolled(eng::Vec2 /*position*/) { UpdateList(false); }

    // Gives one row extra height at once; the row before becomes normal again.
    void ExpandListItem(int32_t index, float extraHeight) {
        if (index < 0 || index >= Count()) return;
        if (expandedItemIndex >= 0 && expandedItemIndex != index)
            CollapseListItem(expandedItemIndex);
        expandedItemIndex = index;
        expandedHeight = ListItemSize().y + extraHeight;
        Resize(index, expandedHeight);
    }
    void CollapseListItem(int32_t index) {
        if (index != expandedItemIndex || index < 0 || index >= Count()) return;
        expandedItemIndex = -1;
        Resize(index, ListItemSize().y);
        if (Item* item = ItemAt(index)) {
            item->IsExpanded(false);
            item->Collapsed();
        }
    }

    // The card on a placeholder, or null.
    Item* ItemAt(int32_t index) const {
        if (index < 0 || index >= Count()) return nullptr;
        eng::RectTransform* r = listItemPlaceholders[static_cast<size_t>(index)].get();
        if (!r || r->gameObject().childCount() != 1) return nullptr;
        return r->gameObject().child(0).template get<Item>();
    }
    // Whether any part of the placeholder lies inside the viewport.
    bool IsVisible(int32_t index) const {
        if (index < 0 || index >= Count()) return false;
        eng::RectTransform* r = listItemPlaceholders[static_cast<size_t>(index)].get();
        eng::RectTransform* container = listContainer.get();
        eng::ScrollRect* scroll = listScrollRect.get();
        if (!r || !container || !scroll || !scroll->viewport()) return false;
        const float y = r->anchoredPosition().y, h = r->sizeDelta().y;
        const float c = container->anchoredPosition().y, view = scroll->viewport()->rect().h;
        return -y + h / 2 > c && -y - h / 2 < c + view;
    }
    int32_t Count() const { return static_cast<int32_t>(listItemPlaceholders.size()); }
    // Scrolls so the row starts at the top of the view, or as near as the list's end allows.
    void ScrollTo(int32_t index) {
        if (index < 0 || index >= Count()) return;
        eng::RectTransform* r = listItemPlaceholders[static_cast<size_t>(index)].get();
        eng::RectTransform* container = listContainer.get();
        eng::ScrollRect* scroll = listScrollRect.get();
        if (!r || !container || !scroll || !scroll->viewport()) return;
        const float top = -r->anchoredPosition().y - r->sizeDelta().y / 2;
        const float room = std::max(0.f, container->rect().h - scroll->viewport()->rect().h);
        container->anchoredPosition({container->anchoredPosition().x, std::clamp(top, 0.f, room)});
        UpdateList(false);
    }

private:
    static eng::GameObject& MakeWaitingPlace(eng::RectTransform& container) {
        eng::GameObject& g = container.gameObject().createChild("pool_container");
        g.add<eng::RectTransform>().sizeDelta({0, 0});
        // Waiting cards are no row of the list.
        g.add<eng::LayoutElement>().ignoreLayout(true);
        return g;
    }

    bool HasCard(int32_t index) const {
        eng::RectTransform* r = listItemPlaceholders[static_cast<size_t>(index)].get();
        return r && r->gameObject().childCount() > 0;
    }

    void UpdateList(bool reset) {
        if (reset) {
            topItemIndex = 0;
            bottomItemIndex = Fill(0, 1);
            return;
        }
        Recycle();
        topItemIndex = Fill(topItemIndex, -1);
        bottomItemIndex = Fill(bottomItemIndex, 1);
    }

    // Binds every visible placeholder from start on in one direction; the last visible index.
    int32_t Fill(int32_t start, int32_t direction) {
        int32_t last = start;
        for (int32_t i = start; i >= 0 && i < Count() && IsVisible(i); i += direction) {
            if (!HasCard(i)) AddItem(i);
            last = i;
        }
        return last;
    }

    void Recycle() {
        const int32_t n = Count();
        if (n == 0) return;
        while (topItemIndex <= bottomItemIndex && topItemIndex >= 0 && topItemIndex < n &&
               !IsVisible(topItemIndex)) {
            RemoveItem(topItemIndex);
            ++topItemIndex;
        }
        while (bottomItemIndex >= topItemIndex && bottomItemIndex >= 0 && bottomItemIndex < n &&
               !IsVisible(bottomItemIndex)) {
            RemoveItem(bottomItemIndex);
            --bottomItemIndex;
        }
        if (topItemIndex <= bottomItemIndex) return;
        // The view jumped past every bound row: find a visible row near where the range was.
        int32_t from = topItemIndex < n ? topItemIndex : bottomItemIndex;
        from = std::clamp(from, 0, n - 1);
        const float c = listContainer ? listContainer->anchoredPosition().y : 0;
        eng::RectTransform* r = listItemPlaceholders[static_cast<size_t>(from)].get();
        const int32_t step = r && c > -r->anchoredPosition().y ? 1 : -1;
        for (int32_t i = from; i >= 0 && i < n; i += step)
            if (IsVisible(i)) {
                topItemIndex = bottomItemIndex = i;
                return;
            }
        topItemIndex = bottomItemIndex = from;
    }

    void AddItem(int32_t index) {
        eng::RectTransform* placeholder = listItemPlaceholders[static_cast<size_t>(index)].get();
        if (!placeholder) return;
        // On first, so a new card is created live and a reused one wakes up under it.
        placeholder->gameObject().setActive(true);
        bool instantiated = false;
        eng::GameObject& object = listItemPool.GetObject(placeholder->gameObject(), instantiated);
        const float height = index == expandedItemIndex ? expandedHeight : ListItemSize().y;
        if (placeholder->sizeDelta().y != height) {
            placeholder->sizeDelta({placeholder->sizeDelta().x, height});
            if (eng::RectTransform* container = listContainer.get())
                eng::LayoutRebuilder::markLayoutForRebuild(*container);
        }
        if (eng::RectTransform* r = object.rect()) {
            r->anchors({0, 0}, {1, 1});
            r->anchoredPosition({0, 0});
            r->sizeDelta({0, 0});
        }
        Item* item = object.template get<Item>();
        if (!item) return;
        item->Index(index);
        item->ExpandableListHandler(this);
        const T& data = dataObjects[static_cast<size_t>(index)];
        if (instantiated) {
            if (OnItemCreated) OnItemCreated(*item);
            item->Initialize(data);
        }
        item->IsExpanded(index == expandedItemIndex);
        item->Setup(data, index == expandedItemIndex);
    }

    void RemoveItem(int32_t index) {
        if (index < 0 || index >= Count()) return;
        eng::RectTransform* placeholder = listItemPlaceholders[static_cast<size_t>(index)].get();
        if (!placeholder || placeholder->gameObject().childCount() != 1) return;
        eng::GameObject& object = placeholder->gameObject().child(0);
        Item* item = object.template get<Item>();
        listItemPool.ReturnObjectToPool(object);
        placeholder->gameObject().setActive(false);
        if (item) item->Removed();
    }

    void Resize(int32_t index, float height) {
        eng::RectTransform* placeholder = listItemPlaceholders[static_cast<size_t>(index)].get();
        eng::RectTransform* container = listContainer.get();
        if (!placeholder || !container) return;
        placeholder->sizeDelta({placeholder->sizeDelta().x, height});
        eng::LayoutRebuilder::forceRebuild(*container);
        UpdateList(false);
    }

    int subscription_ = 0;
};

}  // namespace common
