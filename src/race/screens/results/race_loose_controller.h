/** @file race_loose_controller.h The dialog "RaceLoose": the standings of a lost race and the ways on. */
#pragma once

#include <memory>
#include <vector>

#include "engine/routine.h"
#include "profile/resource_item.h"
#include "race/screens/results/race_result_dialog.h"

/// Hands the retry and the next race back through `RetryCurrentRace` and `LoadNextRace`. Closes
/// with true, but `OnClickNext` with false; the garage and a crowd race's return open a screen.
class RaceLooseController : public RaceResultDialog {
public:
    std::shared_ptr<RaceData> raceData;
    int wins = 0;
    std::vector<DataModel::Constants::ResourceItem> prizes;

    void Initialize(const RaceData& race, const std::vector<Car*>& cars, int wins,
                    const std::vector<DataModel::Constants::ResourceItem>* prizes);
    /// The simulated race of the autorace: no rows.
    void InitializeAuto(const RaceData& race);

    void OnRetryBtnClickHandler();
    void OnToGarageBtnClickHandler();
    void OnClickNextRaceHandler();
    void OnClickReturnToSection();
    void OnClickNext();
    void Next();
    void ShowFpsGraphHandler();
    void AppearedHandler() override;
    void HiddenHandler() override;
    /// The paid retry through "Alerts/RetryAlert".
    engine::Routine RetryRoutine();

    /// The active car could be improved: a skill can be raised, or the blueprints for its next
    /// star are held.
    static bool CanUpgradeActiveCar();

protected:
    void Awake() override;
};
