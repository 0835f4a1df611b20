// The game's one random generator: a 64-bit linear congruential generator. The shuffle, the
// finale choice and the finales' effects all draw from it, so a seed fixes a whole game.
#pragma once

#include <cstdint>

namespace mukur3 {

class Random {
  public:
    void seed(std::uint32_t x) { state_ = x; }
    std::int32_t next();
    std::uint64_t state() const { return state_; }

  private:
    std::uint64_t state_ = 0;
};

}  // namespace mukur3
