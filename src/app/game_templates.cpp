/** @file game_templates.cpp The shell's wiring of every subsystem's templates into the UI framework. */
#include "app/game_templates.h"

#include "app/profile_server_actions.h"

#include <memory>
#include <string>

#include "campaign/campaign_templates.h"
#include "career/bars/bar_templates.h"
#include "career/splash_screen_tour.h"
#include "competition/competition_templates.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/utils/string_utils.h"
#include "economy/economy_templates.h"
#include "economy/market/market_templates.h"
#include "economy/market/market_views.h"
#include "economy/boosters_utils.h"
#include "economy/crate4keys_dialog.h"
#include "economy/market/buy_crate_keys_dialog.h"
#include "economy/crates_utils.h"
#include "economy/crate_opening_dialog_controller.h"
#include "economy/missions/ads_quest_dialog_controller.h"
#include "economy/missions/crate_missions_controller.h"
#include "economy/missions/skip_crate_missions_alert_controller.h"
#include "economy/market_controller.h"
#include "economy/rewards_controller.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/card_generic_container.h"
#include "garage/cards/card_templates.h"
#include "garage/cards/crate_card_links.h"
#include "garage/rules/car_utils.h"
#include "profile/league_utils.h"
#include "garage/screens/cars_list_template.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "race/race_start_hooks.h"
#include "race/screens/race_screen_templates.h"
#include "race/screens/results/results_templates.h"
#include "server/syncronization_dialog_controller.h"
#include "services/ads/ads_templates.h"
#include "services/ads/watch_rewarded_video_controller.h"
#include "services/change_time_zone_controller.h"
#include "services/avatar_alert_controller.h"
#include "services/avatar_selection_controller.h"
#include "services/social_log_in_alert_controller.h"
#include "services/social_log_in_panel_switch.h"
#include "services/social_platform_controller.h"
#include "services/tarvo_notification_manager.h"
#include "services/user_profile_controller.h"
#include "services/user_profile_panel_controller.h"
#include "services/user_profile_tab_controller.h"
#include "state/localization_manager.h"
#include "state/localize_tmp_text.h"
#include "styling/vinyls/style_vinils_template.h"
#include "ui/default_templates.h"
#include "ui/dialog_utils.h"
#include "ui/dialog_close_controller.h"
#include "ui/settings/game_settings_controller.h"
#include "ui/settings/game_settings_view.h"
#include "ui/shell_builder.h"
#include "ui/stand_in_controllers.h"
#include "ui/stand_in_descriptions.h"

namespace GameTemplates {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// The account block: sign-in state, the Facebook link and the nickname field.
// An input field's label follows the language as a button's does.
ui::InputField& LocalizedField(GameObject& parent, const std::string& name, const std::string& key) {
    ui::InputField& field = ui::AddInputField(parent, name, LocalizationManager::Get(key));
    // LabelOf may give no label; the field is then still returned, just without the component that
    // holds its key.
    if (ui::Text* label = ui::LabelOf(field.gameObject())) label->gameObject().AddComponent<LocalizeTMPText>().key = key;
    return field;
}

// Builds the sign-in controls around one SocialPlatformController on the block. The controller is
// added first because the buttons need a handle to it; its own fields are filled last, once the
// panels and buttons they point at exist.
void AccountBlock(GameObject& tab) {
    GameObject& block = ui::AddPanel(tab, "Account");
    auto& account = block.AddComponent<SocialPlatformController>();
    // The callbacks outlive this function, so they capture a handle by value instead of the local
    // reference. The nickname listener tests it before the call, so an edit event that arrives
    // with an empty handle does nothing.
    const auto self = account.GetHandle<SocialPlatformController>();
    GameObject& logIn = ui::AddPanel(block, "LogIn");
    sb::Button(logIn, "SignIn", "profile_sign_in", sb::Call(self, &SocialPlatformController::Authenticate));
    GameObject& logOut = ui::AddPanel(block, "LogOut");
    sb::Button(logOut, "SignOut", "profile_sign_out", sb::Call(self, &SocialPlatformController::LogOut));
    auto& facebookIn = sb::Button(block, "FacebookLogIn", "profile_facebook_link", sb::Call(self, &SocialPlatformController::OnFacebookLogIn));
    auto& facebookOut = sb::Button(block, "FacebookLogOut", "profile_facebook_unlink", sb::Call(self, &SocialPlatformController::OnFacebookLogOut));
    auto& nickname = LocalizedField(block, "Nickname", "profile_nickname");
    nickname.onEndEdit.AddListener([self](const std::string& text) {
        if (self) self->NicknameTextEditEnded(text);
    });
    // The sign-in and sign-out panels are stored as groups, so one handle covers a panel together
    // with the button inside it. The Facebook buttons sit directly on the block and are stored one
    // by one.
    account.logInGroup = logIn.GetHandle();
    account.logOutGroup = logOut.GetHandle();
    account.facebookLogIn = facebookIn.gameObject().GetHandle();
    account.facebookLogOut = facebookOut.gameObject().GetHandle();
    account.nickname = nickname.GetHandle<ui::InputField>();
    // Has to follow the five assignments above: a refresh made before them would find none of the
    // controls.
    account.InvalidateUi();
}

// Splits the card into an Info panel for flag, avatar and name and an Exp panel for the level,
// with one controller on the card holding both. Flag and avatar are text labels here, so their
// fields are handles of ui::Text and not of an image.
void ProfileCard(GameObject& root) {
    GameObject& card = ui::AddPanel(root, "Card");
    GameObject& info = ui::AddPanel(card, "Info");
    GameObject& exp = ui::AddPanel(card, "Exp");
    auto& panel = card.AddComponent<UserProfilePanelController>();
    panel.infoLayout = info.GetHandle();
    panel.expLayout = exp.GetHandle();
    panel.flag = ui::AddLabel(info, "Flag").GetHandle<ui::Text>();
    panel.avatar = ui::AddLabel(info, "Avatar").GetHandle<ui::Text>();
    panel.nameText = ui::AddLabel(info, "Name").GetHandle<ui::Text>();
    panel.levelText = ui::AddLabel(exp, "Level").GetHandle<ui::Text>();
    panel.UpdateProfile();  // its enabling came before its fields
}

// Two controllers share this tab: the account block brings its own on a nested panel, and
// UserProfileTabController sits on the tab itself and serves the remaining buttons. The dialog is
// passed in because the game settings view built at the end has to be made known to it.
void SettingsTab(GameObject& tab, UserProfileController& dialog) {
    AccountBlock(tab);
    auto& settingsTab = tab.AddComponent<UserProfileTabController>();
    const auto tabSelf = settingsTab.GetHandle<UserProfileTabController>();
    settingsTab.levelText = ui::AddLabel(tab, "Level").GetHandle<ui::Text>();
    settingsTab.flagImage = ui::AddLabel(tab, "Flag").GetHandle<ui::Text>();
    sb::Button(tab, "ChooseFlag", "profile_choose_flag", sb::Call(tabSelf, &UserProfileTabController::SelectFlagHandler));
    sb::Button(tab, "PrivacyPolicy", "profile_privacy_policy", sb::Call(tabSelf, &UserProfileTabController::OnClickReadPP));
    // The code is handed over when editing of the field ends; the tab has no separate button to
    // submit it.
    LocalizedField(tab, "GiftCode", "profile_gift_code").onEndEdit.AddListener([tabSelf](const std::string& text) {
        if (tabSelf) tabSelf->CodeTextEditEnded(text);
    });
    sb::Button(tab, "TimeZone", "profile_time_zone", sb::Call(tabSelf, &UserProfileTabController::ChangeGMTHandler));
    sb::Button(tab, "ReplayTutorial", "profile_replay_tutorial", sb::Call(tabSelf, &UserProfileTabController::OnLaunchTutorial));
    sb::Button(tab, "SaveProgress", "profile_save_progress", sb::Call(tabSelf, &UserProfileTabController::OnSaveProgress));
    sb::Button(tab, "LoadProgress", "profile_load_progress", sb::Call(tabSelf, &UserProfileTabController::OnLoadProgress));
    // Called after the level and flag handles are set, since those are the labels it has to fill.
    settingsTab.UpdateAttributes();
    // The settings view is its own template, instantiated under this tab. If no view comes back,
    // or it carries no GameSettingsController, dialog.settings stays unassigned and the rest of
    // the tab still stands.
    if (GameObject* view = ResourcesManager::InstantiateTemplate(&tab, GameSettingsView::kPath))
        if (auto* settings = view->GetComponent<GameSettingsController>())
            dialog.settings = settings->GetHandle<GameSettingsController>();
}

// Assembles the profile dialog around one UserProfileController on the root. The tab buttons are
// created before the tabs they switch between, which works because they call the controller
// through its handle and the controller learns of the tabs through its fields. Those fields must
// all be filled by the time Initialize runs.
void UserProfileDialog(GameObject& root) {
    sb::Root(root);
    auto& dialog = root.AddComponent<UserProfileController>();
    const auto self = dialog.GetHandle<UserProfileController>();
    ui::AddBlocker(root);
    ProfileCard(root);
    dialog.UIDText = ui::AddLabel(root, "UID").GetHandle<ui::Text>();
    GameObject& buttons = ui::AddPanel(root, "Tabs");
    dialog.settingsTabButton = sb::Button(buttons, "SettingsTab", "settings_title", sb::Call(self, &UserProfileController::OnSettingsTabHandler))
                                   .gameObject()
                                   .GetHandle();
    dialog.debugTabButton =
        sb::Button(buttons, "DebugTab", "profile_debug_tab", sb::Call(self, &UserProfileController::OnDebugTabHandler)).gameObject().GetHandle();
    GameObject& settings = ui::AddPanel(root, "Settings");
    // Each tab is given to the controller twice, as a CanvasGroup and as the object that carries
    // the group, so it can work on either. The debug tab below follows the same pattern.
    dialog.settingsTab = settings.AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
    dialog.settingsParent = settings.GetHandle();
    SettingsTab(settings, dialog);
    GameObject& debug = ui::AddPanel(root, "Debug");
    dialog.debugTab = debug.AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
    dialog.debugParent = debug.GetHandle();
    // Runs after SettingsTab, which may have set dialog.settings, and after both tabs' handles are
    // stored. Moved further up, it would start with empty fields.
    dialog.Initialize();
    // Closing goes through the controller's own handler. This root has no DialogCloseController,
    // unlike the dialogs below whose buttons call Close directly.
    sb::Button(root, "Close", "close", sb::Call(self, &UserProfileController::OnCloseButtonHandler));
}

// Builds only the frame of the avatar choice: the Items panel is created empty and its handle is
// given to the controller as the parent for the entries.
void AvatarsDialog(GameObject& root) {
    sb::Root(root);
    auto& dialog = root.AddComponent<AvatarSelectionController>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "profile_choose_flag");
    dialog.itemsParent = ui::AddPanel(root, "Items").GetHandle();
    // Finds the closer added a few lines above, so that AddComponent has to come first. The button
    // then captures the handle, not the component's address, and tests it on each click.
    auto closer = root.GetComponent<DialogCloseController>()->GetHandle<DialogCloseController>();
    sb::Button(root, "Close", "close", [closer] {
        if (closer) closer->Close(false);
    });
}

// Both platform panels are built on every platform, each with its own message, and
// SocialLogInPanelSwitch is given the pair to choose from. The sign-in and close buttons stand on
// the root outside the two panels, so they serve whichever one is shown.
void SocialLogInAlert(GameObject& root) {
    sb::Root(root);
    auto& alert = root.AddComponent<SocialLogInAlertController>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    GameObject& google = ui::AddPanel(root, "Google");
    sb::LocalizedLabel(google, "Message", "social_login_message");
    GameObject& gameCenter = ui::AddPanel(root, "GameCenter");
    sb::LocalizedLabel(gameCenter, "Message", "social_login_message_game_center");
    auto& platforms = root.AddComponent<SocialLogInPanelSwitch>();
    platforms.google = google.GetHandle();
    platforms.gameCenter = gameCenter.GetHandle();
    // Needs both handles: applied before they are assigned, the switch would have no panel to act
    // on.
    platforms.Apply();
    sb::Button(root, "SignIn", "profile_sign_in", sb::Call(alert.GetHandle<SocialLogInAlertController>(), &SocialLogInAlertController::OnClickLogin));
    auto closer = root.GetComponent<DialogCloseController>()->GetHandle<DialogCloseController>();
    sb::Button(root, "Close", "close", [closer] {
        if (closer) closer->Close(false);
    });
}

void AvatarAlert(GameObject& root) {
    sb::Root(root);
    auto& alert = root.AddComponent<AvatarAlertController>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    // The label starts with the localised message, and the controller keeps a handle to it so that
    // it can still change the text.
    alert.text = sb::LocalizedLabel(root, "Message", "avatar_alert_message").GetHandle<ui::Text>();
    auto closer = root.GetComponent<DialogCloseController>()->GetHandle<DialogCloseController>();
    sb::Button(root, "Ok", "ok", [closer] {
        // The Ok buttons of the alerts here close with true, while the Close buttons of the
        // avatar, sign-in and time-zone dialogs pass false. A new button should keep to this, as
        // the argument is what tells the two ways of closing apart.
        if (closer) closer->Close(true);
    });
}

// The alert has nothing to do but show its message and close, so it gets the plain
// DialogController and no class of its own.
void InvalidNicknameAlert(GameObject& root) {
    sb::Root(root);
    root.AddComponent<DialogController>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Message", "invalid_nickname_message");
    auto closer = root.GetComponent<DialogCloseController>()->GetHandle<DialogCloseController>();
    sb::Button(root, "Ok", "ok", [closer] {
        if (closer) closer->Close(true);
    });
}

// Puts two versions of the progress side by side and lets the player keep one. The labels take
// their text from the data context by the names LeftText and RightText, so a rename in the context
// has to be repeated here. No close button is built: the two choices are the ways out that the
// dialog offers.
void SyncronizationDialog(GameObject& root) {
    sb::Root(root);
    root.AddComponent<ui::DataContext>(std::make_shared<SyncronizationDialogContext>());
    auto& dialog = root.AddComponent<SyncronizationDialogController>();
    const auto self = dialog.GetHandle<SyncronizationDialogController>();
    ui::AddBlocker(root);
    sb::BoundLabel(root, "Left", "LeftText");
    sb::BoundLabel(root, "Right", "RightText");
    // Left stands for the local progress and right for the server's. Swapping the handlers, or the
    // bound labels alone, would make the player keep the side he did not pick.
    ui::AddButton(root, "Local", "Keep local").onClick.AddListener(sb::Call(self, &SyncronizationDialogController::LeftButtonHandler));
    ui::AddButton(root, "Server", "Take server").onClick.AddListener(sb::Call(self, &SyncronizationDialogController::RightButtonHandler));
}

// Lets the player pick a whole-hour offset. The options live in the controller's dropdown data,
// and the dialog shows the selected one in a bound label with two buttons to move through them.
void ChangeTimeZoneDialog(GameObject& root) {
    sb::Root(root);
    root.AddComponent<ui::DataContext>(std::make_shared<ChangeTimeZoneContext>());
    auto& dialog = root.AddComponent<ChangeTimeZoneController>();
    // One option per hour in rising order, so an option's index is its offset minus
    // kMinOffsetHours. Only positive offsets need a sign added: 3 becomes "+3", while -5 already
    // carries its minus and 0 stays "0".
    for (int hours = ChangeTimeZoneController::kMinOffsetHours; hours <= ChangeTimeZoneController::kMaxOffsetHours; ++hours)
        dialog.dropdown.options.push_back(StringUtils::Prefixed(hours > 0 ? "+" : "", std::to_string(hours)));
    // The index of offset 0 follows from that order. With a minimum of -12, for example, the
    // options before it are -12 to -1, which puts 0 at index 12. This holds as long as the minimum
    // is not above zero.
    dialog.dropdown.value = -ChangeTimeZoneController::kMinOffsetHours;  // UTC until the profile's is found
    const auto self = dialog.GetHandle<ChangeTimeZoneController>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "change_gmt_title");
    sb::BoundLabel(root, "Description", "Description");
    sb::BoundLabel(root, "Selected", "Selected", "UTC {0}");
    // Since each option is one hour, moving by one option and moving by one hour are the same, and
    // the labels -1 h and +1 h stay true only while the list keeps that spacing.
    ui::AddButton(root, "West", "-1 h").onClick.AddListener([self] {
        if (self) self->Step(-1);
    });
    ui::AddButton(root, "East", "+1 h").onClick.AddListener([self] {
        if (self) self->Step(1);
    });
    sb::Button(root, "Apply", "change_gmt_apply", sb::Call(self, &ChangeTimeZoneController::OnApplyGMTBtnHandler));
    auto closer = root.GetComponent<DialogCloseController>()->GetHandle<DialogCloseController>();
    sb::Button(root, "Close", "close", [closer] {
        if (closer) closer->Close(false);
    });
}

void ChangeTimeZoneAlert(GameObject& root) {
    sb::Root(root);
    auto& alert = root.AddComponent<ChangeTimeZoneAlertController>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    // Unlike the other alerts' messages this label has no localisation key; it is created without
    // text and the controller gets the handle to fill it.
    alert.message = ui::AddLabel(root, "Message").GetHandle<ui::Text>();
    auto closer = root.GetComponent<DialogCloseController>()->GetHandle<DialogCloseController>();
    sb::Button(root, "Ok", "ok", [closer] {
        if (closer) closer->Close(true);
    });
}

}  // namespace

// Ties each template path to the function that builds it; nothing is built yet. The paths are the
// contract with whoever opens a dialog, so a changed path must be changed there as well. A path
// that is already taken keeps its template, which lets this function run repeatedly and gives
// earlier registrations precedence.
void Register() {
    ui::RegisterTemplateIfMissing("Ui/Dialogs/Syncronization", SyncronizationDialog);
    ui::RegisterTemplateIfMissing("Ui/Dialogs/ChangeTimeZone", ChangeTimeZoneDialog);
    ui::RegisterTemplateIfMissing("Ui/Dialogs/Alerts/ChangeTimeZoneAlert", ChangeTimeZoneAlert);
    BarTemplates::Register();
    ui::RegisterTemplateIfMissing("Ui/Dialogs/UserProfile", UserProfileDialog);
    ui::RegisterTemplateIfMissing("Ui/Dialogs/Avatars", AvatarsDialog);
    ui::RegisterTemplateIfMissing("Ui/Dialogs/Alerts/InvalidNicknameAlert", InvalidNicknameAlert);
    ui::RegisterTemplateIfMissing("Ui/Dialogs/Alerts/SocialLogInAlert", SocialLogInAlert);
    ui::RegisterTemplateIfMissing("Ui/Dialogs/Alerts/AvatarAlert", AvatarAlert);
    CarsListTemplate::Register();
    CompetitionTemplates::Register();
    CampaignTemplates::Register();
    SplashScreenTourController::RegisterTemplate();
    RaceScreenTemplates::Register();
    ResultsTemplates::Register();
    RewardsController::RegisterTemplates();
    CrateOpeningDialogController::RegisterTemplates();
    CrateMissionsController::RegisterTemplates();
    SkipCrateMissionsAlertController::RegisterTemplates();
    AdsQuestDialogController::RegisterTemplates();
    Crate4KeysDialog::RegisterTemplates();
    BuyCrateKeysDialog::RegisterTemplates();
    EconomyTemplates::Register();
    MarketTemplates::Register();
    AdsTemplates::Register();
    StyleVinilsTemplate::Register();
}

// Fills the function slots through which the UI, rewards, market and advert code reaches
// subsystems it does not call by name. It must run before the first UI controller wakes, as that
// is when the framework calls Register through its slot. Each plain assignment replaces what the
// slot held, so a second call installs the same set again.
void Install() {
    DefaultTemplates::RegisterGameTemplates = Register;
    RewardsController::CheckBlueprintsForClaimCars = CarUtils::CheckBlueprintsForClaimCars;
    // The "not enough" alerts ask for what is missing, so they read what the player holds.
    DialogUtils::OwnedAmount = [](const std::string& id) {
        // The profile is looked up at each call rather than captured, so one that is loaded or
        // replaced after Install is the one read. Without a profile the player counts as owning 0.
        const auto& user = GlobalData::UserProfile;
        return user ? UserProfileExtensions::GetResource(*user, id) : 0;
    };
    CrateCardLinks::Install();
    MarketViews::ShowCard = [](engine::GameObject& holder, const std::string& resourceId) {
        // A holder that already has a card is reused, so showing another resource in it updates
        // the same widget instead of stacking a second card on top.
        auto* widget = holder.GetComponent<CardGenericContainer>();
        if (!widget) widget = &CardTemplates::BuildGeneric(holder);
        widget->UpdateWith(resourceId);
    };
    RaceStartHooks::Install();
    ProfileServerActions::Install();
    TarvoNotificationManager::IsBoosterActive = BoostersUtils::CheckActiveBooster;
    WatchRewardedVideoController::PayPrize = [](const std::string& prize) {
        // The league is read when the prize is paid, not when the hook is installed, so a player
        // who has since changed league gets the prize of the current one.
        CratesUtils::GenerateCratePrizeAndShowDialog(prize, LeagueUtils::GetCurrentLeague(), "ads", "free");
    };
}

}  // namespace GameTemplates
