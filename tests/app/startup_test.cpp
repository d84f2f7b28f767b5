// The start-up both programs share: the settings' salt keys the protected layer (its absence
// said in one line) and the layer is enciphered before a scene runs; the first scene by name.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <variant>

#include "common/protected_prefs.h"
#include "engine/core/engine.h"
#include "tests/support/harness.h"
#include "tests/support/program_run.h"

namespace {

using P = common::CProtectedPrefs;

// Opens the stores from a settings file written on the spot, then checks the salt and mode this
// leaves in the protected layer. Both are static state that outlives a test, so the destructor
// puts back salt 0 and the plain mode for whatever runs next.
struct StartupTest : ::testing::Test {
    apptest::Folder dir;
    eng::Log log;
    ~StartupTest() override {
        P::setSalt(0);
        P::useRijndael(false);
    }
    app::Stores open(const std::string& settings) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // openStores reads it.
        std::ofstream(dir.path() / "settings.json") << settings;
        return app::openStores(dir.path(), dir.path() / "data" / "prefs.sqlite", log);
    }
};

TEST_F(StartupTest, TheSaltKeysTheProtectedLayerAndItsAbsenceIsSaidOnce) {
    struct Case {
        const char* settings;
        int salt;  // what the layer is keyed with
        bool missing;
    };
    // The salted case goes first and leaves 1234 set: the second passes only if opening without a
    // salt brings it back to 0.
    for (const Case& c : {Case{R"({"protected_prefs_salt": 1234})", 1234, false},
                          Case{R"({"other": 1})", 0, true}}) {
        SCOPED_TRACE(c.settings);
        log.clear();
        app::Stores stores = open(c.settings);
        ASSERT_NE(stores.prefs, nullptr);
        // Hashed under the salt openStores left, so it must come before setSalt sets the expected
        // one.
        const std::string key = P::hashedKey("coins");
        P::setSalt(c.salt);
        EXPECT_EQ(P::hashedKey("coins"), key) << "keyed with the settings' salt";
        size_t said = 0;
        for (const auto& l : log.lines())
            said += l.text ==
                        "[Settings] protected_prefs_salt is missing; protected entries "
                        "use salt 0" &&
                    l.level == eng::Log::Level::Error;
        EXPECT_EQ(said, c.missing ? 1u : 0u);
    }
}

TEST_F(StartupTest, TheLayerIsEncipheredBeforeAnySceneAndTheFirstSceneLoadsByName) {
    app::Stores stores = open(R"({"protected_prefs_salt": 99})");
    // No scene has run and the test never calls useRijndael(true), so sealing here comes from
    // openStores alone.
    P::SetInt(*stores.prefs, "coins", 5);
    // Reads the raw entry, since GetInt would hide how it is stored.
    const auto* sealed = stores.prefs->find(P::hashedKey("coins"));
    ASSERT_NE(sealed, nullptr);
    EXPECT_TRUE(std::holds_alternative<std::string>(*sealed)) << "stored sealed, never plain";

    test::Harness h;
    // The refused name leaves the engine able to start a known one.
    EXPECT_FALSE(app::startScenes(*h.engine, "NoSuchScene"));
    EXPECT_TRUE(app::startScenes(*h.engine, "Selectgame"));
    EXPECT_EQ(h.scene().name(), "Selectgame");
}

}  // namespace
