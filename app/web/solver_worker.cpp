// The solver's Web Worker: a program of its own, on puzzles/ alone, that the page starts beside
// the game (engine/platform/web/web_jobs.js). It makes a level's distance map to the end at full
// speed, with the same code the game would run itself, and sends the finished tables back with
// the memory it holds now, so the page can let a worker grown large go (solver_worker.js
// passes the jobs in).
#include <emscripten.h>

#include <cstddef>
#include <cstdint>

#include "puzzles/jobs.h"

namespace {

// clang-format off
// The tables leave as a transferred buffer: the page gets them without a copy of its own.
EM_JS(void, pp_answer, (int id, const uint8_t* data, size_t size), {
    var tables = HEAPU8.slice(data, data + size).buffer;
    postMessage({ id: id, tables: tables, ms: Module.ppWorkMs(), memory: HEAP8.length }, [tables]);
});
EM_JS(void, pp_no_answer, (int id), { postMessage({ id: id, memory: HEAP8.length }); });
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void pp_solve(int id, const char* kind, const char* input) {
    const auto tables = puzzles::RunJob(kind, input);
    if (tables)
        pp_answer(id, tables->data(), tables->size());
    else
        pp_no_answer(id);
}
