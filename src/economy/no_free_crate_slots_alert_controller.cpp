/** @file no_free_crate_slots_alert_controller.cpp The waiting crate, the live slots and the alert's close after an opening. */
#include "economy/no_free_crate_slots_alert_controller.h"

#include <algorithm>

#include "config/configurations.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "economy/crate_opening_slot_controller.h"
#include "economy/market/league_market_crate_info_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_close_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"
#include "ui/ui_controller.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

constexpr const char* kCratesUpdated = "LEAGUE_CRATES_UPDATED";
constexpr const char* kChangeStatus = "LEAGUE_CRATE_CHANGE_STATUS";

DialogController* OpeningDialogOnScreen() {
    for (GameObject* object : engine::Engine::Current().AllObjects())
        if (object->activeInHierarchy() && !object->IsPendingDestroy() &&
            object->name().find(DialogNameConstants::LEAGUE_CRATE_OPENING_DIALOG) != std::string::npos)
            if (auto* dialog = object->GetComponent<DialogController>(); dialog && dialog->IsOpened()) return dialog;
    return nullptr;
}

}  // namespace

void NoFreeCrateSlotsAlertController::RegisterTemplate() {
    ui::RegisterTemplate(kTemplatePath, [](GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        root.AddComponent<ui::DataContext>(std::make_shared<NoFreeCrateSlotsAlertContext>());
        auto& group = root.AddComponent<ui::CanvasGroup>();
        auto& alert = root.AddComponent<NoFreeCrateSlotsAlertController>();
        alert.canvasGroup = group.GetHandle<ui::CanvasGroup>();
        root.AddComponent<DialogCloseController>();
        ui::AddBlocker(root);
        const auto self = alert.GetHandle<NoFreeCrateSlotsAlertController>();
        sb::LocalizedLabel(root, "Title", "race_rewards_slots_full");
        sb::Button(root, "Crate", "crate_waiting", [self] {
            if (self) self->OnClickCrate();
        });
        sb::BoundLabel(root, "CrateTitle", "CrateTitle");
        sb::BoundLabel(root, "League", "LeagueTitle");
        GameObject& slots = ui::AddPanel(root, "Slots");
        for (int i = 0; i < 4; ++i) alert.cratesPlaces.push_back(ui::AddPanel(slots, "Slot" + std::to_string(i + 1)).GetHandle());
    });
}

void NoFreeCrateSlotsAlertController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<NoFreeCrateSlotsAlertContext>();
    if (!context) context = std::make_shared<NoFreeCrateSlotsAlertContext>();
}

void NoFreeCrateSlotsAlertController::OnEnable() {
    EventManager::AddEventListener(kCratesUpdated, Events::EventHandler::Bind(this, &NoFreeCrateSlotsAlertController::OnLeagueCratesUpdated));
    EventManager::AddEventListener(kChangeStatus, Events::EventHandler::Bind(this, &NoFreeCrateSlotsAlertController::OnChangeStatus));
}

void NoFreeCrateSlotsAlertController::OnDisable() {
    EventManager::RemoveEventListener(kCratesUpdated, Events::EventHandler::Bind(this, &NoFreeCrateSlotsAlertController::OnLeagueCratesUpdated));
    EventManager::RemoveEventListener(kChangeStatus, Events::EventHandler::Bind(this, &NoFreeCrateSlotsAlertController::OnChangeStatus));
    waiting_.reset();
}

void NoFreeCrateSlotsAlertController::Initialize(const LeagueCratesConfig& _config) {
    crateConfig = _config;
    UpdateContext();
    cratesList.clear();
    StartRoutine(Show());
}

void NoFreeCrateSlotsAlertController::UpdateContext() {
    const auto& config = GlobalData::Configurations;
    if (!config) return;
    std::string image;
    for (const auto& row : config->Resources)
        if (row.id == crateConfig.resourceId) image = row.image;
    context->CrateIcon = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {image});
    context->CrateTitle = LocalizationManager::Get(crateConfig.name);
    std::string league;
    for (const auto& row : config->League)
        if (row.index == crateConfig.leagueIndex) {
            league = LocalizationManager::Get(row.name);
            break;
        }
    context->LeagueTitle = league;
}

engine::Routine NoFreeCrateSlotsAlertController::Show() {
    float elapsed = 0;
    for (;;) {
        const float t = std::clamp(elapsed / kShowTime, 0.0f, 1.0f);
        const float value = 0.1f + 0.9f * t;
        if (auto* group = canvasGroup.Get()) group->alpha = value;
        gameObject().transform().localScale = {value, value, value};
        if (t >= 1) break;
        co_yield nullptr;
        elapsed += engine::Time::DeltaTime();
    }
    co_yield nullptr;
    CreateCrateSlots();
}

void NoFreeCrateSlotsAlertController::CreateCrateSlots() {
    cratesList.clear();
    auto* p = GlobalData::Profile();
    for (std::size_t i = 0; i < cratesPlaces.size(); ++i) {
        GameObject* anchor = cratesPlaces[i].Get();
        if (!anchor) continue;
        for (GameObject* child : anchor->children()) engine::Engine::Current().Destroy(*child);
        DataModel::CrateSlotData* record = nullptr;
        if (p)
            for (auto& slot : p->CrateSlots)
                if (slot.slotIndex == static_cast<int>(i)) record = &slot;
        auto* view = ResourcesManager::InstantiateTemplate<CrateOpeningSlotController>(anchor, slotTemplate);
        if (!view) continue;
        view->Initialize(record);
        view->SetSlotNumber(static_cast<int>(i) + 1);
        cratesList.push_back(view->GetHandle<CrateOpeningSlotController>());
    }
}

void NoFreeCrateSlotsAlertController::OnClickCrate() {
    UiController* ui = UiController::InstanceIfAny();
    if (auto* info = ui ? ui->ShowDialog<LeagueMarketCrateInfoController>(DialogNameConstants::CRATES_MARKET_INFO) : nullptr)
        info->Initialize(crateConfig, false);
}

void NoFreeCrateSlotsAlertController::OnLeagueCratesUpdated(Events::Event&) {
    const auto* p = GlobalData::Profile();
    if (p && p->CrateSlots.size() > 3) {
        CreateCrateSlots();
        return;
    }
    if (waiting_) return;
    DialogController* opening = OpeningDialogOnScreen();
    if (!opening) return;
    waiting_ = StartRoutine(WaitForOpening(opening->GetHandle<DialogController>()));
}

engine::Routine NoFreeCrateSlotsAlertController::WaitForOpening(engine::Handle<DialogController> opening) {
    if (auto* group = canvasGroup.Get()) group->alpha = 0;
    if (auto* dialog = opening.Get()) co_yield dialog->Wait();
    waiting_.reset();
    Close(true);
}

void NoFreeCrateSlotsAlertController::OnChangeStatus(Events::Event&) { EventManager::DispatchEvent(kCratesUpdated); }
