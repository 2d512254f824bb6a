/** @file donuts_data.h The settings of one donuts game. */
#pragma once

#include "car/drive/donuts_type.h"

/// The data object of the donuts screen. The challenge launchers fill it; the plain donuts
/// starts keep the defaults.
struct DonutsData {
    /// The challenge whose prizes a win pays, when `isChallenge`.
    int id = 1;
    DonutsType type = DonutsType::OnePoint;
    /// Donuts needed to win.
    int toWin = 5;
    /// The screen starts the game by itself once it is open.
    bool startMinigameNow = true;
    bool isChallenge = false;

    /// A `toWin` below 1 becomes 1 and an unknown `type` becomes `OnePoint`, each logged.
    static DonutsData Checked(DonutsData data);
};
