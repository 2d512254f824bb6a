/** @file i_race_result_source.h The one question camera modules, cutscenes and the post-race sequence ask a race. */
#pragma once

/// The active race controller registers itself under this type in the service locator while its
/// race runs.
class IRaceResultSource {
public:
    virtual ~IRaceResultSource() = default;
    /// True when the player won the finished race.
    virtual bool CheckRaceResult() = 0;
};
