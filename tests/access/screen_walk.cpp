// The screens and how each is reached.
#include "tests/access/screen_walk.h"

#include "ball/board_help.h"
#include "ball/daily_puzzle.h"
#include "ball/prefs.h"
#include "ball/world_item.h"
#include "block/help_from_here.h"
#include "block/star_balance.h"
#include "common/daily/daily_record.h"
#include "engine/ads/ad_service.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "menus/level_list_item.h"
#include "menus/pack_screen.h"
#include "menus/popup_manager.h"
#include "scenes/scene_list.h"
#include "shell/dialogs/dialog_controller.h"
#include "shell/progress_code/progress_code.h"

namespace a11y {

namespace {

using shell::DialogType;

// Scripts the way to each screen the audit visits and measures what the frame reached offers a
// player. A reach function from screens() drives a fresh Visit through scene loads, clicks and
// settles; the caller then asks the same Visit for its controls, its faded texts and the banner's
// strip. What is shared during a visit is the harness h: preferences and ad settings a scene
// should start with are put in before enter, and a click is followed by a settle before the next
// step relies on its result. The boxes handed out are in pixels with y down, while the event
// system's targets have y up, so several helpers flip them.
shell::DialogController& dialogs() { return *shell::DialogController::instance; }

// The opacity the groups above an element give it.
float groupAlpha(eng::GameObject* g) {
    float a = 1;
    // The walk starts at the element itself, so a group on it counts too. Opacities multiply: a
    // group at 0.5 inside another at 0.5 gives 0.25, and an element with no group gives 1.
    for (; g; g = g->parent())
        if (auto* group = g->get<eng::CanvasGroup>()) a *= group->alpha();
    return a;
}

// An element's box in screen pixels (y down).
eng::Rect screenBox(eng::GameObject& g, float screenH) {
    // Canvas boxes have y up and are in canvas units, so the top edge c.y + c.h becomes the y of
    // the result. With a scale of 1.5 on a 960 high screen, {10, 20, 100, 40} becomes {15, 870,
    // 150, 60}. The element needs a rect transform and a canvas above it; neither pointer is
    // checked.
    const eng::Rect c = g.rect()->canvasRect();
    const float s = g.getInParent<eng::Canvas>()->scaleFactor();
    return {c.x * s, screenH - (c.y + c.h) * s, c.w * s, c.h * s};
}

void blockGameScreen(Visit& v) {
    v.enter("Game");
    v.click("PlayButton");
    v.settle();
    auto* packs = v.h.scene().findObjectOfType<menus::PackScreen>(true);
    v.h.click(packs->expandableListHandler->ItemAt(0)->gameObject());
    v.settle();
    // Of all the tiles only the one marked current is opened. The loop stops there, so the list is
    // not used again after the click has acted on it.
    for (auto* tile : v.h.scene().findObjectsOfType<menus::LevelListItem>())
        if (tile->current) {
            v.h.click(tile->gameObject());
            break;
        }
    v.settle(2);
}

// The selection screen's settings, the code typed into the enter dialog and checked.
void checkProgressCode(Visit& v, const std::string& code) {
    v.enter("Selectgame");
    v.click("SettingsButton");
    v.settle();
    v.click("EnterCodeButton");
    v.settle();
    // The text goes in through the backend, as a player's typing would, so the field is clicked
    // first to receive it. The short settle after it lets frames run before the check button is
    // pressed.
    v.click("CodeField");
    v.h.backend.type(code);
    v.settle(0.1f);
    v.click("CheckButton");
    v.settle();
}

}  // namespace

Visit::Visit(const Shape& shape, bool consentAnswered) : h(shape.width, shape.height) {
    scenes::registerScenes(*h.engine);
    // Written before any scene loads. Without it the key stays absent, which is what separates
    // "select consent" and "ball home consent" from "select" and "ball home", although they enter
    // the same scenes.
    if (consentAnswered) h.prefs->setInt("npa", 0);
    auto& ads = eng::ads::AdService::of(*h.engine);
    // Loads are timed by the engine's clock, so the 0.1 s delay passes during settle and does not
    // depend on how fast the machine is. Always filling is only the start value: a reach function
    // may change it before it enters a scene.
    ads.loadsOnEngineClock(true);
    ads.loadDelay(0.1f);
    ads.fill(eng::ads::AdService::Fill::Always);
}

void Visit::enter(const std::string& scene, bool keepAd) {
    h.engine->loadSceneNow(scene);
    // An ad brought by the scene's entry needs time to appear, so the settle comes before the
    // attempt to close it.
    settle();
    if (!keepAd) closeAd();
}

void Visit::closeAd() {
    // The cover lives in the kept scene, not in the one just loaded. Without a visible cover this
    // returns at once and no time passes, so calling it again after enter, as the test does,
    // changes nothing.
    eng::GameObject* cover = h.engine->keptScene().find("AdCover");
    if (!cover || !cover->activeInHierarchy()) return;
    if (eng::GameObject* close = cover->find("Close")) h.click(*close);
    settle();
}

void Visit::click(const std::string& object) { h.click(h.object(object)); }

// Works in two passes: first the event system's targets, merged into one entry for each object
// that handles the pointer, then the world's colliders. Targets are in drawing order, so a higher
// index lies on top.
std::vector<Control> Visit::controls() {
    const auto& targets = h.engine->events().targets();
    const float screenH = static_cast<float>(h.backend.screen().height);
    // Flips a target's box from y up to y down: on a 960 high screen, y 100 with height 50 becomes
    // y 810.
    auto down = [screenH](eng::Rect r) { return eng::Rect{r.x, screenH - r.y - r.h, r.w, r.h}; };
    std::vector<Control> out;
    // Runs parallel to out: holders[i] is the object behind out[i], so both must grow together.
    // The colliders have no holder and are therefore added only after this loop.
    std::vector<eng::GameObject*> holders;
    for (size_t i = 0; i < targets.size(); ++i) {
        eng::GameObject* g = targets[i].object.get();
        // Targets whose object is gone or inactive are skipped, and so are those with an empty
        // box, which leave nothing to hit.
        if (!g || !g->activeInHierarchy() || targets[i].screen.w <= 0 || targets[i].screen.h <= 0)
            continue;
        eng::GameObject* holder = nullptr;
        const bool tapped = eng::findHandler<eng::PointerClickHandler>(g, &holder) != nullptr;
        // A click handler wins over a drag handler. The drag search runs only when no click
        // handler was found, so a button in a scrolled list keeps itself as holder instead of the
        // list.
        if (!tapped && !eng::findHandler<eng::BeginDragHandler>(g, &holder)) continue;
        const eng::Vec2 centre = targets[i].screen.center();
        bool under = false;
        // Only the centre is tested, against the targets drawn later. Both boxes are still y up
        // here, so they compare directly.
        for (size_t j = i + 1; j < targets.size() && !under; ++j) {
            eng::GameObject* above = targets[j].object.get();
            if (!above || !above->activeInHierarchy() || !targets[j].screen.contains(centre))
                continue;
            eng::GameObject* aboveHolder = nullptr;
            if (!eng::findHandler<eng::PointerClickHandler>(above, &aboveHolder))
                eng::findHandler<eng::BeginDragHandler>(above, &aboveHolder);
            // A later target of the same holder, such as a label on its own button, does not hide
            // it. One that belongs to another holder does, and so does one with no handler, since
            // its null holder differs as well.
            under = aboveHolder != holder;
        }
        if (under) continue;
        // The whole element, also where a scroll view's mask hides part of it.
        const eng::Rect whole = screenBox(*g, screenH);
        // The target's own box is what can be hit on screen; it may be smaller than the whole
        // element in a scroll view.
        const eng::Rect seen = down(targets[i].screen);
        auto at = std::find(holders.begin(), holders.end(), holder);
        if (at == holders.end()) {
            holders.push_back(holder);
            // A button or switch that is switched off (undo with nothing to undo) is not in use.
            // So is one its group shows faded at rest.
            bool usable = targets[i].interactable && groupAlpha(holder) > 0.99f;
            // The target, the group's opacity and the button or toggle must all agree; one that is
            // switched off makes the control unusable. An object that has neither component keeps
            // the value from the line above.
            if (auto* b = holder->get<eng::Button>()) usable = usable && b->interactable();
            if (auto* t = holder->get<eng::Toggle>()) usable = usable && t->interactable();
            // The first target met fixes the name and the flags of the control; later ones only
            // widen its boxes.
            out.push_back({holder->name(), whole, seen, usable, tapped,
                           holder->getInParent<eng::ScrollRect>() != nullptr});
            continue;
        }
        // Several targets of one control: its hit area is what they cover together.
        Control& known = out[static_cast<size_t>(at - holders.begin())];
        // Smallest box around both: {10, 10, 20, 20} and {25, 5, 10, 10} give {10, 5, 25, 25}. Any
        // gap between them counts as part of the area.
        auto unite = [](eng::Rect a, eng::Rect b) {
            const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
            return eng::Rect{x0, y0, std::max(a.x + a.w, b.x + b.w) - x0,
                             std::max(a.y + a.h, b.y + b.h) - y0};
        };
        known.area = unite(known.area, whole);
        known.visible = unite(known.visible, seen);
    }
    // Pieces in the world (the block game's) are dragged by the hit areas of their cells, where
    // no interface element (a popup's shade) takes the pointer first.
    for (eng::BoxCollider2D* box : h.scene().findObjectsOfType<eng::BoxCollider2D>()) {
        if (!box->isActiveAndEnabled()) continue;
        const eng::Rect w = box->worldBounds();
        // World y points up, so the corner at w.y + w.h is the top left on screen and the one at
        // w.y the bottom right. Taken in this order, the differences below give a positive width
        // and height.
        const eng::Vec2 a = h.screenOfWorld({w.x, w.y + w.h, 0});
        const eng::Vec2 b = h.screenOfWorld({w.x + w.w, w.y, 0});
        const eng::Rect r{a.x, a.y, b.x - a.x, b.y - a.y};
        // Flipped back to y up, because the targets it is compared with are kept that way. On a
        // 960 high screen, a box at y 400 with height 40 has its centre at 540.
        const eng::Vec2 centre{r.x + r.w / 2, screenH - (r.y + r.h / 2)};
        // Stricter than the first pass: any active target over the centre hides the piece,
        // whatever handles it.
        const bool covered = std::any_of(targets.begin(), targets.end(), [&](const auto& t) {
            const eng::GameObject* g = t.object.get();
            return g && g->activeInHierarchy() && t.screen.contains(centre);
        });
        // Each collider gets an entry of its own, with the same box as area and visible part. It
        // is marked as not tapped, so it is checked for size and not for standing out.
        if (!covered) out.push_back({box->gameObject().name(), r, r, true, false});
    }
    return out;
}

std::optional<eng::Rect> Visit::bannerStrip() {
    // Found in two steps, the banner in the kept scene and then the strip inside it. A missing or
    // inactive one gives nullopt, and the caller then skips the overlap check.
    eng::GameObject* strip = h.engine->keptScene().find("AdBanner");
    if (strip) strip = strip->find("Strip");
    if (!strip || !strip->activeInHierarchy()) return std::nullopt;
    return screenBox(*strip, static_cast<float>(h.backend.screen().height));
}

std::vector<eng::Rect> Visit::textsShownOff() {
    std::vector<eng::Rect> out;
    const float screenH = static_cast<float>(h.backend.screen().height);
    for (eng::Text* t : h.scene().findObjectsOfType<eng::Text>()) {
        eng::GameObject& g = t->gameObject();
        // The same 0.99 limit as in controls(), so a control and its label are judged faded by one
        // measure.
        if (!g.activeInHierarchy() || groupAlpha(&g) > 0.99f) continue;
        // Only with a control of its group shown off: a faded text on its own is still read.
        bool withControl = false;
        // Only the nearest group decides, starting with the text's own object. A text that carries
        // its own group with no button inside is still read, even if a panel further up holds
        // buttons.
        for (eng::GameObject* up = &g; up && !withControl; up = up->parent()) {
            if (!up->get<eng::CanvasGroup>()) continue;
            withControl = up->getInChildren<eng::Button>() != nullptr;
            break;
        }
        if (withControl) out.push_back(screenBox(g, screenH));
    }
    return out;
}

// Built once, on the first call, and kept for the rest of the run, so the reference stays valid.
// No entry depends on another, since each gets a new Visit. The names matter outside: the test
// looks for "block game" to measure the board and makes the screenshot names from them.
const std::vector<Screen>& screens() {
    static const std::vector<Screen> all = {
        {"select consent", false, [](Visit& v) { v.enter("Selectgame"); }},
        {"select", true, [](Visit& v) { v.enter("Selectgame"); }},
        {"select settings", true,
         [](Visit& v) {
             v.enter("Selectgame");
             v.click("SettingsButton");
             v.settle();
         }},
        {"select enter code", true, [](Visit& v) { checkProgressCode(v, "not a code"); }},
        {"select merge code", true,
         [](Visit& v) {
             shell::ProgressRecord other;
             other.values = {{"Star_0_1", 3},
                             {"Mode_0", 5},
                             {"num_star_Star_0_0", 2},
                             {"coins", 60},
                             {"stats_levels_solved", 4}};
             // The program's own encoder makes the code, so the check meets a well-formed one,
             // unlike the plain words typed for "select enter code".
             checkProgressCode(v, shell::EncodeProgress(other));
         }},
        {"select rate", true,
         [](Visit& v) {
             v.enter("Selectgame");
             // Asked for after enter, because the controller's instance is dereferenced without a
             // check.
             dialogs().ShowDialog(DialogType::RateGame);
             v.settle();
         }},
        {"select quit", true,
         [](Visit& v) {
             v.enter("Selectgame");
             v.h.key(eng::Key::Escape);
             v.settle();
         }},
        {"block main", true, [](Visit& v) { v.enter("Game"); }},
        {"block packs", true,
         [](Visit& v) {
             v.enter("Game");
             v.click("PlayButton");
             v.settle();
         }},
        {"block levels", true,
         [](Visit& v) {
             v.enter("Game");
             v.click("PlayButton");
             v.settle();
             auto* packs = v.h.scene().findObjectOfType<menus::PackScreen>(true);
             v.h.click(packs->expandableListHandler->ItemAt(0)->gameObject());
             v.settle();
         }},
        {"block game", true, blockGameScreen},
        {"block settings", true,
         [](Visit& v) {
             blockGameScreen(v);
             v.click("GameSettingsButton");
             v.settle();
         }},
        {"block pause", true,
         [](Visit& v) {
             blockGameScreen(v);
             v.click("PauseButton");
             v.settle();
         }},
        {"block win", true,
         [](Visit& v) {
             blockGameScreen(v);
             menus::PopupManager::instance->Show("win", menus::PopupData{2, 14, 11});
             v.settle(2);
         }},
        {"block rewards", true,
         [](Visit& v) {
             blockGameScreen(v);
             menus::PopupManager::instance->showRewardPanel();
             v.settle();
         }},
        {"ball home", true, [](Visit& v) { v.enter("Home"); }},
        {"ball home consent", false, [](Visit& v) { v.enter("Home"); }},
        {"ball settings", true,
         [](Visit& v) {
             v.enter("Home");
             v.click("SettingsButton");
             v.settle();
         }},
        {"ball worlds", true, [](Visit& v) { v.enter("WorldList"); }},
        {"ball unlock", true,
         [](Visit& v) {
             v.enter("WorldList");
             // Opens the first world that is still locked. On a fresh start no entry has unlocked
             // any beforehand.
             for (auto* item : v.h.scene().findObjectsOfType<ball::WorldItem>())
                 if (!item->isUnlocked) {
                     v.h.click(item->gameObject());
                     break;
                 }
             v.settle();
         }},
        {"ball levels", true, [](Visit& v) { v.enter("LevelList"); }},
        {"ball levels played", true,
         [](Visit& v) {
             // Solved levels with one to three stars before the next one to play.
             ball::Prefs::unlockedLevel(*v.h.prefs, 3);
             // Levels 0, 1 and 2 of world 0 get 1, 2 and 3 stars. This is stored before the scene
             // loads, so the list is built from it.
             for (int level = 0; level < 3; ++level)
                 ball::Prefs::SetNumStar(*v.h.prefs, 0, level, level + 1);
             v.enter("LevelList");
         }},
        {"ball play", true,
         [](Visit& v) {
             // Long enough for the rewarded video to load and its offer to show in the header.
             v.enter("BallPlay");
             // Comes on top of the second that enter has already settled, so at least 2.5 s have
             // passed.
             v.settle(1.5f);
         }},
        {"ball play 6x6", true,
         [](Visit& v) {
             // The largest boards shipped, with the smallest tiles.
             ball::Prefs::UnlockWorld(*v.h.prefs, "Star", 3);
             // The scene is entered directly, so the world and level to play are chosen through
             // the preferences first.
             ball::Prefs::currentWorld(*v.h.prefs, 3);
             ball::Prefs::currentLevel(*v.h.prefs, 0);
             v.enter("BallPlay");
         }},
        {"ball play, help from here", true,
         [](Visit& v) {
             // Both switches on, the help pressed: the moves-to-go tab, the glow and the track
             // (no video offer: the walk's "ball play" has it).
             eng::ads::AdService::of(*v.h.engine).fill(eng::ads::AdService::Fill::Never);
             v.h.prefs->setInt(ball::BoardHelp::kHintsKey, 1);
             v.h.prefs->setInt(ball::BoardHelp::kMovesKey, 1);
             v.enter("BallPlay");
             v.click("HintButton");
             v.settle();
         }},
        {"block game, help from here", true,
         [](Visit& v) {
             v.h.prefs->setInt(block::HelpFromHere::kHintsKey, 1);
             v.h.prefs->setInt(block::HelpFromHere::kMovesKey, 1);
             // Gives the balance something to pay the hint with; the button would otherwise be
             // shown off.
             block::StarBalance::Set(*v.h.prefs, 50);
             blockGameScreen(v);
             v.click("HintButton");
             v.settle();
         }},
        {"ad interstitial", true,
         [](Visit& v) {
             // A dialog opened in play brings an interstitial when one is loaded.
             v.enter("BallPlay");
             // The same dialog as in "ball pause". There the test closes an ad that came with it;
             // here the entry's last flag keeps the ad as the screen to audit.
             dialogs().ShowDialog(DialogType::Pause);
             v.settle(2);
         },
         true},
        {"ad rewarded", true,
         [](Visit& v) {
             blockGameScreen(v);
             menus::PopupManager::instance->showRewardPanel();
             v.settle();
             v.click("VideoButton");
             v.settle();
         },
         true},
        {"ball pause", true,
         [](Visit& v) {
             v.enter("BallPlay");
             dialogs().ShowDialog(DialogType::Pause);
             v.settle();
         }},
        {"ball win", true,
         [](Visit& v) {
             v.enter("BallPlay");
             dialogs().ShowDialog(DialogType::Win);
             v.settle(3);
         }},
        {"ball yes/no", true,
         [](Visit& v) {
             v.enter("BallPlay");
             // The callbacks are empty because the visit ends with the dialog open and neither
             // answer is pressed.
             dialogs().ShowYesNoDialog("Need a hint?", "A hint costs coins. Buy one now?", {}, {});
             v.settle();
         }},
        {"ball ok", true,
         [](Visit& v) {
             v.enter("BallPlay");
             dialogs().ShowOkDialog("Not enough coins", "Solve levels to earn more coins.", {});
             v.settle();
         }},
        // The dailies and the statistics of both games.
        {"block daily", true,
         [](Visit& v) {
             v.enter("Game");
             v.click("DailyButton");
             v.settle();
         }},
        {"block daily game", true,
         [](Visit& v) {
             v.enter("Game");
             v.click("DailyButton");
             v.settle();
             // The button is looked up inside the first day's own object, so a button of the same
             // name elsewhere cannot be taken for it.
             v.h.click(*v.h.object("Day0").find("Play"));
             v.settle(2);
         }},
        {"block stats", true,
         [](Visit& v) {
             v.enter("Game");
             v.click("StatsButton");
             v.settle();
         }},
        {"ball daily", true,
         [](Visit& v) {
             v.enter("Home");
             v.click("DailyButton");
             v.settle();
         }},
        {"ball daily play", true,
         [](Visit& v) {
             // Entered as "ball play" is, before a video offer can have loaded.
             ball::OpenDaily(*v.h.engine, common::daily::Today(*v.h.engine));
             v.enter("BallDaily");
         }},
        {"ball stats", true,
         [](Visit& v) {
             v.enter("Home");
             v.click("StatsButton");
             v.settle();
         }},
    };
    return all;
}

}  // namespace a11y
