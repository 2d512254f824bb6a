/** @file car_stars_upgrade_info_dialog_controller.cpp The next star's price and gain, its purchase and the hand-over to the level-up screen. */
#include "garage/screens/car_stars_upgrade_info_dialog_controller.h"

#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_utils.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/routine_utils.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "garage/cards/blueprints_alert_controller.h"
#include "garage/cards/card_blueprint_container.h"
#include "garage/state/car_context_manager.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/dialog_utils.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Shows what the next star of an owned car costs and gives, sells it, and passes on to the
// level-up screen. Set-up picks the car record and copies its configuration row; a refresh then
// derives the texts, the price and whether the sale is possible, and runs again when a resource
// event arrives. A purchase relies on the price and verdict the last refresh left, takes the
// resources, raises the star, then saves and reports it. The final routine runs apart from the
// dialog, since it closes the dialog before it shows the next screen.
std::size_t At(int index) { return static_cast<std::size_t>(index); }

// Registration and removal both build their handler here, so they name the same dialog and method.
Events::EventHandler ResourcesHandler(CarStarsUpgradeInfoDialogController* dialog) {
    return Events::EventHandler::Bind(dialog, &CarStarsUpgradeInfoDialogController::OnProfileResourcesChanged);
}

}  // namespace

CarStarsUpgradeInfoDialogController* CarStarsUpgradeInfoDialogController::Open(const std::optional<std::string>& model) {
    if (!UiController::IsInstantiated()) return nullptr;
    auto* dialog = UiController::Instance()->ShowDialog<CarStarsUpgradeInfoDialogController>(kName);
    if (dialog) dialog->Initialize(model);
    return dialog;
}

// The arrays are read at two offsets. At 2 stars the third needs `blueprintsPerStar[2]` and
// `skillsMultPerStar[2]`, but `costOfStar[1]` and `xpPerStar[1]`, so the first two must have at
// least 3 entries and the others at least 2. Below 1 star the answer is no, which keeps `stars -
// 1` from going negative.
bool CarStarsUpgradeInfoDialogController::HasNextStar(const CarConfig& row, int stars) {
    if (stars < 1 || stars >= row.starsMax || stars >= static_cast<int>(row.blueprintsPerStar.size())) return false;
    return static_cast<int>(row.costOfStar.size()) >= stars && static_cast<int>(row.xpPerStar.size()) >= stars &&
           static_cast<int>(row.skillsMultPerStar.size()) > stars;
}

void CarStarsUpgradeInfoDialogController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<CarStarsUpgradeInfoDialogContext>();
    if (!context) context = std::make_shared<CarStarsUpgradeInfoDialogContext>();
}

void CarStarsUpgradeInfoDialogController::OnEnable() {
    EventManager::AddEventListener("ProfileResourcesChanged", ResourcesHandler(this));
}

void CarStarsUpgradeInfoDialogController::OnDisable() {
    EventManager::RemoveEventListener("ProfileResourcesChanged", ResourcesHandler(this));
}

void CarStarsUpgradeInfoDialogController::OnProfileResourcesChanged(Events::Event&) { Refresh(); }

void CarStarsUpgradeInfoDialogController::Initialize(const std::optional<std::string>& model) {
    // Cleared first, so a model that is not found leaves nothing of the car shown before.
    data.reset();
    carConfig.reset();
    UserData* user = GlobalData::UserProfile.get();
    std::optional<std::string> wanted = model;
    if (!wanted && user && user->UserProfileData) wanted = user->UserProfileData->ActiveCarModel;
    if (user && wanted)
        for (const auto& car : user->Cars)
            if (car && car->Model == wanted) {
                data = car;
                break;
            }
    if (data)
        if (const CarConfig* row = ConfigurationsExtensions::GetStockConfiguration(*data)) carConfig = *row;
    if (!data || !carConfig)
        Console::Warning("[CarStarsUpgradeInfoDialog] " + wanted.value_or("no car") +
                         " is not an owned car with a configuration row: no star is offered");
    else if (CurrentStars() < 1)
        Console::Warning("[CarStarsUpgradeInfoDialog] " + carConfig->id + " is not owned: no price is shown");
    Refresh();
}

// Ownership comes from the garage state, found by blueprint id first and by car id after that. A
// record with 3 stars whose state is unclaimed or not found counts as 0; with no manager at all
// the record's own count is taken.
int CarStarsUpgradeInfoDialogController::CurrentStars() const {
    if (!data || !carConfig) return 0;
    if (!CarContextManager::IsInstantiated()) return data->Stars;
    auto* manager = CarContextManager::Instance();
    for (const auto& state : manager->cars)
        if (state && state->Source.blueprintId == carConfig->blueprintId) return state->IsClaimed ? data->Stars : 0;
    if (auto state = manager->GetCarGlobal(carConfig->id)) return state->IsClaimed ? data->Stars : 0;
    return 0;
}

void CarStarsUpgradeInfoDialogController::Refresh() {
    if (!context) return;
    auto* xp = xpText.Get();
    const CarConfig* row = carConfig ? &*carConfig : nullptr;
    if (row)
        if (auto* card = blueprintObject.Get()) card->UpdateWith(row->blueprintId);
    const int stars = CurrentStars();
    const bool owned = row && stars >= 1;
    const bool lastStar = owned && (stars >= row->starsMax || stars >= static_cast<int>(row->blueprintsPerStar.size()));
    // The order matters: `!owned` covers a null row, so the later tests may dereference it.
    if (!owned || lastStar || !HasNextStar(*row, stars)) {
        // This is a gap in the arrays rather than a true last star: at 2 stars, `starsMax` 5 and
        // five blueprint entries but a single price warn about star 3.
        if (owned && !lastStar)
            Console::Warning("[CarStarsUpgradeInfoDialog] the star arrays of " + row->id + " lack star " +
                             std::to_string(stars + 1) + ": it counts as at its last star");
        context->IsNotMaxStars = false;
        context->CanUpgrade = false;
        if (xp) xp->text = "";
        costUpgrade = {};
        // A car not owned has nothing for sale, and no last star either.
        context->Description = owned ? LocalizationManager::Get("maximum_alert") : std::string();
        return;
    }
    context->IsNotMaxStars = true;
    const auto cost = ConfigurationsUtils::ParseSalePrice(row->costOfStar[At(stars - 1)],
                                                          "the next star of \"" + row->id + "\"");
    costUpgrade = cost.value_or(DataModel::Constants::ResourceItem{});
    UserData* user = GlobalData::UserProfile.get();
    const int currency = user ? UserProfileExtensions::GetResource(*user, costUpgrade.Id) : 0;
    const int blueprints = user ? UserProfileExtensions::GetResource(*user, row->blueprintId) : 0;
    const int need = row->blueprintsPerStar[At(stars)];
    // A price that does not read sells no star.
    context->CanUpgrade = cost && blueprints >= need && currency >= costUpgrade.Amount;
    context->Description =
        LocalizationManager::Get("stars_upgrade_desc") + " +" + std::to_string(row->skillsMultPerStar[At(stars)]) + "%";
    // `data->Stars` equals `stars` on this path, so this is the entry the purchase will add.
    if (xp) xp->text = std::to_string(row->xpPerStar[At(data->Stars - 1)]);
    Events::EventWithData price(kPriceEvent, costUpgrade);
    EventManager::DispatchEvent(price);
}

void CarStarsUpgradeInfoDialogController::OnClickUpgrade() {
    // The flag goes up before the sale or the presentation and nothing here lowers it, so repeated
    // presses cannot buy twice.
    if (upgrading_ || !IsOpened()) return;
    // Plays the presentation with no checks of the car and no purchase. `data` may be null, in
    // which case the routine shows no level-up screen.
    if (debugShowLevelUp) {
        upgrading_ = true;
        RoutineUtils::Start(Presentation(GetHandle<CarStarsUpgradeInfoDialogController>(), data));
        return;
    }
    if (!context || !context->IsNotMaxStars.Get() || !data || !carConfig) return;
    UserData* user = GlobalData::UserProfile.get();
    if (!user || !user->UserProfileData) return;
    const CarConfig& row = *carConfig;
    const int stars = CurrentStars();
    if (!HasNextStar(row, stars)) return;
    const int currency = UserProfileExtensions::GetResource(*user, costUpgrade.Id);
    const int blueprints = UserProfileExtensions::GetResource(*user, row.blueprintId);
    const int need = row.blueprintsPerStar[At(stars)];
    if (!context->CanUpgrade.Get()) {
        // Missing blueprints are reported before missing currency, so a shortage of both shows the
        // first alert alone: 7 held of 10 needed asks for 3.
        if (blueprints < need) {
            if (UiController::IsInstantiated())
                if (auto* alert = UiController::Instance()->ShowDialog<BlueprintsAlertController>(
                        DialogNameConstants::ALERT_BLUEPRINTS))
                    alert->Initialize(row.blueprintId, need - blueprints);
        } else if (currency < costUpgrade.Amount) {
            DialogUtils::ShowAlertDialogByCurrency(costUpgrade);
        }
        return;
    }
    upgrading_ = true;
    // Copied because a resource event makes the refresh rewrite `costUpgrade`, even in the middle
    // of the purchase. `need` and `stars` are locals too, so the amounts stay those of the star
    // being bought.
    const DataModel::Constants::ResourceItem price = costUpgrade;
    UserProfileExtensions::AddResource(*user, row.blueprintId, -need, "garage", "carStars");
    UserProfileExtensions::AddResource(*user, price.Id, -price.Amount, "garage", "carStars");
    UserProfileExtensions::AddResource(*user->UserProfileData, "xp", row.xpPerStar[At(stars - 1)], "garage", "na");
    // Raised before the save, the events and the report, so they find the new count: a car at 2
    // stars is logged with `NewLevel` 3.
    data->Stars += 1;
    EventManager::DispatchEvent("SAVE_GAME");
    EventManager::DispatchEvent("CAR_TECH_UPDATED");
    LogAppBasicEvent::Table arguments{{"CarModel", data->Model.value_or("")}, {"NewLevel", data->Stars}};
    const CarClassConfig* carClass = ConfigurationsExtensions::GetClassConfiguration(*data);
    std::string rarity;
    if (const auto& config = GlobalData::Configurations)
        if (auto it = config->Resources_dic.find(row.blueprintId); it != config->Resources_dic.end()) rarity = it->second->rarity;
    // One purchase counts towards three quest keys: the class, the blueprint's rarity and any car.
    // A class or resource that is not found passes an empty string.
    UserProfileExtensions::UpdateQuestDeltaProgress(*user->UserProfileData, "upgrade", {"car", carClass ? carClass->id : ""}, 1);
    UserProfileExtensions::UpdateQuestDeltaProgress(*user->UserProfileData, "upgrade", {"car", rarity}, 1);
    UserProfileExtensions::UpdateQuestDeltaProgress(*user->UserProfileData, "upgrade", {"car", "any"}, 1);
    LogAppBasicEvent evolution(LogAppEventType::CarEvolution, std::nullopt, {}, arguments);
    EventManager::DispatchEvent(evolution);
    RoutineUtils::Start(Presentation(GetHandle<CarStarsUpgradeInfoDialogController>(), data));
}

engine::Routine CarStarsUpgradeInfoDialogController::Presentation(engine::Handle<CarStarsUpgradeInfoDialogController> dialog,
                                                                  std::shared_ptr<DataModel::CarData> car) {
    if (auto* open = dialog.Get()) {
        open->Close(true);
        // The close is waited out before the overlay starts. `car` is held by value, so the record
        // stays alive even once the dialog is gone.
        co_yield open->Wait();
    }
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::BLACK, true);
    if (UiController::IsInstantiated() && car) UiController::Instance()->ShowScreen(ScreenType::CarLevelUp, car, true);
}
