// Builds the shared effects and music players with the game's clips, for scene builders.
#pragma once

#include "engine/core/game_object.h"
#include "shell/music.h"
#include "shell/sound.h"

namespace shell {

struct AudioPlayers {
    Sound& sound;
    Music& music;
};

// Adds the children "Sound" (an effects source and a looping source) and "Music" (a looping
// source) under holder, with every clip table filled.
AudioPlayers AddAudioPlayers(eng::GameObject& holder);

}  // namespace shell
