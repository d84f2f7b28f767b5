// Rasterised art kept across runs: read back only when whole and current, and a game started
// over a kept cache draws what a game without one draws.
#include "engine/platform/sdl/art_store.h"

#include <fstream>

#include "tests/sdl/sdl_fixture.h"

namespace sdltest {
namespace {

using eng::sdl::ArtStore;
using eng::sdl::Raster;
using eng::sdl::RasterKey;

// Exercises kept rasters at two levels. The store tests write one small raster under a shared key,
// then change the key, the folder or the bytes on disk and check whether load still finds it. The
// KeptArt test runs several backends one after another over the same cache folder and compares
// their counters and screenshots. Each test works in a folder of its own, which is deleted
// afterwards.
Raster sample() {
    Raster r{3, 2, {0xff102030, 0x80ffffff, 0x00000000, 0xff000000, 0xffffffff, 0x01020304}, false};
    return r;
}

class ArtStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // folder. The folder is only named here, not made, so the first store has to create it.
        dir = fs::temp_directory_path() /
              ("art_store_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::vector<fs::path> files() const {
        std::vector<fs::path> out;
        // With the error code, a folder that does not exist gives an empty list instead of an
        // exception.
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir, ec)) out.push_back(e.path());
        return out;
    }
    fs::path dir;
    // The 3 and 2 match the width and height of sample(). A 2 by 3 key holds just as many pixels,
    // yet must name another raster.
    RasterKey key{"star", 42, 3, 2, 0, 0xffffffff};
};

TEST_F(ArtStoreTest, KeptRasterReadsBackAsWrittenAndLeavesNoTemporaryFile) {
    const ArtStore store(dir);
    // Nothing has been written and the folder does not exist yet: that counts as absent, not as an
    // error.
    EXPECT_FALSE(store.load(key));
    ASSERT_TRUE(store.store(key, sample()));
    const auto back = store.load(key);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, sample().pixels);
    EXPECT_EQ(back->w, 3);
    EXPECT_FALSE(back->opaque);
    ASSERT_EQ(files().size(), 1u);
    // Another size, tint or picture is another raster.
    for (RasterKey other :
         {RasterKey{"star", 42, 2, 3, 0, 0xffffffff}, RasterKey{"star", 42, 3, 2, 0, 0xff00ff00},
          RasterKey{"moon", 42, 3, 2, 0, 0xffffffff}})
        EXPECT_FALSE(store.load(other)) << other.name << " " << other.w << " " << other.tint;
}

// The build's seed is read when the player's cache lacks a raster, never written, and a stale
// seed raster (its picture changed since the build) reads as absent.
TEST_F(ArtStoreTest, ASeedIsReadAfterTheCacheAndNeverWritten) {
    // A seed is an ordinary store folder, filled here by a store that has it as its own cache.
    ASSERT_TRUE(ArtStore(dir / "seed").store(key, sample()));
    const ArtStore store(dir / "cache", dir / "seed");
    // The cache folder is still empty, so this hit can only come from the seed.
    const auto seeded = store.load(key);
    ASSERT_TRUE(seeded);
    EXPECT_EQ(seeded->pixels, sample().pixels);

    // One differing pixel tells the cache's copy from the seed's in the checks below.
    Raster newer = sample();
    newer.pixels[0] = 0xff0000ff;
    ASSERT_TRUE(store.store(key, newer));
    EXPECT_EQ(store.load(key)->pixels, newer.pixels) << "the player's cache comes first";
    EXPECT_EQ(ArtStore(dir / "seed").load(key)->pixels, sample().pixels) << "the seed is kept";

    RasterKey edited = key;
    edited.source = 43;
    // The seed was stored with source 43 minus one, 42, so a key with 43 must miss although name,
    // size and tint agree.
    EXPECT_FALSE(ArtStore(dir / "empty", dir / "seed").load(edited));
    EXPECT_TRUE(ArtStore({}, dir / "seed").load(key)) << "a seed without a cache";
}

TEST_F(ArtStoreTest, ChangedPictureFileMakesTheKeptRasterStale) {
    const ArtStore store(dir);
    ASSERT_TRUE(store.store(key, sample()));
    RasterKey edited = key;
    edited.source = 43;
    EXPECT_FALSE(store.load(edited));
    Raster redrawn = sample();
    redrawn.pixels[0] = 0xffabcdef;
    ASSERT_TRUE(store.store(edited, redrawn));
    EXPECT_EQ(store.load(edited)->pixels[0], 0xffabcdefu);
    // Both versions share one file, so storing source 43 also ends the raster kept for 42.
    EXPECT_FALSE(store.load(key));
    EXPECT_EQ(files().size(), 1u);  // the stale one was replaced, not kept beside
}

TEST_F(ArtStoreTest, DamagedOrPartlyWrittenFilesReadAsAbsentAndAreWrittenAgain) {
    const ArtStore store(dir);
    struct Damage {
        const char* what;
        void (*apply)(const fs::path&);
    };
    const Damage damages[] = {
        {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 5); }},
        {"empty", [](const fs::path& f) { fs::resize_file(f, 0); }},
        {"a pixel changed",
         [](const fs::path& f) {
             // Opening for both reading and writing keeps the existing bytes, so the file's length
             // stays right and only its content can give the damage away.
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(-3, std::ios::end);
             io.put('\x55');
         }},
        {"header overwritten",
         [](const fs::path& f) {
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.write("garbage!", 8);
         }},
        {"longer", [](const fs::path& f) { std::ofstream(f, std::ios::app) << "tail"; }},
    };
    // Each round starts from a good file, so the damages do not add up, and ends by storing over
    // the damaged one, which must be replaced and not kept because it exists.
    for (const Damage& d : damages) {
        ASSERT_TRUE(store.store(key, sample()));
        ASSERT_EQ(files().size(), 1u);
        d.apply(files()[0]);
        EXPECT_FALSE(store.load(key)) << d.what;
        ASSERT_TRUE(store.store(key, sample())) << d.what;
        EXPECT_TRUE(store.load(key)) << d.what;
    }
}

TEST_F(ArtStoreTest, NoFolderKeepsNothing) {
    const ArtStore store({});
    EXPECT_FALSE(store.store(key, sample()));
    EXPECT_FALSE(store.load(key));
}

class KeptArt : public SdlFixture {
protected:
    // Three commands that need three rasters: the art, the same art at the same size with red
    // halved, and a translucent rounded panel that names no art and so depends on no picture file.
    eng::DrawList scene() {
        eng::DrawList l;
        l.clearColor = eng::Color::rgb(0);
        eng::DrawCommand art;
        art.art = "halves";
        art.rect = {10.4f, 20.7f, 120.3f, 60.2f};
        eng::DrawCommand tinted = art;
        tinted.rect.y += 100;
        tinted.color = eng::Color{0.5f, 1, 1, 1};
        eng::DrawCommand panel;
        panel.rect = {20, 200, 150, 60};
        panel.cornerRadius = 16;
        panel.color = eng::Color{0.2f, 0.8f, 0.4f, 0.8f};
        l.commands = {art, tinted, panel};
        return l;
    }
    // Callers reset the backend before drawing again. start() creates the new backend before it
    // replaces the old one, so without the reset both would exist at once.
    Picture draw() {
        start();
        backend->present(scene());
        const fs::path png = dir / "shot.png";
        EXPECT_TRUE(backend->screenshot(png));
        return readPng(png);
    }
};

TEST_F(KeptArt, SecondStartReadsEveryPictureFromTheCacheAndDrawsTheSame) {
    // start() leaves this option alone, so every backend of the test uses the same cache folder.
    options.artCache = dir / "cache";
    const Picture first = draw();
    EXPECT_EQ(backend->stats().artFromStore, 0);
    const int made = backend->stats().artRasterised;
    EXPECT_EQ(made, 3);
    // Tints are baked in, as modulation would have drawn them: the red half at half red.
    EXPECT_LT(channelDistance(first.at(30, 150), 0x800000), 3);
    backend.reset();
    const Picture second = draw();
    EXPECT_EQ(backend->stats().artFromStore, made);
    EXPECT_EQ(second.pixels, first.pixels);

    // An edited picture is drawn anew; the others still come from the cache.
    backend.reset();
    // Only the first fill changes, from red to green. Both rasters of this picture become stale,
    // the tinted one too.
    writeText(
        dir / "art" / "halves.svg",
        std::string(kHalvesSvg).replace(std::string(kHalvesSvg).find("#ff0000"), 7, "#00ff00"));
    const Picture edited = draw();
    EXPECT_EQ(backend->stats().artFromStore, 1);  // the panel
    EXPECT_LT(channelDistance(edited.at(30, 50), 0x00ff00), 3);

    // Every kept file damaged: drawn anew, the same picture.
    backend.reset();
    for (const auto& e : fs::directory_iterator(dir / "cache"))
        fs::resize_file(e.path(), fs::file_size(e.path()) / 2);
    // The picture file is still the green one, so the result is compared with the edited shot, not
    // the first.
    const Picture repaired = draw();
    EXPECT_EQ(backend->stats().artFromStore, 0);
    EXPECT_EQ(repaired.pixels, edited.pixels);
}

}  // namespace
}  // namespace sdltest
