/** @file debug_track_screen_controller.cpp The debug race screen: any track, car, kind, start and rivals. */
#include "debug/debug_track_screen_controller.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <utility>

#include "car/drive/race_member_parameters.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/console.h"
#include "debug/text_option_data.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui/data_binding.h"
#include "profile/car_data.h"
#include "profile/user_data.h"
#include "race/generation/race_generators.h"
#include "race/race_data.h"
#include "state/localization_manager.h"
#include "state/global_data.h"
#include "ui/screen_type.h"
#include "ui/splash_screen_controller.h"
#include "ui/splash_screen_type.h"
#include "ui/ui_controller.h"

namespace {

using CarChoice = std::pair<std::string, bool>;

// Fills the debug race screen from the saved choices and the configurations, then builds and
// starts a race from what the user left in it. Initialize loads the record and fills the view
// model; the dropdown handlers copy selections into the view model, which BuildRace reads together
// with the member and parameter rows. The two tables of names and member pointers serve both
// directions: FillPlayerParameters prints fields through them and BuildRace writes edited texts
// back.
struct FloatField {
    const char* name;
    float RaceMemberParameters::*field;
};

// In the record's declaration order; `Gears` comes after `MainGear`.
constexpr FloatField kBeforeGears[] = {
    {"Power", &RaceMemberParameters::Power},
    {"Nitro", &RaceMemberParameters::Nitro},
    {"Grip", &RaceMemberParameters::Grip},
    {"Gearbox", &RaceMemberParameters::Gearbox},
    {"Weight", &RaceMemberParameters::Weight},
    {"NitroMaxTime", &RaceMemberParameters::NitroMaxTime},
    {"NitroRestoreSpeed", &RaceMemberParameters::NitroRestoreSpeed},
    {"Control", &RaceMemberParameters::Control},
    {"Collision", &RaceMemberParameters::Collision},
    {"SpeedMax", &RaceMemberParameters::SpeedMax},
    {"MainGear", &RaceMemberParameters::MainGear},
};
// A field missing from both tables gets no row and cannot be edited on the screen.
constexpr FloatField kAfterGears[] = {
    {"MaxSteering", &RaceMemberParameters::MaxSteering},
    {"MaxBraking", &RaceMemberParameters::MaxBraking},
    {"StepBraking", &RaceMemberParameters::StepBraking},
    {"WheelRadius", &RaceMemberParameters::WheelRadius},
    {"PowerCoeff", &RaceMemberParameters::PowerCoeff},
    {"NitroCoeff", &RaceMemberParameters::NitroCoeff},
    {"GripCoeff", &RaceMemberParameters::GripCoeff},
    {"GearboxCoeff", &RaceMemberParameters::GearboxCoeff},
    {"WeightCoeff", &RaceMemberParameters::WeightCoeff},
    {"ClanCoeff", &RaceMemberParameters::ClanCoeff},
};

// Splits at commas and trims each part: "a, b" gives "a" and "b". Empty text gives no parts,
// "a,,b" keeps the empty middle part, and a comma at the very end adds nothing.
std::vector<std::string> SplitTrimmed(const std::string& text) {
    auto trim = [](std::string s) {
        const auto first = s.find_first_not_of(" \t");
        if (first == std::string::npos) return std::string();
        return s.substr(first, s.find_last_not_of(" \t") - first + 1);
    };
    std::vector<std::string> parts;
    std::stringstream in(trim(text));
    for (std::string part; std::getline(in, part, ',');) parts.push_back(trim(part));
    return parts;
}

// The lambda takes unsigned char because std::tolower is undefined for negative char values, which
// bytes outside ASCII can be.
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::shared_ptr<DataModel::CarData> OwnedCar(const std::string& model) {
    const auto& user = GlobalData::UserProfile;
    if (!user) return nullptr;
    for (const auto& car : user->Cars)
        if (car && car->Model == model) return car;
    return nullptr;
}

// Option i stands for the enum value i, so the names must be listed in the enum's order without
// gaps. A saved value past the end of the list selects the first option.
template <typename E>
void FillEnum(engine::ui::Dropdown* dropdown, const std::vector<std::string>& names, E saved) {
    if (!dropdown) return;
    dropdown->ClearOptions();
    for (std::size_t i = 0; i < names.size(); ++i) TextOptionDataUtils::Add(*dropdown, names[i], static_cast<E>(i));
    dropdown->SetValueWithoutNotify(static_cast<int>(saved) < static_cast<int>(names.size()) ? static_cast<int>(saved) : 0);
}

/// Applies a row's lane, offset and replay ("auto" in any case drives automatically).
void Configure(RaceMember& member, const MemberContext& row) {
    member.TrajectoryId = row.LaneNum.Get();
    member.TimeOffset = DebugTrackText::ToFloat(row.TimeOffset.Get());
    // "Auto" and "AUTO" match too, but spaces are not trimmed, so " auto" is taken as a replay
    // name.
    if (Lower(row.Replay.Get()) == "auto")
        member.IsAuto = true;
    else
        member.Replay = row.Replay.Get();
}

}  // namespace

// Initialize reads this file and BuildRace writes it, so both must take the path from here.
std::filesystem::path DebugTrackScreenController::DataFile() {
    return engine::Engine::Current().paths().persistentDataPath / DebugRaceData::kFileName;
}

// Shares the view model of the DataContext on the same object when it has one of the right type.
// Otherwise it makes its own, because the other methods use context without checking it.
void DebugTrackScreenController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<DebugTrackScreenContext>();
    if (!context) context = std::make_shared<DebugTrackScreenContext>();
    context->IsDebug = GlobalData::IsDebug;
}

// The argument is named screenData so that it does not hide the member data. The record must be
// loaded before the fill steps, which take their selections and rows from it.
void DebugTrackScreenController::Initialize(const std::any& screenData) {
    ScreenController::Initialize(screenData);
    data = DebugRaceData::Load(DataFile());
    FillDropdowns();
    FillMembers();
    // FillCars must run before FillPlayerParameters, since it sets the car id and the ownership
    // flag that the latter reads.
    FillCars();
    FillPlayerParameters();
    context->Goal = data.goal;
    context->TrafficSet = data.trafficVariant;
    context->TrafficUsingLanesSet = data.trafficLanesVariant;
    context->ObstaclesSet = data.obstacleVariant;
    context->BotParamsTrigger = data.botParametersTrigger;
    context->JammerChargeSpeed = data.jammerChargeSpeed;
}

void DebugTrackScreenController::FillDropdowns() {
    if (auto* tracks = tracksDropdown.Get()) {
        tracks->ClearOptions();
        // -1 means not found yet, so the first track with the saved id wins; if none matches, the
        // first option is selected.
        int selected = -1;
        if (const auto& config = GlobalData::Configurations)
            for (const auto& track : config->Tracks) {
                // The size before the option is added is the index it will get.
                if (selected < 0 && track.id == data.trackId) selected = static_cast<int>(tracks->options.size());
                TextOptionDataUtils::Add(*tracks, track.id, track.id);
            }
        tracks->SetValueWithoutNotify(std::max(selected, 0));
        // The selection was set without notice, so the handler is called by hand to bring the view
        // model in line. The handlers ignore their argument and read the dropdown, which is why 0
        // will do below.
        OnTrackSelected(tracks->value());
    }
    FillEnum(raceTypeDropdown.Get(), DebugRaceNames::RaceTypes(), data.raceType);
    OnRaceTypeSelected(0);
    FillEnum(startTypeDropdown.Get(), DebugRaceNames::StartTypes(), data.raceStartType);
    OnStartTypeSelected(0);
    FillEnum(timesOfDayDropdown.Get(), DebugRaceNames::TimesOfDay(), data.timesOfDayType);
    OnTimesOfDaySelected(0);
}

// Makes new rows from the loaded record, then lets the template rebuild its objects if it has set
// the callback. The callback comes last because it needs the finished list.
void DebugTrackScreenController::FillMembers() {
    context->Members.clear();
    for (const auto& member : data.members) context->Members.push_back(std::make_shared<MemberContext>(member));
    if (rebuildMemberRows) rebuildMemberRows(*this);
}

// Runs on opening and again after each car selection. It rebuilds the options from scratch and
// finds the selection through data.carId, so that field must be current before the call.
void DebugTrackScreenController::FillCars() {
    auto* cars = carsDropdown.Get();
    if (!cars) return;
    cars->ClearOptions();
    int selected = 0;
    if (const auto& config = GlobalData::Configurations)
        for (const auto& car : config->Cars) {
            if (car.id == data.carId) selected = static_cast<int>(cars->options.size());
            // The label is localized and cannot serve as a key, so the option carries the car id
            // and whether the user owns the car. The value is read back as std::any and then cast
            // to CarChoice; a change of type here must be made there as well.
            TextOptionDataUtils::Add(*cars, LocalizationManager::Get("car_" + car.id), std::any(CarChoice{car.id, OwnedCar(car.id) != nullptr}));
        }
    cars->SetValueWithoutNotify(selected);
    const auto* value = TextOptionDataUtils::SelectedValue<std::any>(*cars);
    const auto* choice = value ? std::any_cast<CarChoice>(value) : nullptr;
    context->CarId = choice ? choice->first : std::string();
    context->IsPlayerCarAvailable = choice && choice->second;
    // The toggle must not stay on when the selection moves to a car the user does not own.
    if (!context->IsPlayerCarAvailable.Get()) context->UsePlayerCarParams = false;
}

// Gives the profile's car when asked for and present, and otherwise one made from the
// configuration. The result is null when there are no configurations or the id is not among them.
std::shared_ptr<DataModel::CarData> DebugTrackScreenController::PlayerCar(bool useOwned) const {
    if (useOwned)
        if (auto owned = OwnedCar(context->CarId.Get())) return owned;
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    const auto car = config->Cars_dic.find(context->CarId.Get());
    return car != config->Cars_dic.end() && car->second ? ConfigurationsExtensions::ToCarData(*car->second) : nullptr;
}

void DebugTrackScreenController::FillPlayerParameters() {
    context->PlayerCarParameters.clear();
    // The toggle decides whether the rows start from the owned car's values or from those of the
    // configured car.
    const auto car = PlayerCar(context->IsPlayerCarAvailable.Get() && context->UsePlayerCarParams.Get());
    if (car) {
        const RaceMemberParameters parameters(*car);
        auto add = [this](const std::string& name, const std::string& text, RaceMemberParameterContext::ValueType type) {
            // Only the gear list can be empty here; a car without gears gets no "Gears" row, and
            // BuildRace then leaves its gears alone.
            if (text.empty()) return;
            auto row = std::make_shared<RaceMemberParameterContext>();
            row->Name = name;
            row->Parameter = text;
            row->Type = type;
            context->PlayerCarParameters.push_back(std::move(row));
        };
        for (const FloatField& f : kBeforeGears)
            add(f.name, DebugTrackText::FromFloat(parameters.*f.field), RaceMemberParameterContext::ValueType::Float);
        // Joins the gears with commas, for instance "3.5,2.1", the form that SplitTrimmed takes
        // apart again in BuildRace.
        std::string gears;
        for (float gear : parameters.Gears) {
            if (!gears.empty()) gears += ',';
            gears += DebugTrackText::FromFloat(gear);
        }
        add("Gears", gears, RaceMemberParameterContext::ValueType::FloatList);
        for (const FloatField& f : kAfterGears)
            add(f.name, DebugTrackText::FromFloat(parameters.*f.field), RaceMemberParameterContext::ValueType::Float);
    }
    // Called without a car as well, so that rows of the former car disappear.
    if (rebuildParameterRows) rebuildParameterRows(*this);
}

// An unknown name leaves the current tab as it is.
void DebugTrackScreenController::OnTabToggleChanged(const std::string& tab) {
    if (tab == "Track") context->SetTab(Tabs::Track);
    else if (tab == "Members") context->SetTab(Tabs::Members);
    else if (tab == "Player") context->SetTab(Tabs::Player);
}

void DebugTrackScreenController::OnTrackSelected(int) {
    if (auto* tracks = tracksDropdown.Get())
        if (const auto* id = TextOptionDataUtils::SelectedValue<std::string>(*tracks)) context->TrackId = *id;
}

// The id goes into data first because FillCars selects by it. The parameter rows are made anew, so
// edits typed for the former car are lost.
void DebugTrackScreenController::OnCarSelected(int) {
    const auto* value = carsDropdown ? TextOptionDataUtils::SelectedValue<std::any>(*carsDropdown) : nullptr;
    if (const auto* choice = value ? std::any_cast<CarChoice>(value) : nullptr) data.carId = choice->first;
    FillCars();
    FillPlayerParameters();
}

void DebugTrackScreenController::OnRaceTypeSelected(int) {
    if (auto* d = raceTypeDropdown.Get())
        if (const auto* v = TextOptionDataUtils::SelectedValue<::RaceType>(*d)) context->RaceType = *v;
}

void DebugTrackScreenController::OnStartTypeSelected(int) {
    if (auto* d = startTypeDropdown.Get())
        if (const auto* v = TextOptionDataUtils::SelectedValue<RaceStartType>(*d)) context->StartType = *v;
}

void DebugTrackScreenController::OnTimesOfDaySelected(int) {
    if (auto* d = timesOfDayDropdown.Get())
        if (const auto* v = TextOptionDataUtils::SelectedValue<TimesOfDayTypes>(*d)) context->TimeOfDayType = *v;
}

// Switching off always works; switching on works only for an owned car.
void DebugTrackScreenController::OnUsePlayerCarParamsToggleChanged() {
    context->UsePlayerCarParams = !context->UsePlayerCarParams.Get() && context->IsPlayerCarAvailable.Get();
    FillPlayerParameters();
}

// Gathers the record that BuildRace saves. The edited car parameters are not part of it, so the
// next Initialize fills them from the car again.
DebugRaceData DebugTrackScreenController::CurrentChoices() const {
    DebugRaceData choices;
    choices.trackId = context->TrackId.Get();
    choices.carId = context->CarId.Get();
    choices.raceType = context->RaceType.Get();
    choices.raceStartType = context->StartType.Get();
    choices.timesOfDayType = context->TimeOfDayType.Get();
    choices.trafficVariant = context->TrafficSet.Get();
    choices.trafficLanesVariant = context->TrafficUsingLanesSet.Get();
    choices.obstacleVariant = context->ObstaclesSet.Get();
    choices.botParametersTrigger = context->BotParamsTrigger.Get();
    choices.jammerChargeSpeed = context->JammerChargeSpeed.Get();
    choices.goal = context->Goal.Get();
    for (const auto& row : context->Members) choices.members.push_back(row->ToDebugRaceMember());
    return choices;
}

std::shared_ptr<RaceData> DebugTrackScreenController::BuildRace() {
    // The toggle is not consulted here: an owned car is used whenever there is one. The toggle
    // affects the race through the parameter rows, which overwrite the player's values further
    // down.
    const auto player = PlayerCar(context->IsPlayerCarAvailable.Get());
    const auto& rows = context->Members;
    const auto playerRow = std::ranges::find_if(rows, [](const auto& row) { return row->MemberType.Get() == RaceMemberType::Player; });
    // The player must be in row 0 because the rows after it are paired with the rivals by index.
    // An empty list fails here too, so the code below can count on at least one row.
    if (!player || playerRow == rows.end() || playerRow != rows.begin()) {
        Console::Warning("[DebugTrackScreenController] No race: the car \"" + context->CarId.Get() +
                         "\" is unknown or the first row is not the player's");
        return nullptr;
    }
    std::vector<std::string> botIds;
    // Disabled rows are included so that row k matches rival k - 1 until the unwanted ones are
    // removed.
    for (std::size_t k = 1; k < rows.size(); ++k) botIds.push_back(rows[k]->BotId.Get());
    auto race = RaceGenerators::GenerateDebugRace(context->TrackId.Get(), player, botIds);
    // The count must match before rivals are reached by index from the rows.
    if (!race || !race->PlayerMember || !race->Track || race->BotMembers.size() != botIds.size()) {
        Console::Warning("[DebugTrackScreenController] No race on the track \"" + context->TrackId.Get() + "\"");
        return nullptr;
    }
    Configure(*race->PlayerMember, **playerRow);
    // From the last row back, so a removed rival leaves the earlier pairs in place.
    for (std::size_t k = rows.size() - 1; k >= 1; --k) {
        const MemberContext& row = *rows[k];
        // With four rows and row 2 disabled, k = 3 sets up rival 2, k = 2 erases rival 1, and k =
        // 1 still finds rival 0. With the player's row alone, k starts at 0 and the loop does not
        // run.
        const auto rival = race->BotMembers.begin() + static_cast<std::ptrdiff_t>(k - 1);
        if (!row.Enabled.Get()) {
            race->BotMembers.erase(rival);
            continue;
        }
        Configure(**rival, row);
        (*rival)->IsGhost = row.IsGhost.Get() ? CarVisualMode::WHITE_GHOST : CarVisualMode::DEFAULT;
    }
    // Saved only after a race could be generated, so a failed attempt leaves the file as it was.
    // The drag and drift rules below change the race and not these choices.
    data = CurrentChoices();
    data.Save(DataFile());

    race->StartType = context->StartType.Get();
    race->Goal = RaceGenerators::GenerateRaceGoal(SplitTrimmed(context->Goal.Get()));
    // These two goals take their checkpoint set from the generated track, at a different parameter
    // index each, replacing what the goal text gave there.
    if (race->Goal.Type == RaceGoalType::CheckpointsStatic) race->Goal.SetParameter(1, race->Track->CheckpointSet);
    if (race->Goal.Type == RaceGoalType::Parrot) race->Goal.SetParameter(0, race->Track->CheckpointSet);
    race->Track->TimesOfDay = context->TimeOfDayType.Get();
    race->Track->TrafficSet = context->TrafficSet.Get();
    race->Track->TrafficLanesData = RaceGenerators::GenerateTrafficUsingLanes(SplitTrimmed(context->TrafficUsingLanesSet.Get()));
    race->Track->ObstaclesSet = context->ObstaclesSet.Get();
    race->Track->BotParametersTrigger = context->BotParamsTrigger.Get();
    race->Track->JammerChargeSpeed = DebugTrackText::ToFloat(context->JammerChargeSpeed.Get());
    race->Type = context->RaceType.Get();
    // Must come after the choices are copied into the race, since it overrides the start type, the
    // traffic set and all time offsets.
    if (race->Type == ::RaceType::Drag) {
        race->StartMinigame = true;
        race->StartType = RaceStartType::Standing;
        race->Track->TrafficSet.clear();
        race->PlayerMember->TimeOffset = 0;
        for (auto& rival : race->BotMembers) rival->TimeOffset = 0;
    }
    // A drift race discards the goal text and starts from a fresh goal, so no parameter of the
    // typed goal is left over.
    if (race->Type == ::RaceType::Drift) {
        race->Goal = RaceGoal{};
        race->Goal.Type = RaceGoalType::DriftPoints;
        race->Goal.SetParameter(0, 300);
    }
    // Each rival gets its own object with the values of the player's car, so the edits applied
    // below reach the player alone.
    for (auto& rival : race->BotMembers) rival->Parameters = std::make_shared<RaceMemberParameters>(*player);
    auto parameters = race->PlayerMember->Parameters ? race->PlayerMember->Parameters
                                                     : std::make_shared<RaceMemberParameters>(*player);
    for (const auto& row : context->PlayerCarParameters) {
        if (row->Type == RaceMemberParameterContext::ValueType::FloatList) {
            // "Gears" is the one list known here; other list rows are skipped.
            if (row->Name.Get() != "Gears") continue;
            // The list is replaced as a whole, so its length follows the text; a part that is not
            // a number becomes 0.
            parameters->Gears.clear();
            for (const std::string& part : SplitTrimmed(row->Parameter.Get()))
                parameters->Gears.push_back(DebugTrackText::ToFloat(part));
            continue;
        }
        // Rows nobody edited are written back as well, rounded by their text form: 1234.567 was
        // shown as "1234.57" and returns as 1234.57. Text that is not a number sets the field to
        // 0.
        for (const FloatField& f : kBeforeGears)
            if (row->Name.Get() == f.name) (*parameters).*f.field = DebugTrackText::ToFloat(row->Parameter.Get());
        for (const FloatField& f : kAfterGears)
            if (row->Name.Get() == f.name) (*parameters).*f.field = DebugTrackText::ToFloat(row->Parameter.Get());
    }
    // Needed for the case where the member had no parameters and the object was made here.
    race->PlayerMember->Parameters = parameters;
    return race;
}

// Ignores further presses while a start is waiting for the splash screen.
void DebugTrackScreenController::OnStartRace() {
    if (starting_) return;
    StartRoutine(StartRaceRoutine());
}

engine::Routine DebugTrackScreenController::StartRaceRoutine() {
    auto race = BuildRace();
    // Leaves before starting_ is set, so the user can correct the choices and try again.
    if (!race) co_return;
    starting_ = true;
    // The routine waits here for the splash screen; without one it goes straight on to the race
    // screen. Both are handed the same race object.
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::DEFAULT, true, race);
    starting_ = false;
    if (UiController::IsInstantiated()) UiController::Instance()->ShowScreen(ScreenType::Race, race, true);
}

void DebugTrackScreenController::OnBack() { Close(); }

void DebugTrackScreenController::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) OnBack();
}
