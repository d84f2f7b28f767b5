// Hint cells.
#include "ball/tile_hint.h"

#include "ball/tile_art.h"
#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"

namespace ball {

// Turns a solution track into hint objects, one for each cell, showing the piece of track that
// crosses it. MakeHintCells clones the template and sets width, cell and steps before it calls
// UpdateUI, which finds the picture by those steps. onStart sizes the picture from width, so width
// must be set by then.
void TileHint::onStart() {
    if (eng::Image* picture = image.get())
        if (eng::RectTransform* r = picture->gameObject().rect())
            r->sizeDelta({width + kOverlap, width + kOverlap});
}

void TileHint::UpdateUI() {
    const TileArt* art = TileArt::instance.get();
    eng::Image* picture = image.get();
    if (!art || !picture) return;
    const int k = art->FindHintSprite(paths);
    if (k >= 0)
        picture->art(art->hintSprites[static_cast<size_t>(k)]);
    else
        engine().log().warning("[TileArt] no hint picture for a cell with " +
                               std::to_string(paths.size()) + " track steps");
}

std::vector<eng::Vec3> HintStepsAt(const std::vector<eng::Vec3>& cells, size_t k) {
    const size_t m = cells.size();
    std::vector<eng::Vec3> steps;
    // Tested before the last-cell case: a track of one cell is both first and last, and must give
    // no steps rather than read cells[k - 1].
    if (k == 0) {
        if (m > 1) steps.push_back(cells[1] - cells[0]);
    } else if (k == m - 1) {
        steps.push_back(cells[k - 1] - cells[k]);
    } else {
        // For cells (0,0), (1,0), (1,1) and k = 1 the steps are (-1,0) and (0,1).
        steps.push_back(cells[k - 1] - cells[k]);
        steps.push_back(cells[k + 1] - cells[k]);
    }
    return steps;
}

std::vector<eng::Ref<TileHint>> MakeHintCells(eng::GameObject& region, float width,
                                              const std::vector<Vec3>& track) {
    std::vector<eng::Ref<TileHint>> made;
    const TileArt* art = TileArt::instance.get();
    if (!art || !art->tileHintTemplate) return made;
    std::vector<eng::Vec3> cells;
    for (const Vec3& c : track) cells.push_back({c.x, c.y, 0});
    for (size_t k = 0; k < cells.size(); ++k) {
        eng::GameObject& g = art->tileHintTemplate(region);
        g.localScale({1, 1, 1});
        TileHint* hint = g.get<TileHint>();
        if (!hint) continue;
        hint->width = width;
        hint->position = cells[k];
        hint->paths = HintStepsAt(cells, k);
        g.localPosition(hint->localPosition());
        hint->UpdateUI();
        made.emplace_back(hint);
    }
    return made;
}

}  // namespace ball
