/** @file spawn_thinning.cpp Placement step by density. */
#include "race/track/spawn_thinning.h"

#include <cmath>
#include <limits>

namespace SpawnThinning {

int Step(float density) {
    if (!(density > 0)) return 0;
    const double inverse = 1.0 / static_cast<double>(density);
    // Halves go to the even neighbour whatever the caller's rounding mode.
    const double whole = std::floor(inverse);
    const double fraction = inverse - whole;
    double rounded = whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) rounded = whole + 1;
    if (rounded > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

}  // namespace SpawnThinning
