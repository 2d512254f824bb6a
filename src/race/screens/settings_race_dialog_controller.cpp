/** @file settings_race_dialog_controller.cpp Choosing the quick races' type and difficulty. */
#include "race/screens/settings_race_dialog_controller.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "config/resource_constants.h"
#include "core/console.h"
#include "core/convert_utils.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "profile/league_utils.h"
#include "profile/series_utils_records.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"
#include "ui/widgets/progress_bar.h"

namespace {

// Drives the quick-race dialog. Awake loads the stored type and difficulty from the profile and
// hands them to SelectRaceType and ShowComplexity, which set both the fields and the widgets;
// clicks take the same path. Store copies the two fields back to the profile and announces the
// change. UpdateContext separately draws the league progress from the rating points. Widget
// references that resolve to nothing are skipped, so a layout may leave some out.
void SetText(const SettingsRaceDialogController::TextRef& ref, std::string text) {
    if (engine::ui::Text* t = ref.Get()) t->text = std::move(text);
}

void SetActive(const SettingsRaceDialogController::ObjectRef& ref, bool active) {
    if (engine::GameObject* o = ref.Get()) o->SetActive(active);
}

/// An item of the cups list as an integer; "0" for one that is missing or does not read.
int Cups(const std::vector<std::string>& items, std::size_t index) {
    // from_chars takes neither leading blanks nor a plus sign, and reports overflow through ec.
    // The end check also turns down partly read text: "12x" would leave 12 in value, yet the
    // result is 0.
    int value = 0;
    if (index < items.size()) {
        const std::string& item = items[index];
        auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
        if (ec == std::errc() && end == item.data() + item.size()) return value;
    }
    return 0;
}

std::string NameOf(ComplexityType value) {
    for (const auto& [v, name] : kComplexityTypeNames)
        if (v == value) return std::string(name);
    // A value without a name is written as its number. ComplexityOf compares with names only, so
    // Awake does not read such a number back as a value.
    return std::to_string(static_cast<int>(value));
}

// The match is exact, case included. The caller chooses the fallback for an unknown name.
std::optional<ComplexityType> ComplexityOf(const std::string& text) {
    for (const auto& [v, name] : kComplexityTypeNames)
        if (name == text) return v;
    Console::Warning("(SettingsRaceDialogController) no difficulty is called \"" + text + "\"");
    return std::nullopt;
}

}  // namespace

// The numbers are positions in typeButtons, so that list has to be filled in this order. The
// automatic type has no case of its own and takes the default.
int SettingsRaceDialogController::ButtonIndex(RaceOrigin origin) {
    switch (origin) {
        case RaceOrigin::CrowdRaces: return 1;
        case RaceOrigin::GhostRaces: return 2;
        case RaceOrigin::TimeTrials: return 3;
        case RaceOrigin::DragRacers: return 4;
        case RaceOrigin::DragNRace: return 5;
        default: return 0;
    }
}

std::vector<std::string> SettingsRaceDialogController::CupsWin(const std::string& constant) {
    std::string bare;
    // isspace is undefined for negative values, hence the unsigned char parameter. Blanks inside
    // an item go too: "1 0, 20" becomes "10,20".
    std::copy_if(constant.begin(), constant.end(), std::back_inserter(bare),
                 [](unsigned char c) { return !std::isspace(c); });
    std::vector<std::string> items;
    std::size_t start = 0;
    // The text after the last comma is an item as well, so the list is never empty: "" gives one
    // empty item and "5,,7" gives "5", "" and "7". Positions therefore stay aligned when an item
    // is left blank.
    for (;;) {
        const std::size_t comma = bare.find(',', start);
        items.push_back(bare.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return items;
}

void SettingsRaceDialogController::Awake() {
    SeriesUtils::Validate();
    UpdateContext();

    const std::vector<std::string> cups = CupsWin(ConfigurationsExtensions::GetConstantConfiguration("raceLeagueCupsWin").value_or(""));
    bool cupsRead = cups.size() >= 3;
    // Cups returns 0 both for "0" and for unreadable text, so the number is turned back into text
    // and compared. "0" passes, "abc" fails, and so does "007", which reads as 7.
    for (std::size_t i = 0; cupsRead && i < 3; ++i) cupsRead = std::to_string(Cups(cups, i)) == cups[i];
    if (!cupsRead) {
        // Static, so the warning appears once per run of the program, however many dialogs wake.
        static bool logged = false;
        if (!logged) Console::Warning("(SettingsRaceDialogController) \"raceLeagueCupsWin\" is not three integers");
        logged = true;
    }

    DataModel::ProfileData* profile = GlobalData::Profile();
    RaceOrigin origin = RaceOrigin::auto_;
    // A missing or empty setting is filled in on the profile right away, but no save is requested
    // here.
    if (profile && (!profile->SettingsRaceOrigin || profile->SettingsRaceOrigin->empty())) {
        profile->SettingsRaceOrigin = ConvertUtils::ConvertToString(RaceOrigin::auto_);
    } else if (profile) {
        // An unknown stored name shows as automatic while the profile keeps its text until Store
        // overwrites it.
        origin = ConvertUtils::ConvertToEnum<RaceOrigin>(*profile->SettingsRaceOrigin).value_or(RaceOrigin::auto_);
    }
    SelectRaceType(origin);

    ComplexityType level = ComplexityType::AUTO;
    if (profile && (!profile->SettingsComplexity || profile->SettingsComplexity->empty())) {
        profile->SettingsComplexity = NameOf(ComplexityType::AUTO);
    } else if (profile) {
        level = ComplexityOf(*profile->SettingsComplexity).value_or(ComplexityType::AUTO);
    }
    ShowComplexity(level);

    SetText(veryEasyCupMult, std::to_string(Cups(cups, 0)));
    SetText(normalCupMult, std::to_string(Cups(cups, 1)));
    SetText(hardCupMult, std::to_string(Cups(cups, 2)));
    // The range runs from the first item to the third: "10,20,30" shows "10-30". The items are not
    // sorted.
    SetText(autoCupValues, std::to_string(Cups(cups, 0)) + "-" + std::to_string(Cups(cups, 2)));
    SetText(bonusRatingText, std::to_string(ConfigurationsExtensions::GetConstantInt("premiumCupsMult")));
    awake_ = true;
}

void SettingsRaceDialogController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &SettingsRaceDialogController::OnCloseAllDialogs));
    // Waking already drew the progress; later enables refresh it.
    if (awake_) UpdateContext();
}

void SettingsRaceDialogController::OnDisable() {
    // Has to name the same event, object and method as the registration in OnEnable, or the
    // listener would outlive the dialog's active time.
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &SettingsRaceDialogController::OnCloseAllDialogs));
}

void SettingsRaceDialogController::OnCloseAllDialogs(Events::Event&) { Close(false); }

void SettingsRaceDialogController::UpdateContext() {
    DataModel::ProfileData* profile = GlobalData::Profile();
    leagueRatingPoints = profile ? profile->GetResource(DataModel::Constants::ResourceIdConstants::LEAGUE_RATING_POINTS) : 0;
    const LeagueConfig* next = LeagueUtils::GetNextLeague(leagueRatingPoints);
    const LeagueConfig* current = LeagueUtils::GetLeague(leagueRatingPoints);
    // The configs are copied into the fields, with a default one standing in when no league is
    // found, so the code below needs no null checks.
    leagueNextConfig = next ? *next : LeagueConfig{};
    leagueConfig = current ? *current : LeagueConfig{};
    SetText(currentCups, std::to_string(leagueRatingPoints) + "/" + std::to_string(leagueNextConfig.ratingMin));
    // The bar stays full once the points reach the next league's minimum.
    float percent = 1;
    if (leagueRatingPoints < leagueNextConfig.ratingMin) {
        const float span = static_cast<float>(leagueNextConfig.ratingMin - leagueConfig.ratingMin);
        // The share of the way between the two minimums: 150 points between 100 and 300 give 50 /
        // 200 = 0.25. Minimums that coincide would divide by zero, so they give an empty bar.
        percent = span > 0 ? std::clamp((leagueRatingPoints - leagueConfig.ratingMin) / span, 0.0f, 1.0f) : 0.0f;
    }
    if (ProgressBarSimple* bar = arenaProgress.Get()) bar->Fill(percent);
    SetText(arenaTitle, LocalizationManager::Get(current ? leagueConfig.name : std::string()));
}

void SettingsRaceDialogController::SelectRaceType(RaceOrigin origin) {
    const int index = ButtonIndex(origin);
    // Switches the old mark off and the new one on in one pass; an index past the list leaves them
    // all off.
    for (std::size_t i = 0; i < typeButtons.size(); ++i) SetActive(typeButtons[i], static_cast<int>(i) == index);
    raceType = origin;
    const std::string name = ConvertUtils::ConvertToString(origin);
    // Stays in use when the configurations are not loaded or no race mode has the type's name as
    // its id.
    std::string key = "raceAutoTypeDescr";
    if (const auto& config = GlobalData::Configurations) {
        auto mode = std::find_if(config->RaceModes.begin(), config->RaceModes.end(),
                                 [&](const RaceModeConfig& m) { return m.id == name; });
        if (mode != config->RaceModes.end()) key = mode->desc;
    }
    SetText(descrText, LocalizationManager::Get(key));
}

// Each difficulty has two objects, one for the selected look and one for the other, and exactly
// one of the pair is on. A value outside these four shows none as selected.
void SettingsRaceDialogController::ShowComplexity(ComplexityType value) {
    complexity = value;
    SetActive(autoComplSelected, value == ComplexityType::AUTO);
    SetActive(autoComp, value != ComplexityType::AUTO);
    SetActive(veryEasySelected, value == ComplexityType::VERY_EASY);
    SetActive(veryEasy, value != ComplexityType::VERY_EASY);
    SetActive(normalSelected, value == ComplexityType::NORMAL);
    SetActive(normal, value != ComplexityType::NORMAL);
    SetActive(hardSelected, value == ComplexityType::HARD);
    SetActive(hard, value != ComplexityType::HARD);
}

void SettingsRaceDialogController::OnClickComplexity(int value) {
    // The number comes straight from the button and is not range-checked, so the buttons must send
    // valid enum values.
    const auto chosen = static_cast<ComplexityType>(value);
    if (chosen != complexity) ShowComplexity(chosen);
}

void SettingsRaceDialogController::OnClickArenaButton() {
    if (UiController* ui = UiController::Instance()) ui->ShowDialog(DialogNameConstants::LEAGUES_INFO_DIALOG);
}

void SettingsRaceDialogController::Store() {
    if (DataModel::ProfileData* profile = GlobalData::Profile()) {
        profile->SettingsRaceOrigin = ConvertUtils::ConvertToString(raceType);
        profile->SettingsComplexity = NameOf(complexity);
    }
    // Sent after the profile is written, so listeners that read it find the new choice. Both
    // events go out even without a profile.
    EventManager::DispatchEvent("SAVE_GAME");
    EventManager::DispatchEvent("ACTIVE_RACE_MODE_CHANGED");
}

void SettingsRaceDialogController::OnClickConfirm() {
    Store();
    Close(true);
}

void SettingsRaceDialogController::OnClickStartRace() {
    // Storing comes first because the launcher works from the stored settings.
    Store();
    // Calling an empty std::function throws, hence the test.
    if (startRace) startRace();
}
