// The settings the solver tests deal with: a game kind and level, the rest as first installed, no
// animation.
#pragma once

#include <cstdint>

#include "engine/settings.h"

namespace mukur3::test {

inline Settings dealSettings(int kind, int level) {
    Settings settings;
    settings.GAME = static_cast<std::uint8_t>(kind);
    settings.Level = level;
    settings.bAnime = false;
    return settings;
}

}  // namespace mukur3::test
