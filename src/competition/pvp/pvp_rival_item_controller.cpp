/** @file pvp_rival_item_controller.cpp A rival card's texts and its way into the PvP car preparation. */
#include "competition/pvp/pvp_rival_item_controller.h"

#include <algorithm>
#include <string>

#include "competition/pvp/pvp_car_prepare_seam.h"
#include "competition/pvp/pvp_rivals_dialog_controller.h"
#include "competition/pvp_utils.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "economy/gold_alert_controller.h"
#include "economy/silver_alert_controller.h"
#include "garage/rules/car_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

// Fills a rival's card from its own copy of the stored slot and, on a press, checks the stake and
// the player's car before opening the preparation. Initialize takes the copy first and then runs
// the three updates, which read it. A press starts a routine that raises the dialog's
// `isCarSelect`, waits for the preparation to close and then lets the dialog's countdown renew the
// rivals again. "START_PVP" sets `isStartRace`, after which that last step is skipped. Texts go
// through a handle, so a label that is gone is passed over.
void SetText(engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->text = value;
}

}  // namespace

// No kind at all reads as a ghost run. An unknown kind gives an empty key, for which
// UpdateTypeAndRate blanks the text without a lookup.
std::string PvpRivalItemController::RaceKindKey(const std::string& raceType) {
    if (raceType.empty() || raceType == "GhostRaces") return "ghost_run";
    if (raceType == "DragRacers") return "drag_racers";
    if (raceType == "DragNRace") return "drag_and_race";
    return "";
}

void PvpRivalItemController::OnEnable() {
    EventManager::AddEventListener("START_PVP", Events::EventHandler::Bind(this, &PvpRivalItemController::OnStartPvp));
}

void PvpRivalItemController::OnDisable() {
    EventManager::RemoveEventListener("START_PVP", Events::EventHandler::Bind(this, &PvpRivalItemController::OnStartPvp));
}

void PvpRivalItemController::OnStartPvp(Events::Event&) { isStartRace = true; }

void PvpRivalItemController::Initialize(const PvpSlot* rival, PvpRivalsDialogController* dialog) {
    if (!rival) {
        Console::Log("[PvpRivalItemController] PvpSlot == null");
        return;
    }
    // A copy, because `rival` points into a list that belongs to the dialog's Show routine and
    // goes with it.
    slotData = *rival;
    // A handle rather than the pointer: ShowCarSelect looks the dialog up again after a wait in
    // which it may have been destroyed.
    controller = dialog ? dialog->GetHandle<PvpRivalsDialogController>() : engine::Handle<PvpRivalsDialogController>{};
    slot = rival->slot;
    if (auto* object = button.Get()) object->SetName("Rival" + std::to_string(static_cast<int>(slot) + 1));
    UpdatePlayer();
    UpdateCar();
    UpdateTypeAndRate();
}

void PvpRivalItemController::UpdatePlayer() {
    const PvpSlot& rival = *slotData;
    if (auto* picture = avatar.Get())
        picture->sprite =
            rival.avatar ? ResourcesManager::Load<engine::Sprite>("Sprites/Avatars/{0}", {*rival.avatar}) : nullptr;
    SetText(flag, rival.flag.value_or(""));
    SetText(level, "level " + std::to_string(rival.level));
    SetText(nickname, rival.name.value_or(""));
}

void PvpRivalItemController::UpdateCar() {
    if (!slotData || !slotData->carData) {
        Console::Log("[PvpRivalItemController] CarData == null");
        return;
    }
    const DataModel::CarData& car = *slotData->carData;
    auto picture = CarUtils::GetCarRenderNotCached(&car);
    // A car that does not render leaves the rest of its display as it was.
    if (!picture) return;
    if (auto* image = carPicture.Get()) image->texture = picture;
    SetText(carModel, car.Model ? LocalizationManager::Get("car_" + *car.Model) : std::string());
    SetText(cog, "cog " + std::to_string(PvpUtils::GetRivalMaxCog(*slotData)));
    if (const CarClassConfig* cclass = ConfigurationsExtensions::GetClassConfiguration(car))
        SetText(carClass, LocalizationManager::Get(cclass->name));
    // Clamped so that neither count below goes negative and turns into a huge size: 3 stars give
    // "***--", 7 give "*****".
    const int shown = std::clamp(car.Stars, 0, kStars);
    SetText(stars, std::string(static_cast<std::size_t>(shown), '*') + std::string(static_cast<std::size_t>(kStars - shown), '-'));
}

void PvpRivalItemController::UpdateTypeAndRate() {
    const PvpSlot& rival = *slotData;
    const std::string key = RaceKindKey(rival.raceType.value_or(""));
    SetText(raceKind, key.empty() ? std::string() : LocalizationManager::Get(key));
    SetText(rateAmount, std::to_string(rival.rate.Amount));
    // The terminal draws no icons: the stake's resource id stands beside its amount.
    SetText(rateResource, LocalizationManager::Get(rival.rate.Id));
    if (const auto& config = GlobalData::Configurations)
        for (const auto& row : config->Resources)
            if (row.id == rival.rate.Id)
                if (auto* icon = rateIcon.Get()) icon->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {row.imageType});
}

void PvpRivalItemController::OnClick() {
    if (slotData) StartRoutine(ShowCarSelect());
}

engine::Routine PvpRivalItemController::ShowCarSelect() {
    const auto& user = GlobalData::UserProfile;
    if (!user || !UiController::IsInstantiated()) co_return;
    UiController* ui = UiController::Instance();
    const PvpSlot rival = *slotData;
    const int held = UserProfileExtensions::GetResource(*user, rival.rate.Id);
    // The stake is only compared here, not taken. With 320 held against a stake of 500 the alert
    // is given 180; a resource other than silver or gold ends the press with no alert.
    if (held < rival.rate.Amount) {
        const int shortfall = rival.rate.Amount - held;
        if (rival.rate.Id == "silver") {
            if (auto* alert = ui->ShowDialog<SilverAlertController>(DialogNameConstants::ALERT_SILVER)) alert->SetAmount(shortfall);
        } else if (rival.rate.Id == "gold") {
            if (auto* alert = ui->ShowDialog<GoldAlertController>(DialogNameConstants::ALERT_GOLD)) alert->Initialize(shortfall);
        }
        co_return;
    }
    const std::string model = rival.carData ? rival.carData->Model.value_or("") : std::string();
    std::shared_ptr<DataModel::CarData> car;
    // The rival's model picks the car the player races with; of several owned cars of that model
    // the first is used.
    for (const auto& owned : user->Cars)
        if (owned && owned->Model.value_or("") == model) {
            car = owned;
            break;
        }
    if (!car) {
        Console::Warning("[PvpRivalItemController] the player no longer owns \"" + model + "\": no preparation");
        co_return;
    }
    // Raised before the preparation opens: a renewal in the meantime would destroy the cards, this
    // one included.
    if (auto* dialog = controller.Get()) dialog->isCarSelect = true;
    DialogController* prepare = PvpCarPrepareSeam::Open(rival, car);
    if (prepare) co_yield prepare->Wait();
    // With the race starting, `isCarSelect` stays raised and the rivals are left as they are.
    if (isStartRace) co_return;
    // Reached at once when no preparation opened. The direct UpdateTimer call renews a set that
    // ran out during the wait without waiting for the next tick.
    if (auto* dialog = controller.Get()) {
        dialog->isCarSelect = false;
        dialog->UpdateTimer();
    }
}
