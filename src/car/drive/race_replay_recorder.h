/** @file race_replay_recorder.h Collects the player's recorded actions into a replay. */
#pragma once

#include <string>
#include <vector>

#include "car/drive/race_action_data.h"
#include "engine/component.h"

namespace Events {
class Event;
}

/// While enabled it keeps every "RaceRecordAction" in the order they came; the text it writes
/// is a replay `CarInput::LoadReplay` reads back.
class RaceReplayRecorder : public engine::Component {
public:
    const std::vector<RaceActionData>& actions() const { return actions_; }
    void Clear() { actions_.clear(); }
    std::string Text() const { return RaceReplayFile::Write(actions_); }
    /// Writes the replay to the file (folders made as needed); throws naming the file when it
    /// cannot be written. A half-written file never replaces a good one.
    void Save(const std::string& file) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAction(Events::Event& e);

    std::vector<RaceActionData> actions_;
};
