// The kinds' own files see each other's registrations through this header; others include kind.h.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/kinds/kind.h"

namespace mukur3 {

const Kind& game1();
const Kind& game2();
const Kind& game3();

}  // namespace mukur3
