// Web Audio voices: each call goes to the page's side (web_audio.js), which owns the voices.
#include "engine/platform/web/web_audio.h"

#include <emscripten.h>

namespace eng::web {

namespace {

// clang-format off
EM_JS(int, pp_audio_play, (const char* clip, int n, float volume, int loop), {
    return ppAudio.play(UTF8ToString(clip, n), volume, loop !== 0);
});
// The page is called with the voice number as it is; Audio::stop() filters out 0 before this.
EM_JS(void, pp_audio_stop, (int voice), { ppAudio.stop(voice); });
EM_JS(void, pp_audio_volume, (int voice, float volume), { ppAudio.setVolume(voice, volume); });
EM_JS(int, pp_audio_playing, (int voice), { return ppAudio.isPlaying(voice) ? 1 : 0; });
EM_JS(double, pp_audio_length, (const char* clip, int n), {
    return ppAudio.clipLength(UTF8ToString(clip, n));
});
// clang-format on

int size(std::string_view s) { return static_cast<int>(s.size()); }

}  // namespace

// Returns the page's voice number. An empty clip gives 0 without asking the page, and the methods
// below take 0 as no voice and do nothing.
int Audio::play(std::string_view clip, float volume, bool loop) {
    if (clip.empty()) return 0;
    // A string_view need not end in a null byte, so its length goes along.
    return pp_audio_play(clip.data(), size(clip), volume, loop ? 1 : 0);
}

void Audio::stop(int voice) {
    if (voice) pp_audio_stop(voice);
}

void Audio::setVolume(int voice, float volume) {
    if (voice) pp_audio_volume(voice, volume);
}

// Voice 0 answers false here, before any call into the page.
bool Audio::isPlaying(int voice) const { return voice && pp_audio_playing(voice) != 0; }

float Audio::clipLength(std::string_view clip) {
    // An empty name has length 0; otherwise the page's double is narrowed to float.
    return clip.empty() ? 0 : static_cast<float>(pp_audio_length(clip.data(), size(clip)));
}

}  // namespace eng::web
