/** @file race_time_trial_controller.cpp The time-trial HUD's per-frame reading of the race. */
#include "race/screens/race_time_trial_controller.h"

#include <algorithm>

#include "car/drive/bot_car.h"
#include "car/drive/bot_car_control.h"
#include "car/drive/nitro_active_event.h"
#include "car/drive/nitro_car_modifier.h"
#include "car/drive/player_car_control.h"
#include "car/look/car.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "race/race_controller.h"
#include "race/screens/race_hud_texts.h"
#include "race/screens/race_regular_controller.h"

// Feeds the time-trial HUD's view model from the running race. SetUp finds the context, takes the
// first bot as rival and subscribes to the player car's nitro event, which OnNitroActive passes on
// to the nitro bar; OnDestroy drops that subscription. Update does nothing until player control,
// race, race data and context all exist, and the context's visibility flag decides how much of it
// runs.
void RaceTimeTrialController::SetUp() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<RaceTimeTrialContext>();
    RaceController* r = race();
    if (!context || !r) return;
    if (engine::GameObject* label = nitroBar.chargeText.Get()) label->SetActive(false);
    context->IsWithRival = !r->BotCars().empty();
    if (!r->BotCars().empty() && r->BotCars().front()->botControl())
        rival = r->BotCars().front()->botControl()->GetHandle<CarControl>();
    if ((car_ = playerCar()))
        car_->AddListener(NitroActiveEvent::ID, Events::EventHandler::Bind(this, &RaceTimeTrialController::OnNitroActive));
}

void RaceTimeTrialController::OnDestroy() {
    RaceController* r = RaceController::Instance();
    // The pointer is only compared with the race's list here and is dereferenced once found there,
    // so a car that has left the race is never touched.
    if (car_ && r && std::find(r->CarsList().begin(), r->CarsList().end(), car_) != r->CarsList().end())
        car_->RemoveListener(NitroActiveEvent::ID, Events::EventHandler::Bind(this, &RaceTimeTrialController::OnNitroActive));
    RaceHudPanel::OnDestroy();
}

void RaceTimeTrialController::OnNitroActive(Events::Event& e) {
    auto& nitro = static_cast<NitroActiveEvent&>(e);
    nitroBar.OnNitroActive(*this, nitro.Active, nitro.Super);
}

void RaceTimeTrialController::SetVisible(bool visible) {
    if (context) context->IsUiVisisble = visible;
}

void RaceTimeTrialController::Update() {
    PlayerCarControl* control = player.Get();
    RaceController* r = race();
    const RaceData* data = raceData();
    if (!control || !r || !data || !context) return;
    if (context->IsUiVisisble) {
        context->TrackProgress = TrackPercent(control->trajectoryTime);
        if (context->IsWithRival) {
            const int place = r->PlayerPlace();
            context->PlayerPlace = place;
            context->IsBadDiff = place > 1;
            context->IsGoodDiff = place <= 1;
            if (CarControl* other = rival.Get()) {
                // Subtracts the one behind from the one ahead: with the player first at 12.0 and
                // the rival at 11.5 the gap is 0.5, and with the values swapped in second place it
                // is 0.5 again. IsGoodDiff and IsBadDiff carry the direction instead of a sign.
                const float gap = place == 1 ? control->trackProgressTime - other->trackProgressTime
                                             : other->trackProgressTime - control->trackProgressTime;
                context->PlayerDiff = RaceHudTexts::Metres(gap, CentreDistance());
            }
        } else {
            // A limit of 60 with 45.5 on the track clock passes 14.5; past the limit the value is
            // negative.
            context->TimeLimitText = RaceHudTexts::TimeLeft(data->Goal.GetParameterAsFloat(0) - r->TrackTime());
        }
    }
    NitroCarModifier* nitro = control->GetCarModifier<NitroCarModifier>();
    nitroBar.Step(*this, nitro);
    // Outside the visibility check, so the race time stays current while the panel is hidden.
    context->WinStatus = RaceHudTexts::RaceTime(r->TrackTime());
    if (nitro)
        RaceCounterMessages::Step(driftNitroMessageState_, *control, nitro->Enabled(), data->IsTutorialEnabled);
}
