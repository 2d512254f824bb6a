/** @file league_info_panel_controller.cpp Filling a league's page and sliding it in and out. */
#include "competition/leagues/league_info_panel_controller.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "config/configurations.h"
#include "config/league_records.h"
#include "core/console.h"
#include "core/resources_manager.h"
#include "core/scene_object_extensions.h"
#include "core/utils/ease.h"
#include "core/utils/string_utils.h"
#include "economy/crate_slots_utils.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/state/car_context.h"
#include "profile/league_utils.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/shell_builder.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;

// Fills a page with one league's figures and locked cars, and slides it in from one side or out to
// the other. Awake gathers the view model and components, Initialize picks the league, refreshes
// the view model and starts the slide in, and StartHide replaces any running slide with one that
// ends by destroying the page. The view model is shared with the bound labels, while the car tiles
// are rebuilt on each refresh.
template <typename T>
engine::Handle<T> Ensure(engine::GameObject& object) {
    T* found = object.GetComponent<T>();
    if (!found) found = &object.AddComponent<T>();
    return found->template GetHandle<T>();
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

ui::Vector2 Blend(ui::Vector2 from, ui::Vector2 to, float t) { return from + (to - from) * t; }

// A total of zero or less counts as finished, which avoids the division and makes a slide jump
// straight to its end.
float Fraction(float elapsed, float total) { return total > 0 ? std::clamp(elapsed / total, 0.0f, 1.0f) : 1.0f; }

void Page(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::CanvasGroup>();
    // The view model is attached before the controller, whose Awake takes it from this component;
    // the labels bind to the same object.
    root.AddComponent<ui::DataContext>(std::make_shared<LeagueInfoPanelContext>());
    auto& page = root.AddComponent<LeagueInfoPanelController>();
    sb::BoundLabel(root, "League", "LeagueTitle");
    sb::BoundLabel(root, "RatingMin", "RatingMin");
    sb::BoundLabel(root, "Cups", "LeaguePrizeCup", "+{0} cups");
    sb::BoundLabel(root, "Silver", "Silver", "{0} silver");
    sb::BoundLabel(root, "Experience", "PlayerExp", "{0} xp");
    sb::BoundLabel(root, "Cards", "Cards");
    sb::BoundLabel(root, "Coins", "Coins");
    page.carsParent = ui::AddPanel(root, "Cars").GetHandle();
}

void CarTile(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // Left without a view model here; UpdateContext sets one for each tile.
    root.AddComponent<ui::DataContext>();
    auto& tile = root.AddComponent<LeagueCarTile>();
    ui::AddImage(root, "Image", false);
    tile.title = ui::AddLabel(root, "Name").GetHandle<ui::Text>();
}

}  // namespace

void LeagueInfoPanelController::Awake() {
    if (auto* holder = gameObject().GetComponent<ui::DataContext>()) context = holder->GetViewModelAs<LeagueInfoPanelContext>();
    // Without a view model of the right type the page makes its own, so UpdateContext can use the
    // context without a null check.
    if (!context) context = std::make_shared<LeagueInfoPanelContext>();
    group = Ensure<ui::CanvasGroup>(gameObject());
    rect = Ensure<ui::RectTransform>(gameObject());
}

void LeagueInfoPanelController::Initialize(int _leagueIndex, bool _withAnimation, bool _isNext) {
    // Leagues are matched by their index field, not their position in the list. Clearing config
    // first keeps an unknown index from leaving the previous league in place.
    config = nullptr;
    if (const auto& configs = GlobalData::Configurations)
        for (const auto& row : configs->League)
            if (row.index == _leagueIndex) {
                config = &row;
                break;
            }
    if (!config) Console::Warning("[LeagueInfoPanelController] no league of index " + std::to_string(_leagueIndex));
    nextConfig = config ? LeagueUtils::GetNextLeague(config->ratingMin) : nullptr;
    UpdateContext();
    if (auto* g = group.Get()) g->alpha = 1;
    auto* r = rect.Get();
    if (!r) return;
    if (!_withAnimation) {
        r->SetAnchoredPosition({0, 0});
        return;
    }
    // The next league enters from the right and the previous one from the left.
    r->SetAnchoredPosition({_isNext ? Offset() : -Offset(), 0});
    StartRoutine(Show());
}

void LeagueInfoPanelController::UpdateContext() {
    context->Cars.clear();
    engine::GameObject* parent = carsParent ? carsParent.Get() : &gameObject();
    // Children are cleared only under a dedicated parent. Without one the tiles go on the page
    // itself, where clearing would also remove its labels.
    if (carsParent) SceneObjectExtensions::DestroyImmediateChildren(parent);
    // With no league found, the cars are already gone but the texts keep their former values.
    if (!config) return;
    context->LeagueTitle = LocalizationManager::Get(config->name);
    context->RatingMin = std::to_string(config->ratingMin) + "+";
    context->LeaguePrizeCup = config->ratingWin;
    context->Silver = config->silverWin;
    context->PlayerExp = config->useXpWin;
    context->Cards = LocalizationManager::Get(
        "league_average_cards", {std::to_string(CrateSlotsUtils::GetAdditionalPercentsOfCardsToLeague(config->index))});
    context->Coins = StringUtils::Prefixed("+", std::to_string(CrateSlotsUtils::GetAdditionalPercentsOfCoinsToLeague(config->index))) + "%";
    const auto& configs = GlobalData::Configurations;
    for (const auto& car : configs->Cars) {
        // Only cars locked to exactly this league and marked active are listed.
        if (car.leagueLock != config->index || car.active != 1) continue;
        auto tile = std::make_shared<CarContextSmall>(nullptr);
        tile->Image = ResourcesManager::Load<engine::Texture2D>("Sprites/CarLocked/{0}", {Lower(car.id)});
        context->Cars.push_back(tile);
        engine::GameObject* view = ResourcesManager::InstantiateTemplate(parent, LeagueCarTile::kTemplatePath);
        // If the tile cannot be made, its context stays in Cars, so the numbers in the tile names
        // follow the contexts and may skip one.
        if (!view) continue;
        view->SetName("Car" + std::to_string(context->Cars.size()));
        if (auto* holder = view->GetComponent<ui::DataContext>()) holder->SetViewModel(tile);
        if (auto* shown = view->GetComponent<LeagueCarTile>(); shown && shown->title)
            shown->title->text = LocalizationManager::Get("car_" + car.id);
    }
}

float LeagueInfoPanelController::Offset() const {
    // A screen 1300 wide gives 1000, so a page starts or ends most of a screen away from the
    // centre.
    return static_cast<float>(engine::Engine::Current().device().screenWidth) / 1.3f;
}

engine::Routine LeagueInfoPanelController::Show() {
    for (float t = 0; t <= timeTotal; t += engine::Time::DeltaTime()) {
        // Each frame blends from the present position, not the starting one, so the steps add up
        // and the page closes in sooner than the easing curve alone would bring it.
        if (auto* r = rect.Get()) r->SetAnchoredPosition(Blend(r->anchoredPosition(), {0, 0}, Utils::Ease::SineIn(Fraction(t, timeTotal))));
        co_yield nullptr;
    }
    // The last frame usually falls short of the full time, so the page is put exactly in place
    // here.
    if (auto* r = rect.Get()) r->SetAnchoredPosition({0, 0});
}

void LeagueInfoPanelController::StartHide(bool _isNext) {
    // The slide in stops where it is: the slide out starts from there.
    StopAllRoutines();
    // A second call restarts the slide out with its full time, from the position and alpha reached
    // so far.
    StartRoutine(Hide(_isNext));
}

engine::Routine LeagueInfoPanelController::Hide(bool _isNextChapter) {
    hiding_ = true;
    // The page leaves on the side opposite to the one the new page enters from: to the left when
    // moving to the next league.
    const ui::Vector2 end{_isNextChapter ? -Offset() : Offset(), 0};
    const float startAlpha = group ? group->alpha : 1;
    for (float t = 0; t <= timeTotal; t += engine::Time::DeltaTime()) {
        const float f = Fraction(t, timeTotal);
        if (auto* r = rect.Get()) r->SetAnchoredPosition(Blend(r->anchoredPosition(), end, Utils::Ease::SineIn(f)));
        // Unlike the position, the alpha is worked out from its starting value, so it fades
        // evenly: from 1 it is 0.5 at half time.
        if (auto* g = group.Get()) g->alpha = startAlpha + (0 - startAlpha) * f;
        co_yield nullptr;
    }
    if (auto* g = group.Get()) g->alpha = 0;
    // Destroying the page comes last, as nothing here may touch it afterwards.
    engine::Engine::Current().Destroy(gameObject());
}

void LeagueInfoPanelController::RegisterTemplates() {
    ui::RegisterTemplate(kTemplatePath, Page);
    // The tile needs its own registration, because UpdateContext creates it by path.
    ui::RegisterTemplate(LeagueCarTile::kTemplatePath, CarTile);
}
