// The writer's form: {"name":N,"levels":[ then one {"moves":M,"layout":L,"hint":H} a line,
// separated by commas, then ]}. Texts are plain ASCII with the writer's simple escapes; anything
// else is left to the full parser.
#include "block/format/pack_fast_path.h"

#include <cstdint>

namespace block {

namespace {

// Matches pack text piece by piece against the form WritePackFile produces and fills a PackFile on
// the way. ReadWrittenPackFile drives one Scan, a cursor whose calls must follow the text's order.
// A failed call may leave the cursor or its output partly advanced, so the whole attempt is
// dropped at the first mismatch.
class Scan {
public:
    explicit Scan(std::string_view t) : t_(t) {}

    bool literal(std::string_view s) {
        if (t_.substr(at_, s.size()) != s) return false;
        at_ += s.size();
        return true;
    }
    bool done() const { return at_ == t_.size(); }

    // A JSON text of printable ASCII whose escapes are one character.
    bool text(std::string& out) {
        // Plain stretches are copied whole, and run marks where the current one began. For a\"b
        // the a is appended, then the quote, and run restarts at b.
        if (!literal("\"")) return false;
        out.clear();
        for (size_t run = at_; at_ < t_.size(); ++at_) {
            const auto c = static_cast<unsigned char>(t_[at_]);
            if (c == '"') {
                out.append(t_.substr(run, at_ - run));
                ++at_;
                return true;
            }
            if (c < 0x20 || c >= 0x80) return false;
            if (c != '\\') continue;
            out.append(t_.substr(run, at_ - run));
            // A backslash at the very end of the input has no escape character to read.
            if (++at_ == t_.size()) return false;
            switch (t_[at_]) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                default:
                    return false;  // \u and anything stranger
            }
            run = at_ + 1;
        }
        return false;
    }

    // An integer as JSON writes one, within 32 bits.
    bool integer(int32_t& out) {
        const bool negative = literal("-");
        const size_t first = at_;
        int64_t v = 0;
        // Eleven digits cannot overflow int64_t, and without a leading zero eleven are already
        // beyond 32 bits.
        while (at_ < t_.size() && t_[at_] >= '0' && t_[at_] <= '9' && at_ - first < 11)
            v = v * 10 + (t_[at_++] - '0');
        const size_t digits = at_ - first;
        if (digits == 0 || (digits > 1 && t_[first] == '0')) return false;
        // A number that goes on with a fraction, an exponent or a twelfth digit, such as 12.5, is
        // not taken in part.
        if (at_ < t_.size() && (t_[at_] == '.' || t_[at_] == 'e' || t_[at_] == 'E' ||
                                (t_[at_] >= '0' && t_[at_] <= '9')))
            return false;
        if (negative) v = -v;
        if (v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<int32_t>(v);
        return true;
    }

private:
    std::string_view t_;
    size_t at_ = 0;
};

}  // namespace

std::optional<PackFile> ReadWrittenPackFile(std::string_view text) {
    Scan s(text);
    PackFile pack;
    if (!s.literal("{\"name\":") || !s.text(pack.name) || !s.literal(",\"levels\":[\n"))
        return std::nullopt;
    // An empty pack closes right after the opening line; otherwise the last level's line break
    // comes first, as matched after the loop.
    if (!s.literal("]}\n")) {
        do {
            // Filled in place; on a mismatch the partly read pack is discarded with the return.
            PackLevel& l = pack.levels.emplace_back();
            if (!s.literal("{\"moves\":") || !s.integer(l.moves) || !s.literal(",\"layout\":") ||
                !s.text(l.layout) || !s.literal(",\"hint\":") || !s.text(l.hint) || !s.literal("}"))
                return std::nullopt;
        } while (s.literal(",\n"));
        if (!s.literal("\n]}\n")) return std::nullopt;
    }
    // Text after the final line break also rules the form out.
    if (!s.done()) return std::nullopt;
    return pack;
}

}  // namespace block
