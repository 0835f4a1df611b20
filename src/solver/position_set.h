// The positions a search has entered, by their full key: a position on the current line or already
// searched is not searched again. Open addressing; the table doubles while the byte budget allows.
#pragma once

#include <cstddef>
#include <vector>

#include "solver/position.h"

namespace mukur3::solver {

class PositionSet {
  public:
    explicit PositionSet(std::size_t maxBytes);

    enum class Insert { Added, Present, Full };
    Insert insert(const Key& key);
    std::size_t size() const { return size_; }
    std::size_t peakBytes() const { return peakBytes_; }

  private:
    std::vector<Key> slots_;
    std::size_t size_ = 0;
    std::size_t maxBytes_;
    std::size_t peakBytes_ = 0;
    std::size_t limit_ = 0;  // the size at which the table next grows, or is full

    static std::size_t hash(const Key& key);
    void place(const Key& key);
    void resize(std::size_t slots);
};

}  // namespace mukur3::solver
