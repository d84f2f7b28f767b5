// The soak's script maker.
#include "tests/soak/soak_script.h"

#include <random>
#include <sstream>

#include "engine/ui/rect_transform.h"
#include "scenes/scene_list.h"
#include "tests/support/harness.h"

namespace soak {

namespace {

// Numbers go out with the stream's default six significant digits, so 1234.567 is written as
// 1234.57.
struct Writer {
    std::ostringstream out;
    void wait(float s) { out << "wait " << s << "\n"; }
    void at(const char* verb, eng::Vec2 p) { out << verb << " " << p.x << " " << p.y << "\n"; }
};

}  // namespace

// Writes the consent click, then visits that go round plan.entries with random actions until
// plan.actions are done. Scene lines and entry taps don't count as actions.
std::string makeScript(const Plan& plan) {
    // All randomness comes from this one generator, so adding, dropping or reordering a draw
    // changes the rest of the script for a given seed.
    std::mt19937_64 rng(plan.seed);
    std::uniform_real_distribution<float> unit(0, 1);
    auto point = [&] { return eng::Vec2{unit(rng) * plan.screen.x, unit(rng) * plan.screen.y}; };
    auto between = [&](float lo, float hi) { return lo + unit(rng) * (hi - lo); };

    Writer w;
    w.out << "# soak: seed " << plan.seed << ", " << plan.actions << " actions\n";
    w.wait(0.5f);
    w.at("click", plan.consent);
    w.wait(0.5f);
    // Only the inner loop advances done, so actionsPerVisit must be positive for this to end.
    for (int done = 0, visit = 0; done < plan.actions; ++visit) {
        bool keyboard = true;
        if (!plan.entries.empty()) {
            // With four entries, visit 4 is back at the first. Without entries no scene is loaded
            // and the keyboard stays on.
            const Entry& e = plan.entries[static_cast<size_t>(visit) % plan.entries.size()];
            keyboard = e.keyboard;
            w.out << "scene " << e.scene << "\n";
            w.wait(0.6f);
            if (e.tap) {
                w.at("click", *e.tap);
                w.wait(0.8f);
            }
        }
        for (int k = 0; k < plan.actionsPerVisit && done < plan.actions; ++k, ++done) {
            // The back key is decided by a second draw, so it scales down the shares cut from r:
            // at a backKeyShare of 0.1, clicks fall from 60% to 54%.
            const float r = unit(rng);
            if (unit(rng) < plan.backKeyShare) {
                w.out << "key escape\n";
                w.wait(between(0.1f, 0.6f));
            } else if (r < 0.6f) {
                w.at("click", point());
                w.wait(between(0.05f, 0.35f));
            } else if (r < 0.85f) {
                const eng::Vec2 from = point(), to = point();
                w.at("press", from);
                // Moves at a quarter, half, three quarters and the full way, so the pointer is
                // already at the end point when released.
                for (int step = 1; step <= 4; ++step) {
                    w.wait(0.02f);
                    w.at("move", from + (to - from) * (static_cast<float>(step) / 4));
                }
                w.at("release", to);
                w.wait(between(0.1f, 0.4f));
            } else if (r < 0.91f && keyboard) {
                // The keyboard: the focus moved a few controls on, then the one there pressed.
                const int moves = 1 + static_cast<int>(unit(rng) * 4);
                for (int m = 0; m < moves; ++m)
                    w.out << (unit(rng) < 0.8f ? "key tab\n" : "key up\n");
                w.wait(0.05f);
                w.out << (unit(rng) < 0.5f ? "key enter\n" : "key space\n");
                w.wait(between(0.1f, 0.4f));
            } else if (r < 0.94f) {
                // Where the keyboard is off, its range of r falls through to here, raising the
                // wheel's share from 3% to 9%.
                const eng::Vec2 over = point();
                w.out << "wheel " << over.x << " " << over.y << " " << between(-3, 3) << "\n";
                w.wait(between(0.05f, 0.3f));
            } else {
                w.wait(between(0.3f, 1.5f));
            }
        }
    }
    w.out << "quit\n";
    return w.out.str();
}

Plan planForShippedGames(uint64_t seed, int actions) {
    test::Harness h;
    scenes::registerScenes(*h.engine);
    h.engine->loadSceneNow("Selectgame");
    h.advance(0.5f);  // the consent panel is up and laid out
    // actionsPerVisit and backKeyShare keep the defaults of Plan.
    Plan plan;
    plan.seed = seed;
    plan.actions = actions;
    plan.screen = {static_cast<float>(h.backend.screen().width),
                   static_cast<float>(h.backend.screen().height)};
    plan.consent = h.screenOf(h.object("Accept"));
    // The editor does little until a level is loaded or added: its first tap does that.
    test::Harness editor;
    // A harness of its own, because h must stay in Selectgame for the card lookups below.
    scenes::registerScenes(*editor.engine);
    editor.engine->loadSceneNow("Editor");
    editor.advance(0.5f);
    // Selectgame is entered twice, once for each card. The false turns the keyboard actions off in
    // the Editor.
    plan.entries = {{"Selectgame", h.screenOf(h.object("BlockCard"))},
                    {"Selectgame", h.screenOf(h.object("BallCard"))},
                    {"Editor", editor.screenOf(editor.object("LoadButton")), false},
                    // Loaded by name: its boards of five and six cells draw tile sizes of their
                    // own, which first drawn late in a run would read as growth.
                    {"BallDaily", std::nullopt}};
    return plan;
}

}  // namespace soak
