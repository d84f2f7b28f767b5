// The protected preference layer: round trips in every mode, hidden keys, tampering.
#include "common/protected_prefs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <tuple>
#include <variant>

#include "engine/prefs/store_text.h"

namespace {

namespace fs = std::filesystem;
using P = common::CProtectedPrefs;

// Key hashes depend on the salt, so a fixed one lets a test find its entries again by hash and
// across two openings of the same file.
constexpr int32_t kSalt = 918273645;

// The layer's switches are process-wide, so every test starts and ends from plain mode.
class ProtectedPrefs : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    // Restores the salt as well as both switches, since one test changes it and a failed assertion
    // could leave it changed for the next.
    static void reset() {
        P::setSalt(kSalt);
        P::useRijndael(false);
        P::useXor(false);
    }
    // The stored form of everything, as a dump would show it.
    std::string dump() const { return store.toJson().dump(); }

    // Must stay above the store, which is constructed with it; members are built in declaration
    // order.
    eng::Log log;
    eng::PreferenceStore store{log};
};

// The two switches are independent, so the suite runs with each of their four combinations.
struct Mode {
    const char* name;
    bool rijndael;
    bool xorMask;
};

class ProtectedPrefsMode : public ProtectedPrefs, public ::testing::WithParamInterface<Mode> {
protected:
    void SetUp() override {
        // The base class turns both switches off, so it has to run first. In the other order each
        // mode would silently test plain mode.
        ProtectedPrefs::SetUp();
        P::useRijndael(GetParam().rijndael);
        P::useXor(GetParam().xorMask);
    }
};

// A missing key is an ordinary case: the read gives the caller's default, or zero, false or empty
// text without one. It must neither create an entry nor log, which the last two checks cover.
TEST_P(ProtectedPrefsMode, UnknownKeysReadTheCallersDefault) {
    EXPECT_EQ(P::GetInt(store, "coins", 10), 10);
    EXPECT_EQ(P::GetInt(store, "coins"), 0);
    EXPECT_EQ(P::GetLong(store, "time", -3), -3);
    EXPECT_EQ(P::GetFloat(store, "f", 1.5f), 1.5f);
    EXPECT_TRUE(P::GetBool(store, "b", true));
    EXPECT_FALSE(P::GetBool(store, "b"));
    EXPECT_EQ(P::GetDouble(store, "d", 2.25), 2.25);
    EXPECT_EQ(P::GetString(store, "s", "none"), "none");
    EXPECT_EQ(P::GetString(store, "s"), "");
    EXPECT_FALSE(P::HasKey(store, "coins"));
    EXPECT_EQ(store.size(), 0u);
    EXPECT_TRUE(log.lines().empty());
}

// Each value overwrites the last under the same key. The defaults passed to the reads differ from
// the values written, so a failed read cannot pass for a correct one.
TEST_P(ProtectedPrefsMode, ValuesRoundTrip) {
    for (int v : {0, 1, -1, 10, -123456, std::numeric_limits<int>::min(),
                  std::numeric_limits<int>::max()}) {
        P::SetInt(store, "int", v);
        EXPECT_EQ(P::GetInt(store, "int", 99), v);
    }
    for (int64_t v : {int64_t{0}, int64_t{-5}, int64_t{1} << 40,
                      std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
        P::SetLong(store, "long", v);
        EXPECT_EQ(P::GetLong(store, "long", 99), v);
    }
    // Compared exactly, so the stored form must keep every bit, including infinity and the
    // smallest denormal.
    for (float v : {0.1f, -2.5f, 0.f, std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::denorm_min()}) {
        P::SetFloat(store, "float", v);
        EXPECT_EQ(P::GetFloat(store, "float", 99), v);
    }
    for (double v : {0.1, -1e300, 1.0 / 3.0}) {
        P::SetDouble(store, "double", v);
        EXPECT_EQ(P::GetDouble(store, "double", 99), v);
    }
    for (bool v : {true, false}) {
        P::SetBool(store, "bool", v);
        EXPECT_EQ(P::GetBool(store, "bool", !v), v);
    }
    // The explicit length 3 keeps the zero byte inside the text, which a plain literal would end
    // at. The last value holds UTF-8 bytes outside ASCII.
    for (const std::string& v : {std::string(), std::string("hello"), std::string("a\0b", 3),
                                 std::string("gr\xC3\xBC\xC3\x9F")}) {
        P::SetString(store, "string", v);
        EXPECT_EQ(P::GetString(store, "string", "x"), v);
    }
    EXPECT_TRUE(log.lines().empty());
}

// Keys are hashed in plain mode too; the switches change only how the values are kept.
TEST_P(ProtectedPrefsMode, PlainKeysNeverReachTheStore) {
    P::SetInt(store, "coins", 10);
    P::SetString(store, "rate_game", "done");
    EXPECT_TRUE(P::HasKey(store, "coins"));
    EXPECT_FALSE(store.hasKey("coins"));
    std::string stored = dump();
    EXPECT_EQ(stored.find("coins"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("rate_game"), std::string::npos) << stored;
}

// Case, leading or trailing spaces, letter order and the empty key all have to matter. An equal
// entry count shows that no write replaced another.
TEST_P(ProtectedPrefsMode, DistinctKeysNeverShareAnEntry) {
    const std::vector<std::string> keys = {"a", "A", "a ", " a", "coins", "coins0", "coin",
                                           "",  "b", "ab", "ba", "music", "sound"};
    // The thirteen keys get -5 to 7, so the values include negatives and zero, and the default of
    // 1000 below is none of them.
    for (size_t i = 0; i < keys.size(); ++i) P::SetInt(store, keys[i], static_cast<int>(i) - 5);
    EXPECT_EQ(store.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(P::GetInt(store, keys[i], 1000), static_cast<int>(i) - 5)
            << '"' << keys[i] << '"';
}

// Deleting one key must leave its neighbour readable. DeleteAll empties the whole store it is
// given.
TEST_P(ProtectedPrefsMode, DeleteKeyAndDeleteAll) {
    P::SetInt(store, "a", 1);
    P::SetInt(store, "b", 2);
    P::DeleteKey(store, "a");
    EXPECT_FALSE(P::HasKey(store, "a"));
    EXPECT_EQ(P::GetInt(store, "a", 7), 7);
    EXPECT_EQ(P::GetInt(store, "b"), 2);
    P::DeleteAll(store);
    EXPECT_FALSE(P::HasKey(store, "b"));
    EXPECT_EQ(store.size(), 0u);
}

TEST_P(ProtectedPrefsMode, SaveMakesValuesLastAcrossRuns) {
    std::string pattern = (fs::temp_directory_path() / "pprefs-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer,
    // and the path is taken from it only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    {
        auto fileStore = eng::PreferenceStore::open(dir / "prefs.db", log);
        P::SetInt(*fileStore, "coins", -77);
        P::SetString(*fileStore, "name", "ann");
        EXPECT_TRUE(P::Save(*fileStore));
    }
    {
        auto fileStore = eng::PreferenceStore::open(dir / "prefs.db", log);
        EXPECT_EQ(P::GetInt(*fileStore, "coins", 10), -77);
        EXPECT_EQ(P::GetString(*fileStore, "name"), "ann");
    }
    fs::remove_all(dir);
    EXPECT_TRUE(log.lines().empty());
}

// The kind is kept with the value in each mode, so asking for another one gives the default. This
// is treated like a missing key and logs nothing, unlike a damaged entry.
TEST_P(ProtectedPrefsMode, AnotherTypeUnderTheKeyReadsTheDefault) {
    P::SetString(store, "k", "text");
    EXPECT_EQ(P::GetInt(store, "k", 5), 5);
    EXPECT_EQ(P::GetFloat(store, "k", 5.f), 5.f);
    P::SetFloat(store, "f", 1.f);
    EXPECT_EQ(P::GetInt(store, "f", 5), 5);
    EXPECT_TRUE(log.lines().empty());
}

// The names become part of the test names, where only letters, digits and underscores are allowed.
INSTANTIATE_TEST_SUITE_P(Modes, ProtectedPrefsMode,
                         ::testing::Values(Mode{"Plain", false, false}, Mode{"Xor", false, true},
                                           Mode{"Enciphered", true, false},
                                           Mode{"EncipheredXor", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProtectedPrefs, EncipheredValuesHideTheValue) {
    P::useRijndael(true);
    P::SetInt(store, "coins", 4242);
    P::SetString(store, "secret", "hunter2");
    std::string stored = dump();
    EXPECT_EQ(stored.find("4242"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("hunter2"), std::string::npos) << stored;
}

// The same value written twice must give different stored text, so a dump does not reveal that a
// value stayed the same. Both texts are read from the store directly by hash, past the layer.
TEST_F(ProtectedPrefs, EachWriteUsesAFreshNonce) {
    P::useRijndael(true);
    P::SetInt(store, "coins", 5);
    std::string first = store.getString(P::hashedKey("coins"));
    P::SetInt(store, "coins", 5);
    EXPECT_NE(store.getString(P::hashedKey("coins")), first);
    EXPECT_EQ(P::GetInt(store, "coins"), 5);
}

TEST_F(ProtectedPrefs, XorMasksPlainIntegers) {
    P::useXor(true);
    P::SetInt(store, "coins", 10);
    // With 10 as the default, a missing entry or one of another kind would also read as 10 and
    // fail, so this proves that a masked integer is there.
    EXPECT_NE(store.getInt(P::hashedKey("coins"), 10), 10);
    EXPECT_EQ(P::GetInt(store, "coins"), 10);
}

// The switches decide how values are written, while a sealed entry is recognised by itself when
// read. The reverse does not hold: a plain entry is refused in the enciphered mode, as a later
// test shows.
TEST_F(ProtectedPrefs, SealedValuesReadBackAfterTheModesAreSwitchedOff) {
    P::useRijndael(true);
    P::useXor(true);
    P::SetInt(store, "coins", -31);
    P::SetString(store, "name", "ann");
    P::useRijndael(false);
    P::useXor(false);
    EXPECT_EQ(P::GetInt(store, "coins"), -31);
    EXPECT_EQ(P::GetString(store, "name"), "ann");
}

TEST_F(ProtectedPrefs, TheSaltChangesEveryKeyHash) {
    P::SetInt(store, "coins", 3);
    const std::string before = P::hashedKey("coins");
    // The salt is part of the hash, so another one makes the old entries unreachable without
    // deleting them. Setting the first salt again brings them back.
    P::setSalt(kSalt + 1);
    EXPECT_NE(P::hashedKey("coins"), before);
    EXPECT_FALSE(P::HasKey(store, "coins"));
    P::setSalt(kSalt);
    EXPECT_EQ(P::hashedKey("coins"), before);
    EXPECT_EQ(P::GetInt(store, "coins"), 3);
}

// Ways to change a sealed entry behind the layer's back.
struct Tamper {
    const char* name;
    // Receives the hash and not the key, since the raw store knows entries only by their hash.
    void (*apply)(eng::PreferenceStore& store, const std::string& hash);
};

void flipOneCharacter(eng::PreferenceStore& store, const std::string& hash) {
    std::string text = store.getString(hash);
    // The replacement always differs from the old character and is itself a base64 letter, so the
    // text still looks well formed and only the check of its content can refuse it.
    char& c = text[text.size() / 2];
    c = c == 'A' ? 'B' : 'A';
    store.setString(hash, text);
}

void cutShort(eng::PreferenceStore& store, const std::string& hash) {
    std::string text = store.getString(hash);
    // Sixteen characters are four whole base64 groups, 12 bytes, so the text may still decode and
    // has to be refused for being too short.
    store.setString(hash, text.substr(0, 16));
}

void notBase64(eng::PreferenceStore& store, const std::string& hash) {
    // Asterisks and spaces are outside the base64 alphabet, so this one fails at decoding.
    store.setString(hash, "*** not sealed at all ***");
}

// What a forger writes in place of a sealed value: a plain number, a plain text, and the entry
// of the browser's stored text edited to a plain number.
void plainInteger(eng::PreferenceStore& store, const std::string& hash) {
    store.setInt(hash, 999999);
}

void plainText(eng::PreferenceStore& store, const std::string& hash) {
    store.setString(hash, "999999");
}

void browserStoredForm(eng::PreferenceStore& store, const std::string& hash) {
    eng::StoreValues values;
    // The hash goes into the JSON unescaped, which works as long as it holds no quotes or
    // backslashes. The "i" marks the entry as an integer.
    if (!eng::decodeStoreText(R"({"v":1,"entries":{")" + hash + R"(":["i",999999]}})", values))
        ADD_FAILURE() << "not a store text";
    // Writes the decoded values back through the setter for their kind, as loading the browser's
    // text would. The text above yields one integer.
    for (const auto& [key, value] : values) {
        if (auto* i = std::get_if<int>(&value)) store.setInt(key, *i);
        if (auto* f = std::get_if<float>(&value)) store.setFloat(key, *f);
        if (auto* t = std::get_if<std::string>(&value)) store.setString(key, *t);
    }
}

// Another key's genuine sealed value, copied over.
void copiedFromAnotherKey(eng::PreferenceStore& store, const std::string& hash) {
    // Sealed under the same modes and in the proper form, this value differs from a genuine one in
    // the key it was written for. It passes only if sealing is not tied to the key.
    P::SetInt(store, "other", 999999);
    store.setString(hash, store.getString(P::hashedKey("other")));
}

// Both builds switch the enciphered mode on before the store is first used, so a plain entry
// under a protected key was never written by the game: it is refused, not taken and sealed.
// Left as it is, it still reads back in the plain mode it was written in.
TEST_F(ProtectedPrefs, ValuesWrittenInPlainModeAreRefusedInTheEncipheredMode) {
    P::useRijndael(false);
    // The mask is on while these are written and stays on to the end of the test; the integers
    // could not be read back correctly without it.
    P::useXor(true);
    P::SetInt(store, "coins", 4242);
    P::SetBool(store, "music", true);
    P::SetLong(store, "last_ad", 1234567890123);
    P::SetFloat(store, "volume", 0.75f);
    P::SetDouble(store, "show_ads_time", 1767225600.5);
    P::SetString(store, "name", "ann");
    // Taken before the refused reads, so the comparison below shows that they change nothing in
    // the store.
    const std::string before = dump();
    P::useRijndael(true);
    // Only the six reads that follow should be counted.
    log.clear();

    EXPECT_EQ(P::GetInt(store, "coins", 10), 10);
    EXPECT_FALSE(P::GetBool(store, "music"));
    EXPECT_EQ(P::GetLong(store, "last_ad"), 0);
    EXPECT_EQ(P::GetFloat(store, "volume", 1.f), 1.f);
    EXPECT_EQ(P::GetDouble(store, "show_ads_time"), 0);
    EXPECT_EQ(P::GetString(store, "name", "none"), "none");
    EXPECT_EQ(log.lines().size(), 6u) << "one line a read";
    EXPECT_EQ(dump(), before) << "nothing sealed over";

    // Only the enciphered mode goes off, which restores the mode the entries were written in.
    P::useRijndael(false);
    EXPECT_EQ(P::GetInt(store, "coins", 10), 4242);
    EXPECT_EQ(P::GetLong(store, "last_ad"), 1234567890123);
    EXPECT_EQ(P::GetString(store, "name"), "ann");
}

// The protected entries of the game, each with a genuine value (all holding 4242) and whether
// a read gives the caller's default.
struct Entry {
    const char* name;
    const char* key;
    void (*write)(eng::PreferenceStore& store);
    bool (*readsDefault)(const eng::PreferenceStore& store);
};

// Each default differs from the value written, so readsDefault can tell a refused entry from a
// good one. Each value contains the digits 4242, which lets one search of the log line cover all
// five kinds.
const Entry kEntries[] = {
    {"Coins", "coins", [](eng::PreferenceStore& s) { P::SetInt(s, "coins", 4242); },
     [](const eng::PreferenceStore& s) { return P::GetInt(s, "coins", 10) == 10; }},
    {"RemoveAds", "remove_ads",
     [](eng::PreferenceStore& s) { P::SetInt(s, "remove_ads", 4242); },
     [](const eng::PreferenceStore& s) { return P::GetInt(s, "remove_ads", 0) == 0; }},
    {"ActionTime", "show_ads_time",
     [](eng::PreferenceStore& s) { P::SetDouble(s, "show_ads_time", 4242.5); },
     [](const eng::PreferenceStore& s) { return P::GetDouble(s, "show_ads_time", 0) == 0; }},
    {"Long", "last_ad", [](eng::PreferenceStore& s) { P::SetLong(s, "last_ad", 4242); },
     [](const eng::PreferenceStore& s) { return P::GetLong(s, "last_ad", -1) == -1; }},
    {"Text", "name", [](eng::PreferenceStore& s) { P::SetString(s, "name", "4242"); },
     [](const eng::PreferenceStore& s) { return P::GetString(s, "name", "none") == "none"; }},
};

// googletest finds these overloads through the namespace of the type, so they must stay in it.
// Without them it would print the parameters of a failed test as raw bytes.
void PrintTo(const Tamper& t, std::ostream* os) { *os << t.name; }
void PrintTo(const Entry& e, std::ostream* os) { *os << e.name; }

// Seven ways of changing an entry times five entries gives 35 tests. Tests that need a single mode
// stay on the base class.
class TamperedValue : public ProtectedPrefs,
                      public ::testing::WithParamInterface<std::tuple<Tamper, Entry>> {};

TEST_P(TamperedValue, ReadsTheDefaultWithOneLineNamingTheHashOnly) {
    const auto& [tamper, entry] = GetParam();
    // Switched on before the write, so the entry starts out sealed and the change is made to a
    // genuine value.
    P::useRijndael(true);
    P::useXor(true);
    entry.write(store);
    const std::string hash = P::hashedKey(entry.key);
    tamper.apply(store, hash);
    // Cleared after the change, which may write through the layer itself, so that just the read is
    // measured.
    log.clear();

    EXPECT_TRUE(entry.readsDefault(store));
    // A fatal check, because the next lines use the first log line and there might be none.
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string& line = log.lines()[0].text;
    EXPECT_EQ(log.lines()[0].level, eng::Log::Level::Error);
    // The hash is enough to find the entry, while the key, the original value and the planted
    // 999999 must stay out of the log.
    EXPECT_NE(line.find(hash), std::string::npos) << line;
    EXPECT_EQ(line.find(entry.key), std::string::npos) << line;
    EXPECT_EQ(line.find("4242"), std::string::npos) << line;
    EXPECT_EQ(line.find("999999"), std::string::npos) << line;

    // Writing again repairs the entry.
    entry.write(store);
    log.clear();
    EXPECT_FALSE(entry.readsDefault(store));
    EXPECT_TRUE(log.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TamperedValue,
    ::testing::Combine(::testing::Values(Tamper{"FlipOneCharacter", flipOneCharacter},
                                         Tamper{"CutShort", cutShort},
                                         Tamper{"NotBase64", notBase64},
                                         Tamper{"CopiedFromAnotherKey", copiedFromAnotherKey},
                                         Tamper{"PlainInteger", plainInteger},
                                         Tamper{"PlainText", plainText},
                                         Tamper{"BrowserStoredForm", browserStoredForm}),
                       ::testing::ValuesIn(kEntries)),
    [](const auto& info) {
        // Joins both names, as in FlipOneCharacterCoins, so each combination gets a unique test
        // name.
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

}  // namespace
