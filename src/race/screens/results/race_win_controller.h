/** @file race_win_controller.h The dialog "RaceWin": the standings of a won race and the way on. */
#pragma once

#include <vector>

#include "race/screens/results/race_result_dialog.h"

/// Closes with true at the end of "hide"; the caller waits and goes on.
class RaceWinController : public RaceResultDialog {
public:
    static constexpr float kBlurDelay = 1;

    void Initialize(const RaceData& race, const std::vector<Car*>& cars);
    void AppearedHandler() override;
    void OnNextBtnHandler();
    void HiddenHandler() override;
    void OnShowFpsGraphBtnHandler();
};
