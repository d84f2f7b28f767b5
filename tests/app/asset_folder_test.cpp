// Where the program finds its assets: the flag, an install beside it, a checkout around it, the
// prefix it was built for; an installed copy is marked read only.
#include "app/asset_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

struct Case {
    const char* name;
    std::vector<const char*> assets;  // folders (below the root) that hold a settings.json
    const char* flag;                 // below the root; "" for none
    const char* program;              // below the root
    const char* expected;             // below the root; "" for none found
    bool installed;
};

TEST(AssetFolder, TheFirstPlaceThatHoldsTheSettingsWins) {
    const Case cases[] = {
        {"the flag wins",
         {"usr/share/puzzlepair", "elsewhere"},
         "elsewhere",
         "usr/bin/puzzlepair",
         "elsewhere",
         false},
        {"an install beside the program",
         {"usr/share/puzzlepair"},
         "",
         "usr/bin/puzzlepair",
         "usr/share/puzzlepair",
         true},
        {"a package unpacked anywhere",
         {"x/usr/share/puzzlepair"},
         "",
         "x/usr/bin/puzzlepair",
         "x/usr/share/puzzlepair",
         true},
        {"a build folder in a checkout",
         {"src/assets"},
         "",
         "src/build/release/app/puzzlepair",
         "src/assets",
         false},
        {"an install inside a checkout keeps its own",
         {"src/assets", "src/prefix/share/puzzlepair"},
         "",
         "src/prefix/bin/puzzlepair",
         "src/prefix/share/puzzlepair",
         true},
        {"the prefix it was built for",
         {"prefix/share/puzzlepair"},
         "",
         "moved/puzzlepair",
         "prefix/share/puzzlepair",
         true},
        {"a folder without the settings is not assets", {}, "", "usr/bin/puzzlepair", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path root =
            fs::temp_directory_path() / ("asset_folder_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "usr/share/puzzlepair/levels");  // no settings: not assets
        for (const char* dir : c.assets) {
            fs::create_directories(root / dir);
            std::ofstream(root / dir / "settings.json") << "{}";
        }
        fs::create_directories((root / c.program).parent_path());
        const fs::path flag = *c.flag ? root / c.flag : fs::path();
        const auto found = app::findAssets(flag, root / c.program, "../share/puzzlepair",
                                           root / "prefix/share/puzzlepair");
        if (!*c.expected) {
            EXPECT_FALSE(found) << found->path;
        } else {
            ASSERT_TRUE(found);
            EXPECT_EQ(found->path, root / c.expected);
            EXPECT_EQ(found->installed, c.installed);
        }
        fs::remove_all(root);
    }
}

}  // namespace
