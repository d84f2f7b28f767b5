// A list that grows by fixed-size chunks: appending never moves what is stored, so a search
// run in slices of a browser's frames never pays for copying a whole list at once.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace puzzles {

template <typename T, int kBits = 14>
class Chunked {
public:
    static constexpr size_t kChunk = size_t{1} << kBits;

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](size_t i) { return chunks_[i >> kBits][i & (kChunk - 1)]; }
    const T& operator[](size_t i) const { return chunks_[i >> kBits][i & (kChunk - 1)]; }

    void push_back(const T& value) {
        if ((size_ >> kBits) == chunks_.size()) {
            // Left unset (new T[] without a value, as make_unique_for_overwrite, which not every
            // standard library has): every place is written before it is read.
            chunks_.push_back(std::unique_ptr<T[]>(new T[kChunk]));
        }
        (*this)[size_++] = value;
    }
    // Empties the list, keeping its chunks for the next.
    void clear() { size_ = 0; }
    // Gives every chunk back.
    void Release() {
        std::vector<std::unique_ptr<T[]>>().swap(chunks_);
        size_ = 0;
    }
    size_t bytes() const { return chunks_.size() * kChunk * sizeof(T); }

private:
    std::vector<std::unique_ptr<T[]>> chunks_;
    size_t size_ = 0;
};

}  // namespace puzzles
