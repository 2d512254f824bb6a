/** @file championship_result_controller.cpp Storing and showing a championship run's time. */
#include "competition/chain/championship_result_controller.h"

#include <cmath>

#include "car/drive/car_control.h"
#include "car/look/car.h"
#include "competition/chain/entry_chain_rules.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/routine_utils.h"
#include "engine/ui/canvas.h"
#include "profile/user_data.h"
#include "race/race_member.h"
#include "race/screens/results/race_result_rows.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace {

// Takes a finished championship run, keeps its time and shows it against the event's earlier one.
// `Initialize` reads the player's time into `runSeconds_`, moves the stored time to `lastSeconds`,
// overwrites the stored one and starts the fade in. When that fade ends, `AppearedHandler` fills
// texts and panels from those two numbers alone. Both buttons pass through `leaving_` and start
// the fade out, whose end closes the dialog.
void Show(engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void ChampionshipResultController::OnDestroy() {
    if (animation_) animation_->Kill();
    DialogController::OnDestroy();
}

float ChampionshipResultController::RunSeconds() const { return runSeconds_; }

void ChampionshipResultController::Initialize(bool won, const RaceData& race, const std::vector<Car*>& cars) {
    result = won;
    raceData = std::make_shared<RaceData>(race);
    player = race.PlayerMember;
    car = nullptr;
    if (player && player->CarData()) {
        // The very record is looked for among all cars before ids are compared, so an exact match
        // wins over an earlier car that only shares the id. `!car` keeps the first hit.
        for (Car* candidate : cars)
            if (!car && candidate && candidate->carData == player->CarData()) car = candidate;
        // A car that drives a copy of the record is known by the copied id.
        for (Car* candidate : cars)
            if (!car && candidate && candidate->carData && candidate->carData->Id == player->CarData()->Id) car = candidate;
    }
    if (!car) Console::Warning("[ChampionshipResult] no race car of the player: the run stores nothing");
    runSeconds_ = 0;
    // A lost run or a missing car leaves 0, which the storing and the display below both read as
    // "no time".
    if (result && car && car->controlComp) {
        const float t = car->controlComp->finishElapsedTime;
        if (std::isfinite(t) && t > 0) runSeconds_ = t;
        else Console::Warning("[ChampionshipResult] the run's finish time does not read: nothing stored");
    }
    Show(resultPanel, false);
    Show(lastResultPanel, false);
    Play(true);

    lastSeconds = 0;
    const auto& user = GlobalData::UserProfile;
    DataModel::ChampionshipSaveData* entry = nullptr;
    if (user && user->UserProfileData && user->UserProfileData->ChampionshipLastID) {
        auto& saves = user->UserProfileData->ChampionshipSave;
        if (auto it = saves.find(*user->UserProfileData->ChampionshipLastID); it != saves.end()) entry = &it->second;
    }
    // Has to be read before the new time is stored: afterwards the entry holds this run and the
    // comparison would be of the run with itself.
    if (entry) lastSeconds = entry->time;
    // The latest run that reached the goal is stored, better or worse.
    const float t = RunSeconds();
    // `entry` points into the profile's own map, so the assignment changes the profile directly.
    // An event without an entry gets none here, and a run without a time leaves the old one in
    // place.
    if (result && entry && t > 0) {
        entry->time = t;
        EventManager::DispatchEvent("SAVE_GAME");
    }
    // On the shared runner: the blur outlives the dialog.
    RoutineUtils::Start(RaceResultRows::StartBlur(kBlurDelay, vignetteShader, separableBlurShader, chromAberrationShader));
}

void ChampionshipResultController::Play(bool appear) {
    // A press during the fade in starts the fade out early; the running fade is dropped first so
    // that two do not work on the dialog at once.
    if (animation_) animation_->Kill();
    animation_ = RaceResultRows::FadeDialog(*this, appear, kAnimationSeconds, [this, appear] {
        if (appear)
            AppearedHandler();
        else
            HiddenHandler();
    });
}

void ChampionshipResultController::AppearedHandler() {
    Show(resultPanel, true);
    const float t = RunSeconds();
    const std::string unit = LocalizationManager::Get("sec");
    if (auto* text = currentTime.Get()) {
        text->text = EntryChainRules::TimeText(t, unit);
        // With 60 s stored, a run of 58.5 s takes the positive colour and 61.2 s the negative one.
        // A first time, with nothing stored, is neutral, and a run without a time is negative.
        text->color = !result || t <= 0 ? negativeResult : lastSeconds <= 0 ? neutralResult : t < lastSeconds ? positiveResult : negativeResult;
    }
    // Without both times the difference would be a whole run time, so the comparison stays hidden.
    const bool compare = lastSeconds > 0 && t > 0;
    Show(lastResultPanel, compare);
    if (!compare) return;
    const double d = static_cast<double>(t) - static_cast<double>(lastSeconds);
    Show(lastNegativeResultPanel, d > 0);
    Show(lastPositiveResultPanel, d < 0);
    for (auto& delta : deltaResultTime)
        if (auto* text = delta.Get()) text->text = EntryChainRules::DeltaText(d, unit);
}

void ChampionshipResultController::OnNextBtnHandler() {
    // The flag is not reset, so the first press decides: a later one can neither restart the fade
    // nor turn "next" into a retry.
    if (leaving_) return;
    leaving_ = true;
    Play(false);
}

void ChampionshipResultController::OnRetryHandler() {
    if (leaving_) return;
    leaving_ = true;
    // Set before the fade starts, so the request is already in place when the dialog closes.
    if (const auto& user = GlobalData::UserProfile) user->RetryCurrentChampionship = true;
    Play(false);
}

void ChampionshipResultController::HiddenHandler() { Close(true); }
