// The editor's palette is made of the tile catalogue's pictures: every entry but the first
// names a catalogue shape, and the two keys' entries are the ones the keys promise.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ball/tile_art.h"
#include "scenes/ball/tile_catalogue.h"
#include "tests/support/harness.h"

namespace balltest {
namespace {

TEST(EditorPalette, EveryEntryIsACataloguePictureOnceAndTheKeysFindTheirs) {
    test::Harness h;
    h.load("Catalogue", [](eng::Scene&) {});
    ball::TileArt& art = h.scene().create("Art").add<ball::TileArt>();
    scenes::fillTileCatalogue(art);
    const std::vector<std::string> palette = scenes::editorPalette();
    ASSERT_GT(palette.size(), 18u);
    EXPECT_EQ(palette[0], "") << "D clears the cell";
    std::vector<std::string> seen;
    for (size_t i = 1; i < palette.size(); ++i) {
        SCOPED_TRACE(palette[i]);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), palette[i]), 0) << "listed twice";
        seen.push_back(palette[i]);
        EXPECT_NE(std::find(art.tileSprites.begin(), art.tileSprites.end(), palette[i]),
                  art.tileSprites.end());
    }
    EXPECT_EQ(seen.size(), art.tileSprites.size()) << "every catalogue picture can be placed";
    // Space places the movable blank.
    const auto k = std::find(art.tileSprites.begin(), art.tileSprites.end(), palette[18]) -
                   art.tileSprites.begin();
    ASSERT_LT(static_cast<size_t>(k), art.tilePs.size());
    EXPECT_EQ(art.tilePs[static_cast<size_t>(k)].type, ball::TileKinds::Type::Normal);
    EXPECT_TRUE(art.tilePs[static_cast<size_t>(k)].paths.empty());
}

}  // namespace
}  // namespace balltest
