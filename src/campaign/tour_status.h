/** @file tour_status.h The tour's chapter and mission status rules, read from the profile's progress pair. */
#pragma once

#include <optional>
#include <vector>

#include "profile/resource_item.h"

struct TourConfig;

enum class ChapterItemStatusEnum { Locked = 0, Opened = 1, Completed = 2 };
enum class TourMissionItemStatusEnum { Locked = 0, Opened = 1, Completed = 2 };

namespace TourStatusUtils {

/// A negative saved progress value counts as 0.
int Sane(int progress);
/// `lastChapter` is the highest completed chapter.
ChapterItemStatusEnum ChapterStatus(int chapter, int lastChapter);
/// Consulted only for chapters that are not Locked: it does not ask whether `chapter` is current.
TourMissionItemStatusEnum MissionStatus(int chapter, int number, int lastChapter, int lastMission);
/// The number of mission records of the chapter.
int MissionCount(const std::vector<TourConfig>& tour, int chapter);
/// The parsed one-time prize; none when the text does not read (the parser has reported it).
std::optional<DataModel::Constants::ResourceItem> FirstTimePrize(const TourConfig& mission);
/// The cars of the mission's race: the player and each rival slot whose cog is a whole number
/// (other text counts as an empty slot, logged).
int MemberCount(const TourConfig& mission);
/// The silver of a place among `members` cars: the mission's silver times the tour's place factor,
/// rounded half to even as the payment is.
int PlaceSilver(int silver, int place, int members);
/// The fill of a chapter's bar, 0 to 1: the current chapter's share of won missions until it is completed.
float ChapterFill(int chapter, int lastChapter, int lastMission, int missionCount);

}  // namespace TourStatusUtils
