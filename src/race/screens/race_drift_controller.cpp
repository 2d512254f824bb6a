/** @file race_drift_controller.cpp The drift HUD's counter by goal. */
#include "race/screens/race_drift_controller.h"

#include <algorithm>
#include <cmath>

#include "car/drive/player_car_control.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "race/convert_utils_race.h"
#include "race/race_controller.h"
#include "race/screens/race_hud_texts.h"
#include "state/localization_manager.h"

// Shows the drift goal's counter and the player's way along the track. SetUp binds the view model
// and sets the goal's text once from the goal type. Update then refreshes speed, counter and track
// progress, and does nothing until player, race, race data and view model are all there.
void RaceDriftController::SetUp() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<RaceDriftContext>();
    if (const RaceData* data = raceData(); context && data)
        context->RaceGoalText = LocalizationManager::Get(ConvertUtils::ToLocalizationProgressKey(data->Goal.Type));
}

void RaceDriftController::SetVisible(bool visible) {
    if (context) context->IsUiVisisble = visible;
}

void RaceDriftController::Update() {
    PlayerCarControl* control = player.Get();
    RaceController* r = race();
    const RaceData* data = raceData();
    if (!control || !r || !data || !context) return;
    context->Speed = static_cast<int>(std::nearbyint(control->speed));

    RaceHudTexts::DriftState state;
    // The points needed come from the race; the state's other fields keep their defaults.
    state.driftPointsNeed = r->DriftPointsNeed();
    const RaceHudTexts::DriftCounter counter = RaceHudTexts::DriftGoal(data->Goal, state, CentreDistance());
    // For a goal the drift counter does not cover, the points and their bar stay as they are.
    if (counter.applies) {
        context->PlayerPoints = counter.points;
        context->PlayerPointsRequired = counter.required;
        if (data->Goal.Type == RaceGoalType::DriftMetersContinuous) {
            // For continuous metres the best run decides. Once it reaches the requirement the
            // counter hides, and its bar keeps the last value.
            if (state.metersContinuousMax >= static_cast<float>(counter.required)) {
                context->ShowPlayerPoints = false;
            } else {
                context->ProgressPlayerPoints = std::clamp(counter.progress, 0.0f, 1.0f);
            }
        } else {
            context->ProgressPlayerPoints = std::clamp(counter.progress, 0.0f, 1.0f);
            // The bar is clamped first, so a progress of 1.5 shows as 1 and hides the counter.
            // Nothing in this class shows it again.
            if (context->ProgressPlayerPoints >= 1 && context->ShowPlayerPoints) context->ShowPlayerPoints = false;
        }
    }
    const float p = TrackFraction(control->trajectoryTime);
    // Unchanged progress skips both writes. Starting at 0 agrees with the view model's own
    // defaults.
    if (p == oldProgress) return;
    oldProgress = p;
    context->ProgressPlayer = p;
    // Cut off, not rounded: 0.999 shows 99, and 100 appears only at the full distance.
    context->TrackProgress = static_cast<int>(std::trunc(p * 100));
}
