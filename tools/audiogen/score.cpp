// Parsing of the note notation used to write the music's melodies and chords.
#include "tools/audiogen/score.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace audiogen {

namespace {

// Turns note text into MIDI numbers and beat positions. Both parsers split their text with tokens,
// which returns views into the caller's string, so that string must outlive them. parsePitch
// reports a malformed name as an empty optional, and the parsers turn that into an exception
// naming the token.
std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '|')) ++i;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '\n' && text[j] != '|') ++j;
        if (j > i) out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

}  // namespace

std::optional<double> parsePitch(std::string_view name) {
    if (name.empty()) return std::nullopt;
    constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitone[letter - 'A'];
    std::size_t i = 1;
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) {
        // The result may leave the 0 to 11 range, which carries into the neighbouring octave: Cb4
        // becomes 59, the same as B3.
        semitone += name[i] == '#' ? 1 : -1;
        ++i;
    }
    int octave = 0;
    const char* end = name.data() + name.size();
    const auto [ptr, ec] = std::from_chars(name.data() + i, end, octave);
    // The octave is required and must use up the rest of the name, so "C" and "C4x" both fail.
    if (ec != std::errc() || ptr != end || i == name.size()) return std::nullopt;
    // Bb2 gives 12 * 3 + 10 = 46.
    return 12.0 * (octave + 1) + semitone;
}

// Keeps a running beat count that notes and rests both advance. "E5:2 r:1 G5:1" yields notes at
// beats 0 and 3 and a total of 4.
Score parseScore(std::string_view text) {
    Score score;
    for (std::string_view token : tokens(text)) {
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos) {
            throw std::invalid_argument("note without a length: " + std::string(token));
        }
        const std::string_view name = token.substr(0, colon);
        // Only the first colon splits the token; a second one ends up in the length and is
        // rejected there.
        const std::string_view length = token.substr(colon + 1);
        double beats = 0.0;
        const auto [ptr, ec] = std::from_chars(length.data(), length.data() + length.size(), beats);
        if (ec != std::errc() || ptr != length.data() + length.size() || beats <= 0.0) {
            throw std::invalid_argument("bad note length: " + std::string(token));
        }
        if (name != "r") {
            const std::optional<double> pitch = parsePitch(name);
            if (!pitch) throw std::invalid_argument("bad pitch: " + std::string(token));
            score.notes.push_back(ScoreNote{score.beats, beats, *pitch});
        }
        score.beats += beats;
    }
    return score;
}

// Keeps the written order, which callers rely on when they index the chord. Text without tokens
// gives an empty chord.
std::vector<double> parseChord(std::string_view text) {
    std::vector<double> chord;
    for (std::string_view token : tokens(text)) {
        const std::optional<double> pitch = parsePitch(token);
        if (!pitch) throw std::invalid_argument("bad pitch: " + std::string(token));
        chord.push_back(*pitch);
    }
    return chord;
}

}  // namespace audiogen
