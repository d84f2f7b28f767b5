// A finished search's tables as bytes, to hand them to another process (a browser's Web Worker
// makes them, the page takes them in): a writer that lays them out, and a reader that takes them
// back a slice at a time from where they are, straight into the map's own tables, checking what
// it reads, so a page's frame never copies megabytes at once. Sections are padded to 8 bytes;
// numbers are the machine's own (both sides are one build).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace puzzles {

// What a search needs to be made elsewhere: which search, and its input as text.
struct Job {
    std::string kind;
    std::string input;
};

// Where tables come from: read a part at a time, straight into the map's own tables.
class TableSource {
public:
    virtual ~TableSource() = default;
    virtual size_t size() const = 0;
    // Copies bytes from offset into out; false when they are not there.
    virtual bool Read(size_t offset, std::span<uint8_t> out) = 0;
};

// Tables already in this process's memory.
class BytesSource final : public TableSource {
public:
    explicit BytesSource(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    size_t size() const override { return bytes_.size(); }
    bool Read(size_t offset, std::span<uint8_t> out) override {
        if (offset > bytes_.size() || out.size() > bytes_.size() - offset) return false;
        if (!out.empty()) std::memcpy(out.data(), bytes_.data() + offset, out.size());
        return true;
    }

private:
    std::vector<uint8_t> bytes_;
};

class TableWriter {
public:
    void Word(uint64_t value) { Put(&value, sizeof value); }
    template <class T>
    void Section(const std::vector<T>& values) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (!values.empty()) Put(values.data(), values.size() * sizeof(T));
        out_.resize((out_.size() + 7) & ~size_t{7}, 0);
    }
    std::vector<uint8_t> Take() { return std::move(out_); }

private:
    void Put(const void* p, size_t n) {
        const size_t at = out_.size();
        out_.resize(at + n);
        std::memcpy(out_.data() + at, p, n);
    }
    std::vector<uint8_t> out_;
};

// The size of a section of `count` values, padding included.
template <class T>
constexpr size_t SectionBytes(size_t count) {
    return (count * sizeof(T) + 7) & ~size_t{7};
}

class TableReader {
public:
    TableReader() = default;
    // Reads the header's `words` words; false when the source is shorter or cannot be read.
    bool Open(std::unique_ptr<TableSource> source, size_t words) {
        source_ = std::move(source);
        header_.assign(words, 0);
        at_ = words * 8;
        if (!source_ || source_->size() < at_) return false;
        return source_->Read(0, {reinterpret_cast<uint8_t*>(header_.data()), at_});
    }

    size_t size() const { return source_ ? source_->size() : 0; }
    uint64_t WordAt(size_t n) const { return header_[n]; }

    // Appends values of the current section to `to` until it holds `count` (then goes to the
    // next section), at most `most` of them this call; false when they cannot be read or
    // `ok(to, first)` finds a wrong one among the new values, to[first] on (the section stops
    // there: a check of a whole part at once runs without a branch per value). `done` says
    // whether the section is complete.
    template <class T, class Ok>
    bool Take(std::vector<T>& to, size_t count, size_t& most, bool& done, const Ok& ok) {
        static_assert(std::is_trivially_copyable_v<T>);
        const size_t have = to.size();
        const size_t n = std::min(count - have, most);
        to.resize(have + n);
        most -= n;
        if (n > 0 && !source_->Read(at_ + have * sizeof(T),
                                    {reinterpret_cast<uint8_t*>(to.data() + have), n * sizeof(T)}))
            return false;
        if (n > 0 && !ok(to, have)) return false;
        done = to.size() == count;
        if (done) at_ += SectionBytes<T>(count);
        return true;
    }
    // The next `n` values of the current section in place of what `to` held, `taken` of its
    // `count` read before (for a section passed on elsewhere a part at a time); the section
    // ends with its last part. False when they cannot be read.
    template <class T>
    bool Part(std::vector<T>& to, size_t count, size_t taken, size_t n) {
        static_assert(std::is_trivially_copyable_v<T>);
        to.resize(n);
        if (n > 0 && !source_->Read(at_ + taken * sizeof(T),
                                    {reinterpret_cast<uint8_t*>(to.data()), n * sizeof(T)}))
            return false;
        if (taken + n == count) at_ += SectionBytes<T>(count);
        return true;
    }
    // Lets the source go once everything is taken.
    void Release() {
        source_.reset();
        header_.clear();
    }

private:
    std::unique_ptr<TableSource> source_;
    std::vector<uint64_t> header_;
    size_t at_ = 0;
};

}  // namespace puzzles
