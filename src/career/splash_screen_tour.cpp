/** @file splash_screen_tour.cpp Filling the tour splash from the mission race, and its template. */
#include "career/splash_screen_tour.h"


#include "config/career_records.h"
#include "core/cache_manager.h"
#include "core/console.h"
#include "engine/game_object.h"
#include "engine/ui/ui_templates.h"
#include "race/convert_utils_race.h"
#include "state/localization_manager.h"

namespace {

namespace ui = engine::ui;

// The payload may hold a shared race or a plain one. A shared race comes back as the same object;
// a plain one is copied into a new one. An empty payload or another type makes both pointer casts
// give null without throwing, and Initialize then fills nothing.
std::shared_ptr<RaceData> RaceOf(const std::any& data) {
    if (const auto* shared = std::any_cast<std::shared_ptr<RaceData>>(&data)) return *shared;
    if (const auto* plain = std::any_cast<RaceData>(&data)) return std::make_shared<RaceData>(*plain);
    return nullptr;
}

void SetText(const engine::Handle<ui::Text>& text, const std::string& value) {
    if (ui::Text* t = text.Get()) t->text = value;
}

// Initialize looks for its container on the object that carries the controller, so the controller
// goes on the panel's root.
void Panel(engine::GameObject& root) {
    SplashScreenSeriesRace::AddPanelWidgets(root, false);
    root.AddComponent<SplashScreenTourController>();
}

}  // namespace

void SplashScreenTourController::Initialize(const std::any& _data) {
    data = _data;
    auto* box = gameObject().GetComponent<SplashScreenCrowdRaceContainer>();
    const auto race = RaceOf(_data);
    // The data is already stored here, but the container, texts and rows keep their former values.
    if (!box || !race) return;
    container = box->GetHandle<SplashScreenCrowdRaceContainer>();
    box->backgroundImage = CacheManager::GetObject<engine::Texture2D>("SplashScreenshot");
    std::string chapter, number;
    // Reading the mission can throw on metadata of another shape. Chapter and number then stay
    // empty, and the title, goal, tip and member rows are still filled.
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

    rows = box->ShowMembers(*race);
}

void SplashScreenTourController::RegisterTemplate() { ui::RegisterTemplate(kTemplatePath, Panel); }
