/** @file brake_races_data.h The settings a brake race screen is opened with. */
#pragma once

/// A challenge launcher fills all three; the plain brake race buttons hand none, and the screen
/// takes these defaults.
struct BrakeRacesData {
    static constexpr float kDefaultToWin = 3;

    int id = 1;                    ///< the challenge whose prizes a win pays
    float toWin = kDefaultToWin;   ///< the time limit, seconds
    bool isChallenge = false;

    /// The record with a time limit that is positive and finite: any other becomes 3 s, logged.
    BrakeRacesData Checked() const;

    friend bool operator==(const BrakeRacesData&, const BrakeRacesData&) = default;
};
