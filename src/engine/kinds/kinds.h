// What the kinds' own files share; others include kind.h.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/kinds/kind.h"
