/** @file pvp_rivals_dialog_controller.cpp The rivals dialog's showing, renewal, countdown and points. */
#include "competition/pvp/pvp_rivals_dialog_controller.h"

#include <algorithm>
#include <cmath>

#include "competition/pvp/pvp_rival_item_controller.h"
#include "competition/pvp_utils.h"
#include "config/configurations.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/utils/time_utils.h"
#include "engine/engine.h"
#include "profile/game_date_time.h"
#include "profile/race_origin.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/splash_screen_controller.h"

namespace {

// Shows three rivals kept in the profile and replaces them when they expire, fail a check or the
// player asks. Show rebuilds the cards, drawing a new set only if CheckPvpSlots rejects the stored
// one; emptying `PvpSlots` before RestartShow therefore forces new rivals. TimerRoutine runs
// beside it, calling UpdateTimer every second to draw the countdown and restart Show once time is
// up. The two meet in `isInit`, false while Show builds, so that the countdown does not restart a
// build in progress. `isCarSelect`, set by a card, and `isStartRace` hold the countdown's renewal
// back in the same way.
bool Owns(const std::string& model) {
    const auto& user = GlobalData::UserProfile;
    if (!user) return false;
    return std::any_of(user->Cars.begin(), user->Cars.end(),
                       [&model](const auto& car) { return car && car->Model.value_or("") == model; });
}

// Without a configuration no model counts as configured, so Fault rejects the rival.
bool Configured(const std::string& model) {
    const auto& config = GlobalData::Configurations;
    return config && std::any_of(config->Cars.begin(), config->Cars.end(), [&model](const auto& row) { return row.id == model; });
}

bool NamesOrigin(const std::string& raceType) {
    if (raceType.empty()) return true;  // read as "GhostRaces"
    return std::any_of(kRaceOriginNames.begin(), kRaceOriginNames.end(),
                       [&raceType](const auto& entry) { return entry.second == raceType; });
}

/// The set's expiry; a generation later than now counts as expired.
DateTime ExpiresAt(const DataModel::ProfileData& profile, float lifeTime, DateTime now) {
    const DateTime generated = profile.PvpLastUpdate.ToUniversalTime();
    if (generated > now) return now;
    return generated + TimeSpan{static_cast<std::int64_t>(std::llround(lifeTime * TimeSpan::TicksPerSecond))};
}

}  // namespace

// Must stay above 0: UpdateTimer divides by it.
float PvpRivalsDialogController::LifeTime() const {
    return lifeTimeRivals > 0 ? lifeTimeRivals : kDefaultLifeTimeRivals;
}

// The checks run in order and the first failure is the answer; those on the model rely on the car
// test before them. A rival with no race kind passes NamesOrigin but is then turned down as a
// ghost run.
std::string PvpRivalsDialogController::Fault(const PvpSlot& rival) {
    if (!rival.carData) return "has no car";
    const std::string model = rival.carData->Model.value_or("");
    if (!Configured(model)) return "races \"" + model + "\", which the configuration lacks";
    if (!Owns(model)) return "races \"" + model + "\", which the player does not own";
    if ((rival.rate.Id != "silver" && rival.rate.Id != "gold") || rival.rate.Amount < 1)
        return "stakes " + std::to_string(rival.rate.Amount) + " \"" + rival.rate.Id + "\"";
    if (!NamesOrigin(rival.raceType.value_or(""))) return "races the unknown kind \"" + rival.raceType.value_or("") + "\"";
    // A saved ghost run is not raced: it cannot be won, and its stake would be lost for sure.
    if (const std::string kind = rival.raceType.value_or(""); kind.empty() || kind == "GhostRaces")
        return "races a ghost run, which cannot be won";
    return {};
}

void PvpRivalsDialogController::IsPreloader(bool value) {
    isPreloader_ = value;
    if (auto* p = preloader.Get()) p->SetActive(value);
}

void PvpRivalsDialogController::Awake() { Initialize(); }

void PvpRivalsDialogController::Initialize() { RestartShow(); }

void PvpRivalsDialogController::RestartShow() {
    // The countdown is a routine of its own: renewing the rivals leaves it running.
    if (show_) StopRoutine(show_);
    show_ = StartRoutine(Show());
}

void PvpRivalsDialogController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &PvpRivalsDialogController::OnCloseAllDialogs));
    EventManager::AddEventListener("START_PVP", Events::EventHandler::Bind(this, &PvpRivalsDialogController::OnStartPvp));
    UpdatePvpPoints();
    // A flag left from an earlier showing would keep the countdown from renewing; this class
    // lowers `isStartRace` nowhere else.
    isStartRace = false;
    isCarSelect = false;
    timer_ = StartRoutine(TimerRoutine());
}

void PvpRivalsDialogController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &PvpRivalsDialogController::OnCloseAllDialogs));
    EventManager::RemoveEventListener("START_PVP", Events::EventHandler::Bind(this, &PvpRivalsDialogController::OnStartPvp));
    if (timer_) StopRoutine(timer_);
    timer_ = {};
}

void PvpRivalsDialogController::OnCloseAllDialogs(Events::Event&) { Close(false); }
void PvpRivalsDialogController::OnStartPvp(Events::Event&) { isStartRace = true; }

void PvpRivalsDialogController::OnClickRefresh() {
    // An empty list fails the count in CheckPvpSlots, so Show draws a new set even if the old one
    // had time left.
    if (auto* p = GlobalData::Profile()) p->PvpSlots.clear();
    RestartShow();
}

void PvpRivalsDialogController::OnClickToMap() { EventManager::DispatchEvent("CLOSE_ALL_DIALOGS"); }

void PvpRivalsDialogController::UpdatePvpPoints() {
    const auto& user = GlobalData::UserProfile;
    if (auto* t = pointsText.Get()) t->text = std::to_string(user ? UserProfileExtensions::GetResource(*user, "pvp_points") : 0);
}

engine::Routine PvpRivalsDialogController::TimerRoutine() {
    for (;;) {
        // Updated before the first wait, so the countdown does not start a second late.
        UpdateTimer();
        co_yield engine::WaitForSeconds(1);
    }
}

bool PvpRivalsDialogController::CheckPvpSlots() {
    auto* p = GlobalData::Profile();
    if (!p) return false;
    bool sound = p->PvpSlots.size() == kRivals;
    if (sound)
        for (const auto& rival : p->PvpSlots)
            if (const std::string fault = Fault(rival); !fault.empty()) {
                Console::Warning("[PvpRivalsDialogController] " + PvpUtils::SlotName(rival.slot) + " " + fault + ": new rivals");
                sound = false;
                break;
            }
    if (sound && ExpiresAt(*p, LifeTime(), GameDateTime::UtcNow()) > GameDateTime::UtcNow()) return true;
    // One bad rival drops the whole set; Show then appends three to an empty list.
    p->PvpSlots.clear();
    return false;
}

void PvpRivalsDialogController::UpdateTimer() {
    auto* p = GlobalData::Profile();
    if (!p) return;
    // While this is false an expired set stays in the profile and on screen, with the time and bar
    // at their last values.
    const bool mayRenew = isInit && !isCarSelect && !isStartRace;
    if (p->PvpSlots.size() >= kRivals) {
        const DateTime now = GameDateTime::UtcNow();
        const TimeSpan remaining = ExpiresAt(*p, LifeTime(), now) - now;
        if (remaining.Ticks > 0) {
            if (auto* t = timerText.Get()) t->text = Utils::TimeUtils::ToTimerString(remaining, Utils::TimerFormat::HMS);
            // The bar fills as time runs out, in steps of whole seconds: of 60 seconds with 44.7
            // left, 44 count and the bar stands at 16/60, about 0.27.
            const float wholeSeconds = static_cast<float>(remaining.Ticks / TimeSpan::TicksPerSecond);
            if (auto* bar = timerBar.Get()) bar->SetFillAmount(std::clamp((LifeTime() - wholeSeconds) / LifeTime(), 0.0f, 1.0f));
            return;
        }
        if (mayRenew) {
            p->PvpSlots.clear();
            RestartShow();
        }
        return;
    }
    // Fewer than three rivals are stored: there is nothing to count down, and Show draws a full
    // set.
    if (mayRenew) RestartShow();
}

engine::Routine PvpRivalsDialogController::Show() {
    // Lowered first, since the countdown keeps ticking while this routine waits.
    isInit = false;
    if (auto* o = timerPanel.Get()) o->SetActive(false);
    if (auto* o = rivalsContainer.Get()) o->SetActive(false);
    IsPreloader(true);
    if (auto* bar = timerBar.Get()) bar->SetFillAmount(0);
    while (SplashScreenController::IsInstantiated() && SplashScreenController::Instance()->IsActive()) co_yield nullptr;
    co_yield nullptr;
    if (engine::GameObject* container = rivalsContainer.Get()) {
        // A copy of the list, as destroying a child can change the container's own.
        const std::vector<engine::GameObject*> old = container->children();
        for (engine::GameObject* child : old) engine::Engine::Current().Destroy(*child);
    }
    if (!CheckPvpSlots()) {
        co_yield engine::WaitForSeconds(1);
        // Fetched after the wait, as both may have changed during it. Without them the routine
        // ends here with the preloader up and `isInit` false.
        const auto& user = GlobalData::UserProfile;
        auto* p = GlobalData::Profile();
        if (!user || !p) co_return;
        user->rivalCarColors.clear();
        user->rivalWheelColors.clear();
        // Each rival is stored before the next is drawn, so the three differ.
        for (PvpSlotEnum slot : {PvpSlotEnum::Slot01, PvpSlotEnum::Slot02, PvpSlotEnum::Slot03})
            p->PvpSlots.push_back(PvpUtils::GetPvpRival(slot));
        // Starts the new set's lifetime; set before "SAVE_GAME" so that the save can hold it with
        // the rivals.
        p->PvpLastUpdate = GameDateTime::UtcNow();
        EventManager::DispatchEvent("SAVE_GAME");
    }
    if (auto* p = GlobalData::Profile()) {
        // A copy, since the loop gives up a frame after each card and the stored list may change
        // meanwhile.
        const std::vector<PvpSlot> rivals = p->PvpSlots;
        for (const PvpSlot& rival : rivals) {
            engine::GameObject* container = rivalsContainer.Get();
            engine::GameObject* card = container ? ResourcesManager::InstantiateTemplate(container, PvpRivalItemController::kTemplatePath) : nullptr;
            if (auto* item = card ? card->GetComponent<PvpRivalItemController>() : nullptr) item->Initialize(&rival, this);
            co_yield nullptr;
        }
    }
    // Called while `isInit` is still false: it sets the time and bar before the panel appears, but
    // cannot restart the very routine that is running.
    UpdateTimer();
    isInit = true;
    if (auto* o = timerPanel.Get()) o->SetActive(true);
    if (auto* o = rivalsContainer.Get()) o->SetActive(true);
    IsPreloader(false);
}
