/** @file race_action_data.h One recorded driver action and the replay file that lists them. */
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class CarAction { SteerLeft = 0, SteerRight = 1, SteerNone = 2, Nitro = 3, DriftLeft = 4, DriftRight = 5, DriftStop = 6 };

/// An action and the track progress (central trajectory time) at which it was taken.
struct RaceActionData {
    CarAction Action = CarAction::SteerNone;
    float Time = 0;
    friend bool operator==(const RaceActionData&, const RaceActionData&) = default;
};

/// A replay is a JSON list of {"Action": 0..6, "Time": number}.
namespace RaceReplayFile {

/// The actions of the text in file order. Text that is not such a list, and each entry of the
/// wrong shape, an unknown action or a non-finite time, is logged naming `file` and dropped.
std::vector<RaceActionData> Parse(std::string_view text, const std::string& file);
std::string Write(const std::vector<RaceActionData>& actions);

}  // namespace RaceReplayFile

/// Plays a replay back: each action once, when the car's progress has passed its time.
class RaceReplayCursor {
public:
    void Load(std::vector<RaceActionData> actions);
    void Reset() { next_ = 0; }
    bool Empty() const { return actions_.empty(); }
    /// The actions whose time the progress has now passed, in file order.
    std::vector<CarAction> Advance(float progress);

private:
    std::vector<RaceActionData> actions_;
    std::size_t next_ = 0;
};
