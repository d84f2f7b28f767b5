// libFuzzer's entry for one target, chosen when the program is built (PP_FUZZ_ENTRY). An oracle's
// fault aborts, so libFuzzer keeps the input.
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        return PP_FUZZ_ENTRY(data, size);
    } catch (const fuzz::Fault& fault) {
        std::fprintf(stderr, "fuzz oracle: %s\n", fault.what());
        std::abort();
    }
}
