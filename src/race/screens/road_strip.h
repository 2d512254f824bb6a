/** @file road_strip.h The road around the player as lines of text, in place of the 3D view. */
#pragma once

#include <string>
#include <utility>
#include <vector>

/// One line per lane, left lane first, from `kBehind` metres behind the player to `kAhead`
/// ahead in cells of `kCell` metres. Where several things share a cell the first of this order
/// shows: the player "P", rivals by place "1" to "9", traffic "T", obstacles "X", prizes "$",
/// nitro lanes "=", the finish "#"; an empty cell is ".".
namespace RoadStrip {

inline constexpr float kBehind = 20;
inline constexpr float kAhead = 100;
inline constexpr float kCell = 5;

enum class Kind { Player, Rival, Traffic, Obstacle, Prize, NitroLane };

struct Thing {
    Kind kind = Kind::Traffic;
    int lane = 0;          ///< 0 = the left lane; out of range: not drawn
    float metres = 0;      ///< along the track, where the player is too
    float length = 0;      ///< metres it spans forward (a nitro lane); 0 for a point
    int place = 0;         ///< a rival's place
};

/// `finish` in track metres, negative for none.
std::vector<std::string> Render(int lanes, float playerMetres, const std::vector<Thing>& things, float finish);

inline constexpr int kMapCells = 40;

/// The minimap as one line from the start (left) to the finish (right) in `kMapCells` cells:
/// the player "P" and the rivals by place, fractions of the way held within 0..1; the player
/// shows over a rival in the same cell, a better place over a worse.
std::string MapLine(float playerFraction, const std::vector<std::pair<float, int>>& rivals);

}  // namespace RoadStrip
