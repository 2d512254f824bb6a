/** @file tags.h The object tags that code and scene templates share. */
#pragma once

namespace Tags {

// These are plain character pointers, so == between two of them compares addresses; compare the
// text instead.
inline constexpr const char* UNTAGGED = "Untagged";
// The text says "RoadZaborLeft", not the constant's words. Scene templates carry the text, so it
// can change only together with them.
inline constexpr const char* ROAD_BORDER_LEFT = "RoadZaborLeft";
inline constexpr const char* ROAD_BORDER_RIGHT = "RoadZaborRight";
inline constexpr const char* FINISH = "Finish";
inline constexpr const char* FINISH_POINT = "FinishPoint";
inline constexpr const char* NICHT = "Nicht";
inline constexpr const char* NITRO = "Nitro";
inline constexpr const char* DRIFT = "Drift";
inline constexpr const char* OBSTACLES = "Obstacles";
inline constexpr const char* PRIZE = "Prize";
inline constexpr const char* CHECKPOINT = "Checkpoint";
inline constexpr const char* TRAFFIC = "Traffic";
inline constexpr const char* TUTORIAL = "Tutorial";
inline constexpr const char* REALTIMESUN = "RealtimeSun";
// A new tag must be spelled identically in the templates.
inline constexpr const char* RAMP = "Ramp";

}  // namespace Tags
