// The text store's file: a header (format, fonts, count), the entries, then a checksum of all.
#include "engine/platform/sdl/text_store.h"

#include <cstring>
#include <fstream>
#include <vector>

#include "fileio/replace_file.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace eng::sdl {

namespace {

constexpr char kMagic[8] = {'P', 'P', 'T', 'E', 'X', 'T', '0', '1'};
constexpr size_t kMaxEntries = 4000;
constexpr size_t kMaxText = 4096;

template <class T>
void append(std::string& out, T v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

template <class T>
bool get(std::string_view& in, T& v) {
    if (in.size() < sizeof v) return false;
    std::memcpy(&v, in.data(), sizeof v);
    in.remove_prefix(sizeof v);
    return true;
}

}  // namespace

TextStore::TextStore(std::filesystem::path file, uint64_t fonts)
    : file_(std::move(file)), fonts_(fonts) {
    if (file_.empty()) return;
    std::ifstream in(file_, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < static_cast<std::streamoff>(sizeof kMagic + 16 + 8)) return;
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!in.seekg(0) || !in.read(bytes.data(), size)) return;
    uint64_t sum = 0;
    std::memcpy(&sum, bytes.data() + bytes.size() - sizeof sum, sizeof sum);
    std::string_view body(bytes.data(), bytes.size() - sizeof sum);
    if (XXH3_64bits(body.data(), body.size()) != sum ||
        body.substr(0, sizeof kMagic) != std::string_view(kMagic, sizeof kMagic))
        return;
    body.remove_prefix(sizeof kMagic);
    uint64_t fontsThen = 0, count = 0;
    if (!get(body, fontsThen) || !get(body, count) || fontsThen != fonts_ || count > kMaxEntries)
        return;
    std::map<Key, Entry, std::less<>> read;
    for (uint64_t i = 0; i < count; ++i) {
        uint8_t kind = 0, bold = 0;
        int32_t px = 0, a = 0, b = 0;
        uint32_t length = 0;
        if (!get(body, kind) || !get(body, bold) || !get(body, px) || !get(body, a) ||
            !get(body, b) || !get(body, length) || length > kMaxText || body.size() < length)
            return;
        read[{kind, bold != 0, px, std::string(body.substr(0, length))}] = {a, b, false};
        body.remove_prefix(length);
    }
    if (body.empty()) entries_ = std::move(read);
}

std::optional<TextStore::Entry> TextStore::find(Key key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    it->second.used = true;
    return it->second;
}

void TextStore::put(Key key, int a, int b) {
    if (file_.empty() || std::get<3>(key).size() > kMaxText) return;
    Entry& e = entries_[std::move(key)];
    changed_ = changed_ || !e.used || e.a != a || e.b != b;
    e = {a, b, true};
}

std::optional<TextStore::Metrics> TextStore::metrics(bool bold, int px) {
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
    for (const auto& e : entries_)
        if (!e.second.used && order.size() < kMaxEntries) order.push_back(&e);
    if (order.size() > kMaxEntries) order.resize(kMaxEntries);
    std::string out(kMagic, sizeof kMagic);
    append(out, fonts_);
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
    append(out, XXH3_64bits(out.data(), out.size()));
    // Checked when read, so no sync to disk.
    if (!fileio::ReplaceFile(file_, {out}, {fileio::ProcessTempSuffix(0), false}).ok) return false;
    changed_ = false;
    return true;
}

}  // namespace eng::sdl
