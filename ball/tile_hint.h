// One cell of the hint: the piece of the solution track that runs through it. Passive; the
// board shows and hides it.
#pragma once

#include <vector>

#include "ball/format/level.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"

namespace ball {

class TileHint : public eng::Behaviour {
public:
    // Neighbouring hint cells overlap by this much, board units, so the track shows no seams.
    static constexpr float kOverlap = 1;

    float width = 0;
    eng::Vec3 position;
    eng::Ref<eng::Image> image;
    // One-cell steps toward this cell's neighbours on the solution track.
    std::vector<eng::Vec3> paths;

    eng::Vec3 localPosition() const { return GetLocalPosition(position); }
    eng::Vec3 GetLocalPosition(eng::Vec3 cell) const {
        return {(cell.x + 0.5f) * width, (cell.y + 0.5f) * width, 0};
    }
    // Shows the catalogue's hint picture for these steps.
    void UpdateUI();

    void onStart() override;
};

// The steps from cell k of a track toward its neighbours on it: the previous cell's first, then
// the next one's (one step at either end).
std::vector<eng::Vec3> HintStepsAt(const std::vector<eng::Vec3>& cells, size_t k);

// The hint cells of a track, made under the region from the catalogue's hint template in track
// order, each at its cell with its steps and picture; none without a catalogue or template.
std::vector<eng::Ref<TileHint>> MakeHintCells(eng::GameObject& region, float width,
                                              const std::vector<Vec3>& track);

}  // namespace ball
