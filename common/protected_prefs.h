// The protected preference layer: shell values kept under hashed keys, optionally enciphered.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/preference_store.h"

namespace common {

// Keys are stored as HMAC-SHA256 of the key under the salt (hex). In enciphered mode a value is
// sealed with AES-256-GCM (fresh nonce per write) under a key derived by HKDF from the key hash
// and the salt; the sealed text records the value's type and whether it was masked, so it reads
// back whatever the switches are later. Enciphered mode accepts only sealed values: a plain
// value found there is refused like an altered one, or anyone could forge one. Plain integers
// carry no such record: read them with the masking switch they were written with.
class CProtectedPrefs {
public:
    CProtectedPrefs() = delete;

    static bool HasKey(const eng::PreferenceStore& store, const std::string& key);
    static void DeleteKey(eng::PreferenceStore& store, const std::string& key);
    // Clears the whole store, not only the protected entries.
    static void DeleteAll(eng::PreferenceStore& store);
    static bool Save(eng::PreferenceStore& store);

    static void SetInt(eng::PreferenceStore& store, const std::string& key, int value);
    static void SetLong(eng::PreferenceStore& store, const std::string& key, int64_t value);
    static void SetFloat(eng::PreferenceStore& store, const std::string& key, float value);
    static void SetBool(eng::PreferenceStore& store, const std::string& key, bool value);
    static void SetDouble(eng::PreferenceStore& store, const std::string& key, double value);
    static void SetString(eng::PreferenceStore& store, const std::string& key,
                          const std::string& value);

    // An absent key, a value of another type, or (logged, by key hash) an altered value or one
    // that cannot be deciphered, all read as the fallback.
    static int GetInt(const eng::PreferenceStore& store, const std::string& key, int fallback = 0);
    static int64_t GetLong(const eng::PreferenceStore& store, const std::string& key,
                           int64_t fallback = 0);
    static float GetFloat(const eng::PreferenceStore& store, const std::string& key,
                          float fallback = 0);
    static bool GetBool(const eng::PreferenceStore& store, const std::string& key,
                        bool fallback = false);
    static double GetDouble(const eng::PreferenceStore& store, const std::string& key,
                            double fallback = 0);
    static std::string GetString(const eng::PreferenceStore& store, const std::string& key,
                                 const std::string& fallback = {});

    // Changing the salt changes every key hash and cipher key, so the caches are dropped.
    static void setSalt(int32_t value);
    static void useRijndael(bool on);
    static void useXor(bool on);

    // An HMAC-SHA256 of data under a key derived from the salt for this purpose alone, so a text
    // the game signed (a progress code) is told from one typed or altered elsewhere; nothing
    // when no key can be derived.
    static std::optional<std::array<unsigned char, 32>> Sign(std::string_view purpose,
                                                             std::string_view data);

    // The store key a plain key is kept under (for diagnostics and tests).
    static const std::string& hashedKey(const std::string& key);

private:
    struct Found;
    static uint32_t xorOperand(const std::string& key);
    static const std::array<unsigned char, 32>* cipherKey(const std::string& key);
    static void write(eng::PreferenceStore& store, const std::string& key, char type, bool masked,
                      const std::string& text);
    static bool read(const eng::PreferenceStore& store, const std::string& key, char type,
                     Found& found);

    // Process-wide state of the layer: the cached hashes and operands, the salt and the modes.
    static inline std::map<std::string, std::string> keyHashs;
    static inline std::map<std::string, uint32_t> xorOperands;
    static inline int32_t salt = 0;
    static inline bool _useRijndael = false;
    static inline bool _useHashKey = true;
    static inline bool _useXor = false;
    // Cipher keys derived on first use of each key: deriving one costs more than a whole read.
    static inline std::map<std::string, std::array<unsigned char, 32>> cipherKeys;
};

}  // namespace common
