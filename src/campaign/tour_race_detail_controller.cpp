/** @file tour_race_detail_controller.cpp Filling the mission detail screen and leaving it for the garage or the car list. */
#include "campaign/tour_race_detail_controller.h"

#include "campaign/tour_car_list_screen_controller.h"
#include "campaign/tour_detail_money_prize_item.h"
#include "campaign/tour_status.h"
#include "config/resource_constants.h"
#include "core/console.h"
#include "core/resources_manager.h"
#include "economy/resource_container.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/ui_templates.h"
#include "garage/screens/garage_screen_controller.h"
#include "profile/profile_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_controller.h"
#include "ui/ui_controller.h"

// Shows one mission's texts, its first-time prize and a silver row for each finishing place, then
// passes the mission on to the garage or the car list. Initialize must receive a TourConfig, since
// UpdateContext reads config without a check. The number of rows and their amounts come from
// TourStatusUtils, so they follow the rival slots of the record. Both ways onward open the target
// screen first and give it the mission through InitializeTour afterwards.
void TourRaceDetailController::Initialize(const std::any& data) {
    ScreenController::Initialize(data);
    if (const auto* mission = std::any_cast<TourConfig>(&data)) {
        config = *mission;
        UpdateContext();
    } else {
        Console::Warning("[TourRaceDetailController] opened without a mission: nothing to show");
    }
}

void TourRaceDetailController::UpdateContext() {
    if (auto* text = title.Get()) text->text = LocalizationManager::Get(config->title);
    if (auto* text = desc.Get()) text->text = LocalizationManager::Get(config->desc);
    const auto prize = TourStatusUtils::FirstTimePrize(*config);
    // A prize whose id has no resource record is treated like no prize: the picture is cleared and
    // the text emptied.
    const ResourceConfig* row = prize ? ResourceContainer::FindResource(prize->Id) : nullptr;
    if (auto* image = prizeFirstTimeImage.Get())
        image->sprite = row ? ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {row->image}) : nullptr;
    if (auto* text = prizeFirstTimeText.Get())
        text->text = row ? LocalizationManager::Get(row->id) + " " + std::to_string(prize->Amount) : std::string();
    engine::GameObject* parent = moneyRewardsParent.Get();
    if (!parent) return;
    auto& engine = engine::Engine::Current();
    // Rows of the mission shown before are destroyed here; otherwise a second Initialize would add
    // its places below them.
    for (engine::GameObject* child : parent->children()) engine.Destroy(*child);
    const int members = TourStatusUtils::MemberCount(*config);
    // Places count from 1. A mission with two filled rival slots has three members and gets rows 1
    // to 3; one without rivals gets a single row.
    for (int place = 1; place <= members; ++place) {
        engine::GameObject* item = engine::ui::InstantiateTemplate(prizeRowTemplate, parent);
        // Inside the loop, row is the view of a place and hides the resource record of the same
        // name above.
        auto* row = item ? item->GetComponent<TourDetailMoneyPrizeItem>() : nullptr;
        if (!row) continue;
        row->UpdateWith(place, DataModel::Constants::ResourceItem(
                                   std::string(DataModel::Constants::ResourceIdConstants::SILVER),
                                   TourStatusUtils::PlaceSilver(config->silver, place, members)));
    }
}

void TourRaceDetailController::SelectRace() {
    const auto* p = GlobalData::Profile();
    auto* ui = UiController::InstanceIfAny();
    if (!p || !ui || !config) return;
    // The mission is handed over only if the garage screen was returned. StartTourRace later looks
    // for it on that screen, ahead of the button's own tourConfig.
    if (auto* garage = ui->ShowScreen<GarageScreenController>(ScreenType::GarageTour, std::any(p->ActiveCarModel.value_or("")), true))
        garage->InitializeTour(*config);
}

void TourRaceDetailController::OnClickTourcarList() {
    auto* ui = UiController::InstanceIfAny();
    if (!ui || !config) return;
    if (auto* list = ui->ShowScreen<TourCarListScreenController>(ScreenType::TourCarListScreen, {}, true))
        list->InitializeTour(*config);
}

void TourRaceDetailController::OnClickReturn() { Close(); }

void TourRaceDetailController::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    // A dialog over the screen takes the back key itself.
    for (engine::GameObject* child : gameObject().children())
        if (child->activeInHierarchy() && child->GetComponent<DialogController>()) return;
    OnClickReturn();
}
