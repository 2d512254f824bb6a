/** @file top_panel_controller.cpp The resource bar's refresh and handlers, and the button bar's. */
#include "career/bars/top_panel_controller.h"

#include <array>
#include <string_view>

#include "career/bars/level_progress.h"
#include "competition/leaders_board_dialog_controller.h"
#include "config/configurations.h"
#include "config/configurations_extensions_queries.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "economy/market_controller.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "garage/screens/cars_list_controller.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/game_social_account_utils.h"
#include "services/user_profile_controller.h"
#include "state/global_data.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Feeds the resource bar from the profile and answers its buttons, and handles the presses of the
// separate button bar. TopPanelController refreshes its amounts together, on waking, on enabling
// and when a resource in the list below changes; its market buttons send an event instead of
// opening the dialog. NewTopPanelController works on UiController directly and copies nothing into
// a context. A resource newly shown by UpdateData has to join this list too, or its own changes
// will not refresh the bar.
constexpr std::array<std::string_view, 14> kShownResources{
    "gold",          "silver",           "skillpoints",    "carXP",          "xp",
    "arena_currency", "championship_currency", "tournament_currency", "event_skillpoints", "event_carXP",
    "event_currency", "clan_currency",   "friends_currency", "autopilot_ticket"};

}  // namespace

// Shares the view model of the data context it finds, or makes its own. The clan icon is set only
// here, so the configurations have to be loaded by then for it to appear.
void TopPanelController::Awake() {
    if (auto* holder = engine::ui::FindDataContext(gameObject())) context = holder->GetViewModelAs<TopPanelContext>();
    if (!context) context = std::make_shared<TopPanelContext>();
    UpdateData();
    LoadAvatar();
    if (const auto& config = GlobalData::Configurations) {
        const auto it = config->Resources_dic.find("clan_currency");
        if (it != config->Resources_dic.end())
            context->ClanCurrencyIcon = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {it->second->image});
    }
}

void TopPanelController::OnEnable() {
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &TopPanelController::OnResourcesChanged));
    EventManager::AddEventListener("AVATAR_CHANGED", Events::EventHandler::Bind(this, &TopPanelController::OnAvatarChanged));
    // Changes made while hidden were not heard, and prizes paid as the screen is built come before this.
    UpdateData();
    LoadAvatar();
}

// The handlers are bound anew, so each pair of name and method has to match the one added in
// OnEnable.
void TopPanelController::OnDisable() {
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &TopPanelController::OnResourcesChanged));
    EventManager::RemoveEventListener("AVATAR_CHANGED",
                                      Events::EventHandler::Bind(this, &TopPanelController::OnAvatarChanged));
}

void TopPanelController::UpdateData() {
    UserData* profile = GlobalData::UserProfile.get();
    if (!profile || !context) return;
    // Level and progress need the configurations; the amounts below are filled without them.
    if (GlobalData::Configurations) {
        const LevelProgress level = PlayerLevelProgress(*profile);
        context->Experience = level.level;
        context->ExperienceProgress = level.progress;
    }
    auto amount = [&](std::string_view id) { return UserProfileExtensions::GetResource(*profile, id); };
    context->ExperienceCar = amount("carXP");
    // The 10 is fixed text and nothing here caps the amount: 12 points would read "12/10".
    context->Skillpoints = std::to_string(amount("skillpoints")) + "/10";
    context->Silver = amount("silver");
    context->Gold = amount("gold");
    context->ArenaCurrency = amount("arena_currency");
    context->TournamentCurrency = amount("tournament_currency");
    context->ChampionshipCurrency = amount("championship_currency");
    context->EventCurrency = amount("event_currency");
    context->EventCarXp = amount("event_carXP");
    context->EventSkillpoints = amount("event_skillpoints");
    // Kept as a number for the colouring and as plain text for the case with no record or no
    // configurations.
    const int clan = amount("clan_currency");
    std::string clanText = std::to_string(clan);
    if (const auto& config = GlobalData::Configurations) {
        const auto it = config->Resources_dic.find("clan_currency");
        if (it != config->Resources_dic.end()) clanText = ConfigurationsExtensions::GetColorAmount(*it->second, clan);
    }
    context->ClanCurrency = clanText;
    context->FriendsCurrency = amount("friends_currency");
    context->AutopilotTicket = amount("autopilot_ticket");
}

void TopPanelController::LoadAvatar() {
    UserData* profile = GlobalData::UserProfile.get();
    if (!profile || !profile->UserProfileData || !context) return;
    context->Avatar = ResourcesManager::Load<engine::Sprite>("Sprites/Avatars/{0}", {profile->UserProfileData->Flag.value_or("")});
}

void TopPanelController::OnResourcesChanged(Events::Event& e) {
    const auto* changed = dynamic_cast<ProfileResourcesChangedEvent*>(&e);
    if (!changed) return;
    // One match refreshes the whole bar, so the search stops there. A change to a resource outside
    // the list is ignored.
    for (std::string_view id : kShownResources)
        if (changed->ResourceId() == id) {
            UpdateData();
            return;
        }
}

void TopPanelController::OnAvatarChanged(Events::Event&) {
    LoadAvatar();
}

// Opens the dialog directly, so NavigationPanelController does not track it in its own `dialog`.
void TopPanelController::UserProfileHandler() {
    if (UiController* ui = UiController::InstanceIfAny()) ui->ShowDialog("UserProfile");
}

void TopPanelController::ExperienceHandler() {
    if (UiController* ui = UiController::InstanceIfAny())
        ui->ShowDialog("Alerts/PlayerExperienceAlert");
}

void TopPanelController::ExperienceCarHandler() {
    if (UiController* ui = UiController::InstanceIfAny())
        ui->ShowDialog("Alerts/CarExperienceAlert");
}

// Only sends a request: a listener such as NavigationPanelController::OnMarketEvent opens the
// market at this tab, or switches to it if the market is already open.
void TopPanelController::SilverHandler() {
    NavigationPanelMarketEvent e(MarketControllerTab::ConvertGold);
    EventManager::DispatchEvent(e);
}

void TopPanelController::GoldHandler() {
    NavigationPanelMarketEvent e(MarketControllerTab::Gold);
    EventManager::DispatchEvent(e);
}

// --- the button bar --------------------------------------------------------------------------

void NewTopPanelController::Start() {
    bool inMainMenu = false;
    for (engine::GameObject* at = gameObject().parent(); at && !inMainMenu; at = at->parent())
        if (auto* screen = at->GetComponent<ScreenController>()) inMainMenu = screen->Type == ScreenType::MainMenuScreen;
    if (mainMenuButtons) mainMenuButtons->SetActive(inMainMenu);
    if (otherScreensButtons) otherScreensButtons->SetActive(!inMainMenu);
}

// Steps back one screen. From the last one it goes to the map, and on the map itself it does
// nothing, so the last screen is not closed here.
void NewTopPanelController::OnClickReturn() {
    UiController* ui = UiController::InstanceIfAny();
    if (!ui) return;
    ScreenController* current = ui->GetCurrentScreen();
    if (!current) return;
    if (ui->Screens().size() == 1) {
        // Closing the last screen would leave nothing to show: the map stands in for it.
        if (current->Type != ScreenType::Map) ui->ShowScreen(ScreenType::Map, {}, false);
        return;
    }
    ui->CloseScreen(current, true);
}

void NewTopPanelController::OnClickHome() {
    // A second press starts over instead of running two transitions side by side. It also ends a
    // ShowPlayerPathToGlory still waiting on this component.
    StopAllRoutines();
    StartRoutine(OnHome());
}

engine::Routine NewTopPanelController::OnHome() {
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::DEFAULT);
    // Sent after the overlay has been shown, so the dialogs close behind it.
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    UiController* ui = UiController::InstanceIfAny();
    if (!ui) co_return;
    // Remembered before ShowScreen for the comparison below: the same pointer back means that no
    // new screen was opened.
    ScreenController* before = ui->GetCurrentScreen();
    ScreenController* map = ui->ShowScreen(ScreenType::Map, {}, false);
    // Already on the map: no screen wakes to uncover the overlay.
    if (map && map == before && SplashScreenController::IsInstantiated() &&
        SplashScreenController::Instance()->IsActive())
        co_yield SplashScreenController::Instance()->Hide();
}

void NewTopPanelController::OnClickSettings() {
    if (UiController* ui = UiController::InstanceIfAny())
        if (auto* profile = ui->ShowDialog<UserProfileController>("UserProfile")) profile->OnSettingsTabHandler();
}

void NewTopPanelController::OnClickLeaders() {
    UiController* ui = UiController::InstanceIfAny();
    if (!ui) return;
    // With IsDebug set the board opens without signing in; otherwise a player who is not signed in
    // gets the login alert instead.
    if (!GlobalData::IsDebug && !GameSocialAccountUtils::IsAuthenticated()) {
        ui->ShowDialog("Alerts/SocialLogInAlert");
        return;
    }
    if (auto* board = ui->ShowDialog<LeadersBoardDialogController>("LeadersBoard"))
        board->Initialize(EnumLeadersTab::LeaguePoints);
}

// The list is told the active car's model, or gets an empty text when there is no profile or no
// active car.
void NewTopPanelController::OnClickCarList() {
    UiController* ui = UiController::InstanceIfAny();
    if (!ui) return;
    auto* list = ui->ShowDialog<CarsListController>("CarList");
    if (!list) return;
    const auto& profile = GlobalData::UserProfile;
    list->Initialize(profile && profile->UserProfileData ? profile->UserProfileData->ActiveCarModel.value_or("") : "");
}

void NewTopPanelController::OnClickCards() {
    if (UiController* ui = UiController::InstanceIfAny()) ui->ShowDialog("CardsInventory");
}

void NewTopPanelController::OnClickPlayerPathToGlory() {
    StartRoutine(ShowPlayerPathToGlory());
}

// The dialog waits for the overlay, or opens at once without a splash controller. UiController is
// looked up after the wait, since it may have gone by then.
engine::Routine NewTopPanelController::ShowPlayerPathToGlory() {
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::DEFAULT);
    if (UiController* ui = UiController::InstanceIfAny()) ui->ShowDialog("LevelPathToGlory");
}
