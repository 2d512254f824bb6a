/** @file championship_result_controller.h The dialog "ChampionshipResult": the run's time against the last run of the event, stored, and the way on or back into the event. */
#pragma once

#include <memory>
#include <vector>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/tween.h"
#include "race/race_data.h"
#include "race/screens/results/championship_result_dialog.h"
#include "ui/dialog_controller.h"

class Car;
class RaceMember;

/// "appear" and "hide" are fades of the dialog's canvas group that end in `AppearedHandler` and
/// `HiddenHandler`; it closes only through "hide".
class ChampionshipResultController : public DialogController, public IChampionshipResultDialog {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/ChampionshipResult";
    static constexpr float kAnimationSeconds = 0.25f;
    static constexpr float kBlurDelay = 1;

    bool result = false;
    std::shared_ptr<RaceData> raceData;
    std::shared_ptr<RaceMember> player;
    /// Read in `Initialize` only: the race's car goes with the race.
    Car* car = nullptr;
    float lastSeconds = 0;

    engine::Handle<engine::GameObject> resultPanel, lastResultPanel, lastPositiveResultPanel, lastNegativeResultPanel;
    engine::Handle<engine::ui::Text> currentTime;
    std::vector<engine::Handle<engine::ui::Text>> deltaResultTime;
    engine::ui::Color neutralResult{1, 1, 1, 1};
    engine::ui::Color positiveResult{0x88 / 255.0f, 0xAE / 255.0f, 0, 1};
    engine::ui::Color negativeResult{0.9f, 0.2f, 0.2f, 1};
    int vignetteShader = 0;
    int separableBlurShader = 0;
    int chromAberrationShader = 0;

    void Initialize(bool won, const RaceData& race, const std::vector<Car*>& cars) override;
    void AppearedHandler();
    void HiddenHandler();
    void OnNextBtnHandler();
    void OnRetryHandler();
    /// The run's time: the player's finish time when the run reached the goal and it reads, else 0.
    float RunSeconds() const;

protected:
    void OnDestroy() override;

private:
    void Play(bool appear);
    float runSeconds_ = 0;
    engine::ui::TweenPtr animation_;
    bool leaving_ = false;
};
