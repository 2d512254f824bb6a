/** @file debug_track_screen_context.h The debug race screen's view models: the screen, a member row, a parameter row. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "car/drive/race_type.h"
#include "config/career_records.h"
#include "debug/debug_race_data.h"
#include "engine/ui/view_model.h"
#include "race/race_member_type.h"
#include "race/race_start_type.h"

// Holds the state of the debug race screen as observable properties that the controller fills and
// reads back. DebugTrackScreenContext owns one MemberContext per race member and one
// RaceMemberParameterContext per car parameter. Numbers are kept as text while they are edited and
// are parsed with ToFloat when a record or a race is built from them.
class MemberContext : public engine::ui::ViewModel {
public:
    template <typename T>
    using Property = engine::ui::ObservableProperty<T>;

    Property<bool> Enabled{this, "Enabled"};
    Property<RaceMemberType> MemberType{this, "MemberType", RaceMemberType::Bot};
    Property<std::string> BotId{this, "BotId"};
    Property<std::string> LaneNum{this, "LaneNum"};
    Property<std::string> TimeOffset{this, "TimeOffset"};
    Property<std::string> ParametersDifference{this, "ParametersDifference"};
    Property<std::string> WeightDifferece{this, "WeightDifferece"};
    Property<std::string> Replay{this, "Replay"};
    Property<bool> IsGhost{this, "IsGhost"};

    explicit MemberContext(const DebugRaceMember& member);
    /// Texts that do not read as decimal numbers give 0.
    DebugRaceMember ToDebugRaceMember() const;
};

// One editable car parameter. Name is also the key by which the race builder finds the field to
// write, so it must match the builder's tables exactly.
class RaceMemberParameterContext : public engine::ui::ViewModel {
public:
    enum class ValueType { Float, FloatList };

    engine::ui::ObservableProperty<std::string> Name{this, "Name"};
    engine::ui::ObservableProperty<std::string> Parameter{this, "Parameter"};
    // Decides how Parameter is read: Float as one number, FloatList as numbers separated by
    // commas, such as "3.5,2.1".
    ValueType Type = ValueType::Float;
};

class DebugTrackScreenContext : public engine::ui::ViewModel {
public:
    template <typename T>
    using Property = engine::ui::ObservableProperty<T>;
    enum class Tabs { Track = 0, Members = 1, Player = 2 };

    // Plain vectors send no change notice, so the rows on screen must be rebuilt after a refill. A
    // race can be built only when the first member is the player.
    std::vector<std::shared_ptr<MemberContext>> Members;
    std::vector<std::shared_ptr<RaceMemberParameterContext>> PlayerCarParameters;
    // Change it through SetTab, which keeps the three flags below in step.
    Property<Tabs> CurrentTab{this, "CurrentTab", Tabs::Track};
    /// `CurrentTab` as one flag per page, for the template's pages.
    Property<bool> IsTrackTab{this, "IsTrackTab", true};
    Property<bool> IsMembersTab{this, "IsMembersTab"};
    Property<bool> IsPlayerTab{this, "IsPlayerTab"};
    Property<RaceStartType> StartType{this, "StartType", RaceStartType::Standing};
    Property<TimesOfDayTypes> TimeOfDayType{this, "TimeOfDayType", TimesOfDayTypes::Day};
    // The leading :: is needed because the property has the same name as the enum and hides it
    // inside the class.
    Property<::RaceType> RaceType{this, "RaceType", ::RaceType::Regular};
    Property<std::string> TrackId{this, "TrackId"};
    Property<std::string> CarId{this, "CarId"};
    // True when the user's profile holds the car CarId; while it is false, UsePlayerCarParams is
    // kept false too.
    Property<bool> IsPlayerCarAvailable{this, "IsPlayerCarAvailable"};
    Property<bool> UsePlayerCarParams{this, "UsePlayerCarParams"};
    Property<std::string> TrafficSet{this, "TrafficSet"};
    Property<std::string> TrafficUsingLanesSet{this, "TrafficUsingLanesSet"};
    Property<std::string> ObstaclesSet{this, "ObstaclesSet"};
    Property<std::string> Goal{this, "Goal"};
    Property<std::string> JammerChargeSpeed{this, "JammerChargeSpeed"};
    Property<bool> BotParamsTrigger{this, "BotParamsTrigger"};
    Property<bool> IsDebug{this, "IsDebug"};

    void SetTab(Tabs tab);
};

namespace DebugTrackText {
/// A decimal number with a point, or 0 when the text is not one.
float ToFloat(const std::string& text);
std::string FromFloat(float value);
}  // namespace DebugTrackText
