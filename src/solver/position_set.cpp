/*
 * Keeps the positions a search has seen in a power-of-two array of keys, probed linearly, beside a
 * byte per slot for detours. A first word of zero marks an empty slot. The table doubles and
 * rehashes while the old and new arrays fit the budget together. After that it fills to nine
 * tenths and then reports Full.
 */
#include "solver/position_set.h"

#include <algorithm>
#include <bit>

namespace mukur3::solver {

namespace {

// A power of two, like every size after it, since probing masks with the size minus one.
constexpr std::size_t kFirstSlots = std::size_t{1} << 12;
constexpr std::size_t kSlotBytes = sizeof(Key) + 1;

}  // namespace

PositionSet::PositionSet(std::size_t maxBytes) : maxBytes_(maxBytes) {
    resize(kFirstSlots);
}

std::size_t PositionSet::hash(const Key& key) {
    std::uint64_t h = key[0];
    for (std::size_t i = 1; i < key.size(); ++i)
        h = std::rotl(h * 0x9E3779B97F4A7C15u, 27) ^ key[i];
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDu;
    h ^= h >> 33;
    return static_cast<std::size_t>(h);
}

void PositionSet::place(const Key& key, std::uint8_t detours) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash(key) & mask;; at = (at + 1) & mask) {
        if (slots_[at][0] == 0) {
            slots_[at] = key;
            detours_[at] = detours;
            return;
        }
    }
}

void PositionSet::resize(std::size_t slots) {
    std::vector<Key> previous(slots);
    std::vector<std::uint8_t> previousDetours(slots);
    previous.swap(slots_);
    previousDetours.swap(detours_);
    // The old and new arrays are both alive during the rehash, so the peak counts them together.
    peakBytes_ = std::max(peakBytes_, (previous.size() + slots_.size()) * kSlotBytes);
    for (std::size_t i = 0; i < previous.size(); ++i) {
        if (previous[i][0] != 0) place(previous[i], previousDetours[i]);
    }
    // Three quarters full at most, as long as twice the slots fit the budget beside the old ones;
    // after that nine tenths.
    const bool canGrow = slots_.size() * 3 * kSlotBytes <= maxBytes_;
    // With 4096 slots of 33 bytes each, growing needs a budget of at least 405,504 bytes. A budget
    // that large gives a limit of 3072; a smaller one gives 3686.
    limit_ = canGrow ? slots_.size() / 4 * 3 : slots_.size() / 10 * 9;
}

void PositionSet::clear() {
    // Detour bytes are left as they are, and insert overwrites any slot it reuses. The table does
    // not shrink.
    std::ranges::fill(slots_, Key{});
    size_ = 0;
}

PositionSet::Insert PositionSet::insert(const Key& key, std::uint8_t detours) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash(key) & mask;
    for (; slots_[at][0] != 0; at = (at + 1) & mask) {
        if (slots_[at] != key) continue;
        if (detours_[at] >= detours) return Insert::Present;
        detours_[at] = detours;
        return Insert::Raised;
    }
    if (size_ >= limit_) {
        if (slots_.size() * 3 * kSlotBytes > maxBytes_) return Insert::Full;
        resize(slots_.size() * 2);
        // After the resize, the slot found by the probe above belongs to the old layout, so the
        // key is placed afresh.
        place(key, detours);
    } else {
        slots_[at] = key;
        detours_[at] = detours;
    }
    ++size_;
    return Insert::Added;
}

}  // namespace mukur3::solver
