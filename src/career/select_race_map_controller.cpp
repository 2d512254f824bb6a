/** @file select_race_map_controller.cpp The racing map dialog: its sectors, league header, side panel, start and debug refresh. */
#include "career/select_race_map_controller.h"

#include <algorithm>

#include "career/select_race_map_item_controller.h"
#include "career/select_race_map_token.h"
#include "competition/leagues/leagues_info_dialog_controller.h"
#include "config/configurations.h"
#include "config/resource_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/routine_utils.h"
#include "core/utils/string_utils.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/generation/race_generators.h"
#include "race/quick_race_launcher.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

// Returns how far v lies on the way from a to b, clamped to 0..1: for a 100, b 300 and v 150 it
// gives 0.25. Equal ends give 0, which avoids dividing by zero.
float InverseLerp(float a, float b, float v) {
    if (a == b) return 0;
    return std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

// The origin is compared with a record's raceOrigin string, so it has to match the saved spelling
// exactly. The other two are localization keys, not display text.
struct KindKeys {
    const char* origin;
    const char* title;
    const char* description;
};
constexpr KindKeys kKinds[] = {
    {"CrowdRaces", "crowd_racers", "raceTypePersuitDesc"}, {"GhostRaces", "ghost_run", "raceTypeGhostRunDesc"},
    {"TimeTrials", "timetrials", "raceTypeTimesTrialDesc"}, {"DragRacers", "drag_racers", "raceTypeDragDesc"},
    {"DragNRace", "drag_and_race", "raceTypeSprintDesc"},
};

// Configured icon and picture names come without the sprite folder, which is added here.
std::string Sprite(const std::string& name) { return "Sprites/" + name; }

// A handle that no longer resolves is skipped, so callers can fill labels without checking them
// first.
void SetText(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->text = value;
}

}  // namespace

// An unknown origin gives an empty key, which ShowRightPanel turns into a blank label instead of a
// localization lookup.
std::string SelectRaceMapController::KindTitleKey(const std::string& origin) {
    for (const auto& kind : kKinds)
        if (origin == kind.origin) return kind.title;
    return {};
}

std::string SelectRaceMapController::KindDescriptionKey(const std::string& origin) {
    for (const auto& kind : kKinds)
        if (origin == kind.origin) return kind.description;
    return {};
}

// The picked token is static and so outlives a single dialog; it is reset here so that a new map
// starts with nothing picked.
void SelectRaceMapController::Awake() {
    SelectRaceMapToken::selectedToken = {};
    HidePanelImmediately();
}

// Initialize runs on each enabling, not once, because this is how the map picks up the outcome of
// a race after the player comes back.
void SelectRaceMapController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &SelectRaceMapController::OnCloseAllDialogs));
    Initialize(false);
}

void SelectRaceMapController::OnDisable() {
    // The handler is bound again from the same object and method as in OnEnable; change the two
    // together.
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &SelectRaceMapController::OnCloseAllDialogs));
}

void SelectRaceMapController::OnCloseAllDialogs(Events::Event&) { Close(false); }

// With clear set, the sectors forget their tokens in memory and refill from the profile. Without
// it, a sector that already has tokens keeps them.
void SelectRaceMapController::Initialize(bool clear) {
    const auto& user = GlobalData::UserProfile;
    const int points =
        user ? UserProfileExtensions::GetResource(*user, DataModel::Constants::ResourceIdConstants::LEAGUE_RATING_POINTS) : 0;
    // The sectors go first: the one whose id matches the last map race replaces the token and
    // resets LastRaceMapTokenData itself, so the check below only meets a record that no sector
    // claimed.
    for (const auto& item : mapItems)
        if (auto* sector = item.Get()) sector->Initialize(points, this, clear);
    // A last map race whose sector the map no longer has is dealt with here: nothing replaces it.
    if (auto* p = GlobalData::Profile(); p && p->LastRaceMapTokenData) {
        const bool known = std::any_of(mapItems.begin(), mapItems.end(), [&](const auto& item) {
            return item && item->sector.id == p->LastRaceMapTokenData->sectorID.value_or("");
        });
        if (!known) {
            Console::Warning("[SelectRaceMap] the last map race's sector " +
                                 p->LastRaceMapTokenData->sectorID.value_or("") + " is not on the map: cleared");
            // Reset and saved, so the same record is not reported again at the next opening.
            p->LastRaceMapTokenData.reset();
            EventManager::DispatchEvent("SAVE_GAME");
        }
    }
    FillLeagueHeader(points);
}

// The bar runs from the current league's minimum to the next one's. With minimums of 100 and 300,
// 150 points show "150/300" and a bar of 0.25. Without a current league the bar starts from 0;
// without a next one it is full.
void SelectRaceMapController::FillLeagueHeader(int points) {
    const LeagueConfig* league = LeagueUtils::GetLeague(points);
    const LeagueConfig* next = LeagueUtils::GetNextLeague(points);
    const int target = next ? next->ratingMin : 0;
    SetText(currentCups, std::to_string(points) + "/" + std::to_string(target));
    if (auto* bar = arenaProgress.Get())
        bar->SetFillAmount(next && points < target ? InverseLerp(league ? static_cast<float>(league->ratingMin) : 0.0f,
                                                                 static_cast<float>(target), static_cast<float>(points))
                                                   : 1.0f);
    SetText(arenaTitle, league ? LocalizationManager::Get(league->name) : std::string());
}

bool SelectRaceMapController::IsPanelShown() const {
    const auto* panel = rightPanel.Get();
    return panel && panel->activeSelf();
}

// The record is copied into selectData first, since OnClickStartRace launches from that copy. A
// kind or track not found in the configuration leaves its picture as it was.
void SelectRaceMapController::ShowRightPanel(const SelectRaceMapTokenData& record) {
    selectData = record;
    const std::string origin = record.raceOrigin.value_or("");
    if (const auto& config = GlobalData::Configurations) {
        for (const auto& mode : config->RaceModes)
            if (mode.id == origin)
                if (auto* image = raceImage.Get()) image->sprite = ResourcesManager::Load<engine::Sprite>(Sprite(mode.icon));
        for (const auto& track : config->Tracks)
            if (track.id == record.track.value_or(""))
                if (auto* image = trackImage.Get()) image->sprite = ResourcesManager::Load<engine::Sprite>(Sprite(track.picSmall));
    }
    const std::string title = KindTitleKey(origin);
    const std::string description = KindDescriptionKey(origin);
    SetText(raceTitle, title.empty() ? std::string() : LocalizationManager::Get(title));
    SetText(raceDescription, description.empty() ? std::string() : LocalizationManager::Get(description));
    SetText(trackTitle, LocalizationManager::Get(record.track.value_or("")));
    SetText(difficulty, RaceMapMarks::Text(RaceMapMarks::Of(record.complexityType.value_or(""))));
    // An unreadable difficulty counts as VERY_EASY, the same fallback as in OnClickStartRace, so
    // the prize shown belongs to the difficulty launched.
    const auto complexity = RaceMapMarks::Parse(record.complexityType.value_or("")).value_or(ComplexityType::VERY_EASY);
    SetText(prizeCups, StringUtils::Prefixed("+", std::to_string(RaceGenerators::GetPrizeCupForNextWin(true, complexity))));
    // A panel already in view only changes its content. Before sliding in, running routines are
    // stopped so that two slides do not write the same alpha and position.
    if (!IsPanelShown()) {
        StopAllRoutines();
        StartRoutine(SlideIn());
    }
}

void SelectRaceMapController::HidePanelImmediately() {
    if (auto* panel = rightPanel.Get()) panel->SetActive(false);
    if (auto* group = rightPanelCanvas.Get()) group->alpha = 0;
}

// The panel is activated before the first step, then moves and fades in over animationTime
// seconds, which has to be above zero for f to reach 1.
engine::Routine SelectRaceMapController::SlideIn() {
    if (auto* panel = rightPanel.Get()) panel->SetActive(true);
    float t = 0;
    for (;;) {
        const float f = InverseLerp(0, animationTime, t);
        if (auto* group = rightPanelCanvas.Get()) group->alpha = f;
        // x goes from 256 to -10, passing 123 at f = 0.5; y keeps its current value.
        if (auto* panel = rightPanel.Get())
            if (auto* rect = panel->GetComponent<engine::ui::RectTransform>())
                rect->SetAnchoredPosition({256.0f + (-10.0f - 256.0f) * f, rect->anchoredPosition().y});
        // Tested after the values are written, so the last step lands exactly on the end position
        // even when a long frame overshoots the time.
        if (f >= 1) break;
        co_yield nullptr;
        t += engine::Time::DeltaTime();
    }
}

// The reverse of SlideIn: x goes from -10 back to 256 while alpha falls from 1 to 0.
engine::Routine SelectRaceMapController::SlideOut() {
    float t = 0;
    for (;;) {
        const float f = InverseLerp(0, animationTime, t);
        if (auto* group = rightPanelCanvas.Get()) group->alpha = 1 - f;
        if (auto* panel = rightPanel.Get())
            if (auto* rect = panel->GetComponent<engine::ui::RectTransform>())
                rect->SetAnchoredPosition({-10.0f + (256.0f + 10.0f) * f, rect->anchoredPosition().y});
        if (f >= 1) break;
        co_yield nullptr;
        t += engine::Time::DeltaTime();
    }
    // Deactivated only after the last step, as the slide would not be visible otherwise; from here
    // on IsPanelShown returns false.
    if (auto* panel = rightPanel.Get()) panel->SetActive(false);
}

void SelectRaceMapController::OnClickStartRace() {
    auto* p = GlobalData::Profile();
    if (!p || !selectData) return;
    const SelectRaceMapTokenData token = *selectData;
    // Stored and saved before the launch: when the map is enabled again, the sector with this id
    // finds the record and replaces its token.
    p->LastRaceMapTokenData = std::make_shared<SelectRaceMapTokenData>(token);
    EventManager::DispatchEvent("SAVE_GAME");
    // A name that matches no known origin leaves auto_ in place.
    RaceOrigin origin = RaceOrigin::auto_;
    for (const auto& [value, name] : kRaceOriginNames)
        if (name == token.raceOrigin.value_or("")) origin = value;
    const ComplexityType complexity =
        RaceMapMarks::Parse(token.complexityType.value_or("")).value_or(ComplexityType::VERY_EASY);
    QuickRaceLauncher::MarkSeries(origin);
    // The callback holds a handle instead of this, because the dialog may be gone when it runs.
    const auto self = GetHandle<SelectRaceMapController>();
    // The launch outlives the dialog's own routines: the race screen hides the hub and the map.
    RoutineUtils::Start(QuickRaceLauncher::Launch(
        origin, complexity, QuickRaceLaunchCopy::RacingMap(token.track.value_or(""), token.raceOrigin.value_or("")),
        [self] {
            SelectRaceMapToken::selectedToken = {};
            if (self) self->Close(false);
        }));
}

void SelectRaceMapController::OnClickReturn() { Close(false); }

// The map closes through its own listener for this event, together with whatever else listens to
// it.
void SelectRaceMapController::OnClickHome() { EventManager::DispatchEvent("CLOSE_ALL_DIALOGS"); }

void SelectRaceMapController::OnClickLeagueArenaButton() {
    if (!UiController::IsInstantiated()) return;
    if (auto* leagues = UiController::Instance()->ShowDialog<LeaguesInfoDialogController>(DialogNameConstants::LEAGUES_INFO_DIALOG))
        leagues->Initialize();
}

// The order matters: views, then saved tokens, then Initialize. Refilling before the profile's
// list is cleared would bring the old tokens back, and a remaining last race record would start a
// replacement.
void SelectRaceMapController::OnClickDebugBtnRefresh() {
    SelectRaceMapToken::selectedToken = {};
    // Initialize does not remove views, so without this step the old ones would stay beside the
    // new.
    for (const auto& item : mapItems)
        if (auto* sector = item.Get()) sector->ClearAllMarkers();
    if (auto* p = GlobalData::Profile()) {
        p->LastRaceMapTokenData.reset();
        p->RaceMapTokens.clear();
    }
    EventManager::DispatchEvent("SAVE_GAME");
    Initialize(true);
    StopAllRoutines();
    StartRoutine(SlideOut());
}
