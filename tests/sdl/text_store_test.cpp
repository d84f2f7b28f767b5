// What the first frame measured and drew of its texts, kept across runs: a second start draws the
// same pixels and measures the same sizes without opening a font, and a kept store that is
// damaged or made for other fonts is not believed.
#include "engine/platform/sdl/text_store.h"

#include "tests/sdl/sdl_fixture.h"

namespace sdltest {
namespace {

using Kind = eng::DrawCommand::Kind;

// Runs the backend several times over one cache folder and checks when a later start may reuse the
// text sizes and pictures of an earlier one. KeptText::run() is one whole program run: start,
// measure, draw, take a screenshot, shut down. Its Shot holds the results, so a test can compare
// runs and, between them, spoil the store or swap a font. The last test uses TextStore directly,
// saving under one number and reading back under the same and another.
eng::DrawCommand line(std::string s, eng::Rect r, float size, bool bold, bool wrap) {
    eng::DrawCommand c;
    c.kind = Kind::Text;
    c.text = std::move(s);
    c.rect = r;
    c.fontSize = size;
    c.bold = bold;
    c.wrap = wrap;
    c.color = eng::Color::rgb(0xffcc00);
    return c;
}

class KeptText : public SdlFixture {
protected:
    struct Shot {
        Picture picture;
        eng::Vec2 measured;
        eng::SdlStats stats;
    };
    Shot run(const fs::path& cache = {}) {
        options.artCache = cache.empty() ? dir / "cache" : cache;
        auto& b = start(240, 200);
        eng::DrawList list;
        list.commands = {
            line("Puzzle Pair", {10, 10, 220, 40}, 28, true, false),
            line("tap a card to start playing", {10, 60, 120, 100}, 17.5f, false, true)};
        Shot s;
        s.measured = b.text().measure("Level 12", 21, false);
        b.present(list);
        const fs::path png = dir / "shot.png";
        EXPECT_TRUE(b.screenshot(png));
        s.picture = readPng(png);
        s.stats = b.stats();
        backend.reset();
        return s;
    }
};

TEST_F(KeptText, SecondStartDrawsTheSameWithoutOpeningAFont) {
    const Shot first = run();
    EXPECT_GT(first.stats.fontsOpened, 0);
    EXPECT_EQ(first.stats.textFromStore, 0);
    const Shot second = run();
    EXPECT_EQ(second.stats.fontsOpened, 0);
    EXPECT_EQ(second.stats.textRendered, 0);
    EXPECT_GE(second.stats.textFromStore, 3) << "the title and the wrapped lines";
    EXPECT_EQ(second.picture.pixels, first.picture.pixels);
    EXPECT_EQ(second.measured.x, first.measured.x);
    EXPECT_EQ(second.measured.y, first.measured.y);
}

TEST_F(KeptText, OtherFontsOrADamagedStoreAreMeasuredAndDrawnAfresh) {
    const Shot first = run();
    // The spoilers are plain function pointers, so their lambdas can't capture and get the folder
    // as an argument. They run between two runs, while no backend is open.
    struct Case {
        const char* name;
        void (*spoil)(const fs::path& dir);
    };
    const Case cases[] = {
        {"store cut short",
         [](const fs::path& d) {
             const fs::path f = d / "cache" / "text.metrics";
             fs::resize_file(f, fs::file_size(f) - 3);
         }},
        {"store bytes changed",
         [](const fs::path& d) {
             // Opened for reading and writing, since writing alone would truncate the file.
             // Changing one byte leaves the length as it was, so the damage shows in the contents
             // alone.
             std::fstream f(d / "cache" / "text.metrics",
                            std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(40);
             f.put('\x7f');
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil(dir);
        const Shot again = run();
        EXPECT_GT(again.stats.fontsOpened, 0);
        EXPECT_EQ(again.picture.pixels, first.picture.pixels);
        EXPECT_EQ(again.measured.x, first.measured.x);
        // And written again whole: the next start needs no font.
        EXPECT_EQ(run().stats.fontsOpened, 0);
    }

    // The regular face replaced by the bold one: nothing kept is believed.
    fs::remove(dir / "fonts" / "DejaVuSans.ttf");
    // The name stays and the contents change, so a store matched by file name alone would wrongly
    // be used. The old file is removed first because copy_file fails on an existing target.
    fs::copy_file(dir / "fonts" / "DejaVuSans-Bold.ttf", dir / "fonts" / "DejaVuSans.ttf");
    const Shot bolder = run();
    EXPECT_GT(bolder.stats.fontsOpened, 0);
    // Zero even for the title, which uses the unchanged bold face: one changed font discards the
    // whole store.
    EXPECT_EQ(bolder.stats.textFromStore, 0);
    EXPECT_GT(bolder.measured.x, first.measured.x);
    EXPECT_NE(bolder.picture.pixels, first.picture.pixels);
}

// The build's seed (a cache made by an earlier run, as the build keeps it) serves a first start:
// an empty cache, even with the fonts installed anew (other inodes and times, the same bytes).
// Fonts of other bytes are not served from it.
TEST_F(KeptText, AFirstStartDrawsTheSeedsTextsWithoutOpeningAFont) {
    const Shot made = run(dir / "seed");
    fs::remove(dir / "seed" / "text.metrics.tmp");
    options.artSeed = dir / "seed";
    for (const char* face : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        fs::copy_file(dir / "fonts" / face, dir / "copy.ttf");
        fs::rename(dir / "copy.ttf", dir / "fonts" / face);
    }
    const Shot first = run(dir / "first");
    EXPECT_EQ(first.stats.fontsOpened, 0);
    EXPECT_EQ(first.stats.textRendered, 0);
    EXPECT_GE(first.stats.textFromStore, 3);
    EXPECT_EQ(first.picture.pixels, made.picture.pixels);
    EXPECT_EQ(first.measured.x, made.measured.x);
    // What it measured is kept in its own cache (the lines' rasters stay in the seed).
    EXPECT_TRUE(fs::exists(dir / "first" / "text.metrics"));
    const Shot next = run(dir / "first");
    EXPECT_EQ(next.stats.fontsOpened, 0);
    EXPECT_EQ(next.picture.pixels, made.picture.pixels);

    options.artSeed = dir / "seed";
    fs::remove(dir / "fonts" / "DejaVuSans.ttf");
    fs::copy_file(dir / "fonts" / "DejaVuSans-Bold.ttf", dir / "fonts" / "DejaVuSans.ttf");
    const Shot other = run(dir / "other");
    EXPECT_GT(other.stats.fontsOpened, 0);
    EXPECT_EQ(other.stats.textFromStore, 0);
    EXPECT_NE(other.picture.pixels, made.picture.pixels);
}

TEST(TextStore, KeepsWhatWasPutForTheSameFontsOnly) {
    const fs::path file = fs::temp_directory_path() / ("text_store_" + std::to_string(getpid()));
    fs::remove(file);
    using S = eng::sdl::TextStore;
    {
        // The number stands for the set of fonts. The inner scope ends this store before the file
        // is opened again.
        S s(file, 7);
        s.metrics(true, 24, {28, 30});
        s.size(S::Kind::Measured, false, 18, "Level 1", {60, 21});
        // Same text, size and face as the line above but another kind; widths 60 and 61 show that
        // the two are kept apart.
        s.size(S::Kind::Rendered, false, 18, "Level 1", {61, 22});
        // The explicit length keeps the zero byte inside the text. Were the key cut there, the
        // lookup of "a" below would find this entry.
        s.size(S::Kind::Measured, false, 18, std::string("a\0b", 3), {9, 21});
        ASSERT_TRUE(s.save());
    }
    S same(file, 7);
    // Stops the test if nothing was found, since the next line dereferences the result.
    ASSERT_TRUE(same.metrics(true, 24));
    EXPECT_EQ(same.metrics(true, 24)->lineSkip, 30);
    EXPECT_FALSE(same.metrics(false, 24));
    EXPECT_EQ(same.size(S::Kind::Measured, false, 18, "Level 1")->w, 60);
    EXPECT_EQ(same.size(S::Kind::Rendered, false, 18, "Level 1")->w, 61);
    EXPECT_EQ(same.size(S::Kind::Measured, false, 18, std::string("a\0b", 3))->w, 9);
    EXPECT_FALSE(same.size(S::Kind::Measured, false, 18, "a"));
    S other(file, 8);
    EXPECT_FALSE(other.metrics(true, 24));
    fs::remove(file);
}

}  // namespace
}  // namespace sdltest
