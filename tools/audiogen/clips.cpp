// Every clip of the game in one table. A clip's place in it is the stream serial in its file,
// so new clips go at the end and the files already shipped stay the same byte for byte.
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
        {"star_pickup", kEffectQuality, mono(makeStarPickup)},
        {"ball_goal", kEffectQuality, mono(makeBallGoal)},
        {"ball_roll", kEffectQuality, mono(makeBallRoll)},
    };
}

}  // namespace audiogen
