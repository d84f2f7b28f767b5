// Grid arrangement and its sizes.
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace eng {

namespace {
// Computes how many columns and rows a set of equal cells needs, what size to ask for, and where
// each child goes. Both sizes() and arrange() take their counts from gridSize(), so the request
// and the placement follow the same constraint rules. A flexible grid counts cells from the
// element's current size, so its counts change when the element is resized. Division here rounds
// up, so a partly filled last line still gets its own row or column.
int ceilDiv(int a, int b) { return (a + b - 1) / b; }
}  // namespace

int GridLayoutGroup::fitting(int axis, float inner) const {
    const float c = axis == 0 ? cell_.x : cell_.y, s = axis == 0 ? spacing_.x : spacing_.y;
    if (c + s <= 0) return 1;
    // n cells need n * c + (n - 1) * s, which gives n <= (inner + s) / (c + s). With cells of 100,
    // spacing 10 and an inner length of 320 that is 330 / 110 = 3. The small addition keeps an
    // exact fit from rounding down to one cell fewer, and the result is at least 1 because
    // gridSize() divides by it.
    return std::max(1, static_cast<int>(std::floor((inner + s + 0.001f) / (c + s))));
}

void GridLayoutGroup::gridSize(int n, int& columns, int& rows) const {
    columns = rows = 0;
    if (n <= 0) return;
    const Vec2 size = gameObject().rect() ? gameObject().rect()->size() : Vec2{};
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            // With a count of 3, five children give 3 columns and 2 rows, while two children give
            // 2 columns and 1 row, so no empty columns are measured.
            columns = std::min(count_, n);
            rows = ceilDiv(n, count_);
            break;
        case Constraint::FixedRowCount:
            rows = std::min(count_, n);
            columns = ceilDiv(n, count_);
            break;
        case Constraint::Flexible:
            if (axis_ == Axis::Horizontal) {
                columns = std::min(n, fitting(0, size.x - static_cast<float>(padding_.horizontal())));
                rows = ceilDiv(n, columns);
            } else {
                rows = std::min(n, fitting(1, size.y - static_cast<float>(padding_.vertical())));
                columns = ceilDiv(n, rows);
            }
            break;
    }
}

bool GridLayoutGroup::sizes(int axis, LayoutSizes& out) {
    const int n = static_cast<int>(layoutChildren().size());
    const float c = axis == 0 ? cell_.x : cell_.y, s = axis == 0 ? spacing_.x : spacing_.y;
    const float pad = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    auto span = [&](int cells) { return cells > 0 ? pad + static_cast<float>(cells) * c + static_cast<float>(cells - 1) * s : pad; };
    int columns = 0, rows = 0;
    gridSize(n, columns, rows);
    out = {};
    // True when the axis asked about is the one the grid fills first. The other axis takes its
    // cell count from gridSize(), which depends on the element's current length along the filling
    // axis.
    if (constraint_ == Constraint::Flexible && (axis == 0) == (axis_ == Axis::Horizontal)) {
        // Along the filling axis a flexible grid can be as narrow as one cell; it would like
        // to be about square.
        out.min = span(n > 0 ? 1 : 0);
        out.preferred = span(static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    } else {
        out.min = out.preferred = span(axis == 0 ? columns : rows);
    }
    return true;
}

void GridLayoutGroup::arrange() {
    RectTransform* own = gameObject().rect();
    if (!own) return;
    const auto children = layoutChildren();
    const int n = static_cast<int>(children.size());
    int columns = 0, rows = 0;
    gridSize(n, columns, rows);
    // An empty grid has zero columns and rows, which the loop below would divide by.
    if (n == 0) return;
    const Vec2 size = own->size();
    const float usedW = static_cast<float>(columns) * cell_.x + static_cast<float>(columns - 1) * spacing_.x;
    const float usedH = static_cast<float>(rows) * cell_.y + static_cast<float>(rows - 1) * spacing_.y;
    const float innerW = size.x - static_cast<float>(padding_.horizontal());
    const float innerH = size.y - static_cast<float>(padding_.vertical());
    // The block of cells is aligned as a whole: 400 inside the padding and 320 used leave 80, so a
    // centred grid starts 40 further in.
    const float x0 = static_cast<float>(padding_.left) + (innerW - usedW) * alignmentFraction(0);
    const float y0 = static_cast<float>(padding_.top) + (innerH - usedH) * alignmentFraction(1);
    const bool fromRight = corner_ == Corner::UpperRight || corner_ == Corner::LowerRight;
    const bool fromBottom = corner_ == Corner::LowerLeft || corner_ == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x = axis_ == Axis::Horizontal ? i % columns : i / rows;
        int y = axis_ == Axis::Horizontal ? i / columns : i % rows;
        // Mirroring the index moves the start corner without changing the fill order. With 3
        // columns, child 3 goes from column 0 to column 2, and the gap in a partly filled last row
        // ends up on the left.
        if (fromRight) x = columns - 1 - x;
        if (fromBottom) y = rows - 1 - y;
        place(*children[i], 0, x0 + static_cast<float>(x) * (cell_.x + spacing_.x), cell_.x);
        place(*children[i], 1, y0 + static_cast<float>(y) * (cell_.y + spacing_.y), cell_.y);
    }
}

}  // namespace eng
