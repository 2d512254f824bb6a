/** @file select_challenge_dialog_controller.h The dialog "SelectChallenge": today's challenges, their timers and starts. */
#pragma once

#include <memory>
#include <vector>

#include "career/select_challenge_dialog_context.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "profile/race_origin.h"
#include "ui/dialog_controller.h"

namespace engine {
class GameObject;
}

/// Does not close with "CLOSE_ALL_DIALOGS": only its own close controls end it, and a started
/// challenge leaves it open under the minigame.
class SelectChallengeDialogController : public DialogController {
public:
    static constexpr const char* kItemTemplate = "Ui/Items/ChallengeButton";
    static constexpr const char* kPrizeTemplate = "Ui/Items/ChallengePrize";

    bool isInit = false;
    int deltaDays = 0;
    std::shared_ptr<SelectChallengeDialogContext> context;
    /// Where the challenge rows go; the dialog itself when unset.
    engine::Handle<engine::GameObject> content;

    void Initialize();
    void UpdateTabs();
    void UpdateContext();
    void UpdateButtonSeriesChallenge(bool rebuild);
    void OnClickChallenge(RaceChallengeButtonItemContext& button);
    void OnClickToClose();
    void OnClose();
    /// Rebuilds the list once the day changed, and sets every button's refresh timer.
    void UpdateTimer();

    /// Registers the dialog and its rows, in place of the stand-in.
    static void RegisterTemplates();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateButtonsSeriesChallenge();
    void ShowItems();
    static void ShowPrizes(engine::GameObject& row, const RaceChallengeButtonItemContext& item);
    engine::Routine TimerRoutine();
    engine::RoutineId timer_;
    std::vector<engine::Handle<engine::GameObject>> rows_;
};
