// Fuzz target: the protected reads of arbitrary stored entries. The input's first byte picks the
// modes (enciphered, masked); each NUL-separated piece after it stores one entry under a protected
// key: a raw integer, float or text as a tampering player would put it there, or a value through
// the layer's own setters. Then every key is read through every getter, const and writable:
// a value the layer wrote reads back as written; in enciphered mode a raw entry, which no one
// without the cipher key can seal, reads as the default whatever it holds.
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

#include "common/protected_prefs.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "tests/fuzz/targets.h"

namespace fuzz {

namespace {

using common::CProtectedPrefs;

const char* const kKeys[] = {"coins", "remove_ads", "last_time"};
constexpr int kKeyCount = 3;

enum class Op { RawInt, RawFloat, RawText, SetInt, SetLong, SetFloat, SetBool, SetDouble, SetText };
constexpr int kOpCount = 9;

template <class T>
T bytesAs(std::string_view payload) {
    T v{};
    std::memcpy(&v, payload.data(), std::min(sizeof v, payload.size()));
    return v;
}

// What the last piece for a key stored, as the reads must answer it.
struct Stored {
    Op op = Op::RawText;
    int whole = 0;
    int64_t wide = 0;
    float real = 0;
    bool truth = false;
    double precise = 0;
    std::string text;
};

bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Every getter of one key answers its default, with two defaults each.
template <class Store>
void expectDefaults(Store& store, const std::string& key) {
    const std::string where = " reads a raw entry under \"" + key + "\"";
    for (int fb : {7, -3}) check(CProtectedPrefs::GetInt(store, key, fb) == fb, "GetInt" + where);
    for (int64_t fb : {int64_t{7}, int64_t{-3}})
        check(CProtectedPrefs::GetLong(store, key, fb) == fb, "GetLong" + where);
    for (float fb : {7.5f, -3.0f})
        check(CProtectedPrefs::GetFloat(store, key, fb) == fb, "GetFloat" + where);
    for (bool fb : {false, true})
        check(CProtectedPrefs::GetBool(store, key, fb) == fb, "GetBool" + where);
    for (double fb : {7.5, -3.0})
        check(CProtectedPrefs::GetDouble(store, key, fb) == fb, "GetDouble" + where);
    for (const char* fb : {"", "x"})
        check(CProtectedPrefs::GetString(store, key, fb) == fb, "GetString" + where);
}

template <class Store>
void expectWritten(Store& store, const std::string& key, const Stored& s) {
    // Each default differs from the value written, so a read that gives up is seen.
    const std::string where = " reads a written value under \"" + key + "\" otherwise";
    switch (s.op) {
        case Op::SetInt:
            check(CProtectedPrefs::GetInt(store, key, s.whole ^ 1) == s.whole, "GetInt" + where);
            break;
        case Op::SetLong:
            check(CProtectedPrefs::GetLong(store, key, s.wide ^ 1) == s.wide, "GetLong" + where);
            break;
        case Op::SetFloat:
            check(same(CProtectedPrefs::GetFloat(store, key, s.real == 0 ? 1.0f : 0.0f), s.real),
                  "GetFloat" + where);
            break;
        case Op::SetBool:
            check(CProtectedPrefs::GetBool(store, key, !s.truth) == s.truth, "GetBool" + where);
            break;
        case Op::SetDouble:
            check(
                same(CProtectedPrefs::GetDouble(store, key, s.precise == 0 ? 1.0 : 0.0), s.precise),
                "GetDouble" + where);
            break;
        case Op::SetText:
            check(CProtectedPrefs::GetString(store, key, s.text + "?") == s.text,
                  "GetString" + where);
            break;
        default:
            break;
    }
}

}  // namespace

int protectedReads(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const bool enciphered = (data[0] & 1) != 0, masked = (data[0] & 2) != 0;
    CProtectedPrefs::setSalt(20211);
    CProtectedPrefs::useRijndael(enciphered);
    CProtectedPrefs::useXor(masked);

    eng::Log log;
    log.keepLines(4);
    eng::PreferenceStore store(log);
    std::optional<Stored> last[kKeyCount];
    for (const auto& piece : splitAtNul(input.substr(1))) {
        if (piece.empty()) continue;
        const auto selector = static_cast<unsigned char>(piece[0]);
        const int k = selector % kKeyCount;
        const std::string key = kKeys[k];
        const std::string& hashed = CProtectedPrefs::hashedKey(key);
        const std::string_view payload = std::string_view(piece).substr(1);
        Stored s;
        s.op = static_cast<Op>(selector / kKeyCount % kOpCount);
        switch (s.op) {
            case Op::RawInt:
                store.setInt(hashed, bytesAs<int>(payload));
                break;
            case Op::RawFloat:
                store.setFloat(hashed, bytesAs<float>(payload));
                break;
            case Op::RawText:
                store.setString(hashed, payload);
                break;
            case Op::SetInt:
                CProtectedPrefs::SetInt(store, key, s.whole = bytesAs<int>(payload));
                break;
            case Op::SetLong:
                CProtectedPrefs::SetLong(store, key, s.wide = bytesAs<int64_t>(payload));
                break;
            case Op::SetFloat:
                CProtectedPrefs::SetFloat(store, key, s.real = bytesAs<float>(payload));
                break;
            case Op::SetBool:
                CProtectedPrefs::SetBool(store, key, s.truth = !payload.empty() && payload[0] & 1);
                break;
            case Op::SetDouble:
                CProtectedPrefs::SetDouble(store, key, s.precise = bytesAs<double>(payload));
                break;
            case Op::SetText:
                CProtectedPrefs::SetString(store, key, s.text = std::string(payload));
                break;
        }
        last[k] = s;
    }
    for (int k = 0; k < kKeyCount; ++k) {
        if (!last[k]) continue;
        const std::string key = kKeys[k];
        const bool raw =
            last[k]->op == Op::RawInt || last[k]->op == Op::RawFloat || last[k]->op == Op::RawText;
        if (raw && enciphered) {
            expectDefaults(std::as_const(store), key);
            expectDefaults(store, key);
            // Nor did a writable read seal the raw entry as a genuine value.
            expectDefaults(std::as_const(store), key);
        } else if (!raw) {
            expectWritten(std::as_const(store), key, *last[k]);
            expectWritten(store, key, *last[k]);
        } else {
            // Plain mode reads raw entries as they are: nothing to hold them to.
            CProtectedPrefs::GetInt(store, key);
            CProtectedPrefs::GetLong(store, key);
            CProtectedPrefs::GetFloat(store, key);
            CProtectedPrefs::GetDouble(store, key);
            CProtectedPrefs::GetString(store, key);
        }
    }
    return 0;
}

// In each mode: a value through each setter, and the raw entries a player could write.
std::vector<std::string> protectedReadsSeeds(const std::filesystem::path&) {
    using namespace std::string_literals;
    std::vector<std::string> seeds;
    for (char mode : {'\0', '\1', '\2', '\3'}) {
        std::string seed(1, mode);
        for (int op = 0; op < kOpCount; ++op) {
            seed += static_cast<char>(op * kKeyCount + 1 + op % 2);  // never a NUL
            seed +=
                op == 2 ? "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=" : "\x10\x27\0\0"s.substr(0, 2);
            seed += '\0';
        }
        seeds.push_back(seed);
    }
    return seeds;
}

}  // namespace fuzz
