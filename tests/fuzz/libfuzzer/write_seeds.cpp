// Writes each target's seed corpus, made from the shipped files, as files a fuzzer can read:
//   fuzz_seeds <assets folder> <output folder>  ->  <output>/<target>/seed-<n>
#include <fstream>
#include <iostream>

#include "tests/fuzz/targets.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: fuzz_seeds <assets folder> <output folder>\n";
        return 2;
    }
    const std::filesystem::path assets = argv[1], out = argv[2];
    for (const auto& target : fuzz::targets()) {
        const auto dir = out / target.name;
        std::filesystem::create_directories(dir);
        int n = 0;
        for (const auto& seed : target.seeds(assets)) {
            std::ofstream file(dir / ("seed-" + std::to_string(n++)), std::ios::binary);
            file << seed;
        }
        if (n == 0) {
            std::cerr << "fuzz_seeds: no seeds for " << target.name << "\n";
            return 1;
        }
    }
    return 0;
}
