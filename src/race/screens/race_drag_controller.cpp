/** @file race_drag_controller.cpp The drag HUD's sectors, gears, standing and nitro. */
#include "race/screens/race_drag_controller.h"

#include <algorithm>
#include <cmath>

#include "car/drive/nitro_car_modifier.h"
#include "car/drive/player_car_control.h"
#include "car/look/car.h"
#include "car/track/trajectory.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/rotation.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/graphic.h"
#include "race/race_controller.h"
#include "race/screens/race_hud_texts.h"
#include "race/screens/tachometer_controller.h"
#include "state/localization_manager.h"
#include "ui/widgets/progress_bar.h"

// Drives the drag race HUD: shift sectors on the dial, gear buttons, standing, lane progress and
// the nitro burn. SetUp binds the view model and finds the car of each lane, and Update then
// copies the cars' state into the view model. The green light makes the content visible and fades
// it in, and that visibility also switches the dial and standing part of Update on. Gear clicks go
// straight to the player's car control, while nitro runs as a routine that adds to the car's
// totals. The sector tables hold one angle range per gear, starting with gear index 0.
const RaceDragController::Sectors RaceDragController::kGreen{
    {215, 240, 0}, {217, 241, 0}, {219, 242, 0}, {221, 243, 0}, {223, 244, 0}, {225, 245, 0}, {227, 246, 0}};
// Each yellow range encloses the green one of its gear, such as 205 to 250 around 215 to 240 in
// the first, so green has to be tested first.
const RaceDragController::Sectors RaceDragController::kYellow{
    {205, 250, 0}, {207, 250, 0}, {209, 250, 0}, {211, 250, 0}, {213, 250, 0}, {215, 250, 0}, {217, 250, 0}};
// Red is the same in each gear and begins at 250, where yellow ends.
const RaceDragController::Sectors RaceDragController::kRed{
    {250, 275, 0}, {250, 275, 0}, {250, 275, 0}, {250, 275, 0}, {250, 275, 0}, {250, 275, 0}, {250, 275, 0}};

namespace {

/// A gear past the table reads its last entry.
const ValueBounds<float>& Entry(const RaceDragController::Sectors& table, int gear) {
    // Static, because the function returns a reference that has to outlive the call.
    static const ValueBounds<float> none{};
    if (table.empty()) return none;
    // Clamped at both ends: with seven entries, gear 9 reads entry 6 and gear -1 reads entry 0.
    return table[static_cast<std::size_t>(std::clamp(gear, 0, static_cast<int>(table.size()) - 1))];
}

// Cars without a control are left out. The order is that of the race's car list, which later
// decides ties in the standing.
std::vector<CarControl*> Controls(const RaceController& race) {
    std::vector<CarControl*> controls;
    for (Car* car : race.CarsList())
        if (auto* control = car ? car->gameObject()->GetComponent<CarControl>() : nullptr) controls.push_back(control);
    return controls;
}

}  // namespace

// Both ends of a range count, and the first match in the order green, yellow, red wins. In gear
// index 0, 230 is green, 245 yellow, 250 still yellow, 260 red, and 100 lies in none.
std::string RaceDragController::SectorAt(int gearIndex, float angle) const {
    auto in = [&](const Sectors& table) {
        const ValueBounds<float>& e = Entry(table, gearIndex);
        return angle >= e.min && angle <= e.max;
    };
    if (in(rpmGreenAngles)) return "green";
    if (in(rpmYellowAngles)) return "yellow";
    if (in(rpmRedAngles)) return "red";
    return {};
}

void RaceDragController::SetUp() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<RaceDragContext>();
    RaceController* r = race();
    if (!context || !r) return;
    const std::vector<CarControl*> controls = Controls(*r);
    // Lanes are matched by trajectory id, "lane_1" to "lane_4", and the first car found on one
    // takes it. A lane without a car keeps its empty handle, which hides lanes 1 and 4 and makes
    // Update skip its progress.
    for (int lane = 0; lane < 4; ++lane) {
        const std::string id = "lane_" + std::to_string(lane + 1);
        for (CarControl* control : controls)
            if (control->trajectory && control->trajectory->trajectoryInfo && control->trajectory->trajectoryInfo->id == id) {
                lanes_[static_cast<std::size_t>(lane)] = control->GetHandle<CarControl>();
                break;
            }
    }
    context->Lane1Visible = static_cast<bool>(lanes_[0]);
    context->Lane4Visible = static_cast<bool>(lanes_[3]);
    if (const RaceData* data = raceData()) context->IsChampionshipUI = data->Origin == RaceOrigin::Championship;
}

void RaceDragController::SetVisible(bool visible) {
    if (context) context->IsDragUiVisisble = visible;
}

void RaceDragController::OnLightsGo() {
    SetVisible(true);
    if (engine::ui::CanvasGroup* group = contentGroup.Get()) group->alpha = 0;
    // A fade still running is stopped first, or two routines would write the same alpha.
    if (fade_) StopRoutine(fade_);
    fade_ = StartRoutine(Fade());
}

// Raises the alpha from 0 to 1 in half a second; 0.1 s in, it is 0.2. Time is capped at 0.5, so
// the last step lands exactly on 1. The first pass yields before it can finish, so clearing
// `fade_` at the end is not overwritten by the assignment in OnLightsGo.
engine::Routine RaceDragController::Fade() {
    float t = 0;
    for (;;) {
        if (engine::ui::CanvasGroup* group = contentGroup.Get()) group->alpha = std::clamp(t / 0.5f, 0.0f, 1.0f);
        if (t >= 0.5f) break;
        co_yield nullptr;
        t = std::min(0.5f, t + engine::Time::DeltaTime());
    }
    fade_ = {};
}

// Asks for the gear one above the current. Update turns the matching button flag off in top gear
// and while a gear change is still timing out.
void RaceDragController::OnChangeTransmissionPlusClick() {
    if (PlayerCarControl* control = player.Get()) control->ApplyTransmission(control->currentGearIndex + 1);
}

void RaceDragController::OnChangeTransmissionMinusClick() {
    if (PlayerCarControl* control = player.Get()) control->ApplyTransmission(control->currentGearIndex - 1);
}

void RaceDragController::OnActivateNitro() { StartRoutine(NitroBurn()); }

engine::Routine RaceDragController::NitroBurn() {
    PlayerCarControl* control = player.Get();
    NitroCarModifier* nitro = control ? control->GetCarModifier<NitroCarModifier>() : nullptr;
    // Without a player or a nitro modifier the routine ends before the button is disabled.
    if (!nitro) co_return;
    nitro->Start();
    nitro->SetRestoreSpeedMax(0);
    // Nothing in this class enables the button again, which limits the nitro to one use.
    if (engine::ui::Button* button = nitroButton.Get()) button->interactable = false;
    EventManager::DispatchEvent("NITRO_ACTIVATE_ATTEMPT");
    // The burn is counted as the physics steps count it.
    float counted = engine::Time::TimeSinceStart();
    // The player is looked up again after each yield, since the car may have gone in the meantime;
    // the modifier is read only once that lookup succeeds.
    while ((control = player.Get()) && nitro->Enabled()) {
        co_yield nullptr;
        const float now = engine::Time::TimeSinceStart();
        const float step = engine::Time::FixedDeltaTime();
        // Whole fixed steps are counted and the remainder carries over. With a step of 0.02 s, a
        // frame of 0.05 s counts two steps and leaves 0.01 s for the next. At speed 50 each step
        // adds 1 to the length.
        for (; counted + step <= now; counted += step) {
            control->totalNitroLenght += step * control->speed;
            control->totalNitroSeconds += step;
        }
    }
}

void RaceDragController::Update() {
    PlayerCarControl* control = player.Get();
    RaceController* r = race();
    if (!control || !r || !context) return;
    const int g = control->currentGearIndex;
    TachometerController* tacho = tachometer.Get();
    // The dial, gears and standing are worked out only while the HUD shows; the nitro bar, time
    // and lane progress below go on regardless.
    if (context->IsDragUiVisisble) {
        for (auto [image, table] : {std::pair{tachometerGreen.Get(), &rpmGreenAngles},
                                    std::pair{tachometerYellow.Get(), &rpmYellowAngles},
                                    std::pair{tachometerRed.Get(), &rpmRedAngles}}) {
            if (!image) continue;
            const ValueBounds<float>& e = Entry(*table, g);
            // The image is turned to the start of the range and filled by its share of the circle.
            // Green in gear index 0 turns by -215 degrees and fills 25 / 360, about 0.07.
            image->gameObject().transform().localRotation = engine::Rotation::Euler(0, 0, -e.min);
            image->SetFillAmount((e.max - e.min) / 360);
        }
        if (engine::ui::Text* text = sectorText.Get())
            text->text = tacho ? SectorAt(g, tacho->rpmArrowAngleAnimated) : std::string();
        context->Speed = static_cast<int>(std::nearbyint(control->speed));
        context->GearIndex = g + 1;
        // The number of gears comes from the tachometer's table. Without a tachometer it is 0,
        // which keeps the up button off.
        const int gears = tacho ? static_cast<int>(tacho->rpmAngles.size()) : 0;
        context->TransmissionUpButton = control->gearChangeTimeout <= 0 && g < gears - 1;
        context->TransmissionDownButton = control->gearChangeTimeout <= 0 && g > 0;

        std::vector<CarControl*> standing = Controls(*r);
        // Furthest along comes first, and cars level with each other keep their order in the car
        // list, so places do not flicker.
        std::stable_sort(standing.begin(), standing.end(),
                         [](const CarControl* a, const CarControl* b) { return a->trackProgressTime > b->trackProgressTime; });
        context->TrackProgress = TrackPercent(control->trajectoryTime);
        const auto at = std::find(standing.begin(), standing.end(), control);
        // A player missing from the list counts as first.
        const int place = at == standing.end() ? 1 : static_cast<int>(at - standing.begin()) + 1;
        context->PlayerPlace = place;
        if (standing.size() >= 2) {
            // The leader sees the lead over the second car, the others their distance to the
            // leader, not to the car just ahead. With progress 0.50, 0.47 and 0.40, the first gets
            // 0.03 and the third 0.10, before the conversion to metres.
            const float gap = place == 1 ? control->trackProgressTime - standing[1]->trackProgressTime
                                         : standing[0]->trackProgressTime - control->trackProgressTime;
            context->PlayerDiff = RaceHudTexts::Metres(gap, CentreDistance());
        } else {
            context->PlayerDiff = std::string("0");
        }
        context->IsBadDiff = place > 1;
        context->IsGoodDiff = place <= 1;
    }
    NitroCarModifier* nitro = control->GetCarModifier<NitroCarModifier>();
    if (ProgressBar* bar = gameObject().GetComponentInChildren<ProgressBar>(); nitro && bar) bar->Fill(nitro->Percents());
    const std::string time = RaceHudTexts::RaceTime(r->ElapsedTime() - r->StartTime());
    context->WinStatus = time;
    engine::ui::ObservableProperty<float>* progress[] = {&context->ProgressL1, &context->ProgressL2, &context->ProgressL3,
                                                         &context->ProgressL4};
    for (std::size_t i = 0; i < lanes_.size(); ++i)
        if (CarControl* lane = lanes_[i].Get()) *progress[i] = TrackFraction(lane->trajectoryTime);
    if (context->IsChampionshipUI) context->ChampionshipTime = time + " " + LocalizationManager::Get("sec");
}
