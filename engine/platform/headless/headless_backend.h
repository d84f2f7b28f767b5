// The headless backend: a virtual screen, scripted input, a recording audio device and
// approximate text metrics. Tests, benchmarks and CI run the real scenes on it.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/backend.h"

namespace eng {

class HeadlessAudio final : public AudioDevice {
public:
    struct Played {
        std::string clip;
        float volume;
        bool loop;
        int voice;
    };
    int play(std::string_view clip, float volume, bool loop) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool isPlaying(int voice) const override;
    float clipLength(std::string_view clip) override;

    // Every clip started, in order.
    const std::vector<Played>& played() const { return played_; }
    // Every clip whose length was asked (which loads it on a real device), in order.
    const std::vector<std::string>& asked() const { return asked_; }
    float volumeOf(int voice) const;
    void clear() { played_.clear(); }
    // Clips play for this long unless they loop (tests may change it per clip).
    void clipLength(const std::string& clip, float seconds) { lengths_[clip] = seconds; }
    // Ends one-shot voices whose time is up; called with the backend's clock.
    void advance(double now);

private:
    struct Voice {
        std::string clip;
        float volume;
        bool loop;
        double ends;
    };
    std::vector<Played> played_;
    std::vector<std::string> asked_;
    std::map<int, Voice> voices_;
    std::map<std::string, float, std::less<>> lengths_;
    int next_ = 1;
    double now_ = 0;
};

class HeadlessText final : public TextMetrics {
public:
    // About the proportions of the shipped sans-serif font.
    Vec2 measure(std::string_view text, float fontSize, bool bold) override;
};

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(int width = 540, int height = 960);

    ScreenInfo screen() const override { return screen_; }
    void pollInput(InputBatch& out) override;
    void present(const DrawList& list) override;
    AudioDevice& audio() override { return audio_; }
    TextMetrics& text() override { return text_; }
    void openUrl(const std::string& url) override { opened_.push_back(url); }
    std::string platformName() const override { return "headless"; }
    bool screenshot(const std::filesystem::path&) override { return false; }
    double now() const override { return clock_; }
    bool canQuit() const override { return canQuit_; }
    // As a browser tab opened on the game alone, where quitting can do nothing.
    void canQuit(bool can) { canQuit_ = can; }
    bool takeUpdateReady() override { return std::exchange(updateReady_, false); }
    // A paste gives the clipboard's text to the next frame, as a desktop does.
    void requestPaste() override { pending_.text += clipboard_; }
    void clipboardText(const std::string& text) { clipboard_ = text; }
    // How often the game asked for its storage to be kept.
    void askToKeepStorage() override { ++storageAsks_; }
    int storageAsks() const { return storageAsks_; }
    // As a page whose next version has just installed.
    void updateReady() { updateReady_ = true; }
    // As a page whose level files are still on their way: scene loads wait.
    bool loadsWait() override { return loadsWait_; }
    void loadsWait(bool wait) { loadsWait_ = wait; }

    // Scripting: what the next frame will see. Positions are screen pixels, y down.
    void press(Vec2 p, int finger = 0);
    void move(Vec2 p, int finger = 0);
    void release(Vec2 p, int finger = 0);
    void key(Key k);
    // The wheel turned over a point (lines > 0 scrolls the view up).
    void wheel(Vec2 p, float lines) { pending_.wheel.push_back({p, lines}); }
    // What the system is told to ask of the game's motion, and the label it was last given.
    void prefersReducedMotion(bool on) { reducedMotion_ = on; }
    bool prefersReducedMotion() const override { return reducedMotion_; }
    void describeScreen(const std::string& label) override { screenLabel_ = label; }
    const std::string& screenLabel() const { return screenLabel_; }
    // The clipboard: what was copied last, and whether it takes text at all; or, as a page's
    // does, whether it refuses after taking the request.
    bool copyText(const std::string& text) override {
        if (clipboardRefuses_) return false;
        if (clipboardRefusesLater_) {
            refusalPending_ = true;
            return true;
        }
        clipboard_ = text;
        return true;
    }
    bool takeCopyRefused() override { return std::exchange(refusalPending_, false); }
    const std::string& clipboard() const { return clipboard_; }
    void clipboardRefuses(bool refuses) { clipboardRefuses_ = refuses; }
    void clipboardRefusesLater(bool refuses) { clipboardRefusesLater_ = refuses; }
    void secondaryPress() { pending_.secondaryPressed = true; }
    // Text typed on the keyboard (UTF-8), as the next frame's typed text.
    void type(const std::string& text) { pending_.text += text; }
    void requestQuit() { pending_.quitRequested = true; }
    void resize(int width, int height);
    void safeArea(Rect area) { screen_.safeArea = area; }
    // The frame loop's caller advances the virtual clock.
    void advanceClock(double seconds);

    HeadlessAudio& recordedAudio() { return audio_; }
    const std::vector<std::string>& openedUrls() const { return opened_; }
    long framesPresented() const { return presented_; }
    size_t lastCommandCount() const { return lastCount_; }

private:
    ScreenInfo screen_;
    InputBatch pending_;
    HeadlessAudio audio_;
    HeadlessText text_;
    std::vector<std::string> opened_;
    double clock_ = 0;
    long presented_ = 0;
    size_t lastCount_ = 0;
    bool canQuit_ = true;
    bool updateReady_ = false;
    bool loadsWait_ = false;
    bool reducedMotion_ = false;
    std::string screenLabel_;
    std::string clipboard_;
    bool clipboardRefuses_ = false;
    bool clipboardRefusesLater_ = false;
    bool refusalPending_ = false;
    int storageAsks_ = 0;
};

}  // namespace eng
