// Where the engine's openUrl goes: to the URL opener it was given, never then to the backend;
// without one, to the backend.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/support/harness.h"

namespace {

TEST(UrlOpener, AddressesGoToTheGivenOpenerElseToTheBackend) {
    for (const bool given : {true, false}) {
        SCOPED_TRACE(given ? "opener given" : "none");
        test::Harness h;
        eng::RecordingUrlOpener recorder;
        eng::Engine engine({h.backend, *h.prefs, h.log, h.settings, test::Harness::assetsDir(),
                            given ? &recorder : nullptr});
        engine.openUrl("https://example.com/a");
        engine.openUrl("https://example.com/b b");
        const std::vector<std::string> both = {"https://example.com/a", "https://example.com/b b"};
        EXPECT_EQ(recorder.opened(), given ? both : std::vector<std::string>{});
        EXPECT_EQ(h.backend.openedUrls(), given ? std::vector<std::string>{} : both);
    }
}

}  // namespace
