// Builds the shared effects and music players with the game's clips.
#include "shell/audio_players.h"

namespace shell {

AudioPlayers AddAudioPlayers(eng::GameObject& holder) {
    eng::GameObject& soundObject = holder.createChild("Sound");
    auto& effects = soundObject.add<eng::AudioSource>();
    auto& looping = soundObject.add<eng::AudioSource>();
    looping.loop(true);
    auto& sound = soundObject.add<Sound>();
    sound.audioSource = effects;
    sound.loopAudioSource = looping;
    sound.buttonClips = {"button"};
    // In Sound::Others order: Slide, Win, GetStar, BallEnd, Star1, Star2, Star3.
    sound.otherClips = {"tile_slide", "win", "coin", "block_exit", "star1", "star2", "star3"};

    eng::GameObject& musicObject = holder.createChild("Music");
    auto& track = musicObject.add<eng::AudioSource>();
    track.loop(true);
    auto& music = musicObject.add<Music>();
    music.audioSource = track;
    // Entry 0 stands for no music and is never played.
    music.musicClips = {"", "music_1", "music_2"};
    return {sound, music};
}

}  // namespace shell
