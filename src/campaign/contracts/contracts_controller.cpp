/** @file contracts_controller.cpp The contracts list behind the menu scene's set-up, its timer, and take and back. */
#include "campaign/contracts/contracts_controller.h"

#include "campaign/contracts/contract_car_selection_controller.h"
#include "campaign/contracts/contracts_utils.h"
#include "config/configurations.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/scene_object_extensions.h"
#include "economy/rewards_controller.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/economy_data.h"
#include "profile/game_date_time.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "tutorial/map_scene_manager.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {
// Keeps one item per contract row of the configuration and redraws the list whenever a contract
// changes. Initialize and a later OnEnable both rebuild the items and start Show, which waits for
// the menu scene, starts the one-second timer and then lifts the splash. The button handlers
// receive the clicked item: start and change run the car dialog, while take pays out and erases
// the record. Each success rebuilds the list and dispatches SAVE_GAME. A rebuild replaces the
// items, so a handler must finish reading its item before it.
constexpr const char* kMenuScene = "Menu";
}

void ContractsController::Initialize(const std::any&) {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<ContractsContext>();
    if (!context) {
        Console::Error("[ContractsController] the screen's template carries no ContractsContext");
        // An own context, bound to no view, lets the later calls run as usual; BuildItems,
        // DrawItems and the timer would all return early on null.
        context = std::make_shared<ContractsContext>();
    }
    BuildItems();
    // Stopping comes first, as the other order would end the new Show too. An earlier Show still
    // waiting for the scene is dropped here.
    StopAllRoutines();
    StartRoutine(Show());
    ScreenController::Initialize({});
}

// Covers a return to a screen already set up; on the first showing Initialize takes the same steps
// itself.
void ContractsController::OnEnable() {
    // The show routine hides the splash itself, once the scene is ready.
    if (!isInited) return;
    BuildItems();
    StopAllRoutines();
    StartRoutine(Show());
}

void ContractsController::OnDisable() { Extensions::CancelInvoke(*this, &ContractsController::UpdateTimeValues); }

engine::Routine ContractsController::Show() {
    // The routine resumes once the load is done, so the map scene below is prepared only after its
    // scene exists.
    if (!UiController::IsSceneLoaded(kMenuScene)) co_yield UiController::LoadScene(kMenuScene, true);
    if (MapSceneManager::IsInstantiated()) MapSceneManager::Instance()->PrepareScene(MapSceneManagerItemType::CONTRACTS);
    // Cancelling first leaves one timer running, not two, when Show runs again. Delay 0 and
    // interval 1 refresh at once and then every second.
    Extensions::CancelInvoke(*this, &ContractsController::UpdateTimeValues);
    Extensions::InvokeRepeating(*this, &ContractsController::UpdateTimeValues, 0, 1);
    if (auto* splash = SplashScreenController::InstanceIfAny(); splash && splash->IsActive()) co_yield splash->Hide();
}

void ContractsController::BuildItems() {
    if (!context) return;
    context->Items.clear();
    const auto self = GetHandle<ContractsController>();
    if (const auto& config = GlobalData::Configurations)
        for (const auto& row : config->Contracts) {
            auto item = std::make_shared<ContractItemContext>(self, row);
            // Filled before drawing, so that a new view does not wait for the next timer tick to
            // show its times.
            item->UpdateTimeValues(GameDateTime::UtcNow());
            context->Items.push_back(item);
        }
    // Runs without a configuration too: the list is then empty, and the old views still have to
    // go.
    DrawItems();
}

void ContractsController::UpdateTimeValues() {
    if (!context) return;
    // One clock reading serves the whole pass, so two items cannot land on different seconds.
    const DateTime now = GameDateTime::UtcNow();
    for (const auto& item : context->Items) item->UpdateTimeValues(now);
}

void ContractsController::OnStartBtnHandler(ContractItemContext& item) { StartRoutine(SelectCars(item.config)); }

void ContractsController::OnSettingsBtnHandler(ContractItemContext& item) { StartRoutine(SelectCars(item.config)); }

// Takes the row by value because the routine outlives the click: while it waits for the dialog, a
// rebuild may destroy the item the row came from.
engine::Routine ContractsController::SelectCars(ContractsConfig row) {
    UiController* ui = UiController::Instance();
    auto* dialog = ui ? ui->ShowDialog<ContractCarSelectionController>(DialogNameConstants::CONTRACT_CAR_SELECTION) : nullptr;
    if (!dialog) co_return;
    dialog->Initialize(row);
    auto result = std::make_shared<std::any>();
    co_yield dialog->Wait(result);
    // The pointer form of any_cast gives null instead of throwing when no bool was stored, so a
    // dialog closed without an answer ends here like a refusal.
    const bool* ok = std::any_cast<bool>(result.get());
    if (!ok || !*ok) co_return;
    if (auto* profile = GlobalData::Profile()) UserProfileExtensions::UpdateAchievementsDeltaProgress(*profile, "start_contract", 1);
    BuildItems();
    EventManager::DispatchEvent("SAVE_GAME");
}

void ContractsController::OnTakeBtnHandler(ContractItemContext& item) {
    const auto& user = GlobalData::UserProfile;
    auto* profile = GlobalData::Profile();
    DataModel::ContractData* data = item.Data();
    if (!user || !profile || !data) return;
    const int rate = item.Rate();
    // Counts to the contract's end and not to the click, so collecting late earns nothing extra.
    const int amount = ContractsUtils::EarningsAt(*data, rate, ContractsUtils::End(*data, item.config));
    const DataModel::Constants::ResourceItem paid{item.loot.Id, amount};
    UserProfileExtensions::AddResource(*user, paid.Id, paid.Amount, "contracts", "na");
    // Copied out because data points into the very vector whose elements erase_if moves.
    const int id = data->contractId;
    std::erase_if(profile->Contracts, [id](const DataModel::ContractData& c) { return c.contractId == id; });
    // The rebuild may destroy item, and data is already stale; from here on only the local copy in
    // paid is used.
    BuildItems();
    EventManager::DispatchEvent("SAVE_GAME");
    if (UiController* ui = UiController::Instance())
        if (auto* rewards = ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS)) rewards->Initialize({paid});
}

void ContractsController::OnBackBtnHandler() {
    // Back waits for the splash before closing, and this flag keeps a second press in that time
    // from starting another Back.
    if (leaving_) return;
    leaving_ = true;
    StartRoutine(Back());
}

engine::Routine ContractsController::Back() {
    if (auto* splash = SplashScreenController::InstanceIfAny()) co_yield splash->ShowByType(SplashScreenType::BLACK);
    Close();
}

void ContractsController::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    // With a dialog active among the direct children, Escape is left to it; otherwise one key
    // press would also leave the screen.
    for (engine::GameObject* child : gameObject().children())
        if (child->activeInHierarchy() && child->GetComponent<DialogController>()) return;
    OnBackBtnHandler();
}

void ContractsController::DrawItems() {
    engine::GameObject* parent = itemsParent.Get();
    if (!parent || !context) return;
    // Old views go first, or every rebuild would add another full set after them.
    SceneObjectExtensions::DestroyChildren(parent);
    for (const auto& item : context->Items) {
        engine::GameObject* view = engine::ui::InstantiateTemplate(kItemTemplate, parent);
        if (!view) continue;
        if (auto* holder = view->GetComponent<engine::ui::DataContext>()) holder->SetViewModel(item);
        // The slots as text: the terminal shows a car by its name and rating.
        std::string cars;
        // Empty slots are skipped, so the separator depends on the text so far and not on the
        // index: busy slots A with 120 and B with 95 give "A 120, B 95".
        for (const auto& slot : item->ContractCars)
            if (slot->IsBusy) cars += (cars.empty() ? "" : ", ") + slot->Name.Get() + " " + slot->Cog.Get();
        if (!cars.empty()) engine::ui::AddLabel(*view, "Cars", LocalizationManager::Get("contracts_cars", {cars}));
    }
}
