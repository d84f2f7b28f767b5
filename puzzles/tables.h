// A finished search's tables as bytes, to hand them to another process (a browser's Web Worker
// makes them, the page takes them in): a writer that lays them out, and a reader that takes them
// back a slice at a time, checking what it reads, so a page's frame never copies megabytes at
// once. Sections are padded to 8 bytes; numbers are the machine's own (both sides are one build).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace puzzles {

// What a search needs to be made elsewhere: which search, and its input as text.
struct Job {
    std::string kind;
    std::string input;
};

// Bytes of a fixed size, not zeroed when made: received tables are written over whole at once.
class Bytes {
public:
    Bytes() = default;
    explicit Bytes(size_t size) : data_(new uint8_t[size]), size_(size) {}
    static Bytes Of(const std::vector<uint8_t>& from) {
        Bytes b(from.size());
        if (!from.empty()) std::memcpy(b.data(), from.data(), from.size());
        return b;
    }
    uint8_t* data() { return data_.get(); }
    const uint8_t* data() const { return data_.get(); }
    size_t size() const { return size_; }

private:
    std::unique_ptr<uint8_t[]> data_;
    size_t size_ = 0;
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
    explicit TableReader(Bytes bytes) : bytes_(std::move(bytes)) {}

    size_t size() const { return bytes_.size(); }
    // The header's n-th word; the caller has checked the size.
    uint64_t WordAt(size_t n) const {
        uint64_t v;
        std::memcpy(&v, bytes_.data() + n * 8, 8);
        return v;
    }
    // Goes to the first section, after `words` header words.
    void Skip(size_t words) { at_ = words * 8; }

    // Appends values of the current section to `to` until it holds `count` (then goes to the
    // next section), at most `most` of them this call; false when one fails `ok(to, i)` (the
    // section stops there). `done` says whether the section is complete.
    template <class T, class Ok>
    bool Take(std::vector<T>& to, size_t count, size_t& most, bool& done, const Ok& ok) {
        static_assert(std::is_trivially_copyable_v<T>);
        const size_t have = to.size();
        const size_t n = std::min(count - have, most);
        to.resize(have + n);
        if (n > 0) std::memcpy(to.data() + have, bytes_.data() + at_ + have * sizeof(T), n * sizeof(T));
        most -= n;
        for (size_t i = have; i < have + n; ++i)
            if (!ok(to, i)) return false;
        done = to.size() == count;
        if (done) at_ += SectionBytes<T>(count);
        return true;
    }
    // Frees the bytes once everything is taken.
    void Release() { bytes_ = Bytes(); }

private:
    Bytes bytes_;
    size_t at_ = 0;
};

}  // namespace puzzles
