/** @file debug_track_screen_context.cpp The debug race screen's view models. */
#include "debug/debug_track_screen_context.h"

#include <charconv>
#include <cstdio>

namespace DebugTrackText {

// Turns a stored race member into a row of editable texts and back. The MemberContext constructor
// prints the float fields with FromFloat, and ToDebugRaceMember reads them again through ToFloat,
// which strips outer spaces and needs the whole rest to be one number: " 1.5 " gives 1.5, while
// "1.5x" gives 0.
float ToFloat(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    if (first == std::string::npos) return 0;
    float value = 0;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    const auto [at, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && at == end ? value : 0;
}

// "%g" keeps six significant digits, so 1234567 becomes "1.23457e+06" and reads back as 1234570.
std::string FromFloat(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace DebugTrackText

MemberContext::MemberContext(const DebugRaceMember& member) {
    Enabled = member.Enabled;
    MemberType = member.MemberType;
    BotId = member.BotId;
    LaneNum = member.LaneNum;
    TimeOffset = DebugTrackText::FromFloat(member.TimeOffset);
    ParametersDifference = DebugTrackText::FromFloat(member.ParametersDifference);
    WeightDifferece = DebugTrackText::FromFloat(member.WeightDifferece);
    Replay = member.Replay;
    IsGhost = member.IsGhost;
}

DebugRaceMember MemberContext::ToDebugRaceMember() const {
    // The values go in by position, so this order must follow the declaration order of
    // DebugRaceMember.
    return {Enabled.Get(),
            BotId.Get(),
            MemberType.Get(),
            LaneNum.Get(),
            DebugTrackText::ToFloat(TimeOffset.Get()),
            DebugTrackText::ToFloat(ParametersDifference.Get()),
            DebugTrackText::ToFloat(WeightDifferece.Get()),
            Replay.Get(),
            IsGhost.Get()};
}

// The flags are derived only here; writing CurrentTab directly would leave them showing the former
// page.
void DebugTrackScreenContext::SetTab(Tabs tab) {
    CurrentTab = tab;
    IsTrackTab = tab == Tabs::Track;
    IsMembersTab = tab == Tabs::Members;
    IsPlayerTab = tab == Tabs::Player;
}
