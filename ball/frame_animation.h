// Cycles an image through a list of pictures at a number of frames per second (the star pickup's
// sparkle), in scaled game time; with the reduce-motion switch on it rests on the first picture.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"

namespace ball {

class FrameAnimation : public eng::Behaviour {
public:
    eng::Ref<eng::Image> image;  // its own object's image when not set
    std::vector<std::string> frames;
    float fps = 12;

    int frame() const { return frame_; }

    void onStart() override;
    void onUpdate() override;

private:
    double elapsed_ = 0;
    int frame_ = 0;
};

}  // namespace ball
