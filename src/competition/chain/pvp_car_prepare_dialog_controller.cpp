/** @file pvp_car_prepare_dialog_controller.cpp Preparing a car against a PvP rival, the stake and the start. */
#include "competition/chain/pvp_car_prepare_dialog_controller.h"

#include "competition/chain/entry_chain_rules.h"
#include "competition/chain/pvp_car_prepare_slot_item_controller.h"
#include "competition/chain/pvp_u_card_selection_dialog_controller.h"
#include "competition/pvp_utils.h"
#include "config/configurations.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "economy/gold_alert_controller.h"
#include "economy/silver_alert_controller.h"
#include "garage/panels/car_cog_panel.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "profile/user_profile_extensions_save.h"
#include "race/generation/race_generators.h"
#include "race/quick_race_launcher.h"
#include "server/network_utils.h"
#include "services/game_social_account_utils.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/screen_type.h"
#include "ui/ui_controller.h"

namespace {

// Prepares a copy of the player's car against a rival's cog limit and, on start, takes the stake
// and leads into the race. `Initialize` sets the limit and the empty slots; a click on a slot
// opens the card selection, whose choice returns through `CardSelectedHandler`. `StartRace` runs
// as a routine over several frames: it checks and takes the stake, builds the race behind a
// splash, and either gives the stake back or records the rival and opens the race screen.
constexpr const char* kWho = "PvPCarPrepare";

}  // namespace

void PvpCarPrepareDialogController::Initialize(const PvpSlot& slotData, std::shared_ptr<DataModel::CarData> car) {
    this->slotData = slotData;
    // Without a working copy there is nothing to equip or measure, so the dialog stays unfilled.
    if (!PrepareCopy(car, kWho)) return;
    // `UpdateCog` below compares with `maxCog`, so the limit has to be set first.
    UpdateMaxCog();
    UpdateRateInButtons();
    // The callbacks hold a handle instead of `this`, so a click that arrives after the dialog is
    // gone does nothing.
    const auto self = GetHandle<PvpCarPrepareDialogController>();
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (auto* slot = slots[i].Get()) {
            // The index goes in before `UpdateWith`, which uses it to count the cards that suit
            // the slot.
            slot->slotIndex = static_cast<int>(i);
            slot->UpdateWith("");
            slot->clickHandler = [self](int index) {
                if (self) self->SlotSelectionHandler(index);
            };
        }
    if (auto* text = maxCogText.Get()) text->text = "MAX " + std::to_string(maxCog);
    UpdateCog();
    UpdateCombo();
}

void PvpCarPrepareDialogController::UpdateMaxCog() { maxCog = PvpUtils::GetRivalMaxCog(slotData); }

void PvpCarPrepareDialogController::UpdateRateInButtons() {
    for (auto& text : rateTexts)
        if (auto* t = text.Get()) t->text = std::to_string(slotData.rate.Amount);
    const Configurations* configs = GlobalData::Configurations.get();
    const ResourceConfig* resource = nullptr;
    if (configs)
        if (auto it = configs->Resources_dic.find(slotData.rate.Id); it != configs->Resources_dic.end()) resource = it->second;
    // A resource without a row clears the images, so no icon of another resource stays beside the
    // amount.
    for (auto& image : rateImages)
        if (auto* i = image.Get()) i->sprite = resource ? ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {resource->imageType}) : nullptr;
}

void PvpCarPrepareDialogController::ShowSlot(int slotIndex, const std::string& cardId) {
    // An index outside the slots is ignored; the negative case is tested before the cast to an
    // unsigned type.
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= slots.size()) return;
    if (auto* slot = slots[static_cast<std::size_t>(slotIndex)].Get()) slot->UpdateWith(cardId);
}

void PvpCarPrepareDialogController::UpdateCog() {
    // The limit itself is allowed: with `maxCog` 600, a cog of 600 can start and 601 cannot.
    canStart = Cog() <= maxCog;
    if (auto* panel = cogPanel.Get(); panel && carDataCopy) panel->UpdateContext(*carDataCopy, nullptr, maxCog);
    ShowCanStart();
}

// The selection works from the dialog's `carDataCopy`, and the chosen card comes back with its
// slot number. Without a UI controller or a copy, nothing opens.
void PvpCarPrepareDialogController::SlotSelectionHandler(int index) {
    if (!UiController::IsInstantiated() || !carDataCopy) return;
    auto* dialog = UiController::Instance()->ShowDialog<PvpUCardSelectionDialogController>(DialogNameConstants::PVP_U_CARD_SELECTION);
    if (!dialog) return;
    const auto self = GetHandle<PvpCarPrepareDialogController>();
    dialog->Initialize(slotData, index, carDataCopy, [self](const DataModel::CarCardData* card, int slot) {
        if (self) self->CardSelectedHandler(card, slot);
    });
}

void PvpCarPrepareDialogController::OnClickToMap() { CarPrepareShared::ToMapOrHome(); }

engine::Routine PvpCarPrepareDialogController::StartRace() {
    // Held by value across the waits below, so a refund goes to the same profile that paid, even
    // if the global one is replaced meanwhile.
    const auto user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData || !carDataCopy) co_return;
    // Resource and amount are fixed once here, so the check, the charge and the refund use the
    // same values.
    const std::string resource = slotData.rate.Id;
    const int stake = slotData.rate.Amount;
    if (stake <= 0) {
        // A stake of nothing would be credited, not spent.
        Console::Warning(std::string("[") + kWho + "] the rival's stake " + std::to_string(stake) + " " + resource +
                         " is no stake: nothing starts");
        co_return;
    }
    const int have = UserProfileExtensions::GetResource(*user, resource);
    // The alert gets only what is lacking: with 300 in hand and a stake of 500 it is given 200.
    // Resources other than silver and gold end the start without an alert.
    if (have < stake) {
        UiController* ui = UiController::InstanceIfAny();
        if (ui && resource == "silver") {
            if (auto* alert = ui->ShowDialog<SilverAlertController>(DialogNameConstants::ALERT_SILVER)) alert->SetAmount(stake - have);
        } else if (ui && resource == "gold") {
            if (auto* alert = ui->ShowDialog<GoldAlertController>(DialogNameConstants::ALERT_GOLD)) alert->Initialize(stake - have);
        }
        co_return;
    }
    // Taken and saved before the first `co_yield`, so no other frame can spend the resource
    // between the check and the charge.
    UserProfileExtensions::RemoveResource(*user, resource, stake, "pvp", "pvp");
    EventManager::DispatchEvent("SAVE_GAME");
    EventManager::DispatchEvent("START_PVP");
    const std::string model = carDataCopy->Model.value_or("");
    LogAppBasicEvent report(LogAppEventType::Pvp, std::nullopt, {},
                            {{"CarModel", model},
                             {"Prize", resource},
                             {"PrizeAmount", stake},
                             {"Status", "launched"},
                             {"RaceType", RaceGenerators::GetRaceOriginTextFromString(slotData.raceType.value_or(""))}});
    EventManager::DispatchEvent(report);
    CarPrepareShared::RaceLoadingMusic();
    co_yield CarPrepareShared::ShowSplash(SplashScreenType::DEFAULT, true);

    auto race = RaceGenerators::GeneratePvpRace(slotData, carDataCopy);
    if (!race) {
        // Paid before the race could be built: given back.
        Console::Warning(std::string("[") + kWho + "] the rival builds no race: the stake is given back");
        UserProfileExtensions::AddResource(*user, resource, stake, "pvp", "refund");
        EventManager::DispatchEvent("SAVE_GAME");
        // The splash has been up since before the race was built; as the routine ends here, it has
        // to be taken down to give the dialog back.
        CarPrepareShared::HideSplash();
        co_return;
    }
    auto& p = *user->UserProfileData;
    // The rival is kept as a copy of the dialog's own `slotData`, so clearing the profile's list
    // does not affect it. This happens only once the race exists: a refunded start leaves the list
    // of rivals as it was.
    p.PvpLastSlot = std::make_shared<PvpSlot>(slotData);
    p.PvpSlots.clear();
    EventManager::DispatchEvent("SAVE_GAME");
    co_yield QuickRaceLauncher::ApplyScreenshotForPreloader(race);

    // The race's own splash follows the screenshot step, which the routine waits for first.
    co_yield CarPrepareShared::ShowSplash(EntryChainRules::PvpSplash(slotData.raceType), true, race);

    // The car becomes the active one only at this late point, so a start that was refused or
    // refunded does not change the player's active car.
    p.ActiveCarModel = carDataCopy->Model;
    EventManager::DispatchEvent("ACTIVE_CAR_MODEL_CHANGED");
    UserProfileExtensions::SaveProfile(user);
    if (GameSocialAccountUtils::IsAuthenticated()) NetworkUtils::SaveToServer();
    if (UiController::IsInstantiated()) UiController::Instance()->ShowScreen(ScreenType::Race, race, true);
    // Closing comes last, because the steps above still read the dialog's `slotData` and
    // `carDataCopy`.
    Close(true);
}
