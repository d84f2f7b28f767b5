// Progress that cannot be saved: the player is told once, in the toast, while it lasts.
#include "common/save_notice.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "common/toast.h"
#include "engine/ui/canvas.h"
#include "scenes/scene_list.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;

// A store whose folder cannot be made: a plain file stands where the folder should be.
struct Unwritable {
    fs::path dir;
    Unwritable() {
        std::string pattern = (fs::temp_directory_path() / "notice-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        dir = pattern;
        std::ofstream(dir / "blocked") << "x";
    }
    ~Unwritable() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path file() const { return dir / "blocked" / "prefs.db"; }
};

struct SaveNoticeTest : ::testing::Test {
    Unwritable where;
    test::Harness h{where.file()};
    SaveNoticeTest() { scenes::registerScenes(*h.engine); }

    std::string toastText() {
        auto* message = h.scene().find("Message");
        if (message == nullptr || !message->activeInHierarchy()) return "";
        return message->get<eng::Text>()->text();
    }
};

TEST_F(SaveNoticeTest, AFailedSaveIsShownOnceAcrossScenesAndTheProgressIsKept) {
    h.engine->loadSceneNow("Selectgame");
    h.advance(0.3f);
    EXPECT_EQ(toastText(), "");
    h.click(h.object("Accept"));  // the answer is flushed, and the flush fails
    h.step(2);
    EXPECT_EQ(toastText(), common::SaveNotice::kMessage);
    EXPECT_EQ(h.prefs->getInt("npa", -1), 0);
    EXPECT_TRUE(h.prefs->saveFailing());
    h.advance(common::SaveNotice::kDuration + 1);
    EXPECT_EQ(toastText(), "");

    // Still failing in the next scene, which flushes at its start: no second notice.
    h.click(h.object("BlockCard"));
    h.advance(1);
    EXPECT_TRUE(h.prefs->saveFailing());
    EXPECT_EQ(toastText(), "");
    EXPECT_EQ(h.prefs->getInt("npa", -1), 0);
}

}  // namespace
