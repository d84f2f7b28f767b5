// The text store's file: a header (format, fonts, their bytes, count), the entries, then a
// checksum of all.
#include "engine/platform/sdl/text_store.h"

#include <cstring>
#include <fstream>
#include <vector>

#include "fileio/replace_file.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace eng::sdl {

namespace {

// Eight characters with no terminating null, so every use passes sizeof kMagic as the length.
constexpr char kMagic[8] = {'P', 'P', 'T', 'E', 'X', 'T', '0', '2'};
// Shared by both directions: save() writes at most this many entries and read() turns down a file
// that claims more, so lowering it makes fuller files already on disk read as missing.
constexpr size_t kMaxEntries = 4000;
// In bytes. put() ignores longer texts because read() would reject the whole file over one of
// them.
constexpr size_t kMaxText = 4096;

// Copies the value's bytes in the machine's own order, so the type passed in is the file format.
// Callers cast to fixed-width types, and read() must get() the same ones.
template <class T>
void append(std::string& out, T v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// Takes a value off the front of in, or leaves both arguments untouched when too few bytes remain.
// It copies because fields that follow a text may sit at any alignment.
template <class T>
bool get(std::string_view& in, T& v) {
    if (in.size() < sizeof v) return false;
    std::memcpy(&v, in.data(), sizeof v);
    in.remove_prefix(sizeof v);
    return true;
}

}  // namespace

std::optional<std::pair<TextStore::Header, TextStore::Entries>> TextStore::read(
    const std::filesystem::path& file) {
    // Opened at its end, so tellg() gives the size; reading then has to seek back to 0.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    // The least a file can hold is the mark, three 64-bit fields and the checksum: 8 + 24 + 8 = 40
    // bytes. This also catches the -1 of a file that did not open, and keeps the subtractions
    // below from wrapping.
    if (size < static_cast<std::streamoff>(sizeof kMagic + 24 + 8)) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!in.seekg(0) || !in.read(bytes.data(), size)) return std::nullopt;
    uint64_t sum = 0;
    std::memcpy(&sum, bytes.data() + bytes.size() - sizeof sum, sizeof sum);
    std::string_view body(bytes.data(), bytes.size() - sizeof sum);
    if (XXH3_64bits(body.data(), body.size()) != sum ||
        body.substr(0, sizeof kMagic) != std::string_view(kMagic, sizeof kMagic))
        return std::nullopt;
    body.remove_prefix(sizeof kMagic);
    Header h;
    uint64_t count = 0;
    if (!get(body, h.fonts) || !get(body, h.content) || !get(body, count) || count > kMaxEntries)
        return std::nullopt;
    Entries read;
    for (uint64_t i = 0; i < count; ++i) {
        uint8_t kind = 0, bold = 0;
        int32_t px = 0, a = 0, b = 0;
        uint32_t length = 0;
        // The reads run left to right in the order save() appends them, and length is compared
        // with the remaining bytes only after it has been taken off itself.
        if (!get(body, kind) || !get(body, bold) || !get(body, px) || !get(body, a) ||
            !get(body, b) || !get(body, length) || length > kMaxText || body.size() < length)
            return std::nullopt;
        // Unused until find() or put() touches it, which is how save() tells older entries from
        // this run's.
        read[{kind, bold != 0, px, std::string(body.substr(0, length))}] = {a, b, false};
        body.remove_prefix(length);
    }
    if (!body.empty()) return std::nullopt;
    return std::pair{h, std::move(read)};
}

// The kept file is matched by fonts, the seed by content alone, since its fonts value is not
// compared. content() runs at most once, and only when the kept file did not match; until then
// content_ equals fonts.
TextStore::TextStore(std::filesystem::path file, uint64_t fonts,
                     const std::function<uint64_t()>& content, const std::filesystem::path& seed)
    : file_(std::move(file)), fonts_(fonts), content_(fonts) {
    if (file_.empty()) return;
    if (auto kept = read(file_); kept && kept->first.fonts == fonts_) {
        content_ = kept->first.content;
        entries_ = std::move(kept->second);
        return;
    }
    if (!content) return;
    // Nothing kept for these fonts (a first start, or the fonts changed): their bytes tell
    // whether the build's seed was made for them.
    content_ = content();
    if (seed.empty()) return;
    if (auto seeded = read(seed); seeded && seeded->first.content == content_) {
        entries_ = std::move(seeded->second);
        fromSeed_ = true;
    }
}

// Returns a copy and marks the entry used, so even a look-up affects which entries save() puts
// first.
std::optional<TextStore::Entry> TextStore::find(Key key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    // What came from the seed is written to the kept file, so the next start finds it there.
    changed_ = changed_ || (fromSeed_ && !it->second.used && !file_.empty());
    it->second.used = true;
    return it->second;
}

void TextStore::put(Key key, int a, int b) {
    if (file_.empty() || std::get<3>(key).size() > kMaxText) return;
    Entry& e = entries_[std::move(key)];
    // An entry just created by the look-up above has used false, so a new key counts as a change
    // even when both its numbers are 0.
    changed_ = changed_ || !e.used || e.a != a || e.b != b;
    e = {a, b, true};
}

std::optional<TextStore::Metrics> TextStore::metrics(bool bold, int px) {
    // Kind starts at 1, so kind 0 with an empty text cannot collide with a line's size.
    const auto e = find({0, bold, px, {}});
    if (!e) return std::nullopt;
    return Metrics{e->a, e->b};
}

void TextStore::metrics(bool bold, int px, Metrics m) {
    put({0, bold, px, {}}, m.height, m.lineSkip);
}

std::optional<TextStore::Size> TextStore::size(Kind kind, bool bold, int px,
                                               std::string_view text) {
    const auto e = find({static_cast<uint8_t>(kind), bold, px, std::string(text)});
    if (!e) return std::nullopt;
    return Size{e->a, e->b};
}

void TextStore::size(Kind kind, bool bold, int px, std::string_view text, Size s) {
    put({static_cast<uint8_t>(kind), bold, px, std::string(text)}, s.w, s.h);
}

bool TextStore::save() {
    if (file_.empty() || !changed_) return true;
    // This run's entries first, so a full store drops the ones no recent run needed.
    std::vector<const std::pair<const Key, Entry>*> order;
    for (const auto& e : entries_)
        if (e.second.used) order.push_back(&e);
    // With 3500 entries used and 1000 older ones, the first 500 of the older ones in key order
    // fill the file to 4000.
    for (const auto& e : entries_)
        if (!e.second.used && order.size() < kMaxEntries) order.push_back(&e);
    // Only matters when this run alone used more than the cap, as the first loop does not check
    // it.
    if (order.size() > kMaxEntries) order.resize(kMaxEntries);
    std::string out(kMagic, sizeof kMagic);
    append(out, fonts_);
    append(out, content_);
    append(out, static_cast<uint64_t>(order.size()));
    for (const auto* e : order) {
        const auto& [kind, bold, px, text] = e->first;
        append(out, kind);
        append(out, static_cast<uint8_t>(bold ? 1 : 0));
        append(out, static_cast<int32_t>(px));
        append(out, static_cast<int32_t>(e->second.a));
        append(out, static_cast<int32_t>(e->second.b));
        append(out, static_cast<uint32_t>(text.size()));
        out += text;
    }
    // The hash is computed before append() grows out, so it covers everything but itself, as
    // read() expects.
    append(out, XXH3_64bits(out.data(), out.size()));
    // Checked when read, so no sync to disk.
    if (!fileio::ReplaceFile(file_, {out}, {fileio::ProcessTempSuffix(0), false}).ok) return false;
    // Reached only once the file was replaced; after a failure changed_ stays set and the next
    // save() tries again.
    changed_ = false;
    fromSeed_ = false;
    return true;
}

}  // namespace eng::sdl
