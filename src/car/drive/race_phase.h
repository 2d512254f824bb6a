/** @file race_phase.h The phases a race moves through, from set-up to after the finish. */
#pragma once

#include <array>
#include <string_view>
#include <utility>

/// Declared in the order a race passes them; the start minigame came later and kept its own number.
enum class RacePhase {
    Init = 0,
    StartAnimation = 1,
    StartMinigame = 10,
    Ready = 2,
    Steady = 3,
    Go = 4,
    FinishStarted = 5,
    FinishEndedWin = 6,
    FinishEndedLose = 7,
    AfterFinish = 8,
};

inline constexpr std::array<std::pair<RacePhase, std::string_view>, 10> kRacePhaseNames{{
    {RacePhase::Init, "Init"}, {RacePhase::StartAnimation, "StartAnimation"},
    {RacePhase::StartMinigame, "StartMinigame"}, {RacePhase::Ready, "Ready"}, {RacePhase::Steady, "Steady"},
    {RacePhase::Go, "Go"}, {RacePhase::FinishStarted, "FinishStarted"}, {RacePhase::FinishEndedWin, "FinishEndedWin"},
    {RacePhase::FinishEndedLose, "FinishEndedLose"}, {RacePhase::AfterFinish, "AfterFinish"}}};
