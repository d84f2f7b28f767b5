// audiogen OUTDIR: synthesises every sound effect and music loop of the game as .ogg files.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "tools/audiogen/clips.h"
#include "tools/audiogen/ogg_writer.h"
#include "tools/audiogen/synth.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: audiogen OUTDIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    try {
        std::filesystem::create_directories(out);
        int serial = 1;
        for (const audiogen::ClipRecipe& recipe : audiogen::allClips()) {
            const audiogen::Clip clip = recipe.make();
            const std::filesystem::path file = out / (recipe.name + ".ogg");
            // A fixed serial per clip keeps the output identical from run to run.
            audiogen::writeOggVorbis(file, clip, recipe.quality, serial++);
            std::printf("%-12s %6.2f s  %2d ch  peak %.2f  %7ju bytes\n", recipe.name.c_str(),
                        clip.seconds(), clip.channels, audiogen::peak(clip.samples),
                        static_cast<std::uintmax_t>(std::filesystem::file_size(file)));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "audiogen: %s\n", e.what());
        return 1;
    }
    return 0;
}
