#pragma once

#include <cstdint>

namespace broadsider {

// A set of cells of a logic puzzle's board by row-major index, up to 128 of them: the
// deductions test whole ships, rows and neighbourhoods against it in a few word operations.
class CellSet {
public:
    static constexpr int64_t Capacity = 128;

    static CellSet Of(int64_t index) {
        CellSet set;
        set.Add(index);
        return set;
    }

    void Add(int64_t index) { mWords[index / 64] |= uint64_t{1} << (index % 64); }
    bool Has(int64_t index) const { return (mWords[index / 64] >> (index % 64)) & 1U; }
    bool Empty() const { return (mWords[0] | mWords[1]) == 0; }
    bool Intersects(const CellSet& other) const { return !(*this & other).Empty(); }
    int64_t Count() const { return BitsIn(mWords[0]) + BitsIn(mWords[1]); }

    // The lowest index in the set; the set must not be empty.
    int64_t First() const { return mWords[0] != 0 ? __builtin_ctzll(mWords[0]) : 64 + __builtin_ctzll(mWords[1]); }

    // Every index moved by offset (positive: towards higher indices); indices that leave
    // 0..Capacity-1 are dropped.
    CellSet Shifted(int64_t offset) const {
        CellSet moved;
        if (offset >= Capacity || offset <= -Capacity) return moved;
        if (offset >= 64) {
            moved.mWords[1] = mWords[0] << (offset - 64);
        } else if (offset > 0) {
            moved.mWords[1] = (mWords[1] << offset) | (mWords[0] >> (64 - offset));
            moved.mWords[0] = mWords[0] << offset;
        } else if (offset <= -64) {
            moved.mWords[0] = mWords[1] >> (-offset - 64);
        } else if (offset < 0) {
            moved.mWords[0] = (mWords[0] >> -offset) | (mWords[1] << (64 + offset));
            moved.mWords[1] = mWords[1] >> -offset;
        } else {
            moved = *this;
        }
        return moved;
    }

    // Calls visit(index) for every index, lowest first.
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (int word = 0; word < 2; ++word) {
            for (uint64_t bits = mWords[word]; bits != 0; bits &= bits - 1) visit(word * 64 + __builtin_ctzll(bits));
        }
    }

    CellSet operator&(const CellSet& other) const { return {mWords[0] & other.mWords[0], mWords[1] & other.mWords[1]}; }
    CellSet operator|(const CellSet& other) const { return {mWords[0] | other.mWords[0], mWords[1] | other.mWords[1]}; }
    // The cells of this set that are not in other.
    CellSet operator-(const CellSet& other) const {
        return {mWords[0] & ~other.mWords[0], mWords[1] & ~other.mWords[1]};
    }
    CellSet& operator|=(const CellSet& other) { return *this = *this | other; }
    CellSet& operator&=(const CellSet& other) { return *this = *this & other; }
    bool operator==(const CellSet& other) const { return mWords[0] == other.mWords[0] && mWords[1] == other.mWords[1]; }
    bool operator!=(const CellSet& other) const { return !(*this == other); }

    constexpr CellSet() = default;

private:
    constexpr CellSet(uint64_t low, uint64_t high) : mWords{low, high} {}

    // Counted in place: without a popcount instruction in the target, the compiler's
    // builtin is a library call, and the deductions count in their innermost loops.
    static int64_t BitsIn(uint64_t word) {
        word -= (word >> 1) & 0x5555555555555555ULL;
        word = (word & 0x3333333333333333ULL) + ((word >> 2) & 0x3333333333333333ULL);
        word = (word + (word >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
        return static_cast<int64_t>((word * 0x0101010101010101ULL) >> 56);
    }

    uint64_t mWords[2] = {0, 0};
};

}  // namespace broadsider
