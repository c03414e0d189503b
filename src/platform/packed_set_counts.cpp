/*
 * Keeps PackedSetCounts as a linear-probing table whose slot count is a power of two, with a
 * filter of bits in front. add() and reserve() double it through grow(), which re-places every
 * live key and rebuilds the bits. remove() counts down repeats before it frees a slot, and clear()
 * releases all memory.
 */
#include "packed_set_counts.h"

#include <bit>

namespace rb {

void PackedSetCounts::grow(size_t slotCount)
{
    std::vector<PackedSet> oldKeys = std::move(m_keys);
    m_keys.assign(slotCount, kFree);
    const size_t bitCount = kBitsPerSlot * slotCount;
    // 16 slots give 128 bits, so countr_zero is 7 and the shift is 57: hash >> 57 is a bit index
    // in [0, 127].
    m_bits.assign(bitCount / 64, 0);
    m_bitShift = 64 - std::countr_zero(bitCount);
    const size_t mask = slotCount - 1;
    for (const PackedSet key : oldKeys) {
        if (key == kFree)
            continue;
        const std::uint64_t hash = hashOf(key);
        // Bits are rebuilt from live keys only, so bits left by removed keys are dropped here.
        setBit(hash);
        size_t i = size_t(hash) & mask;
        while (m_keys[i] != kFree)
            i = (i + 1) & mask;
        m_keys[i] = key;
    }
}

void PackedSetCounts::reserve(size_t keys)
{
    size_t slotCount = 16;
    while (!fits(keys, slotCount))
        slotCount *= 2;
    if (slotCount > m_keys.size())
        grow(slotCount);
}

void PackedSetCounts::add(PackedSet key)
{
    if (!fits(m_used + 1, m_keys.size()))
        reserve(2 * (m_used + 1));
    const std::uint64_t hash = hashOf(key);
    setBit(hash);
    const size_t mask = m_keys.size() - 1;
    size_t i = size_t(hash) & mask;
    while (m_keys[i] != kFree && m_keys[i] != key)
        i = (i + 1) & mask;
    if (m_keys[i] == key) {
        // A repeat leaves m_used as it is, so distinct() counts each key once.
        ++m_repeats[key];
        return;
    }
    m_keys[i] = key;
    ++m_used;
}

bool PackedSetCounts::remove(PackedSet key)
{
    if (m_keys.empty())
        return false;
    const size_t mask = m_keys.size() - 1;
    size_t i = size_t(hashOf(key)) & mask;
    while (m_keys[i] != key) {
        if (m_keys[i] == kFree)
            return false;
        i = (i + 1) & mask;
    }
    // Only the last copy of a key frees its slot.
    if (const auto repeat = m_repeats.find(key); repeat != m_repeats.end()) {
        if (--repeat->second == 0)
            m_repeats.erase(repeat);
        return true;
    }
    // Backward-shift deletion keeps every probe chain unbroken without tombstones.
    m_keys[i] = kFree;
    --m_used;
    for (size_t j = (i + 1) & mask; m_keys[j] != kFree; j = (j + 1) & mask) {
        const size_t home = size_t(hashOf(m_keys[j])) & mask;
        // Slot j may move to the hole at i when its home does not lie cyclically in (i, j].
        const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
        if (!stays) {
            m_keys[i] = m_keys[j];
            m_keys[j] = kFree;
            i = j;
        }
    }
    return true;
}

void PackedSetCounts::clear()
{
    // Leaves m_bits empty, and contains() returns before reading it because m_keys is empty too.
    m_keys = {};
    m_bits = {};
    m_bitShift = 64;
    m_used = 0;
    m_repeats = {};
}

} // namespace rb
