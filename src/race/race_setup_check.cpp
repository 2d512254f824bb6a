/** @file race_setup_check.cpp The members, lanes, track row and goal a race set-up relies on. */
#include "race/race_setup_check.h"

#include <exception>
#include <set>

#include "car/track/trajectory.h"
#include "car/track/trajectory_controller.h"
#include "config/configurations.h"
#include "engine/engine.h"
#include "race/race_data.h"
#include "state/global_data.h"

namespace RaceSetupCheck {

namespace {

// Walks a race from its track to its members and goal and stops at the first fault, so a later
// check can rely on an earlier one: Fault tests Track before CheckMember dereferences it. Each
// helper receives the field path built so far and puts it before its own message, and Check adds
// the record name last. Nothing in the race is changed. With no configuration loaded, the track
// row and car model checks are skipped.
bool HoldsSeparator(const std::string& name) {
    return name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
           name.find("..") != std::string::npos;
}

std::string Quoted(const std::string& value) { return "(value \"" + value + "\")"; }

// The name is tested before it reaches LoadTrajectory, and without an engine that test is the only
// one. An exception from the loader becomes a fault text here, so it does not leave Check.
std::optional<std::string> CheckLane(const TrackData& track, const std::string& lane, const std::string& field) {
    if (HoldsSeparator(lane) || lane.empty()) return field + ": not a lane name " + Quoted(lane);
    if (!engine::Engine::Exists()) return std::nullopt;
    std::shared_ptr<Trajectories::Trajectory> line;
    try {
        line = Trajectories::TrajectoryController::LoadTrajectory(lane, track.Scene, track.Road,
                                                                  Trajectories::TrajectoryType::Lane);
    } catch (const std::exception& e) {
        return field + ": " + e.what() + " " + Quoted(lane);
    }
    if (line->Count < 2) return field + ": the lane has fewer than two points " + Quoted(lane);
    // Negated so that a length which does not compare as greater than 0, NaN included, is refused
    // too.
    if (!(line->Distance > 0)) return field + ": the lane has length 0 " + Quoted(lane);
    return std::nullopt;
}

std::optional<std::string> CheckMember(const RaceData& race, const RaceMember& member, const std::string& field) {
    const auto& car = member.CarData();
    if (!car) return field + ".CarData: missing";
    // A car without a model is looked up as the empty string and reported with that value.
    const std::string model = car->Model.value_or(std::string());
    if (const auto& config = GlobalData::Configurations; config && !config->Cars_dic.contains(model))
        return field + ".CarData.Model: unknown car model " + Quoted(model);
    if (HoldsSeparator(member.Replay)) return field + ".Replay: a replay name holds a path separator " + Quoted(member.Replay);
    return CheckLane(*race.Track, member.TrajectoryId, field + ".TrajectoryId");
}

std::optional<std::string> Fault(const RaceData& race) {
    if (!race.Track) return std::string("Track: missing");
    const TrackData& track = *race.Track;
    if (const auto& config = GlobalData::Configurations) {
        bool found = false;
        // Id, scene and road have to match in one row; a row with the same id but another road
        // does not count.
        for (const TrackConfig& row : config->Tracks)
            found = found || (row.id == track.Id && row.scene == track.Scene && row.road == track.Road);
        if (!found) return "Track.Id: the configuration has no Tracks row for it " + Quoted(track.Id);
    }
    if (!race.PlayerMember) return std::string("PlayerMember: missing");
    if (auto fault = CheckMember(race, *race.PlayerMember, "PlayerMember")) return fault;
    int bots = 0;
    for (std::size_t i = 0; i < race.BotMembers.size(); ++i) {
        const auto& bot = race.BotMembers[i];
        const std::string field = "BotMembers[" + std::to_string(i) + "]";
        if (!bot) return field + ": missing";
        // A bot that stays out of the race is neither checked nor counted, but an empty entry is a
        // fault either way. The index in the message remains the record's own: with bots 0 and 1
        // skipped, the next is still BotMembers[2].
        if (!bot->LoadInRace) continue;
        ++bots;
        if (auto fault = CheckMember(race, *bot, field)) return fault;
    }
    if (race.Goal.Type == RaceGoalType::CheckpointsDynamic && bots == 0)
        return std::string("Goal.Type: a CheckpointsDynamic goal needs a bot that drives (value \"CheckpointsDynamic\")");
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Check(const RaceData& race, const std::string& recordName) {
    if (auto fault = Fault(race)) return recordName + ": " + *fault;
    return std::nullopt;
}

}  // namespace RaceSetupCheck
