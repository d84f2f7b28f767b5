// The base of a card in a virtualised list of T: which data element it shows, its list, and the
// steps the list calls when it creates, binds and recycles the card.
#pragma once

#include <cstdint>

#include "common/ui/object_pool.h"
#include "common/ui_panel.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"

namespace common {

template <class T>
class ExpandableListHandler;

// A card template: how to make a card object, and the size of its rectangle, which is the size
// of one row of the list.
struct ListItemTemplate {
    ObjectTemplate make;
    eng::Vec2 size{0, 0};
};

template <class T>
class ExpandableListItem : public UIPanel {
public:
    int32_t Index() const { return index_; }
    void Index(int32_t i) { index_ = i; }
    common::ExpandableListHandler<T>* ExpandableListHandler() const { return list_.get(); }
    void ExpandableListHandler(common::ExpandableListHandler<T>* list) { list_ = list; }
    bool IsExpanded() const { return expanded_; }
    void IsExpanded(bool v) { expanded_ = v; }

    // Once, when the card object is made.
    virtual void Initialize(const T& /*data*/) {}
    // Each time the card is bound to a data element.
    virtual void Setup(const T& /*data*/, bool /*isExpanded*/) {}
    virtual void Collapsed() {}
    // When the card goes back to the pool.
    virtual void Removed() {}

    void Expand(float extraHeight) {
        if (auto* list = list_.get()) list->ExpandListItem(index_, extraHeight);
    }
    void Collapse() {
        if (auto* list = list_.get()) list->CollapseListItem(index_);
    }

private:
    int32_t index_ = -1;
    eng::Ref<common::ExpandableListHandler<T>> list_;
    bool expanded_ = false;
};

}  // namespace common
