#pragma once

#include <cstdint>

namespace broadsider {

// A set of the cells of a small board, by their row-major index: one bit per cell, so
// that whether two ships overlap or touch is one AND, and where a ship fits is a few
// shifts.
class CellBits {
public:
    static constexpr int64_t Capacity = 128;

    CellBits() = default;

    // The cells from first up to Capacity - 1.
    static CellBits From(int64_t first) {
        if (first >= Capacity) return {};
        return CellBits(~Word{0} << first);
    }

    // Only for indices from 0 to Capacity - 1.
    void Add(int64_t index) { mBits |= Word{1} << index; }
    bool Has(int64_t index) const { return (mBits >> index & 1) != 0; }

    bool Empty() const { return mBits == 0; }
    bool Intersects(const CellBits& other) const { return (mBits & other.mBits) != 0; }
    int64_t Count() const { return __builtin_popcountll(Low()) + __builtin_popcountll(High()); }

    CellBits& operator|=(const CellBits& other) {
        mBits |= other.mBits;
        return *this;
    }

    CellBits Common(const CellBits& other) const { return CellBits(mBits & other.mBits); }  // in both
    CellBits Without(const CellBits& other) const { return CellBits(mBits & ~other.mBits); }
    CellBits Complement() const { return CellBits(~mBits); }

    // Cell i of the result is cell i + distance of this set: the set moved towards index 0.
    CellBits Lowered(int64_t distance) const { return distance >= Capacity ? CellBits() : CellBits(mBits >> distance); }

    // The smallest index of the set; only for a set that is not empty.
    int64_t Lowest() const { return Low() != 0 ? __builtin_ctzll(Low()) : 64 + __builtin_ctzll(High()); }

    // The index of the set's cell number n, counted from 0 upwards; only for n below Count().
    int64_t Nth(int64_t n) const {
        const int64_t inLow = __builtin_popcountll(Low());
        if (n >= inLow) return 64 + NthOfWord(High(), n - inLow);
        return NthOfWord(Low(), n);
    }

    // Calls visit(index) for every cell of the set, ascending.
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (uint64_t bits = Low(); bits != 0; bits &= bits - 1) visit(int64_t{__builtin_ctzll(bits)});
        for (uint64_t bits = High(); bits != 0; bits &= bits - 1) visit(64 + __builtin_ctzll(bits));
    }

private:
    __extension__ typedef unsigned __int128 Word;

    explicit CellBits(Word bits) : mBits(bits) {}

    uint64_t Low() const { return static_cast<uint64_t>(mBits); }
    uint64_t High() const { return static_cast<uint64_t>(mBits >> 64); }

    static int64_t NthOfWord(uint64_t bits, int64_t n) {
        for (; n > 0; --n) bits &= bits - 1;
        return __builtin_ctzll(bits);
    }

    Word mBits = 0;
};

}  // namespace broadsider
