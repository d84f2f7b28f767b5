// The list of every clip the game ships: file name, encoder quality and how to make it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/audiogen/clip.h"

namespace audiogen {

struct ClipRecipe {
    std::string name;  // file name without the .ogg extension
    float quality;     // Vorbis quality; music is lower so the whole set stays small
    std::function<Clip()> make;
};

std::vector<ClipRecipe> allClips();

}  // namespace audiogen
