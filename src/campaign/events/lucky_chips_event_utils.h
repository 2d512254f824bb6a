/** @file lucky_chips_event_utils.h The day's lucky-chips boxes: how many are open, what the next costs, whether the day is done. */
#pragma once

#include <memory>
#include <string>

#include "engine/asset.h"

namespace DataModel {
struct ProfileData;
}
struct LuckyCarsConfig;

namespace LuckyChipsEventUtils {

/// "event_lucky_chips_max_count", the boxes offered a day.
int MaxBoxes();
/// Whether `number` is one of the boxes the dialog shows.
bool IsBox(int number);
/// The boxes opened today; entries that name no box are not counted.
int Opened(const DataModel::ProfileData& profile);
bool IsOpened(const DataModel::ProfileData& profile, int number);
/// The next box costs one chip more than the one before.
inline int Price(int opened) { return opened + 1; }
/// No box opens: every box of the day or every prize of the row is taken, or there is no row.
bool IsDayFinished(int opened, const LuckyCarsConfig* event);
/// The image and the localised name of the featured blueprint's resource row.
std::shared_ptr<engine::Sprite> CarImage(const LuckyCarsConfig* event);
std::string CarName(const LuckyCarsConfig* event);
/// The time to the next day reset, hours, minutes and seconds.
std::string TimerText();
/// The part of the day gone: (86400 - seconds to the next reset) / 86400.
float DayProgress();
/// (v - a) / (b - a) clamped to 0..1; 0 when a equals b.
float InverseLerp(float a, float b, float v);

}  // namespace LuckyChipsEventUtils
