// The browser backend: its parts and the page's services.
#include "engine/platform/web/web_backend.h"

#include <emscripten.h>

#include "engine/platform/web/web_audio.h"
#include "engine/platform/web/web_canvas.h"
#include "engine/platform/web/web_files.h"
#include "engine/platform/web/web_input.h"
#include "engine/platform/web/web_jobs.h"

namespace eng {

namespace {

// clang-format off
// A new tab with no way back to this page's script.
EM_JS(void, pp_open_url, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });
EM_JS(int, pp_can_leave, (), { return ppInput.canLeave() ? 1 : 0; });
EM_JS(void, pp_leave, (), { ppInput.leave(); });
// Whether the page heard that a new version installed since last asked.
EM_JS(int, pp_take_update_ready, (), {
    var page = globalThis.ppPage;
    if (!page || !page.updateReady) return 0;
    page.updateReady = false;
    return 1;
});
EM_JS(int, pp_prefers_reduced_motion, (), {
    return window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});
// What a screen reader says of the canvas, the game's only element.
EM_JS(void, pp_describe_screen, (const char* label), {
    var canvas = document.getElementById("canvas");
    if (canvas) canvas.setAttribute("aria-label", UTF8ToString(label));
});
// The page's clipboard (boot.js): 0 when it has none; a later refusal is kept for the game.
EM_JS(int, pp_copy_text, (const char* text), {
    var page = globalThis.ppPage;
    return page && page.copyText && page.copyText(UTF8ToString(text)) ? 1 : 0;
});
EM_JS(int, pp_take_copy_refused, (), {
    var page = globalThis.ppPage;
    if (!page || !page.copyRefused) return 0;
    page.copyRefused = false;
    return 1;
});
// The clipboard's text comes as typed text once the browser allows reading it (web_input.js).
EM_JS(void, pp_request_paste, (), { ppInput.paste(); });
// navigator.storage.persist(), asked once (boot.js); its answer as StorageKeep's order.
EM_JS(void, pp_ask_to_keep_storage, (), {
    var page = globalThis.ppPage;
    if (page && page.keepStorage) page.keepStorage();
});
EM_JS(int, pp_storage_kept, (), {
    var page = globalThis.ppPage;
    var s = page ? page.storageKept : null;
    return s === "kept" ? 0 : s === "asking" ? 1 : s === "not kept" ? 2 : 3;
});
// clang-format on

}  // namespace

WebBackend::WebBackend(const std::filesystem::path& assets)
    : canvas_(std::make_unique<web::Canvas>()),
      input_(std::make_unique<web::Input>()),
      audio_(std::make_unique<web::Audio>()),
      files_(std::make_unique<web::LateFiles>(assets)),
      jobs_(std::make_unique<web::Jobs>()) {}

WebBackend::~WebBackend() = default;

ScreenInfo WebBackend::screen() const { return input_->screen(); }

void WebBackend::pollInput(InputBatch& out) { input_->poll(out); }

void WebBackend::present(const DrawList& list) { canvas_->present(list); }

AudioDevice& WebBackend::audio() { return *audio_; }

BackgroundJobs* WebBackend::jobs() { return jobs_->available() ? jobs_.get() : nullptr; }

TextMetrics& WebBackend::text() { return *canvas_; }

void WebBackend::openUrl(const std::string& url) { pp_open_url(url.c_str()); }

bool WebBackend::canQuit() const { return pp_can_leave() != 0; }

void WebBackend::leave() { pp_leave(); }

bool WebBackend::takeUpdateReady() { return pp_take_update_ready() != 0; }

bool WebBackend::loadsWait() {
    if (files_->in()) return false;
    files_->waiting();
    return true;
}

void WebBackend::receiveFiles(double budgetMs) { files_->step(budgetMs); }

bool WebBackend::prefersReducedMotion() const { return pp_prefers_reduced_motion() != 0; }

void WebBackend::describeScreen(const std::string& label) { pp_describe_screen(label.c_str()); }

bool WebBackend::copyText(const std::string& text) { return pp_copy_text(text.c_str()) != 0; }

bool WebBackend::takeCopyRefused() { return pp_take_copy_refused() != 0; }

void WebBackend::requestPaste() { pp_request_paste(); }

void WebBackend::askToKeepStorage() { pp_ask_to_keep_storage(); }

Backend::StorageKeep WebBackend::storageKept() const {
    return static_cast<StorageKeep>(pp_storage_kept());
}

bool WebBackend::pictureComplete() const { return canvas_->complete(); }

double WebBackend::now() const { return emscripten_get_now() / 1000.0; }

}  // namespace eng
