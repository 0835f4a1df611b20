// The positions a search has entered, by their full key, each with the detours it was searched
// with: a position on the current line, or already searched with as many detours, is not searched
// again. Open addressing; the table doubles while the byte budget allows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/position.h"

namespace mukur3::solver {

class PositionSet {
  public:
    explicit PositionSet(std::size_t maxBytes);

    static constexpr std::uint8_t kUnlimited = 255;  // any number of detours

    enum class Insert { Added, Raised, Present, Full };
    // Present when the key is there with at least `detours`; else it is added or raised to it.
    Insert insert(const Key& key, std::uint8_t detours);
    void clear();
    std::size_t size() const { return size_; }
    std::size_t peakBytes() const { return peakBytes_; }

  private:
    std::vector<Key> slots_;
    std::vector<std::uint8_t> detours_;
    std::size_t size_ = 0;
    std::size_t maxBytes_;
    std::size_t peakBytes_ = 0;
    std::size_t limit_ = 0;  // the size at which the table next grows, or is full

    static std::size_t hash(const Key& key);
    void place(const Key& key, std::uint8_t detours);
    void resize(std::size_t slots);
};

}  // namespace mukur3::solver
