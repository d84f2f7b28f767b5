// The browser backend: the draw list on a canvas, pointer events, Web Audio, the viewport and
// its safe area. Built only into the browser version (Emscripten).
#pragma once

#include <memory>
#include <string>

#include "engine/platform/backend.h"

namespace eng::web {
class Canvas;
class Input;
class Audio;
class LateFiles;
class Jobs;
}  // namespace eng::web

namespace eng {

class WebBackend final : public Backend {
public:
    // The page's canvas is "#canvas"; art, audio and fonts were loaded by the page (boot.js)
    // before the program started. The files the page fetches after the first picture go below
    // assets.
    explicit WebBackend(const std::filesystem::path& assets);
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    ScreenInfo screen() const override;
    void pollInput(InputBatch& out) override;
    void present(const DrawList& list) override;
    AudioDevice& audio() override;
    TextMetrics& text() override;
    void openUrl(const std::string& url) override;
    std::string platformName() const override { return "Web"; }
    bool canQuit() const override;
    bool takeUpdateReady() override;
    // Scene loads wait for the late files (the page shows it); receiveFiles writes them, about
    // budgetMs of it a frame.
    bool loadsWait() override;
    void receiveFiles(double budgetMs);
    // Leaves the game as a page can: closes an installed app's window, or goes back through
    // the history to what was before the page.
    void leave();
    // The page's test takes screenshots itself; nothing is written from here.
    bool screenshot(const std::filesystem::path&) override { return false; }
    double now() const override;
    // The page's `prefers-reduced-motion` media query, and the canvas's aria-label.
    bool prefersReducedMotion() const override;
    void describeScreen(const std::string& label) override;
    bool copyText(const std::string& text) override;
    bool takeCopyRefused() override;
    void requestPaste() override;
    void askToKeepStorage() override;
    StorageKeep storageKept() const override;
    // The page's solver worker, while it works.
    BackgroundJobs* jobs() override;

    // Whether the last picture drawn had all its art (for the page's first-frame figure).
    bool pictureComplete() const;

private:
    std::unique_ptr<web::Canvas> canvas_;
    std::unique_ptr<web::Input> input_;
    std::unique_ptr<web::Audio> audio_;
    std::unique_ptr<web::LateFiles> files_;
    std::unique_ptr<web::Jobs> jobs_;
};

}  // namespace eng
