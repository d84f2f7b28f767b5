// The page's late files into the file system.
#include "engine/platform/web/web_files.h"

#include <emscripten.h>

#include <fstream>
#include <system_error>

namespace eng::web {

namespace {

// clang-format off
// The page's side is ppPage.lateFiles (app/web/page/late_files.js).
EM_JS(int, pp_late_files_size, (), {
    var f = globalThis.ppPage && globalThis.ppPage.lateFiles;
    return f && f.bytes ? f.bytes.byteLength : 0;
});
EM_JS(void, pp_late_files_take, (char* to), {
    var f = globalThis.ppPage.lateFiles;
    HEAPU8.set(new Uint8Array(f.bytes), to);
    f.bytes = null;
});
// A pack that cannot be used is fetched again; the reason goes to the console.
EM_JS(void, pp_late_files_refused, (const char* why), {
    globalThis.ppPage.lateFiles.refused(UTF8ToString(why));
});
EM_JS(void, pp_late_files_wait, (int on), {
    var f = globalThis.ppPage && globalThis.ppPage.lateFiles;
    if (f) f.wait(!!on);
});
// clang-format on

}  // namespace

void LateFiles::take() {
    const int size = pp_late_files_size();
    if (size <= 0) return;
    pack_.assign(static_cast<size_t>(size), '\0');
    pp_late_files_take(pack_.data());
    std::string error;
    if (auto files = ReadFilePack(pack_, &error)) {
        files_ = std::move(*files);
        next_ = 0;
        return;
    }
    pack_.clear();
    pp_late_files_refused(error.c_str());
}

void LateFiles::step(double budgetMs) {
    if (in_) return;
    if (pack_.empty()) take();
    if (pack_.empty()) return;
    const double until = emscripten_get_now() + budgetMs;
    while (next_ < files_.size() && emscripten_get_now() < until) {
        const PackedFile& f = files_[next_];
        const std::filesystem::path file = root_ / f.path;
        std::error_code ec;
        if (file.parent_path() != lastDir_) {
            std::filesystem::create_directories(file.parent_path(), ec);
            lastDir_ = file.parent_path();
        }
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(f.bytes.data(), static_cast<std::streamsize>(f.bytes.size()));
        out.close();
        if (!out) {
            // Only a full memory does this; the page tries the whole pack again.
            const std::string why = f.path + " cannot be written";
            files_.clear();
            pack_.clear();
            pp_late_files_refused(why.c_str());
            return;
        }
        ++next_;
    }
    if (next_ == files_.size()) done();
}

void LateFiles::done() {
    in_ = true;
    files_.clear();
    pack_ = std::string();
    if (told_) pp_late_files_wait(0);
    told_ = false;
}

void LateFiles::waiting() {
    if (in_ || told_) return;
    told_ = true;
    pp_late_files_wait(1);
}

}  // namespace eng::web
