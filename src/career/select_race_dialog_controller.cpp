/** @file select_race_dialog_controller.cpp The race selection dialog: tabs, race starts, challenges, tournament days and its tree. */
#include "career/select_race_dialog_controller.h"

#include <algorithm>
#include <string>

#include "career/day_markers.h"
#include "career/donuts_challenge_data.h"
#include "career/mission_buttons.h"
#include "career/series_utils.h"
#include "career/sponsored_missions.h"
#include "competition/leaders_board_dialog_controller.h"
#include "competition/leagues/leagues_info_dialog_controller.h"
#include "config/configurations.h"
#include "config/configurations_extensions_schedule.h"
#include "config/resource_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/utils/time_utils.h"
#include "economy/boosters_utils.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/game_date_time.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/quick_race_launcher.h"
#include "services/game_social_account_utils.h"
#include "state/localization_manager.h"
#include "ui/dialog_close_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"
#include "ui/ui_controller.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the dialog's object tree and then drives it through one SelectRaceDialogContext, whose
// values the labels are bound to. Awake makes the race kind buttons and their rows, Initialize
// picks the first tab, and UpdateTabs rebuilds the challenge or tournament items when their tab
// opens. Presses reach the OnClick methods through engine handles or weak pointers, and the race
// handlers pass the work to QuickRaceLauncher as routines. While the dialog is enabled, a routine
// calls UpdateTimer about once a second. The league, season, silver and row helpers are static, so
// they work without a dialog instance.
const char* kChallengeTemplate = "Ui/Items/ChallengeButton";

// Covers only the six kinds that get a button in Awake. Brake races, donuts and the rest fall to
// the default, so a new kind with its own row needs a case here for its title.
const char* TitleKeyOf(RaceOrigin origin) {
    switch (origin) {
        case RaceOrigin::CrowdRaces: return "crowd_racers";
        case RaceOrigin::GhostRaces: return "ghost_run";
        case RaceOrigin::TimeTrials: return "timetrials";
        case RaceOrigin::DragRacers: return "drag_racers";
        case RaceOrigin::DragNRace: return "drag_and_race";
        case RaceOrigin::DriftTrains: return "drift_trains";
        default: return "";
    }
}

// The four names are matched by position, so the order day, hour, minute, second must stay as it
// is.
Utils::TimeUtils::TimeUnitNames Units() {
    return {LocalizationManager::Get("time_unit_day"), LocalizationManager::Get("time_unit_hour"),
            LocalizationManager::Get("time_unit_minute"), LocalizationManager::Get("time_unit_second")};
}

// Looks at direct children only and returns the first match, or null. Callers have to search for
// the name a template gave before they rename the child.
GameObject* ChildNamed(GameObject& parent, const std::string& name) {
    for (GameObject* child : parent.children())
        if (child->name() == name) return child;
    return nullptr;
}

// A handle whose object is already gone yields null and is skipped, so rows destroyed along with
// their parent do no harm here. The list is emptied either way.
void ClearRows(std::vector<engine::Handle<GameObject>>& rows) {
    for (const auto& row : rows)
        if (GameObject* object = row.Get()) engine::Engine::Current().Destroy(*object);
    rows.clear();
}

// The name serves as both the object's name and its caption. The listener keeps a handle instead
// of a reference and tests it on each press, so a press after the dialog is destroyed does
// nothing.
template <typename Method>
void DialogButton(GameObject& parent, const std::string& name, engine::Handle<SelectRaceDialogController> self,
                  Method method) {
    ui::AddButton(parent, name, name).onClick.AddListener([self, method] {
        if (self) (self.Get()->*method)();
    });
}

// The context component and the three content panels have to be in place before Awake runs.
// Without the first, Awake makes a context of its own that these labels are not bound to; without
// raceContent, the race rows land directly under the root.
void DialogTree(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<SelectRaceDialogContext>());
    auto& dialog = root.AddComponent<SelectRaceDialogController>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    const auto self = dialog.GetHandle<SelectRaceDialogController>();
    GameObject& league = ui::AddPanel(root, "League");
    sb::BoundLabel(league, "Title", "LeagueTitle", "League {0}");
    sb::BoundLabel(league, "Points", "CurrentLeagueRatingPoints", "Cups {0}");
    sb::BoundLabel(league, "Win", "LeaguePrizeCup", "win +{0} cups");
    sb::BoundLabel(league, "WinSilver", "LeaguePrizeSilver", "+{0} silver");
    sb::BoundLabel(root, "Season", "SeasonTimer");
    DialogButton(root, "Leader board", self, &SelectRaceDialogController::OnClickLeaderboardButton);
    DialogButton(root, "Leagues", self, &SelectRaceDialogController::OnClickArenaButton);

    GameObject& tabs = ui::AddPanel(root, "Tabs");
    DialogButton(tabs, "Races", self, &SelectRaceDialogController::OnClickTabRaces);
    DialogButton(tabs, "Challenge", self, &SelectRaceDialogController::OnClickTabChallenge);
    // Two conditions rule the marker: the number comes from CountChallengeMarker, while its
    // visibility follows IsShowChallengeMarker. UpdateMarkers sets both, and the tournament marker
    // below works the same way.
    ui::Text& challenges = sb::BoundLabel(tabs, "ChallengeMarker", "CountChallengeMarker");
    sb::ShowWhile(tabs, challenges.gameObject(), "IsShowChallengeMarker");
    DialogButton(tabs, "Tournament", self, &SelectRaceDialogController::OnClickTabTournament);
    ui::Text& tournaments = sb::BoundLabel(tabs, "TournamentMarker", "CountTournamentMarker");
    sb::ShowWhile(tabs, tournaments.gameObject(), "IsShowTournamentMarker");

    GameObject& races = ui::AddPanel(root, "RacesTab");
    // Left empty here. ShowRaceRows fills this panel from Awake, while the brake race and donuts
    // buttons below are fixed parts of the tab with no mission row.
    dialog.raceContent = ui::AddPanel(races, "Kinds").GetHandle();
    DialogButton(races, "Brake race", self, &SelectRaceDialogController::OnClickStartStopRace);
    DialogButton(races, "Donuts", self, &SelectRaceDialogController::OnClickDonuts);
    sb::ShowWhile(root, races, "IsTabRaces");

    GameObject& challenge = ui::AddPanel(root, "ChallengeTab");
    dialog.challengeContent = ui::AddPanel(challenge, "Challenges").GetHandle();
    sb::ShowWhile(root, challenge, "IsTabChallenge");

    GameObject& tournament = ui::AddPanel(root, "TournamentTab");
    DialogButton(tournament, "Previous day", self, &SelectRaceDialogController::OnClickPrevDay);
    sb::BoundLabel(tournament, "Timer", "TournamentTimer");
    DialogButton(tournament, "Next day", self, &SelectRaceDialogController::OnClickNextDay);
    dialog.tournamentContent = ui::AddPanel(tournament, "Tournaments").GetHandle();
    sb::ShowWhile(root, tournament, "IsTabTournament");

    GameObject& debug = ui::AddPanel(root, "Debug");
    DialogButton(debug, "Refresh missions", self, &SelectRaceDialogController::OnClickDebugRefreshMissionsSponsored);
    sb::ShowWhile(root, debug, "IsDebug");
    DialogButton(root, "Close", self, &SelectRaceDialogController::OnClickToClose);
}

/// One race kind: its press (claim or race), lock, "new", mission, counter, timer and prize.
void RaceRow(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // Starts without a view model, because the template is shared by all race kinds. ShowRaceRows
    // sets the matching button as view model on each copy.
    root.AddComponent<ui::DataContext>();
    // The name "Press" is what ShowRaceRows searches for, and the caption stays blank until it
    // writes the title. Renaming it here would leave the rows without a working press.
    ui::AddButton(root, "Press", "");
    ui::Text& lock = sb::BoundLabel(root, "UnlockPoints", "UnlockPoints", "unlocks at {0} cups");
    sb::ShowWhile(root, lock.gameObject(), "IsUnlocked", true);
    ui::Text& selected = ui::AddLabel(root, "Selected", "selected");
    sb::ShowWhile(root, selected.gameObject(), "IsSelected");
    ui::Text& fresh = ui::AddLabel(root, "New", "new");
    sb::ShowWhile(root, fresh.gameObject(), "IsShowNewMarker");
    sb::BoundLabel(root, "Mission", "TitleMissionsSponsored");
    sb::BoundLabel(root, "Counter", "Counter");
    sb::BoundBar(root, "Progress", "Progress");
    sb::BoundLabel(root, "Timer", "TimerMissionsSponsored");
    sb::BoundLabel(root, "Prize", "PrizeText");
    ui::Text& claim = ui::AddLabel(root, "Claim", "claim");
    sb::ShowWhile(root, claim.gameObject(), "IsUnlockedPrize");
}

}  // namespace

// Prepares the data before the buttons: the context is found or made, the series are validated and
// the sponsored missions updated, and only then are the race buttons built and shown. OnEnable
// dereferences the context, so it relies on this having run.
void SelectRaceDialogController::Awake() {
    if (auto* holder = gameObject().GetComponent<ui::DataContext>())
        context = holder->GetViewModelAs<SelectRaceDialogContext>();
    // Keeps the context non-null even on an object without a DataContext, since the other methods
    // use it unchecked.
    if (!context) context = std::make_shared<SelectRaceDialogContext>();
    SeriesUtils::Validate();
    if (const auto& user = GlobalData::UserProfile; user && user->UserProfileData)
        SponsoredMissions::UpdateMissionsSponsoredData(*user->UserProfileData);
    const auto self = GetHandle<SelectRaceDialogController>();
    // Given to each race button as its way to ask for a mission refresh. It holds a handle, so a
    // button context that outlives the dialog calls nothing.
    const auto refresh = [self] {
        if (self) self->UpdateButtonsRace();
    };
    // Pairs a race kind with its handler. OnSelect captures the member pointer and a handle by
    // value, because the button is pressed long after this local function and its references are
    // gone.
    auto make = [&](RaceOrigin origin, void (SelectRaceDialogController::*handler)()) {
        auto button = std::make_shared<RaceTypeButtonItemContext>(origin, refresh);
        button->OnSelect = [self, handler] {
            if (self) (self.Get()->*handler)();
        };
        return button;
    };
    context->ButtonCrowdRaces = make(RaceOrigin::CrowdRaces, &SelectRaceDialogController::OnClickRace);
    context->ButtonGhostRaces = make(RaceOrigin::GhostRaces, &SelectRaceDialogController::OnClickGhostRace);
    context->ButtonTimeTrials = make(RaceOrigin::TimeTrials, &SelectRaceDialogController::OnClickTimetrials);
    context->ButtonDragRacers = make(RaceOrigin::DragRacers, &SelectRaceDialogController::OnClickDrag);
    context->ButtonDragNRace = make(RaceOrigin::DragNRace, &SelectRaceDialogController::OnClickMassStartRace);
    context->ButtonDriftTrains = make(RaceOrigin::DriftTrains, &SelectRaceDialogController::OnClickDrift);
    ShowRaceRows(raceContent ? *raceContent.Get() : gameObject(),
                 {context->ButtonCrowdRaces, context->ButtonGhostRaces, context->ButtonTimeTrials,
                  context->ButtonDragRacers, context->ButtonDragNRace, context->ButtonDriftTrains});
}

// Runs on each enable, not just the first, so league, season and markers are recomputed when the
// dialog comes back into view.
void SelectRaceDialogController::OnEnable() {
    // The handler is bound to a plain this pointer, unlike the handle-based listeners elsewhere.
    // OnDisable has to remove it, or the event could reach a destroyed dialog.
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &SelectRaceDialogController::OnCloseAll));
    UpdateLeagueProgress(*context);
    UpdateSeasonButton(*context);
    // On a return to the challenge tab the existing items are updated in place and the markers
    // recounted by that call. Before Initialize has run isInit is false, so only the markers are
    // counted.
    if (isInit && type == EnumSelectRaceTab::Challenge) UpdateButtonSeriesChallenge(false);
    else UpdateMarkers(false);
    timer_ = StartRoutine(TimerRoutine());
}

void SelectRaceDialogController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &SelectRaceDialogController::OnCloseAll));
    if (timer_) StopRoutine(timer_);
    // Clearing the id keeps a later OnDisable from stopping a routine that is no longer this
    // dialog's.
    timer_ = {};
}

void SelectRaceDialogController::OnCloseAll(Events::Event&) { Close(false); }

// Call once the dialog is shown and the configuration is loaded, since the tournament table is
// read here. isInit is set last, so OnEnable treats the type as chosen only after its tab has been
// built.
void SelectRaceDialogController::Initialize(EnumSelectRaceTab tab) {
    type = tab;
    // Today counts as one of the rotation days, hence the minus one. With a rotation of 7 days the
    // limit is 6, and deltaDays can run from -6 to 6.
    absMaxDelta = ConfigurationsExtensions::GetMaxRotationDays(GlobalData::Configurations->Tournament) - 1;
    UpdateTabs();
    isInit = true;
}

// Shows the tab first and builds its items second. The builders end in UpdateTimer, which branches
// on IsTabChallenge and IsTabTournament, so the reverse order would update the timers for the tab
// being left.
void SelectRaceDialogController::UpdateTabs() {
    switch (type) {
        case EnumSelectRaceTab::Tournament:
            // Opening the tab starts from today again, whatever day was browsed before.
            deltaDays = 0;
            context->ShowTab(type);
            CreateButtonsSeriesTournament();
            break;
        case EnumSelectRaceTab::Challenge:
            deltaDays = 0;
            context->ShowTab(type);
            CreateButtonsSeriesChallenge();
            break;
        // Nothing to build: the race rows were made in Awake and stay for the dialog's whole life.
        case EnumSelectRaceTab::Races:
            context->ShowTab(type);
            break;
    }
    // The counts have not changed, only which tab is open, so the flags alone are worked out
    // again.
    UpdateMarkers(true);
}

void SelectRaceDialogController::OnClickTabRaces() {
    // Pressing the open tab is ignored, which saves a rebuild. On the tournament tab the same test
    // also keeps the browsed day from jumping back to today.
    if (type == EnumSelectRaceTab::Races) return;
    type = EnumSelectRaceTab::Races;
    UpdateTabs();
}
void SelectRaceDialogController::OnClickTabChallenge() {
    if (type == EnumSelectRaceTab::Challenge) return;
    type = EnumSelectRaceTab::Challenge;
    UpdateTabs();
}
void SelectRaceDialogController::OnClickTabTournament() {
    if (type == EnumSelectRaceTab::Tournament) return;
    type = EnumSelectRaceTab::Tournament;
    UpdateTabs();
}

void SelectRaceDialogController::OnClickPrevDay() {
    // Stops at the limit instead of wrapping. With absMaxDelta 6, a press at -5 gives -6, and a
    // press at -6 gives -6 again, which the next line turns into no rebuild.
    const int next = std::max(deltaDays - 1, -absMaxDelta);
    if (next == deltaDays) return;
    deltaDays = next;
    CreateButtonsSeriesTournament();
}
void SelectRaceDialogController::OnClickNextDay() {
    // Mirror of the previous day's limit: at 6 of 6 the minimum of 7 and 6 is 6, so the list stays
    // untouched.
    const int next = std::min(deltaDays + 1, absMaxDelta);
    if (next == deltaDays) return;
    deltaDays = next;
    CreateButtonsSeriesTournament();
}

// Shared path of the six street kinds. It replaces any pending launch, records the kind, marks the
// series and then starts the launch routine, so the marking is done before the launcher runs.
void SelectRaceDialogController::StartStreetRace(RaceOrigin origin) {
    // A launch under way is abandoned; the timer step goes on.
    if (launch_) StopRoutine(launch_);
    raceType = origin;
    QuickRaceLauncher::MarkSeries(origin);
    // Drift trains alone also raise ResetWins on their series data, and this happens before the
    // launch starts. Without a loaded profile the flag is skipped but the race still launches.
    if (origin == RaceOrigin::DriftTrains)
        if (const auto& user = GlobalData::UserProfile; user && user->UserProfileData)
            user->UserProfileData->SeriesDriftRaces.ResetWins = true;
    // A local copy of the hub settings, so the two changes below affect this dialog's launches
    // only.
    QuickRaceLaunchCopy copy = QuickRaceLaunchCopy::HubSettings();
    copy.takesCarFirst = true;
    copy.logBeforeLoadingSplash = "[SelectRaceDialog] screenshot for preloader is ready, showing preloader... ";
    const auto self = GetHandle<SelectRaceDialogController>();
    // The routine id is kept so that the next street or brake press can stop this launch. The
    // callback closes the dialog only if it still exists when the launcher calls it.
    launch_ = StartRoutine(QuickRaceLauncher::Launch(origin, ComplexityType::NORMAL, copy, [self] {
        if (self) self->Close(true);
    }));
}

void SelectRaceDialogController::OnClickRace() { StartStreetRace(RaceOrigin::CrowdRaces); }
void SelectRaceDialogController::OnClickGhostRace() { StartStreetRace(RaceOrigin::GhostRaces); }
void SelectRaceDialogController::OnClickTimetrials() { StartStreetRace(RaceOrigin::TimeTrials); }
void SelectRaceDialogController::OnClickDrag() { StartStreetRace(RaceOrigin::DragRacers); }
void SelectRaceDialogController::OnClickMassStartRace() { StartStreetRace(RaceOrigin::DragNRace); }
void SelectRaceDialogController::OnClickDrift() { StartStreetRace(RaceOrigin::DriftTrains); }

// Same steps as a street race, with the brake series' own ResetWins and launcher entry. It shares
// launch_, so a brake race and a street race replace one another.
void SelectRaceDialogController::OnClickStartStopRace() {
    if (launch_) StopRoutine(launch_);
    raceType = RaceOrigin::BrakeRaces;
    if (const auto& user = GlobalData::UserProfile; user && user->UserProfileData)
        user->UserProfileData->SeriesBrakeRaces.ResetWins = true;
    const auto self = GetHandle<SelectRaceDialogController>();
    launch_ = StartRoutine(QuickRaceLauncher::StartBrakeRace([self] {
        if (self) self->Close(true);
    }));
}

void SelectRaceDialogController::OnClickDonuts() {
    raceType = RaceOrigin::Donuts;
    const auto self = GetHandle<SelectRaceDialogController>();
    // The empty first argument means no challenge settings are supplied; OnClickChallenge passes
    // real ones to the same launcher entry.
    StartRoutine(QuickRaceLauncher::StartDonuts({}, [self] {
        if (self) self->Close(true);
    }));
}

// Chooses the launcher by the item's race kind. No close callback is passed on these paths, unlike
// the presses on the races tab.
void SelectRaceDialogController::OnClickChallenge(RaceChallengeButtonItemContext& button) {
    switch (button.type) {
        case RaceOrigin::BrakeRaces:
            StartRoutine(QuickRaceLauncher::StartBrakeChallenge(button.config.id, button.goal));
            break;
        // Donuts and eights share one launcher and differ only in the data built from the
        // challenge row. If the row yields no data, nothing starts.
        case RaceOrigin::Donuts:
        case RaceOrigin::Eight:
            if (auto data = DonutsChallengeData::FromChallenge(button.config))
                StartRoutine(QuickRaceLauncher::StartDonuts(*data));
            break;
        default:
            break;
    }
}

void SelectRaceDialogController::OnClickLeaderboardButton() { OpenLeaderBoard(); }

void SelectRaceDialogController::OpenLeaderBoard() {
    auto* ui = UiController::InstanceIfAny();
    if (!ui) return;
    // Debug builds of the state skip the sign-in test, so the board can be opened there without an
    // account.
    if (!GlobalData::IsDebug && !GameSocialAccountUtils::IsAuthenticated()) {
        ui->ShowDialog<DialogController>(DialogNameConstants::ALERT_SOCIAL_LOG_IN);
        return;
    }
    // The board is initialised only when the dialog was really created; a null result ends
    // quietly.
    if (auto* board = ui->ShowDialog<LeadersBoardDialogController>(DialogNameConstants::LEADERS_BOARD))
        board->Initialize(EnumLeadersTab::LeaguePoints);
}

void SelectRaceDialogController::OnClickArenaButton() {
    if (auto* ui = UiController::InstanceIfAny())
        if (auto* leagues = ui->ShowDialog<LeaguesInfoDialogController>(DialogNameConstants::LEAGUES_INFO_DIALOG))
            leagues->Initialize();
}

void SelectRaceDialogController::OnClickToClose() { Close(true); }
void SelectRaceDialogController::OnClose() { Close(true); }

// Takes the same path as UpdateButtonsRace but with the flag set to true; only the debug panel's
// button leads here.
void SelectRaceDialogController::OnClickDebugRefreshMissionsSponsored() { MissionButtons::Refresh(*context, true); }

void SelectRaceDialogController::UpdateButtonsRace() { MissionButtons::Refresh(*context, false); }

std::string SelectRaceDialogController::TitleOf(RaceOrigin origin) { return LocalizationManager::Get(TitleKeyOf(origin)); }

// Makes one row from the template for each button, links the two and wires the press. Null buttons
// and rows that fail to instantiate are skipped, so the others still appear. It adds rows without
// removing old ones, so a second call on the same parent would show them twice.
void SelectRaceDialogController::ShowRaceRows(GameObject& parent,
                                              const std::vector<std::shared_ptr<RaceTypeButtonItemContext>>& buttons) {
    for (const auto& button : buttons) {
        if (!button) continue;
        GameObject* row = ResourcesManager::InstantiateTemplate(&parent, kRaceItemTemplate);
        if (!row) continue;
        const std::string title = TitleOf(button->type);
        row->SetName(title + " row");
        // From here the labels bound in RaceRow read this button's values.
        if (auto* holder = row->GetComponent<ui::DataContext>()) holder->SetViewModel(button);
        // The search has to use the template's name, because the next line replaces it with the
        // localised title.
        if (GameObject* press = ChildNamed(*row, "Press")) {
            press->SetName(title);
            // The lock is fixed when the button is made, so the label says it once.
            if (ui::Text* label = ui::LabelOf(*press))
                label->text = button->IsUnlocked.Get() ? title : LocalizationManager::Get("race_kind_locked", {title});
            if (auto* control = press->GetComponent<ui::Button>()) {
                // The listener does not own the button context. Locking it yields a shared pointer
                // that keeps the context alive for the length of the click, and an expired one
                // makes the press do nothing.
                std::weak_ptr<RaceTypeButtonItemContext> weak = button;
                control->onClick.AddListener([weak] {
                    if (auto b = weak.lock()) b->OnClick();
                });
            }
        }
    }
}

// With rebuild true the items and rows are made anew; with false the existing ones stay. Both ways
// update each item's context and then recount the markers.
void SelectRaceDialogController::UpdateButtonSeriesChallenge(bool rebuild) {
    if (rebuild) CreateButtonsSeriesChallenge();
    for (const auto& item : context->ChallengeItems) item->UpdateContext();
    UpdateMarkers(false);
}

// Rebuilds from scratch: empties the items, updates the stored challenge data, reads today's list,
// then makes rows and timer texts. Updating before reading matters, as the list could otherwise
// belong to the previous day.
void SelectRaceDialogController::CreateButtonsSeriesChallenge() {
    context->ChallengeItems.clear();
    DayMarkers::UpdateChallengesData();
    const auto self = GetHandle<SelectRaceDialogController>();
    for (const ChallengeConfig* challenge : DayMarkers::TodaysChallenges()) {
        if (!challenge) continue;
        auto item = std::make_shared<RaceChallengeButtonItemContext>(*challenge, 0);
        item->OnSelect = [self](RaceChallengeButtonItemContext& button) {
            if (self) self->OnClickChallenge(button);
        };
        context->ChallengeItems.push_back(item);
    }
    ShowChallengeRows();
    UpdateTimer();
}

void SelectRaceDialogController::ShowChallengeRows() {
    // Old rows go first, so a rebuild never leaves two sets under the same panel.
    ClearRows(challengeRows_);
    GameObject* parent = challengeContent ? challengeContent.Get() : &gameObject();
    int index = 0;
    for (const auto& item : context->ChallengeItems) {
        GameObject* row = ResourcesManager::InstantiateTemplate(parent, kChallengeTemplate);
        if (!row) continue;
        // The index grows only after a row exists, so the names run Challenge1, Challenge2 without
        // gaps even when a row was skipped.
        row->SetName("Challenge" + std::to_string(++index));
        if (auto* holder = row->GetComponent<ui::DataContext>()) holder->SetViewModel(item);
        if (GameObject* start = ChildNamed(*row, "Start")) {
            const std::string& kind = item->config.challengeType;
            // Names the button by the part before the colon: "abc:5" gives "abc". With no colon,
            // find returns npos and substr keeps the whole text.
            start->SetName(kind.substr(0, kind.find(':')));
            if (auto* button = start->GetComponent<ui::Button>()) {
                std::weak_ptr<RaceChallengeButtonItemContext> weak = item;
                button->onClick.AddListener([weak] {
                    if (auto b = weak.lock()) b->OnClick();
                });
            }
        }
        challengeRows_.push_back(row->GetHandle());
    }
}

// Today's list comes from the player's stored records, other days' from the rotation table. Every
// item carries its day offset, 0 for today. The items are replaced before the rows are, since the
// rows are drawn from them.
void SelectRaceDialogController::CreateButtonsSeriesTournament() {
    context->TournamentItems.clear();
    const auto day = ConfigurationsExtensions::GetTournamentsAtDeltaDay(deltaDays);
    const auto& config = GlobalData::Configurations;
    auto add = [&](const TournamentConfig& row, int offset) {
        auto item = std::make_shared<SeriesTournamentButtonItemContext>(RaceOrigin::Tournament, row, offset);
        // Pressing a tournament here does nothing.
        item->OnSelect = [](SeriesTournamentButtonItemContext&) {};
        context->TournamentItems.push_back(item);
    };
    if (deltaDays == 0) {
        // Brings the stored records up to date before the loop below reads them.
        DayMarkers::UpdateTournamentsData();
        if (const auto& user = GlobalData::UserProfile; user && user->UserProfileData && config)
            for (const auto& record : user->UserProfileData->SeriesTournaments) {
                // The table holds numeric ids and the record an optional text, so the id is turned
                // into text: 12 matches "12". A record without an id equals no row and ends in the
                // warning.
                const auto row = std::find_if(config->Tournament.begin(), config->Tournament.end(), [&](const auto& t) {
                    return std::to_string(t.id) == record.TournamentID;
                });
                if (row != config->Tournament.end()) add(*row, 0);
                else Console::Warning("[SelectRace] tournament record " + record.TournamentID.value_or("") + " has no row");
            }
    } else {
        for (const TournamentConfig* row : day)
            if (row) add(*row, deltaDays);
    }
    // Runs even when no item was added, so that the rows of the day shown before are removed.
    ShowTournamentRows();
    UpdateTimer();
}

// Builds the rows directly in code instead of from a template. The handles are kept so that the
// next call can clear them.
void SelectRaceDialogController::ShowTournamentRows() {
    ClearRows(tournamentRows_);
    GameObject* parent = tournamentContent ? tournamentContent.Get() : &gameObject();
    int index = 0;
    for (const auto& item : context->TournamentItems) {
        GameObject& row = ui::AddPanel(*parent, "Tournament" + std::to_string(++index));
        row.AddComponent<ui::DataContext>(item);
        sb::BoundLabel(row, "Title", "Title");
        sb::BoundLabel(row, "UnlockPoints", "UnlockPoints");
        tournamentRows_.push_back(row.GetHandle());
    }
}

// A marker shows when its count is above zero and its own tab is closed: 3 open challenges show on
// the races tab and are hidden on the challenge tab. With flagsOnly the stored counts are reused
// and DayMarkers is not asked.
void SelectRaceDialogController::UpdateMarkers(bool flagsOnly) {
    if (!flagsOnly) context->CountChallengeMarker = DayMarkers::GetCountChallengeMarker();
    context->IsShowChallengeMarker = context->CountChallengeMarker.Get() > 0 && !context->IsTabChallenge.Get();
    if (!flagsOnly) context->CountTournamentMarker = DayMarkers::GetCountTournamentMarker();
    context->IsShowTournamentMarker = context->CountTournamentMarker.Get() > 0 && !context->IsTabTournament.Get();
}

// Turns the player's rating points into the league header. A missing profile counts as 0 points.
void SelectRaceDialogController::UpdateLeagueProgress(SelectRaceDialogContext& c) {
    auto* context = &c;
    const auto& user = GlobalData::UserProfile;
    const int points =
        user ? UserProfileExtensions::GetResource(*user, DataModel::Constants::ResourceIdConstants::LEAGUE_RATING_POINTS) : 0;
    const LeagueConfig* league = LeagueUtils::GetLeague(points);
    const LeagueConfig* next = LeagueUtils::GetNextLeague(points);
    context->CurrentLeagueRatingPoints = points;
    // Every league field is reset, so no values of an earlier league remain on screen.
    if (!league) {
        context->LeagueIndex = 0;
        context->LeagueTitle = std::string();
        context->CurrentProgress = 0.0f;
        context->LeaguePrizeCup = 0;
        context->LeaguePrizeFlag = 0;
        context->LeaguePrizeSilver = 0;
        return;
    }
    context->LeagueIndex = league->index;
    context->LeagueTitle = LocalizationManager::Get(league->name);
    // A full bar stands for the last league, or for points that already reach the next one's
    // minimum.
    if (!next || points >= next->ratingMin) {
        context->CurrentProgress = 1.0f;
    } else {
        // Progress is the share of the way between two minimums: from 100 to 200, 150 points give
        // 0.5. A span of zero or less would break the division, so it counts as full.
        const int span = next->ratingMin - league->ratingMin;
        context->CurrentProgress =
            span <= 0 ? 1.0f : std::clamp(static_cast<float>(points - league->ratingMin) / span, 0.0f, 1.0f);
    }
    context->LeaguePrizeCup = league->ratingWin;
    context->LeaguePrizeFlag = league->useXpWin;
    context->LeaguePrizeSilver = league->silverWin;
}

void SelectRaceDialogController::UpdateSeasonButton(SelectRaceDialogContext& c) {
    auto* context = &c;
    const DateTime start = GameDateTime::GetSeasonStartTime(false);
    const DateTime end = GameDateTime::GetSeasonEndTime(false);
    const DateTime now = GameDateTime::UtcNow();
    // Tick counts are whole numbers, so dividing them as such would give 0 for most of the season.
    // In double, 15 days into 30 give 0.5; an empty or reversed season shows as full.
    const double whole = static_cast<double>((end - start).Ticks);
    context->SeasonProgress =
        whole <= 0 ? 1.0f : std::clamp(static_cast<float>(static_cast<double>((now - start).Ticks) / whole), 0.0f, 1.0f);
    context->SeasonTimer = LocalizationManager::Get("season_timer", {Utils::TimeUtils::ToLowString(end - now, Units())});
}

// Starts from the league's silver, or 0 without a league, and adds the booster's value if it is
// active: 50 with a booster of 20 gives 70.
int SelectRaceDialogController::WinSilver(const LeagueConfig* league) {
    int silver = league ? league->silverWin : 0;
    const auto& config = GlobalData::Configurations;
    const BoosterConfig* row = nullptr;
    // The loop does not stop at a match, so with duplicate ids the last row counts.
    if (config)
        for (const auto& b : config->Boosters)
            if (b.id == "booster_silver") row = &b;
    // Without a table row the bonus is unknown, so the plain silver is returned. The warning
    // appears only if the player actually holds this booster.
    if (!row) {
        const auto& user = GlobalData::UserProfile;
        if (user && user->UserProfileData)
            for (const auto& held : user->UserProfileData->Boosters)
                if (held.Id.value_or("") == "booster_silver")
                    Console::Warning("[SelectRace] the held booster_silver has no row: no bonus");
        return silver;
    }
    // The cast drops any fraction, so a value of 12.9 adds 12.
    if (BoostersUtils::CheckActiveBooster("booster_silver")) silver += static_cast<int>(row->value);
    return silver;
}

// Called by the routine and at the end of both builders, so new items get their texts at once
// instead of a second later.
void SelectRaceDialogController::UpdateTimer() {
    if (deltaDays != 0) {
        // Another day shows its date, counted in steps of 24 hours from now: an offset of 2 adds
        // 48 hours, -1 goes back 24.
        context->TournamentTimer = (GameDateTime::UtcNow() + TimeSpan::FromHours(24LL * deltaDays)).ToShortDateText();
    } else {
        context->TournamentTimer = LocalizationManager::Get("tournament_will_end") + ": " +
                                   Utils::TimeUtils::ToLowString(GameDateTime::GetNextDayResetTimer(), Units());
    }
    if (context->IsTabChallenge.Get()) {
        // The rebuild itself ends in UpdateTimer, so DayMarkers::UpdateChallengesData has to clear
        // the day change or the two would call each other again. The text below is set after it,
        // so the fresh items receive it.
        if (DayMarkers::IsChallengeDayChanged()) CreateButtonsSeriesChallenge();
        const std::string text = LocalizationManager::Get("challenge_refresh_through") + ": " +
                                 Utils::TimeUtils::ToLowString(GameDateTime::GetNextDayResetTimer(), Units());
        for (const auto& item : context->ChallengeItems) item->Timer = text;
    }
    if (context->IsTabTournament.Get()) {
        const auto& user = GlobalData::UserProfile;
        if (user && user->UserProfileData &&
            user->UserProfileData->LastTournamentUpdate.ToUniversalTime() < GameDateTime::GetLastDayResetTime())
            deltaDays = 0;
        else
            for (const auto& item : context->TournamentItems) item->UpdateContextTimer();
    }
    // Runs whichever tab is open, so mission countdowns are current when the player returns to the
    // races.
    for (const auto& button : context->MissionButtons()) button->UpdateTimer();
}

// Has no end of its own; OnDisable stops it through timer_. Updating before the wait means the
// first texts do not lag by a second.
engine::Routine SelectRaceDialogController::TimerRoutine() {
    for (;;) {
        UpdateTimer();
        co_yield engine::WaitForSeconds{1};
    }
}

// Has to run before the dialog is opened or ShowRaceRows is called. The kind dialogs use the row
// template too, through ShowRaceRows.
void SelectRaceDialogController::RegisterTemplates() {
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::RACE_SELECT, DialogTree);
    ui::RegisterTemplate(kRaceItemTemplate, RaceRow);
}
