/** @file splash_screen_series_race.cpp What the series race panels show, and their templates. */
#include "career/splash_screen_series_race.h"

#include <algorithm>

#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_queries.h"
#include "config/resource_constants.h"
#include "core/cache_manager.h"
#include "core/utils/color_utils.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/car_data_extensions_params.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/car_data_extensions_race.h"
#include "race/convert_utils_race.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/shell_builder.h"
#include "ui/splash_screen_animator.h"
#include "ui/splash_screen_controller.h"
#include "ui/splash_screen_type.h"

namespace {

using DataModel::Constants::ResourceIdConstants;
namespace ui = engine::ui;

// Builds the series loading panels and fills them for a race. RegisterTemplates ties each panel
// path to a builder that adds the widgets, the container and one controller. The controller's
// Initialize then unpacks the race, writes the headings through the container and calls
// ShowMembers, which makes a view model per participant, sorts them by rating and binds each to a
// row template. The lookup helpers read the global profile and configuration; most of them answer
// zero or null when those are not loaded.
int PlayerResource(std::string_view id) {
    const auto& user = GlobalData::UserProfile;
    return user ? UserProfileExtensions::GetResource(*user, id) : 0;
}

// Keeps the last row the cog reaches, so the table has to rise by cogMin. Null means no
// configuration or a cog below every level.
const CarTechLevelsConfig* TechLevel(int cog) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    const CarTechLevelsConfig* level = nullptr;
    for (const auto& row : config->CarTechLevels)
        if (row.cogMin <= cog) level = &row;
    return level;
}

// Takes a level found by TechLevel, which proves that the configuration is loaded and the table is
// not empty. For the top level it returns the last row, which is that level itself, and
// CogProgressOf reads this as having no next.
const CarTechLevelsConfig* NextTechLevel(const CarTechLevelsConfig& level) {
    const auto& levels = GlobalData::Configurations->CarTechLevels;
    for (const auto& row : levels)
        if (row.cogMin > level.cogMin) return &row;
    return &levels.back();
}

const ResourceConfig* Resource(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const auto& row : config->Resources)
        if (row.id == id) return &row;
    return nullptr;
}

// An empty name stays empty, so a missing icon does not turn into the bare folder path.
std::string Sprite(const std::string& name) {
    return name.empty() ? std::string() : "Sprites/" + name;
}

int LevelIndexOf(int experience) {
    const auto& config = GlobalData::Configurations;
    if (!config) return 0;
    int index = 0;
    // Returns the row's own index field, not its position in the table; the last level whose
    // minExp is reached wins, so rows must rise by minExp.
    for (const auto& level : config->Levels)
        if (level.minExp <= experience) index = level.index;
    return index;
}

// Accepts the race as a shared pointer, which is passed on, or as a plain value, which is copied.
// The pointer form of any_cast yields null on another type instead of throwing, so foreign data
// ends as a null race.
std::shared_ptr<RaceData> RaceOf(const std::any& data) {
    if (const auto* shared = std::any_cast<std::shared_ptr<RaceData>>(&data)) return *shared;
    if (const auto* plain = std::any_cast<RaceData>(&data)) return std::make_shared<RaceData>(*plain);
    return nullptr;
}

// Widgets are optional: a panel built without the league line leaves leagueText unset, and the
// write is then skipped.
void SetText(const engine::Handle<ui::Text>& text, const std::string& value) {
    if (ui::Text* t = text.Get()) t->text = value;
}

}  // namespace

float CogProgressOf(int cog) {
    const CarTechLevelsConfig* level = TechLevel(cog);
    if (!level) return 0;
    const CarTechLevelsConfig* next = NextTechLevel(*level);
    // Without a next level the span below would be zero, so this return also prevents a division
    // by zero.
    if (next->cogMin == level->cogMin) return 1;
    // With levels at 100 and 250, a cog of 180 gives 80 / 150, about 0.53. The casts come before
    // the division, as integers would give 0.
    return static_cast<float>(cog - level->cogMin) / static_cast<float>(next->cogMin - level->cogMin);
}

SplashScreenSeriesRaceItemContext::SplashScreenSeriesRaceItemContext(std::shared_ptr<RaceMember> member,
                                                                     const RaceData& race)
    : member_(std::move(member)) {
    IsDebug = GlobalData::IsDebug;
    const auto& user = GlobalData::UserProfile;
    const auto* profile = user ? user->UserProfileData.get() : nullptr;
    int cog = member_ ? CarDataExtensions::GetCog(*member_) : 0;
    // Only bots are described by their member info. Everything else, a null member included, takes
    // the other branch and is filled from the loaded profile.
    if (member_ && member_->MemberType == RaceMemberType::Bot) {
        SetIsPlayer(false);
        const auto& info = member_->Info;
        Name = info ? info->Nickname.value_or("") : std::string();
        const std::string flag = info ? info->Flag.value_or("") : std::string();
        Flag = flag.empty() ? std::string() : "Sprites/Avatars/" + flag;
        IsShowFlag = !flag.empty();
        Level = LevelIndexOf(info ? info->Experience : 0);
        int player = PlayerResource(ResourceIdConstants::LEAGUE_RATING_POINTS);
        // A bot without a rating gets one close to the player's: 200 points give roughly 190 to
        // 210. A player without points is first given a small random base, so the bot does not end
        // up at zero. The number is drawn anew whenever a row is built and is not written back to
        // the member.
        if (player < 1) player = engine::Random::Range(5, 15);
        int rating = info ? info->Rating : 0;
        if (rating < 1) rating = static_cast<int>(engine::Random::Range(0.95f, 1.05f) * static_cast<float>(player));
        SetRating(rating);
    } else {
        SetIsPlayer(true);
        Name = profile ? profile->Nickname : std::string();
        const std::string flag = profile ? profile->Flag.value_or("") : std::string();
        Flag = flag.empty() ? std::string() : "Sprites/Avatars/" + flag;
        IsShowFlag = !flag.empty();
        if (user)
            if (const auto* level = ConfigurationsExtensions::GetLevelCurrent(*user)) Level = level->index;
        SetRating(PlayerResource(race.Origin == RaceOrigin::PVP ? ResourceIdConstants::PVP_POINTS
                                                                : ResourceIdConstants::LEAGUE_RATING_POINTS));
    }
    IsShowCups = race.Origin != RaceOrigin::PVP;
    Tech = cog;
    CogProgress = CogProgressOf(cog);
    if (const CarTechLevelsConfig* level = TechLevel(cog)) {
        CogIcon = Sprite(level->cogImg);
        StageColor1 = Utils::ColorUtils::HexToColorRGB(level->color1);
        StageColor2 = Utils::ColorUtils::HexToColorRGB(level->color2);
    }
    // Each lookup depends on the one before: car data, stock configuration, then blueprint and
    // class. A missing link leaves its sprite path unset.
    if (member_ && member_->CarData())
        if (const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(*member_->CarData())) {
            if (const ResourceConfig* blueprint = Resource(stock->blueprintId))
                CogColorImage = Sprite(blueprint->imageBackground);
            if (const CarClassConfig* cclass = ConfigurationsExtensions::GetClassConfiguration(*stock))
                CarClass = Sprite(cclass->icon);
        }
    // Row binds the visibility of its cups panel to this flag, so these two origins show no
    // rating, though the rows are still sorted by it.
    IsShowRatingValue = race.Origin != RaceOrigin::Championship && race.Origin != RaceOrigin::MonoSeries;
}

// Keeps the plain flag, its bound copy and the text colour in step; change the player state only
// through here.
void SplashScreenSeriesRaceItemContext::SetIsPlayer(bool value) {
    isPlayer_ = value;
    IsPlayerProperty = value;
    TextColor = value ? kPlayerColor : kRivalColor;
}

// The number is what ShowMembers sorts by, the string is what the row's label shows, so both must
// be set together.
void SplashScreenSeriesRaceItemContext::SetRating(int rating) {
    LeagueRatingInt = rating;
    LeagueRating = std::to_string(rating);
}

std::string SplashScreenCrowdRaceContainer::GetSectionString(RaceOrigin origin) {
    switch (origin) {
        case RaceOrigin::Championship: return LocalizationManager::Get("tournaments");
        case RaceOrigin::MonoSeries: return LocalizationManager::Get("monoseries_title");
        case RaceOrigin::PVP: return LocalizationManager::Get("pvp_title");
        // The remaining origins are headed by the name of the player's current league.
        default: {
            const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
            return LocalizationManager::Get(league ? league->name : std::string());
        }
    }
}

void SplashScreenSeriesRaceController::Initialize(const std::any& _data) {
    data = _data;
    auto* box = gameObject().GetComponent<SplashScreenCrowdRaceContainer>();
    auto race = RaceOf(_data);
    // Without the container or a usable race nothing is written, and rows keeps what it held.
    if (!box || !race) return;
    container = box->GetHandle<SplashScreenCrowdRaceContainer>();
    box->backgroundImage = CacheManager::GetObject<engine::Texture2D>("SplashScreenshot");
    SetText(box->section, SplashScreenCrowdRaceContainer::GetSectionString(race->Origin));
    const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
    SetText(box->leagueText, LocalizationManager::Get(league ? league->name : std::string()));

    const bool ownTitle = race->Origin == RaceOrigin::Championship || race->Origin == RaceOrigin::MonoSeries;
    const Layout layout = PanelLayout();
    // Only the Crowd and Drag layouts use the race's own title: a championship race on a drift
    // panel still shows that panel's Title(). This branch writes neither the tip nor the goal
    // line.
    if (layout != Layout::Series && ownTitle) {
        // The generator stores these races' title already localised and upper-cased.
        SetText(box->titleText, race->TitleKey.value_or(""));
        SetText(box->goalDescText, LocalizationManager::Get(race->DescriptionKey.value_or("")));
    } else {
        SetText(box->titleText, LocalizationManager::Get(Title()));
        SetText(box->tipText, ConvertUtils::GetRaceTip());
        // Drag panels have one fixed goal description, whatever the race's goal, and leave
        // goalText untouched.
        if (layout == Layout::Drag) {
            SetText(box->goalDescText, LocalizationManager::Get("drag_racers_goal"));
        } else {
            SetText(box->goalText, ConvertUtils::ToLocalizationGoalType(race->Goal));
            SetText(box->goalDescText, ConvertUtils::ToLocalizationDescription(race->Goal.Type));
        }
    }

    rows = box->ShowMembers(*race);
}

std::vector<std::shared_ptr<SplashScreenSeriesRaceItemContext>> SplashScreenCrowdRaceContainer::ShowMembers(const RaceData& race) {
    std::vector<std::shared_ptr<SplashScreenSeriesRaceItemContext>> rows;
    for (const auto& member : race.Members()) {
        auto row = std::make_shared<SplashScreenSeriesRaceItemContext>(member, race);
        // Replaces the property's default of true, so the cog panel appears only in debug mode.
        row->IsShowCOG = GlobalData::IsDebug;
        rows.push_back(std::move(row));
    }
    // Sorts by the number, since as text "90" would come before "100". Equal ratings keep the
    // order of the race's members.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->LeagueRatingInt.Get() > b->LeagueRatingInt.Get(); });

    engine::GameObject* parent = memberItemsParent.Get();
    if (!parent) return rows;
    auto& engine = engine::Engine::Current();
    // Rows from an earlier call go first, so calling again replaces the list instead of adding to
    // it.
    for (engine::GameObject* child : parent->children()) engine.Destroy(*child);
    for (const auto& row : rows) {
        engine::GameObject* item = ui::InstantiateTemplate(memberItemTemplate, parent);
        // A row that cannot be instantiated is skipped on screen, but its view model stays in the
        // returned list.
        if (!item) continue;
        if (auto* holder = item->GetComponent<ui::DataContext>()) holder->SetViewModel(row);
    }
    return rows;
}

namespace SplashScreenSeriesRace {

namespace {

constexpr const char* kRowTemplate = "Ui/SplashScreenRaceRow";

// Adds a label whose text follows a view model property. The path must equal the name the property
// was declared with, and {0} in the format marks the value: "level {0}" with 12 reads "level 12".
ui::Text& Bound(engine::GameObject& parent, const std::string& name, const std::string& path,
                const std::string& format = "{0}") {
    ui::Text& label = ui::AddLabel(parent, name);
    auto& binding = label.gameObject().AddComponent<ui::TextBinding>();
    binding.path = path;
    binding.format = format;
    return label;
}

void Row(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // ShowMembers looks for the DataContext on the row's root object, so it has to sit here and
    // not on a child.
    root.AddComponent<ui::DataContext>();
    Bound(root, "Name", "Name");
    Bound(root, "Level", "Level", "level {0}");
    // Cups and cog each get a panel of their own, so either can be hidden without the rest of the
    // row.
    engine::GameObject& rating = ui::AddPanel(root, "Rating");
    Bound(rating, "Cups", "LeagueRating", "{0} cups");
    ShellBuilder::ShowWhile(root, rating, "IsShowRatingValue");
    engine::GameObject& cog = ui::AddPanel(root, "Cog");
    Bound(cog, "Tech", "Tech", "cog {0}");
    ShellBuilder::ShowWhile(root, cog, "IsShowCOG");
}

// One builder serves all six panels, which differ only in the controller type. The controller goes
// on the same object as the container, because Initialize looks for the container there.
template <typename Controller>
void Panel(engine::GameObject& root) {
    AddPanelWidgets(root, true);
    root.AddComponent<Controller>();
}

}  // namespace

SplashScreenCrowdRaceContainer& AddPanelWidgets(engine::GameObject& root, bool withLeague) {
    root.AddComponent<ui::RectTransform>();
    auto& animator = root.AddComponent<SplashScreen3Animator>();
    ui::Image& background = ui::AddImage(root, "Background");
    background.color = {0, 0, 0, 1};
    // The animator is given the background's own CanvasGroup and the content object separately,
    // which is why every text and row is placed under Content.
    animator.Bg = background.gameObject().AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
    engine::GameObject& content = ui::AddPanel(root, "Content");
    animator.Content = content.GetHandle();
    auto& box = root.AddComponent<SplashScreenCrowdRaceContainer>();
    box.section = ui::AddLabel(content, "Section").GetHandle<ui::Text>();
    if (withLeague) box.leagueText = ui::AddLabel(content, "League").GetHandle<ui::Text>();
    box.titleText = ui::AddLabel(content, "Title").GetHandle<ui::Text>();
    box.goalText = ui::AddLabel(content, "Goal").GetHandle<ui::Text>();
    box.goalDescText = ui::AddLabel(content, "GoalDescription").GetHandle<ui::Text>();
    box.tipText = ui::AddLabel(content, "Tip").GetHandle<ui::Text>();
    box.memberItemTemplate = kRowTemplate;
    // A separate panel for the rows matters, because ShowMembers destroys all children of this
    // object.
    box.memberItemsParent = ui::AddPanel(content, "Members").GetHandle();
    return box;
}

void RegisterTemplates() {
    ui::RegisterTemplate(kRowTemplate, Row);
    // Paths come from the splash screen type table, so a panel is registered under the same path
    // that the table gives for its type.
    auto path = [](SplashScreenType type) { return TemplateOf(type).path; };
    ui::RegisterTemplate(path(SplashScreenType::RACE_DRAG_SERIES), Panel<SplashScreenDragRacersController>);
    ui::RegisterTemplate(path(SplashScreenType::RACE_DRIFT_SERIES), Panel<SplashScreenDriftTrainsController>);
    ui::RegisterTemplate(path(SplashScreenType::RACE_CROWD_SERIES), Panel<SplashScreenCrowdRaceController>);
    ui::RegisterTemplate(path(SplashScreenType::RACE_TIMETRIALS_SERIES), Panel<SplashScreenTimetrialsController>);
    ui::RegisterTemplate(path(SplashScreenType::RACE_GHOSTRACE_SERIES), Panel<SplashScreenGhostRaceController>);
    ui::RegisterTemplate(path(SplashScreenType::RACE_DRAGNRACE_SERIES), Panel<SplashScreenDragNRaceController>);
}

}  // namespace SplashScreenSeriesRace
