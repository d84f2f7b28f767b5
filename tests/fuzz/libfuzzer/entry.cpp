// libFuzzer's entry for one target, chosen when the program is built (PP_FUZZ_ENTRY).
#include "tests/fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return PP_FUZZ_ENTRY(data, size);
}
