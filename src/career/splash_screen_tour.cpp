/** @file splash_screen_tour.cpp Filling the tour splash from the mission race, and its template. */
#include "career/splash_screen_tour.h"

#include <algorithm>

#include "config/career_records.h"
#include "core/cache_manager.h"
#include "core/console.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "race/convert_utils_race.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/splash_screen_animator.h"

namespace {

namespace ui = engine::ui;

/// The series panels' member row, bound to a `SplashScreenSeriesRaceItemContext`.
constexpr const char* kMemberTemplate = "Ui/SplashScreenRaceRow";

std::shared_ptr<RaceData> RaceOf(const std::any& data) {
    if (const auto* shared = std::any_cast<std::shared_ptr<RaceData>>(&data)) return *shared;
    if (const auto* plain = std::any_cast<RaceData>(&data)) return std::make_shared<RaceData>(*plain);
    return nullptr;
}

void SetText(const engine::Handle<ui::Text>& text, const std::string& value) {
    if (ui::Text* t = text.Get()) t->text = value;
}

void Panel(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& animator = root.AddComponent<SplashScreen3Animator>();
    ui::Image& background = ui::AddImage(root, "Background");
    background.color = {0, 0, 0, 1};
    animator.Bg = background.gameObject().AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
    engine::GameObject& content = ui::AddPanel(root, "Content");
    animator.Content = content.GetHandle();
    auto& box = root.AddComponent<SplashScreenCrowdRaceContainer>();
    box.section = ui::AddLabel(content, "Section").GetHandle<ui::Text>();
    box.titleText = ui::AddLabel(content, "Title").GetHandle<ui::Text>();
    box.goalText = ui::AddLabel(content, "Goal").GetHandle<ui::Text>();
    box.goalDescText = ui::AddLabel(content, "GoalDescription").GetHandle<ui::Text>();
    box.tipText = ui::AddLabel(content, "Tip").GetHandle<ui::Text>();
    box.memberItemTemplate = kMemberTemplate;
    box.memberItemsParent = ui::AddPanel(content, "Members").GetHandle();
    root.AddComponent<SplashScreenTourController>();
}

}  // namespace

void SplashScreenTourController::Initialize(const std::any& _data) {
    data = _data;
    auto* box = gameObject().GetComponent<SplashScreenCrowdRaceContainer>();
    const auto race = RaceOf(_data);
    if (!box || !race) return;
    container = box->GetHandle<SplashScreenCrowdRaceContainer>();
    box->backgroundImage = CacheManager::GetObject<engine::Texture2D>("SplashScreenshot");
    std::string chapter, number;
    try {
        const auto mission = race->MetaData.get<TourConfig>();
        chapter = std::to_string(mission.chapter);
        number = std::to_string(mission.number);
    } catch (const std::exception& e) {
        Console::Error(std::string("[SplashScreenTourController] the race carries no tour mission: ") + e.what());
    }
    SetText(box->section, LocalizationManager::Get("tour_splash_ch_mission", {chapter, number}));
    SetText(box->titleText, LocalizationManager::Get(race->TitleKey.value_or("")));
    SetText(box->goalDescText, LocalizationManager::Get(race->DescriptionKey.value_or("")));
    SetText(box->tipText, ConvertUtils::GetRaceTip());
    SetText(box->goalText, ConvertUtils::ToLocalizationGoalType(race->Goal));

    rows.clear();
    for (const auto& member : race->Members()) {
        auto row = std::make_shared<SplashScreenSeriesRaceItemContext>(member, *race);
        row->IsShowCOG = GlobalData::IsDebug;
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->LeagueRatingInt.Get() > b->LeagueRatingInt.Get(); });
    engine::GameObject* parent = box->memberItemsParent.Get();
    if (!parent) return;
    auto& engine = engine::Engine::Current();
    const std::vector<engine::GameObject*> old = parent->children();
    for (engine::GameObject* child : old) engine.Destroy(*child);
    for (const auto& row : rows) {
        engine::GameObject* item = ui::InstantiateTemplate(box->memberItemTemplate, parent);
        if (!item) continue;
        if (auto* holder = item->GetComponent<ui::DataContext>()) holder->SetViewModel(row);
    }
}

void SplashScreenTourController::RegisterTemplate() { ui::RegisterTemplate(kTemplatePath, Panel); }
