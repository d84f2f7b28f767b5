// A grid of equal cells: children fill it in sibling order from a start corner, along rows or
// columns first, with a fixed column or row count or as many as fit the element.
#pragma once

#include "engine/ui/layout_group.h"

namespace eng {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };  // fill rows first, or columns first
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize() const { return cell_; }
    void cellSize(Vec2 s) { assign(cell_, s); }
    Vec2 spacing() const { return spacing_; }
    void spacing(Vec2 s) { assign(spacing_, s); }
    Corner startCorner() const { return corner_; }
    void startCorner(Corner c) { assign(corner_, c); }
    Axis startAxis() const { return axis_; }
    void startAxis(Axis a) { assign(axis_, a); }
    Constraint constraint() const { return constraint_; }
    void constraint(Constraint c) { assign(constraint_, c); }
    // Columns (FixedColumnCount) or rows (FixedRowCount); at least 1.
    int constraintCount() const { return count_; }
    void constraintCount(int n) { assign(count_, n < 1 ? 1 : n); }

    // Columns and rows used for n children in the element's current size.
    void gridSize(int n, int& columns, int& rows) const;

    void arrange() override;
    bool sizes(int axis, LayoutSizes& out) override;

private:
    // How many cells fit along an axis of the given inner length.
    int fitting(int axis, float inner) const;

    Vec2 cell_{100, 100};
    Vec2 spacing_{0, 0};
    Corner corner_ = Corner::UpperLeft;
    Axis axis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int count_ = 2;
};

}  // namespace eng
