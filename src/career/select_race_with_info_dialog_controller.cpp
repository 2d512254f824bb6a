/** @file select_race_with_info_dialog_controller.cpp The race choice with difficulty and prizes, and its direct drift, brake and donuts starts. */
#include "career/select_race_with_info_dialog_controller.h"

#include <algorithm>
#include <limits>
#include <string>

#include "career/mission_buttons.h"
#include "career/select_race_dialog_controller.h"
#include "career/series_utils.h"
#include "career/sponsored_missions.h"
#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "config/resource_constants.h"
#include "config/text_parse.h"
#include "core/convert_utils.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/quick_race_launcher.h"
#include "ui/dialog_close_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// The name under which OnSelectComplexity saves a difficulty, and which ComplexityNamed turns
// back. A value missing from the table is saved as AUTO.
std::string NameOf(ComplexityType value) {
    for (const auto& [v, name] : kComplexityTypeNames)
        if (v == value) return std::string(name);
    return "AUTO";
}

// A name that is no difficulty reads as AUTO.
ComplexityType ComplexityNamed(const std::string& text) {
    for (const auto& [v, name] : kComplexityTypeNames)
        if (name == text) return v;
    return ComplexityType::AUTO;
}

// The series record of a kind, as a pointer into the given profile, so it is good only as long as
// that profile is. Kinds without a series, such as Donuts, give null.
DataModel::SeriesProgressData* SeriesOf(DataModel::ProfileData& p, RaceOrigin origin) {
    switch (origin) {
        case RaceOrigin::TimeTrials: return &p.SeriesTimeRaces;
        case RaceOrigin::CrowdRaces: return &p.SeriesCrowdRaces;
        case RaceOrigin::GhostRaces: return &p.SeriesGhostRaces;
        case RaceOrigin::DragRacers: return &p.SeriesDragRaces;
        case RaceOrigin::DragNRace: return &p.SeriesDragNRace;
        case RaceOrigin::DriftTrains: return &p.SeriesDriftRaces;
        case RaceOrigin::BrakeRaces: return &p.SeriesBrakeRaces;
        default: return nullptr;
    }
}

// Only sets the flag on the kind's series record. With no profile, or a kind that has no series,
// nothing happens.
void MarkResetWins(RaceOrigin origin) {
    if (auto* p = GlobalData::Profile())
        if (auto* series = SeriesOf(*p, origin)) series->ResetWins = true;
}

void DialogTree(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // The context has to be on the root for Awake to find it there; the bound labels below show
    // what the controller writes into it.
    root.AddComponent<ui::DataContext>(std::make_shared<SelectRaceDialogContext>());
    auto& dialog = root.AddComponent<SelectRaceWithInfoDialogController>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    const auto self = dialog.GetHandle<SelectRaceWithInfoDialogController>();
    // Takes a member function without arguments and calls it through the handle, so a press does
    // nothing once the dialog is gone.
    auto button = [&](GameObject& parent, const std::string& name, auto method) {
        ui::AddButton(parent, name, name).onClick.AddListener([self, method] {
            if (self) (self.Get()->*method)();
        });
    };
    GameObject& league = ui::AddPanel(root, "League");
    sb::BoundLabel(league, "Title", "LeagueTitle", "League {0}");
    sb::BoundLabel(league, "Points", "CurrentLeagueRatingPoints", "Cups {0}");
    sb::BoundLabel(root, "Season", "SeasonTimer");
    button(root, "Leader board", &SelectRaceWithInfoDialogController::OnClickLeaderboardButton);
    // Awake puts the race rows into this panel, or straight onto the dialog's own object when the
    // handle is empty.
    dialog.raceContent = ui::AddPanel(root, "Kinds").GetHandle();
    GameObject& levels = ui::AddPanel(root, "Difficulty");
    // Builds one difficulty row and hands its three parts back through the reference arguments.
    // OnSelectComplexity later switches on and off, and Awake writes the cups text.
    auto level = [&](const std::string& name, int value, engine::Handle<GameObject>& on, engine::Handle<GameObject>& off,
                     engine::Handle<ui::Text>& cups) {
        GameObject& row = ui::AddPanel(levels, name + " row");
        ui::AddButton(row, name, name).onClick.AddListener([self, value] {
            if (self) self->OnClickComplexity(value);
        });
        sb::LocalizedLabel(row, "CupsCaption", "race_settings_cups");
        cups = ui::AddLabel(row, "Cups", "").GetHandle<ui::Text>();
        on = ui::AddLabel(row, "Selected", "selected").gameObject().GetHandle();
        off = ui::AddPanel(row, "Unselected").GetHandle();
    };
    // The numbers are cast back to ComplexityType in OnClickComplexity, so they have to agree with
    // the enum's values and with the handles on the same line.
    level("Very easy", 1, dialog.veryEasySelected, dialog.veryEasy, dialog.veryEasyCupMult);
    level("Normal", 3, dialog.normalSelected, dialog.normal, dialog.normalCupMult);
    level("Hard", 4, dialog.hardSelected, dialog.hard, dialog.hardCupMult);
    GameObject& prize = ui::AddPanel(root, "Prize");
    sb::BoundLabel(prize, "Silver", "PrizeSilver", "{0} silver");
    sb::BoundLabel(prize, "Cups", "LeaguePrizeCup", "{0} cups");
    sb::BoundLabel(prize, "CarXp", "PrizeCarXp", "{0} car XP");
    // Start launches the picked kind. The three buttons after it launch a fixed kind at once,
    // whatever is picked.
    button(root, "Start", &SelectRaceWithInfoDialogController::OnClickStart);
    button(root, "Drift", &SelectRaceWithInfoDialogController::OnClickDrift);
    button(root, "Brake race", &SelectRaceWithInfoDialogController::OnClickStartStopRace);
    button(root, "Donuts", &SelectRaceWithInfoDialogController::OnClickDonuts);
    GameObject& debug = ui::AddPanel(root, "Debug");
    button(debug, "Refresh missions", &SelectRaceWithInfoDialogController::OnClickDebugRefreshMissionsSponsored);
    sb::ShowWhile(root, debug, "IsDebug");
    button(root, "Close", &SelectRaceWithInfoDialogController::OnClickToClose);
}

}  // namespace

// Cups for a win at the given difficulty: the league's ratingWin times a multiplier from the
// configuration. Any value other than VERY_EASY and NORMAL, AUTO included, takes the hard
// multiplier.
int SelectRaceWithInfoDialogController::CupsAt(ComplexityType value, int ratingWin) {
    const char* key = value == ComplexityType::VERY_EASY ? "cupsMultEasy"
                      : value == ComplexityType::NORMAL  ? "cupsMultNormal"
                                                         : "cupsMultHard";
    // Used only when the configuration or the constant is missing: a ratingWin of 10 then gives
    // 10, 20 or 30 cups.
    const float fallback = value == ComplexityType::VERY_EASY ? 1.0f : value == ComplexityType::NORMAL ? 2.0f : 3.0f;
    const auto& config = GlobalData::Configurations;
    const bool present = config && config->Constants_dic.count(key) > 0;
    // The constant's text is multiplied directly, as many decimal fractions have no exact float
    // form. The result is clamped before it is narrowed, so 3000000000 would become 2147483647 and
    // not wrap around.
    if (present)
        if (const auto exact = ConfigText::MultiplyDecimalTruncated(ratingWin, config->Constants_dic.find(key)->second))
            return static_cast<int>(std::clamp<long long>(*exact, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // Reached without the constant, or when its text gave no exact product. The cast drops the
    // fraction: 5 times 1.5 is 7.5 and gives 7.
    const float mult = present ? ConfigurationsExtensions::GetConstantFloat(key) : fallback;
    return static_cast<int>(static_cast<float>(ratingWin) * mult);
}

// Sets the dialog up in a fixed order: context, series and missions, kind buttons, league, then
// the saved picks. OnSelect reads both the buttons and the league, so it has to come after them.
void SelectRaceWithInfoDialogController::Awake() {
    if (auto* holder = gameObject().GetComponent<ui::DataContext>())
        context = holder->GetViewModelAs<SelectRaceDialogContext>();
    // The rest of the class uses context without a null check, so one is made when the object
    // holds none.
    if (!context) context = std::make_shared<SelectRaceDialogContext>();
    SeriesUtils::Validate();
    if (auto* p = GlobalData::Profile()) SponsoredMissions::UpdateMissionsSponsoredData(*p);
    const auto self = GetHandle<SelectRaceWithInfoDialogController>();
    const auto refresh = [self] {
        if (self) self->UpdateButtonsRace();
    };
    // Makes the context of one kind button. Both of its callbacks go through a handle, so a button
    // context that outlives the dialog calls nothing.
    auto make = [&](RaceOrigin origin, void (SelectRaceWithInfoDialogController::*handler)()) {
        auto b = std::make_shared<RaceTypeButtonItemContext>(origin, refresh);
        b->OnSelect = [self, handler] {
            if (self) (self.Get()->*handler)();
        };
        return b;
    };
    context->ButtonCrowdRaces = make(RaceOrigin::CrowdRaces, &SelectRaceWithInfoDialogController::OnClickRace);
    context->ButtonGhostRaces = make(RaceOrigin::GhostRaces, &SelectRaceWithInfoDialogController::OnClickGhostRace);
    context->ButtonTimeTrials = make(RaceOrigin::TimeTrials, &SelectRaceWithInfoDialogController::OnClickTimetrials);
    context->ButtonDragRacers = make(RaceOrigin::DragRacers, &SelectRaceWithInfoDialogController::OnClickDrag);
    context->ButtonDragNRace = make(RaceOrigin::DragNRace, &SelectRaceWithInfoDialogController::OnClickMassStartRace);
    // This row launches: OnClickDrift goes straight to the race and does not just mark the kind as
    // picked.
    context->ButtonDriftTrains = make(RaceOrigin::DriftTrains, &SelectRaceWithInfoDialogController::OnClickDrift);
    SelectRaceDialogController::ShowRaceRows(raceContent ? *raceContent.Get() : gameObject(), context->MissionButtons());
    const auto& user = GlobalData::UserProfile;
    leagueRatingPoints =
        user ? UserProfileExtensions::GetResource(*user, DataModel::Constants::ResourceIdConstants::LEAGUE_RATING_POINTS) : 0;
    leagueNextConfig = LeagueUtils::GetNextLeague(leagueRatingPoints);
    // Needed before OnSelect below, which takes the silver and cup prizes from leagueConfig.
    leagueConfig = LeagueUtils::GetLeague(leagueRatingPoints);
    const auto* p = GlobalData::Profile();
    const std::string last = p ? p->LastRaceOrigin.value_or("") : std::string();
    // No saved kind picks CrowdRaces. An unreadable name becomes auto_, for which no button is
    // made above, so nothing can be started until a kind is picked.
    OnSelect(last.empty() ? RaceOrigin::CrowdRaces
                          : ConvertUtils::ConvertToEnum<RaceOrigin>(last).value_or(RaceOrigin::auto_));
    const std::string saved = p ? p->LastComplexity.value_or("") : std::string();
    // This also writes the difficulty back to the profile and asks for a save, even when it was
    // just read. An unreadable name becomes AUTO, which lights none of the three rows.
    OnSelectComplexity(saved.empty() ? ComplexityType::VERY_EASY
                                     : ComplexityNamed(saved));
    // Without a league the rows show 0 cups.
    const int w = leagueConfig ? leagueConfig->ratingWin : 0;
    const std::pair<engine::Handle<ui::Text>*, ComplexityType> texts[] = {
        {&veryEasyCupMult, ComplexityType::VERY_EASY}, {&normalCupMult, ComplexityType::NORMAL},
        {&hardCupMult, ComplexityType::HARD}};
    for (const auto& [text, value] : texts)
        if (auto* label = text->Get()) label->text = std::to_string(CupsAt(value, w));
}

void SelectRaceWithInfoDialogController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &SelectRaceWithInfoDialogController::OnCloseAll));
    EventManager::AddEventListener("TUTORIAL_OPEN_START_RACE",
                                   Events::EventHandler::Bind(this, &SelectRaceWithInfoDialogController::OnTutorialStart));
    SelectRaceDialogController::UpdateLeagueProgress(*context);
    // The header shows the points that Awake read.
    context->CurrentLeagueRatingPoints = leagueRatingPoints;
    SelectRaceDialogController::UpdateSeasonButton(*context);
    // The prize block's cups follow the pick, not the header's.
    OnSelect(raceType);
    // The routine's id is kept so that OnDisable can stop it.
    timer_ = StartRoutine(TimerRoutine());
}

void SelectRaceWithInfoDialogController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &SelectRaceWithInfoDialogController::OnCloseAll));
    EventManager::RemoveEventListener("TUTORIAL_OPEN_START_RACE",
                                      Events::EventHandler::Bind(this, &SelectRaceWithInfoDialogController::OnTutorialStart));
    if (timer_) StopRoutine(timer_);
    timer_ = {};
}

void SelectRaceWithInfoDialogController::OnCloseAll(Events::Event&) { Close(false); }
// The tutorial event acts like a press on Start, including the check that the picked kind can
// start.
void SelectRaceWithInfoDialogController::OnTutorialStart(Events::Event&) { OnClickStart(); }

// Marks the picked kind's button, then works out from that button whether Start may be used and
// which prizes to show.
void SelectRaceWithInfoDialogController::OnSelect(RaceOrigin origin) {
    for (const auto& b : context->MissionButtons()) b->IsSelected = b->type == origin;
    raceType = origin;
    // It stays false when no button has this kind, so a kind without a button is treated like a
    // locked one.
    bool canStart = false;
    for (const auto& b : context->MissionButtons())
        if (b->type == origin) canStart = b->IsUnlocked.Get();
    context->CanStart = canStart;
    // The prizes are cleared for a kind that can't start; otherwise those of the pick before would
    // stay on screen.
    if (!canStart) {
        context->PrizeSilver = 0;
        context->LeaguePrizeCup = 0;
        context->PrizeCarXp = 0;
        return;
    }
    context->PrizeSilver = SelectRaceDialogController::WinSilver(leagueConfig);
    // This is the league's plain ratingWin. The amounts multiplied by difficulty stand on the
    // difficulty rows.
    context->LeaguePrizeCup = leagueConfig ? leagueConfig->ratingWin : 0;
    context->PrizeCarXp = 1;
}

// Each call stores the difficulty in the profile and asks for a save; without a profile the choice
// holds only for this dialog.
void SelectRaceWithInfoDialogController::OnSelectComplexity(ComplexityType value) {
    complexity = value;
    if (auto* p = GlobalData::Profile()) p->LastComplexity = NameOf(value);
    EventManager::DispatchEvent("SAVE_GAME");
    const std::tuple<engine::Handle<GameObject>*, engine::Handle<GameObject>*, ComplexityType> views[] = {
        {&veryEasySelected, &veryEasy, ComplexityType::VERY_EASY},
        {&normalSelected, &normal, ComplexityType::NORMAL},
        {&hardSelected, &hard, ComplexityType::HARD}};
    // The two objects of a row are always set to opposite states, so at most one row reads as
    // selected.
    for (const auto& [on, off, c] : views) {
        if (auto* o = on->Get()) o->SetActive(c == value);
        if (auto* o = off->Get()) o->SetActive(c != value);
    }
}

void SelectRaceWithInfoDialogController::OnClickComplexity(int value) {
    const auto c = static_cast<ComplexityType>(value);
    // Pressing the current difficulty again is ignored, which spares a save.
    if (c != complexity) OnSelectComplexity(c);
}

void SelectRaceWithInfoDialogController::Launch(RaceOrigin origin) {
    // An earlier launch is stopped first, so repeated presses do not leave two launches running
    // side by side.
    if (launch_) StopRoutine(launch_);
    const auto self = GetHandle<SelectRaceWithInfoDialogController>();
    // The dialog closes only when the launcher calls back, and through a handle, since it may be
    // gone by then.
    launch_ = StartRoutine(QuickRaceLauncher::Launch(origin, complexity, QuickRaceLaunchCopy::HubSettings(), [self] {
        if (self) self->Close(true);
    }));
}

void SelectRaceWithInfoDialogController::OnClickStart() {
    if (!context->CanStart.Get()) return;
    // The kind is remembered before the race starts, so the next opening of this dialog picks it
    // again.
    if (auto* p = GlobalData::Profile())
        p->LastRaceOrigin = ConvertUtils::ConvertToString(raceType);
    EventManager::DispatchEvent("SAVE_GAME");
    MarkResetWins(raceType);
    Launch(raceType);
}

// Does not go through OnSelect and does not write LastRaceOrigin, so the hub's race type button
// keeps its kind.
void SelectRaceWithInfoDialogController::OnClickDrift() {
    raceType = RaceOrigin::DriftTrains;
    MarkResetWins(raceType);
    Launch(raceType);
}

void SelectRaceWithInfoDialogController::OnClickStartStopRace() {
    raceType = RaceOrigin::BrakeRaces;
    MarkResetWins(raceType);
    const auto self = GetHandle<SelectRaceWithInfoDialogController>();
    // This race has its own starter, which is given neither the difficulty nor the hub settings
    // that Launch passes on.
    StartRoutine(QuickRaceLauncher::StartBrakeRace([self] {
        if (self) self->Close(true);
    }));
}

void SelectRaceWithInfoDialogController::OnClickDonuts() {
    // Donuts have no series record in SeriesOf, so there are no wins to mark here.
    raceType = RaceOrigin::Donuts;
    const auto self = GetHandle<SelectRaceWithInfoDialogController>();
    StartRoutine(QuickRaceLauncher::StartDonuts({}, [self] {
        if (self) self->Close(true);
    }));
}

void SelectRaceWithInfoDialogController::OnClickLeaderboardButton() { SelectRaceDialogController::OpenLeaderBoard(); }
void SelectRaceWithInfoDialogController::OnClickToClose() { Close(true); }
void SelectRaceWithInfoDialogController::OnClose() { Close(true); }

void SelectRaceWithInfoDialogController::UpdateButtonsRace() { MissionButtons::Refresh(*context, false); }

// Same refresh as UpdateButtonsRace, but with true for the last argument.
void SelectRaceWithInfoDialogController::OnClickDebugRefreshMissionsSponsored() { MissionButtons::Refresh(*context, true); }

// The routine is handed the shared context and not the dialog, and works on the same object the
// labels are bound to.
engine::Routine SelectRaceWithInfoDialogController::TimerRoutine() { return MissionButtons::Timers(context); }

void SelectRaceWithInfoDialogController::RegisterTemplates() {
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::SELECT_RACE_WITH_INFO, DialogTree);
}
