/** @file spawn_thinning.h Which of a row of possible traffic cars or obstacles a race places, by density. */
#pragma once

namespace SpawnThinning {

/// 1 / density rounded to the nearest whole number, halves to even (0.4 gives 2); 0 for a
/// density of 0 or below, or above 2, where nothing is placed.
int Step(float density);

/// Whether the item at sorted position `index` is placed: every step-th from `phase` on.
inline bool Spawns(int index, int step, int phase) { return step > 0 && (phase + index) % step == 0; }

}  // namespace SpawnThinning
