// Reading and writing the pack list and pack files.
#include "block/format/pack_files.h"

#include <nlohmann/json.hpp>

#include "block/format/pack_fast_path.h"

namespace block {

namespace {

// Reads the pack list and pack files and writes pack files back. The JSON readers pull members
// through Get, so the first required member that is missing or mistyped refuses the whole text.
// ReadPackFile tries the fast reader first and falls back to JSON, so a change to the form
// WritePackFile gives has to be matched in ReadWrittenPackFile, or shipped packs take the slower
// path.
template <class T>
bool Get(const nlohmann::json& object, const char* name, T& out, std::string* error,
         const std::string& where) {
    const auto it = object.find(name);
    bool ok = it != object.end();
    if (ok) {
        // A number written as 3.0 is a float to the parser, so it is refused where an integer is
        // wanted.
        if constexpr (std::is_same_v<T, std::string>)
            ok = it->is_string();
        else
            ok = it->is_number_integer();
    }
    if (!ok) {
        if (error)
            *error = where + ": no " + (std::is_same_v<T, std::string> ? "text" : "integer") +
                     " \"" + name + "\"";
        return false;
    }
    out = it->get<T>();
    return true;
}

}  // namespace

std::optional<std::vector<PackListEntry>> ReadPackList(std::string_view text, std::string* error) {
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("packs") ||
        !doc["packs"].is_array()) {
        if (error) *error = "the pack list is not an object with a \"packs\" array";
        return std::nullopt;
    }
    std::vector<PackListEntry> list;
    for (size_t i = 0; i < doc["packs"].size(); ++i) {
        const auto& p = doc["packs"][i];
        const std::string where = "pack " + std::to_string(i);
        PackListEntry e;
        if (!p.is_object() || !Get(p, "nameGameMode", e.nameGameMode, error, where) ||
            !Get(p, "idGameMode", e.idGameMode, error, where) ||
            !Get(p, "starRequest", e.starRequest, error, where) ||
            !Get(p, "file", e.file, error, where))
            return std::nullopt;
        // An absent banner leaves the field empty, but one that is present with another type still
        // refuses the whole list.
        if (const auto banner = p.find("bannerGameMode"); banner != p.end()) {
            if (!banner->is_string()) {
                if (error) *error = where + ": \"bannerGameMode\" is not a text";
                return std::nullopt;
            }
            e.bannerGameMode = banner->get<std::string>();
        }
        list.push_back(std::move(e));
    }
    return list;
}

std::optional<PackFile> ReadPackFile(std::string_view text, std::string* error) {
    if (auto written = ReadWrittenPackFile(text)) return written;
    return ReadPackFileJson(text, error);
}

std::optional<PackFile> ReadPackFileJson(std::string_view text, std::string* error) {
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    PackFile pack;
    if (doc.is_discarded() || !doc.is_object() || !Get(doc, "name", pack.name, error, "pack") ||
        !doc.contains("levels") || !doc["levels"].is_array()) {
        // When the name was at fault Get has already given the reason, so this general text only
        // fills an error that is still empty, as when the levels array is absent.
        if (error && error->empty()) *error = "not a pack file";
        if (error && doc.is_discarded()) *error = "the pack file is not JSON";
        return std::nullopt;
    }
    for (size_t i = 0; i < doc["levels"].size(); ++i) {
        const auto& l = doc["levels"][i];
        // Messages count levels from 1, so index 0 is reported as level 1, while the pack list's
        // messages count from 0.
        const std::string where = "level " + std::to_string(i + 1);
        PackLevel level;
        if (!l.is_object() || !Get(l, "moves", level.moves, error, where) ||
            !Get(l, "layout", level.layout, error, where) ||
            !Get(l, "hint", level.hint, error, where))
            return std::nullopt;
        pack.levels.push_back(std::move(level));
    }
    return pack;
}

std::string WritePackFile(const PackFile& pack) {
    std::string out = "{\"name\":" + nlohmann::json(pack.name).dump() + ",\"levels\":[\n";
    for (size_t i = 0; i < pack.levels.size(); ++i) {
        const PackLevel& l = pack.levels[i];
        // The ordered type keeps the members as inserted; the plain json type would sort them into
        // hint, layout, moves.
        nlohmann::ordered_json j;
        j["moves"] = l.moves;
        j["layout"] = l.layout;
        j["hint"] = l.hint;
        out += j.dump();
        out += i + 1 < pack.levels.size() ? ",\n" : "\n";
    }
    out += "]}\n";
    return out;
}

}  // namespace block
