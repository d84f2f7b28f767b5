// The headless backend's virtual devices.
#include "engine/platform/headless/headless_backend.h"

namespace eng {

// Replaces screen, sound and font with plain state that the caller drives. Scripted input gathers
// in pending_ until pollInput hands the batch over, and present only counts. The backend's clock
// moves through advanceClock, which passes the new time to the audio so that finished voices end.
// Each voice gets a fresh id and an end time from its clip's set length, or half a second when
// none is set.
int HeadlessAudio::play(std::string_view clip, float volume, bool loop) {
    const int id = next_++;
    auto it = lengths_.find(clip);
    const float length = it != lengths_.end() ? it->second : 0.5f;
    voices_[id] = {std::string(clip), volume, loop, now_ + length};
    played_.push_back({std::string(clip), volume, loop, id});
    return id;
}

void HeadlessAudio::stop(int voice) { voices_.erase(voice); }

void HeadlessAudio::setVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool HeadlessAudio::isPlaying(int voice) const { return voices_.count(voice) > 0; }

float HeadlessAudio::volumeOf(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0 : it->second.volume;
}

// Notes the question before answering it, repeats and clips without a set length included.
float HeadlessAudio::clipLength(std::string_view clip) {
    asked_.emplace_back(clip);
    auto it = lengths_.find(clip);
    return it != lengths_.end() ? it->second : 0.5f;
}

void HeadlessAudio::advance(double now) {
    now_ = now;
    // A looping voice stays until stop, whatever its end time. A one-shot of 0.5 seconds begun at
    // 2.0 is gone when now reaches 2.5.
    std::erase_if(voices_, [now](auto& v) { return !v.second.loop && v.second.ends <= now; });
}

Vec2 HeadlessText::measure(std::string_view text, float fontSize, bool bold) {
    size_t glyphs = 0;
    for (unsigned char c : text) glyphs += (c & 0xC0) != 0x80;  // count UTF-8 code points
    return {static_cast<float>(glyphs) * fontSize * (bold ? 0.62f : 0.56f), fontSize * 1.17f};
}

HeadlessBackend::HeadlessBackend(int width, int height) {
    screen_.width = width;
    screen_.height = height;
    screen_.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void HeadlessBackend::pollInput(InputBatch& out) {
    out = std::move(pending_);
    // Moving from a batch does not clear its plain flags, so without this reset a resize would be
    // reported again next frame.
    pending_ = {};
}

void HeadlessBackend::present(const DrawList& list) {
    ++presented_;
    lastCount_ = list.commands.size();
}

void HeadlessBackend::press(Vec2 p, int finger) {
    pending_.pointer.push_back({PointerSample::Phase::Down, p, finger});
}
void HeadlessBackend::move(Vec2 p, int finger) {
    pending_.pointer.push_back({PointerSample::Phase::Move, p, finger});
}
void HeadlessBackend::release(Vec2 p, int finger) {
    pending_.pointer.push_back({PointerSample::Phase::Up, p, finger});
}
void HeadlessBackend::key(Key k) { pending_.keysPressed.push_back(k); }

// Sets the safe area back to the whole screen, so a test that wants insets must call safeArea
// after this.
void HeadlessBackend::resize(int width, int height) {
    screen_.width = width;
    screen_.height = height;
    screen_.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    pending_.resized = true;
}

void HeadlessBackend::advanceClock(double seconds) {
    clock_ += seconds;
    audio_.advance(clock_);
}

}  // namespace eng
