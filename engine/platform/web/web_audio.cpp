// Web Audio voices (to be filled in).
#include "engine/platform/web/web_audio.h"

namespace eng::web {

int Audio::play(std::string_view, float, bool) { return 0; }
void Audio::stop(int) {}
void Audio::setVolume(int, float) {}
bool Audio::isPlaying(int) const { return false; }
float Audio::clipLength(std::string_view) { return 0; }

}  // namespace eng::web
