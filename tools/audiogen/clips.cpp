// Every clip of the game in one table, effects first, then the two music loops.
#include "tools/audiogen/clips.h"

#include "tools/audiogen/effects.h"
#include "tools/audiogen/music.h"

namespace audiogen {

namespace {

constexpr float kEffectQuality = 0.4f;
constexpr float kMusicQuality = 0.0f;

std::function<Clip()> mono(Buffer (*make)()) {
    return [make] { return Clip{1, make()}; };
}

}  // namespace

std::vector<ClipRecipe> allClips() {
    return {
        {"button", kEffectQuality, mono(makeButton)},
        {"block_touch", kEffectQuality, mono(makeBlockTouch)},
        {"block_place", kEffectQuality, mono(makeBlockPlace)},
        {"block_exit", kEffectQuality, mono(makeBlockExit)},
        {"win", kEffectQuality, mono(makeWin)},
        {"star1", kEffectQuality,
         [] {
             return Clip{1, makeStar(1)};
         }},
        {"star2", kEffectQuality,
         [] {
             return Clip{1, makeStar(2)};
         }},
        {"star3", kEffectQuality,
         [] {
             return Clip{1, makeStar(3)};
         }},
        {"tile_slide", kEffectQuality, mono(makeTileSlide)},
        {"coin", kEffectQuality, mono(makeCoin)},
        {"hint", kEffectQuality, mono(makeHint)},
        {"undo", kEffectQuality, mono(makeUndo)},
        {"unlock", kEffectQuality, mono(makeUnlock)},
        {"error", kEffectQuality, mono(makeError)},
        {"music_1", kMusicQuality, [] { return renderSong(calmSong()); }},
        {"music_2", kMusicQuality, [] { return renderSong(malletSong()); }},
    };
}

}  // namespace audiogen
