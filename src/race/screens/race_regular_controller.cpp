/** @file race_regular_controller.cpp The regular HUD's per-frame reading of the race. */
#include "race/screens/race_regular_controller.h"

#include <algorithm>

#include "car/drive/bot_car.h"
#include "car/drive/bot_car_control.h"
#include "car/drive/nitro_active_event.h"
#include "car/drive/nitro_car_modifier.h"
#include "car/drive/player_car.h"
#include "car/drive/player_car_control.h"
#include "car/look/car.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/graphic.h"
#include "race/convert_utils_race.h"
#include "race/race_controller.h"
#include "race/screens/race_hud_texts.h"
#include "race/screens/race_message_event.h"
#include "state/localization_manager.h"


// Feeds the regular race HUD. SetUp writes into the view model what stays fixed for the race, and
// Update then refreshes progress, place, gap, goal status and nitro from the race and the player's
// control. Both depend on the shared context and on the race data, and return early when either is
// missing. Nitro switches arrive outside this cycle, through a listener that SetUp puts on the
// player's car and OnDestroy takes off again.
void RaceRegularController::SetChampionshipTime(const std::string& text) {
    if (engine::ui::Text* field = ChampionshipTimeField.Get()) field->text = text;
}

std::string RaceRegularController::ChampionshipTime() const {
    const engine::ui::Text* field = ChampionshipTimeField.Get();
    return field ? field->text : std::string();
}

void RaceRegularController::SetUp() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<RaceRegularContext>();
    const RaceData* data = raceData();
    // Returning here also skips the nitro listener below, so car_ stays null and OnDestroy has
    // nothing to remove.
    if (!context || !data) return;
    context->WinName = LocalizationManager::Get(ConvertUtils::ToLocalizationProgressKey(data->Goal.Type));
    const RaceGoalType goal = data->Goal.Type;
    context->IsTimelimit = goal == RaceGoalType::TimeLimit;
    context->IsDriftPoints = goal == RaceGoalType::DriftPoints;
    context->IsSlalom = goal == RaceGoalType::SlalomScore;
    context->IsHarvest = goal == RaceGoalType::CheckpointsDynamic;
    context->IsCheckpoints = goal == RaceGoalType::CheckpointsStatic;
    context->IsDamage = goal == RaceGoalType::LimitDamage;
    context->IsKillBots = goal == RaceGoalType::DestroyRivals;
    context->IsParrot = goal == RaceGoalType::Parrot;
    RaceController* r = race();
    // A place needs a rival: with one car in the list the flag stays false even when the goal is
    // FinishFirst.
    context->IsPlace = r && r->CarsList().size() >= 2 && goal == RaceGoalType::FinishFirst;
    context->IsTutorial = data->IsTutorialEnabled;
    context->IsChampionshipUI = data->Origin == RaceOrigin::Championship;
    if (engine::GameObject* label = nitroBar.chargeText.Get()) label->SetActive(false);
    // car_ keeps the very car that got the listener, so the removal later goes to that object and
    // not to whatever playerCar() returns by then.
    if ((car_ = playerCar()))
        car_->AddListener(NitroActiveEvent::ID, Events::EventHandler::Bind(this, &RaceRegularController::OnNitroActive));
}

void RaceRegularController::OnDestroy() {
    // The race owns its cars: one it no longer lists is gone.
    RaceController* r = RaceController::Instance();
    // The search compares pointers only, so car_ is not dereferenced before it is known to be
    // listed.
    if (car_ && r && std::find(r->CarsList().begin(), r->CarsList().end(), car_) != r->CarsList().end())
        car_->RemoveListener(NitroActiveEvent::ID, Events::EventHandler::Bind(this, &RaceRegularController::OnNitroActive));
    RaceHudPanel::OnDestroy();
}

void RaceRegularController::OnNitroActive(Events::Event& e) {
    auto& nitro = static_cast<NitroActiveEvent&>(e);
    nitroBar.OnNitroActive(*this, nitro.Active, nitro.Super);
}

void RaceRegularController::SetVisible(bool visible) {
    if (context) context->IsUiVisisble = visible;
}

void RaceRegularController::Update() {
    PlayerCarControl* control = player.Get();
    RaceController* r = race();
    const RaceData* data = raceData();
    if (!control || !r || !data || !context) return;
    context->TrackProgress = TrackPercent(control->trajectoryTime);
    NitroCarModifier* nitro = control->GetCarModifier<NitroCarModifier>();
    nitroBar.Step(*this, nitro);

    if (data->Goal.Type == RaceGoalType::FinishFirst) {
        const int place = r->PlayerPlace();
        context->PlayerPlace = place;
        if (r->CarsList().size() >= 2) {
            // Ends as the progress of the bot furthest along, not of the car directly in front.
            // Starting at 0, it stays there when no bot has a control.
            float leader = 0;
            for (BotCar* bot : r->BotCars())
                if (bot && bot->botControl()) leader = std::max(leader, bot->botControl()->trackProgressTime);
            // The operands swap for first place so that the gap reads as a distance: 0.50 against
            // a leading bot at 0.45 gives 0.05, and so does 0.40 against 0.45 from behind.
            const float gap = place == 1 ? control->trackProgressTime - leader : leader - control->trackProgressTime;
            context->PlayerDiff = RaceHudTexts::Metres(gap, CentreDistance());
        }
        // The two flags are opposites, so just one of them is set after each step of a place race.
        context->IsBadDiff = place > 1;
        context->IsGoodDiff = place <= 1;
        context->WinStatus = std::string();
    } else {
        context->WinStatus = RaceHudTexts::GoalStatus(data->Goal, r->Goal(), r->TrackTime());
    }
    // driftNitroMessageState_ carries over between frames; without a nitro modifier it is left as
    // it was.
    if (nitro)
        RaceCounterMessages::Step(driftNitroMessageState_, *control, nitro->Enabled(), data->IsTutorialEnabled);
    if (data->Origin == RaceOrigin::Championship)
        SetChampionshipTime(RaceHudTexts::RaceTime(r->TrackTime()) + " " + LocalizationManager::Get("sec"));
}
