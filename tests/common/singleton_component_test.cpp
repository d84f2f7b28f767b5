// Single-instance registration: the first one wins, lookups refill the slot, readable type names.
#include "common/singleton_component.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/type_name.h"
#include "engine/core/engine.h"
#include "tests/support/harness.h"

namespace menus_like {
// Nested and Box sit in a named namespace to give the type name test a prefix to drop, both on the
// type itself and inside a template argument.
struct Nested {};
template <class T>
struct Box {};
}  // namespace menus_like

namespace {

// Passing itself as the template argument gives the type its own base class, so its registered
// instance is separate from the one of Counted.
struct ScreenManager : common::SingletonComponent<ScreenManager> {};

// A subclass with its own creation step still registers through the base step.
struct Counted : common::SingletonComponent<Counted> {
    int created = 0;
    void onCreate() override {
        // Registration happens in this base step; an override that left it out would never fill
        // the slot.
        common::SingletonComponent<Counted>::onCreate();
        ++created;
    }
};

// Compared with whole log lines, so a change of wording in the component must be repeated here and
// in kMissing.
const std::string kDuplicate = "[SingletonComponent] Instance already set for type ScreenManager";
const std::string kMissing =
    "[SingletonComponent] Returning null instance for component of type ScreenManager.";

struct SingletonTest : ::testing::Test {
    test::Harness h;
    // Counts exact matches over everything logged since the harness was made, so the numbers in a
    // test add up from one check to the next.
    long count(const std::string& text) const {
        auto lines = h.logTexts();
        return std::count(lines.begin(), lines.end(), text);
    }
};

TEST_F(SingletonTest, SecondInstanceIsRefusedWithAWarningAndTheFirstStays) {
    ScreenManager* first = nullptr;
    ScreenManager* second = nullptr;
    h.load("S", [&](eng::Scene& s) {
        first = &s.create("first").add<ScreenManager>();
        second = &s.create("second").add<ScreenManager>();
    });
    EXPECT_EQ(count(kDuplicate), 1);
    EXPECT_TRUE(ScreenManager::Exists());
    EXPECT_EQ(ScreenManager::Instance(*h.engine), first);
    // The refused call logs a second warning, while the repeated call on the registered instance
    // succeeds without one, which leaves the total at 2.
    EXPECT_FALSE(second->SetInstance());
    EXPECT_TRUE(first->SetInstance());  // asking again for the registered one is fine
    EXPECT_EQ(count(kDuplicate), 2);
}

// The warning is not limited to the first miss: two lookups give two lines, and Exists adds none.
TEST_F(SingletonTest, MissingInstanceWarnsOnEveryCall) {
    h.load("Empty", [](eng::Scene& s) { s.create("nothing"); });
    EXPECT_FALSE(ScreenManager::Exists());
    EXPECT_EQ(ScreenManager::Instance(*h.engine), nullptr);
    EXPECT_EQ(ScreenManager::Instance(*h.engine), nullptr);
    EXPECT_EQ(count(kMissing), 2);
}

TEST_F(SingletonTest, LookupAfterTheFirstIsDestroyedRegistersTheNextActiveOne) {
    ScreenManager* first = nullptr;
    ScreenManager* hidden = nullptr;
    ScreenManager* spare = nullptr;
    // Tree order is first, off, spare. The lookup has to pass over the inactive one in the middle
    // and settle on spare.
    h.load("S", [&](eng::Scene& s) {
        first = &s.create("first").add<ScreenManager>();
        auto& off = s.create("off");
        hidden = &off.add<ScreenManager>();
        off.setActive(false);
        spare = &s.create("spare").add<ScreenManager>();
    });
    first->gameObject().destroy();
    // Destruction takes effect as the frame runs, so the slot is checked only after this step.
    h.step();
    EXPECT_FALSE(ScreenManager::Exists());  // Exists never searches
    EXPECT_EQ(ScreenManager::Instance(*h.engine), spare);
    EXPECT_TRUE(ScreenManager::Exists());
    EXPECT_EQ(count(kMissing), 0);
    EXPECT_FALSE(hidden->isActiveAndEnabled());  // earlier in the tree, but skipped
}

TEST_F(SingletonTest, DisabledBehaviourIsNotFoundByTheLookup) {
    ScreenManager* first = nullptr;
    h.load("S", [&](eng::Scene& s) {
        first = &s.create("first").add<ScreenManager>();
        // The object itself stays active here; only the component is switched off, and that alone
        // hides it from the lookup.
        s.create("disabled").add<ScreenManager>().enabled(false);
    });
    first->gameObject().destroy();
    h.step();
    EXPECT_EQ(ScreenManager::Instance(*h.engine), nullptr);
    EXPECT_EQ(count(kMissing), 1);
}

// A duplicate count of zero shows that the instance of scene A gave up the slot before the one of
// scene B registered.
TEST_F(SingletonTest, SceneChangeLeavesTheSlotToTheNewScenesInstance) {
    h.load("A", [](eng::Scene& s) { s.create("manager").add<ScreenManager>(); });
    ScreenManager* inA = ScreenManager::Instance(*h.engine);
    ASSERT_NE(inA, nullptr);
    ScreenManager* inB = nullptr;
    h.load("B", [&](eng::Scene& s) { inB = &s.create("manager").add<ScreenManager>(); });
    EXPECT_EQ(ScreenManager::Instance(*h.engine), inB);
    EXPECT_EQ(count(kDuplicate), 0);
}

TEST_F(SingletonTest, OverriddenCreationStepStillRegisters) {
    Counted* c = nullptr;
    h.load("S", [&](eng::Scene& s) { c = &s.create("c").add<Counted>(); });
    EXPECT_EQ(c->created, 1);
    EXPECT_TRUE(Counted::Exists());
    EXPECT_EQ(Counted::Instance(*h.engine), c);
}

// Only the outer qualifier goes: menus_like::Box<menus_like::Nested> becomes
// Box<menus_like::Nested>, with the argument left in full. The last check ties TypeName to the
// same shortening.
TEST(ReadableTypeName, DropsNamespacesButKeepsTemplateArguments) {
    EXPECT_EQ(common::readableTypeName(typeid(ScreenManager)), "ScreenManager");
    EXPECT_EQ(common::readableTypeName(typeid(menus_like::Nested)), "Nested");
    EXPECT_EQ(common::readableTypeName(typeid(menus_like::Box<menus_like::Nested>)),
              "Box<menus_like::Nested>");
    EXPECT_EQ(common::readableTypeName(typeid(int)), "int");
    EXPECT_EQ(ScreenManager::TypeName(), "ScreenManager");
}

}  // namespace
