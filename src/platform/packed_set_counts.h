#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace rb {

// The set of a row as one number: the byte codes of its first cells, a byte each (at most 8 cells).
using PackedSet = std::uint64_t;
inline PackedSet packSet(const std::uint8_t* codes, int count)
{
    PackedSet key = 0;
    for (int c = 0; c < count; ++c)
        key |= PackedSet(codes[c]) << (8 * c);
    return key;
}

// A multiset of packed sets in one open-addressed table: the duplicate test of millions of rows without a string.
// A slot holds just its key; the few keys counted more than once (a list may hold the same row twice) keep the count
// beyond the first in a small map of their own. In front of the table a bit array (eight bits a slot) answers most
// lookups of a key that is absent, the duplicate test's usual answer, from an eighth of the table's memory: it stays
// in the cache while a window paints between a generator's slices, where the table would have to be fetched again.
class PackedSetCounts {
public:
    void add(PackedSet key);
    // false when the key was not counted
    bool remove(PackedSet key);
    bool contains(PackedSet key) const
    {
        if (m_keys.empty())
            return false;
        const std::uint64_t hash = hashOf(key);
        const size_t mask = m_keys.size() - 1;
        if (!hasBit(hash)) {
            __builtin_prefetch(&m_keys[size_t(hash) & mask], 1);
            return false;
        }
        for (size_t i = size_t(hash) & mask;; i = (i + 1) & mask) {
            if (m_keys[i] == key)
                return true;
            if (m_keys[i] == kFree)
                return false;
        }
    }
    void clear();
    // Makes room for `keys` keys, so that adding that many moves no key.
    void reserve(size_t keys);
    size_t distinct() const { return m_used; }
    // The bytes the table and its bits hold now (the map of repeats aside).
    size_t bytes() const { return m_keys.size() * sizeof(PackedSet) + m_bits.size() * sizeof(std::uint64_t); }

    // The most bytes a key takes in a table that reserve() made room for (beyond the smallest table): the table is
    // at most three quarters full and a power of two in size, so it holds fewer than twice 4/3 slots a key, each a
    // key and its eight bits in front: 24 bytes.
    static constexpr size_t bytesPerKey() { return 2 * kSlotBytes * kLoadDenominator / kLoadNumerator; }

private:
    // At most three quarters full. Most lookups of absent keys end at the bit
    // array, so the table's longer probe runs cost little, while its smaller size is less memory to make and to keep.
    static constexpr size_t kLoadNumerator = 3;
    static constexpr size_t kLoadDenominator = 4;
    static constexpr size_t kBitsPerSlot = 8;
    static constexpr size_t kSlotBytes = sizeof(PackedSet) + kBitsPerSlot / 8;
    static_assert(2 * kSlotBytes * kLoadDenominator % kLoadNumerator == 0, "bytesPerKey() is exact");

    // No packed set of the lists has every byte set (255 is no cell's code in a key).
    static constexpr PackedSet kFree = ~PackedSet(0);
    static std::uint64_t hashOf(PackedSet key)
    {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        return key;
    }
    // Whether `keys` keys fit a table of `slotCount` slots.
    static bool fits(size_t keys, size_t slotCount) { return kLoadDenominator * keys <= kLoadNumerator * slotCount; }
    // The slot takes the hash's low bits, the filter's bit its high ones.
    size_t bitOf(std::uint64_t hash) const { return size_t(hash >> m_bitShift); }
    bool hasBit(std::uint64_t hash) const
    {
        const size_t bit = bitOf(hash);
        return (m_bits[bit >> 6] >> (bit & 63)) & 1;
    }
    void setBit(std::uint64_t hash)
    {
        const size_t bit = bitOf(hash);
        m_bits[bit >> 6] |= std::uint64_t(1) << (bit & 63);
    }
    void grow(size_t slotCount);

    std::vector<PackedSet> m_keys;
    // Set for every key added since the table last grew or was cleared; a removal leaves its bit, which then only
    // sends a lookup on to the table.
    std::vector<std::uint64_t> m_bits;
    int m_bitShift = 64;
    size_t m_used = 0;
    std::unordered_map<PackedSet, std::uint32_t> m_repeats; // a key's count beyond one, for keys counted more
};

} // namespace rb
