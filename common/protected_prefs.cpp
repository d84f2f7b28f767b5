// The protected preference layer: key hashing, integer masking and sealing of values.
#include "common/protected_prefs.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/crypto/crypto.h"

namespace common {

namespace {

namespace crypto = eng::crypto;

// Keeps values in a preference store under hashed names, with integers masked and values sealed
// when those modes are on. With sealing on, a setter passes the value's text to write, which adds
// a type letter and a mask digit and seals the whole; otherwise the value is stored plainly.
// Getters go through read, which finds the entry, opens it and checks its type, and then parse and
// unmask the text. The hash, mask and cipher key of a name derive from the salt and are cached, so
// the salt and modes must be set before values are read or written.
constexpr size_t kNonceSize = crypto::kNonceSize;
constexpr size_t kTagSize = crypto::kTagSize;
constexpr std::string_view kValueKeyInfo = "puzzlepair protected value v1";

using Bytes = crypto::Bytes;
using Key = crypto::Digest;

// High byte first whatever the machine, so the keys derived from a salt agree everywhere: 258
// gives 0, 0, 1, 2.
std::array<unsigned char, 4> saltBytes(int32_t salt) {
    auto u = static_cast<uint32_t>(salt);
    return {static_cast<unsigned char>(u >> 24), static_cast<unsigned char>(u >> 16),
            static_cast<unsigned char>(u >> 8), static_cast<unsigned char>(u)};
}

std::array<unsigned char, 32> hmacSha256(const unsigned char* key, size_t keyLen,
                                         std::string_view data) {
    return crypto::hmacSha256({key, keyLen}, data);
}

// Two digits a byte, high half first, so a 32-byte hash becomes a 64-character key.
std::string hex(const unsigned char* data, size_t n) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out(n * 2, '0');
    for (size_t i = 0; i < n; ++i) {
        out[2 * i] = digits[data[i] >> 4];
        out[2 * i + 1] = digits[data[i] & 0xf];
    }
    return out;
}

// The cipher key of one entry: HKDF-SHA256 of its key hash, salted with the salt.
std::optional<Key> valueKey(const std::string& hash, int32_t salt) {
    // The entry's own hash goes into its cipher key, so sealed text copied under another name does
    // not open there.
    const auto s = saltBytes(salt);
    return crypto::hkdfSha256(hash, s, kValueKeyInfo);
}

// Sealed text: base64 of nonce + AES-256-GCM ciphertext + tag.
std::optional<std::string> seal(const Key& key, std::string_view plain) {
    std::array<unsigned char, kNonceSize> nonce{};
    // GCM must not see the same nonce twice under one key, so nothing is sealed without fresh
    // random bytes.
    if (!crypto::randomBytes(nonce)) return std::nullopt;
    auto body = crypto::sealAesGcm(key, nonce, plain);
    if (!body) return std::nullopt;
    // The nonce goes in front in the clear, because unseal needs it before it can open the rest.
    Bytes out(nonce.begin(), nonce.end());
    out.insert(out.end(), body->begin(), body->end());
    return crypto::base64(out);
}

// The plain text of a sealed text, or nothing when it was altered or is not sealed text.
std::optional<std::string> unseal(const Key& key, std::string_view text) {
    auto data = crypto::unbase64(text);
    // The size check also keeps the two slices below within the data; exactly nonce plus tag is an
    // empty plain text.
    if (!data || data->size() < kNonceSize + kTagSize) return std::nullopt;
    const std::span<const unsigned char> all(*data);
    return crypto::openAesGcm(key, all.first(kNonceSize), all.subspan(kNonceSize));
}

// Floating-point text through the C library where the standard library has no floating-point
// to_chars/from_chars (the browser build); both forms read back on either build.
#if defined(__EMSCRIPTEN__)
constexpr bool kFloatCharconv = false;
#else
constexpr bool kFloatCharconv = true;
#endif

template <class T>
std::string toText(T value) {
    std::array<char, 64> buf{};
    if constexpr (std::is_floating_point_v<T> && !kFloatCharconv) {
        // 9 significant digits for a float and 17 for a double are enough to read the same value
        // back.
        const int n = std::snprintf(buf.data(), buf.size(), "%.*g",
                                    std::is_same_v<T, float> ? 9 : 17, static_cast<double>(value));
        return n > 0 ? std::string(buf.data(), static_cast<size_t>(n)) : std::string();
    } else {
        auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
        return ec == std::errc() ? std::string(buf.data(), end) : std::string();
    }
}

template <class T>
std::optional<T> fromText(std::string_view text) {
    T value{};
    if constexpr (std::is_floating_point_v<T> && !kFloatCharconv) {
        // strtod skips blanks and takes hex; from_chars does neither, so neither do we.
        if (text.empty() || text.size() > 63 || text.front() == ' ' ||
            text.find('x') != text.npos || text.find('X') != text.npos)
            return std::nullopt;
        const std::string copy(text);
        char* end = nullptr;
        value = static_cast<T>(std::strtod(copy.c_str(), &end));
        // The number must use up the whole text: "12abc" is refused, not read as 12.
        if (end != copy.c_str() + copy.size()) return std::nullopt;
        return value;
    } else {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Refuses trailing characters and numbers that do not fit the type, such as 3000000000 for
        // a 32-bit integer.
        if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return value;
    }
}

// XOR undoes itself, so the same call masks and unmasks: 5 with operand 3 gives 6, and 6 with 3
// gives 5.
int32_t mask32(int32_t v, uint32_t op) {
    return static_cast<int32_t>(static_cast<uint32_t>(v) ^ op);
}

int64_t mask64(int64_t v, uint32_t op) {
    // The operand fills both halves, so the high 32 bits are masked too: 1 becomes
    // 0x0000000100000001.
    uint64_t wide = (static_cast<uint64_t>(op) << 32) | op;
    return static_cast<int64_t>(static_cast<uint64_t>(v) ^ wide);
}

// Type letters recorded inside sealed values.
constexpr char kInt = 'i';
constexpr char kLong = 'l';
constexpr char kFloat = 'f';
constexpr char kDouble = 'd';
constexpr char kString = 's';

}  // namespace

// What a read found: the value's text form and whether it is masked.
struct CProtectedPrefs::Found {
    std::string text;
    // Travels with a sealed value, so it is unmasked the way it was written even if the mask mode
    // has changed since.
    bool masked = false;
};

// The purpose goes into the derived key, so the same data signed for two purposes gives different
// results. Nothing is returned when no key can be derived.
std::optional<std::array<unsigned char, 32>> CProtectedPrefs::Sign(std::string_view purpose,
                                                                   std::string_view data) {
    const auto s = saltBytes(salt);
    auto key = crypto::hkdfSha256("puzzlepair signed text v1", s, purpose);
    if (!key) return std::nullopt;
    auto mac = crypto::hmacSha256(*key, data);
    // The key is wiped as soon as the signature is made; only the signature leaves the function.
    crypto::cleanse(*key);
    return mac;
}

// The result refers into the cache, so it must not be held across setSalt, which empties it.
const std::string& CProtectedPrefs::hashedKey(const std::string& key) {
    auto it = keyHashs.find(key);
    if (it != keyHashs.end()) return it->second;
    std::string hash = key;
    if (_useHashKey) {
        auto s = saltBytes(salt);
        // The salt is the HMAC key and the name its message; with hashing off the name itself is
        // the stored key.
        auto mac = hmacSha256(s.data(), s.size(), key);
        hash = hex(mac.data(), mac.size());
    }
    return keyHashs.emplace(key, std::move(hash)).first->second;
}

uint32_t CProtectedPrefs::xorOperand(const std::string& key) {
    auto it = xorOperands.find(key);
    if (it != xorOperands.end()) return it->second;
    const std::string& hash = hashedKey(key);
    // Here the hash is the HMAC key and the name the message, so the operand is not simply a piece
    // of the stored key. The first four bytes are taken high first: 1, 2, 3, 4 give 0x01020304.
    auto mac = hmacSha256(reinterpret_cast<const unsigned char*>(hash.data()), hash.size(), key);
    uint32_t op = (uint32_t{mac[0]} << 24) | (uint32_t{mac[1]} << 16) | (uint32_t{mac[2]} << 8) |
                  uint32_t{mac[3]};
    xorOperands.emplace(key, op);
    return op;
}

const std::array<unsigned char, 32>* CProtectedPrefs::cipherKey(const std::string& key) {
    auto it = cipherKeys.find(key);
    if (it != cipherKeys.end()) return &it->second;
    auto derived = valueKey(hashedKey(key), salt);
    // A failed derivation is not cached, so the next call tries again; callers must expect null.
    if (!derived) return nullptr;
    return &cipherKeys.emplace(key, *derived).first->second;
}

void CProtectedPrefs::write(eng::PreferenceStore& store, const std::string& key, char type,
                            bool masked, const std::string& text) {
    const std::string& hash = hashedKey(key);
    std::string plain;
    // Two more characters for the type letter and the mask digit: an integer whose masked form is
    // 42 is sealed as "i142".
    plain.reserve(text.size() + 2);
    plain += type;
    plain += masked ? '1' : '0';
    plain += text;
    const Key* cipher = cipherKey(key);
    auto sealed = cipher != nullptr ? seal(*cipher, plain) : std::nullopt;
    // On failure nothing is written, so the value never falls back to being stored in the clear.
    if (!sealed) {
        store.log().error("[CProtectedPrefs] Cannot encipher the value under " + hash +
                          "; the stored value is unchanged");
        return;
    }
    store.setString(hash, *sealed);
}

// False means no entry, an entry of another type or a refused one; only the refusal is logged. In
// each case the getter returns its fallback.
bool CProtectedPrefs::read(const eng::PreferenceStore& store, const std::string& key, char type,
                           Found& found) {
    const std::string& hash = hashedKey(key);
    const eng::PreferenceStore::Value* value = store.find(hash);
    if (value == nullptr) return false;
    const std::string* text = std::get_if<std::string>(value);
    auto refused = [&] {
        store.log().error("[CProtectedPrefs] The value under " + hash +
                          " was altered or cannot be deciphered; using the default");
        return false;
    };

    std::optional<std::string> plain;
    if (text != nullptr) {
        // Sealed text is tried first whatever the mode, so sealed entries stay readable with the
        // enciphered mode off.
        if (const Key* cipher = cipherKey(key)) plain = unseal(*cipher, *text);
    }
    if (plain) {
        // The length is checked before the digit is looked at; text that opened properly can still
        // lack the two leading characters.
        if (plain->size() < 2 || (*plain)[1] < '0' || (*plain)[1] > '1') return refused();
        // Another type is not treated as alteration: reading a long with GetInt quietly gives the
        // fallback.
        if ((*plain)[0] != type) return false;
        found.masked = (*plain)[1] == '1';
        found.text = plain->substr(2);
        return true;
    }
    // In the enciphered mode only sealed values are the game's own: a plain entry under a
    // protected key is what anyone could write, so it is refused like an altered one. Both
    // builds switch the mode on before the store is first used, so the game never wrote one.
    if (_useRijndael) return refused();
    if (auto i = std::get_if<int>(value)) {
        if (type != kInt) return false;
        found.text = toText(*i);
        // A plain entry carries no mark of its own, so the present mask mode decides; it must be
        // the one the entry was written under.
        found.masked = _useXor;
        return true;
    }
    if (auto f = std::get_if<float>(value)) {
        if (type != kFloat) return false;
        found.text = toText(*f);
        return true;
    }
    // Plain integers and floats are stored as numbers, so text cannot answer for them.
    if (type == kInt || type == kFloat) return false;
    found.text = *text;
    // Of the types kept as plain text, only the long is masked.
    found.masked = _useXor && type == kLong;
    return true;
}

bool CProtectedPrefs::HasKey(const eng::PreferenceStore& store, const std::string& key) {
    // Looks for presence only: an entry that read would refuse still counts.
    return store.hasKey(hashedKey(key));
}

void CProtectedPrefs::DeleteKey(eng::PreferenceStore& store, const std::string& key) {
    store.deleteKey(hashedKey(key));
}

void CProtectedPrefs::DeleteAll(eng::PreferenceStore& store) { store.deleteAll(); }

bool CProtectedPrefs::Save(eng::PreferenceStore& store) { return store.flush(); }

void CProtectedPrefs::SetInt(eng::PreferenceStore& store, const std::string& key, int value) {
    // Masked before it becomes text, so the sealed text holds the masked number; GetInt undoes the
    // steps in reverse.
    int stored = _useXor ? mask32(value, xorOperand(key)) : value;
    if (_useRijndael)
        write(store, key, kInt, _useXor, toText(stored));
    else
        store.setInt(hashedKey(key), stored);
}

void CProtectedPrefs::SetLong(eng::PreferenceStore& store, const std::string& key, int64_t value) {
    int64_t stored = _useXor ? mask64(value, xorOperand(key)) : value;
    if (_useRijndael)
        write(store, key, kLong, _useXor, toText(stored));
    else
        store.setString(hashedKey(key), toText(stored));
}

void CProtectedPrefs::SetFloat(eng::PreferenceStore& store, const std::string& key, float value) {
    if (_useRijndael)
        write(store, key, kFloat, false, toText(value));
    else
        store.setFloat(hashedKey(key), value);
}

void CProtectedPrefs::SetBool(eng::PreferenceStore& store, const std::string& key, bool value) {
    // Shares the integer's type letter, so GetInt reads a stored bool as 0 or 1, and GetBool takes
    // a nonzero integer as true.
    SetInt(store, key, value ? 1 : 0);
}

void CProtectedPrefs::SetDouble(eng::PreferenceStore& store, const std::string& key, double value) {
    if (_useRijndael)
        write(store, key, kDouble, false, toText(value));
    else
        store.setString(hashedKey(key), toText(value));
}

void CProtectedPrefs::SetString(eng::PreferenceStore& store, const std::string& key,
                                const std::string& value) {
    if (_useRijndael)
        write(store, key, kString, false, value);
    else
        store.setString(hashedKey(key), value);
}

int CProtectedPrefs::GetInt(const eng::PreferenceStore& store, const std::string& key,
                            int fallback) {
    Found found;
    if (!read(store, key, kInt, found)) return fallback;
    auto v = fromText<int32_t>(found.text);
    // An entry that opened but does not parse as a whole number in range also gives the fallback.
    if (!v) return fallback;
    return found.masked ? mask32(*v, xorOperand(key)) : *v;
}

int64_t CProtectedPrefs::GetLong(const eng::PreferenceStore& store, const std::string& key,
                                 int64_t fallback) {
    Found found;
    if (!read(store, key, kLong, found)) return fallback;
    auto v = fromText<int64_t>(found.text);
    if (!v) return fallback;
    return found.masked ? mask64(*v, xorOperand(key)) : *v;
}

float CProtectedPrefs::GetFloat(const eng::PreferenceStore& store, const std::string& key,
                                float fallback) {
    Found found;
    if (!read(store, key, kFloat, found)) return fallback;
    return fromText<float>(found.text).value_or(fallback);
}

bool CProtectedPrefs::GetBool(const eng::PreferenceStore& store, const std::string& key,
                              bool fallback) {
    return GetInt(store, key, fallback ? 1 : 0) != 0;
}

double CProtectedPrefs::GetDouble(const eng::PreferenceStore& store, const std::string& key,
                                  double fallback) {
    Found found;
    if (!read(store, key, kDouble, found)) return fallback;
    return fromText<double>(found.text).value_or(fallback);
}

std::string CProtectedPrefs::GetString(const eng::PreferenceStore& store, const std::string& key,
                                       const std::string& fallback) {
    Found found;
    if (!read(store, key, kString, found)) return fallback;
    return found.text;
}

// All three caches depend on the salt; one left behind would pair old keys with new hashes. Cipher
// keys are wiped first, since clearing a container does not erase its memory. With hashed names,
// entries written under the former salt are no longer found.
void CProtectedPrefs::setSalt(int32_t value) {
    salt = value;
    keyHashs.clear();
    xorOperands.clear();
    for (auto& [key, cipher] : cipherKeys) crypto::cleanse(cipher);
    cipherKeys.clear();
}

// The caches do not depend on this mode, so they stay. Once it is on, plain entries are refused on
// reading.
void CProtectedPrefs::useRijndael(bool on) { _useRijndael = on; }

// Affects integers and longs written from now on, and how plain ones are read back; floats,
// doubles and strings are not masked.
void CProtectedPrefs::useXor(bool on) { _useXor = on; }

}  // namespace common
