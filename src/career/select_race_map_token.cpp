/** @file select_race_map_token.cpp A race token's view: its label, selection, scale under the zoom and its drop-in and fade-out. */
#include "career/select_race_map_token.h"

#include <algorithm>

#include "career/select_race_map_controller.h"
#include "config/configurations.h"
#include "core/resources_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/lists/pinch_zoom_scroll_view.h"
#include "ui/splash_screen_controller.h"

namespace {

// How far v has come from a to b, held within 0 to 1: from 0 to 0.25, a value of 0.1 gives 0.4.
float InverseLerp(float a, float b, float v) {
    if (a == b) return 0;
    return std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

// IsInstantiated is tested first, so Instance is not asked for while no splash screen exists.
bool SplashShown() {
    return SplashScreenController::IsInstantiated() && SplashScreenController::Instance()->IsActive();
}

// The search starts at the parent, so a T on the object itself is passed over and the nearest
// ancestor that has one wins. Without a match the handle is empty.
template <typename T>
engine::Handle<T> InParents(engine::GameObject& from) {
    for (engine::GameObject* at = from.parent(); at; at = at->parent())
        if (auto* found = at->GetComponent<T>()) return found->template GetHandle<T>();
    return {};
}

}  // namespace

namespace RaceMapMarks {

std::array<bool, 3> Of(ComplexityType complexity) {
    const int v = static_cast<int>(complexity);
    return {v > 0, v > 2, v > 3};
}

// The name has to match an entry of the table exactly.
std::optional<ComplexityType> Parse(const std::string& name) {
    for (const auto& [value, text] : kComplexityTypeNames)
        if (text == name) return value;
    return std::nullopt;
}

std::array<bool, 3> Of(const std::string& complexityName) {
    const auto value = Parse(complexityName);
    return value ? Of(*value) : std::array<bool, 3>{false, false, false};
}

std::string Text(const std::array<bool, 3>& marks) {
    std::string text;
    for (bool mark : marks) text += mark ? "\u2605" : "\u2606";
    return text;
}

}  // namespace RaceMapMarks

// Handles that were already filled are kept; the search up the tree is only for the empty ones.
void SelectRaceMapToken::Awake() {
    if (!raceMap) raceMap = InParents<SelectRaceMapController>(gameObject());
    if (!parentZoomer) parentZoomer = InParents<PinchZoomScrollView>(gameObject());
}

void SelectRaceMapToken::Initialize(const SelectRaceMapTokenData& record, const std::string& sectorTitle) {
    data = record;
    if (auto* mark = selected.Get()) mark->SetActive(false);
    const std::string origin = data.raceOrigin.value_or("");
    // Without a matching race mode the picture keeps the sprite it had.
    if (const auto& config = GlobalData::Configurations)
        for (const auto& mode : config->RaceModes)
            if (mode.id == origin)
                if (auto* image = raceTypeImage.Get()) image->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/" + mode.icon);
    if (auto* text = label.Get()) {
        // A kind with no title key shows its raw origin name, and an empty sector drops the
        // "sector: " opening.
        const std::string kind = SelectRaceMapController::KindTitleKey(origin);
        text->text = (sectorTitle.empty() ? "" : sectorTitle + ": ") + (kind.empty() ? origin : LocalizationManager::Get(kind)) +
                     " " + RaceMapMarks::Text(RaceMapMarks::Of(data.complexityType.value_or(""))) + " " +
                     LocalizationManager::Get(data.track.value_or(""));
    }
    if (data.GetAnimate()) StartRoutine(DropIn());
}

void SelectRaceMapToken::Update() {
    const PinchZoomScrollView* zoomer = parentZoomer.Get();
    // Written as !(x > 0), the test turns away zero, negative and NaN scales before the division
    // below. An unchanged zoom costs nothing.
    if (!zoomer || zoomer->currentScale == currentScale || !(zoomer->currentScale > 0)) return;
    currentScale = zoomer->currentScale;
    // The inverse cancels the parent's zoom, so the token keeps its size on screen: at zoom 2 its
    // own scale becomes 0.5.
    const float inverse = 1.0f / currentScale;
    gameObject().transform().localScale = {inverse, inverse, inverse};
}

void SelectRaceMapToken::OnClick() {
    // A token that is fading out, or is already the selected one, ignores the click.
    if (isDestroy || selectedToken.Get() == this) return;
    SetSelected(true);
    if (auto* map = raceMap.Get()) map->ShowRightPanel(data);
}

// Selecting moves the process-wide handle here and hides the mark of the token that held it, so
// one mark gives way to the next. Passing false only hides this mark and leaves selectedToken as
// it is.
void SelectRaceMapToken::SetSelected(bool value) {
    if (value) {
        if (SelectRaceMapToken* previous = selectedToken.Get(); previous && previous != this)
            if (auto* mark = previous->selected.Get()) mark->SetActive(false);
        selectedToken = GetHandle<SelectRaceMapToken>();
    }
    if (auto* mark = selected.Get()) mark->SetActive(value);
}

// Unlike OnClick this has no early return, so the panel is filled again even when this token is
// already selected.
void SelectRaceMapToken::UpdateSelectedMarker() {
    SetSelected(true);
    if (auto* map = raceMap.Get()) map->ShowRightPanel(data);
}

void SelectRaceMapToken::DestroySelf() {
    isDestroy = true;
    // Running routines end before the fade starts; a drop-in still under way would otherwise write
    // the same alpha. Stopping after the start would end the fade too.
    StopAllRoutines();
    StartRoutine(FadeOut());
}

void SelectRaceMapToken::SetAlpha(float alpha) {
    if (auto* group = canvasGroup.Get()) group->alpha = alpha;
}

engine::Routine SelectRaceMapToken::DropIn() {
    SetAlpha(0);
    while (SplashShown()) co_yield nullptr;
    co_yield nullptr;
    auto& position = gameObject().transform().localPosition;
    float t = 0;
    for (;;) {
        const float f = InverseLerp(0, aniTime, t);
        SetAlpha(0.5f + 0.5f * f);
        // Halfway through, f is 0.5, so alpha is 0.75 and the token hangs 128 above its place. The
        // last pass writes y = 0 and full alpha before the loop ends.
        position.y = 256.0f * (1 - f);
        if (f >= 1) break;
        co_yield nullptr;
        t += engine::Time::DeltaTime();
    }
}

engine::Routine SelectRaceMapToken::FadeOut() {
    while (SplashShown()) co_yield nullptr;
    co_yield nullptr;
    float t = 0;
    for (;;) {
        const float f = InverseLerp(0, aniTime, t);
        SetAlpha(1 - f);
        if (f >= 1) break;
        co_yield nullptr;
        t += engine::Time::DeltaTime();
    }
    // The token stays for one more frame at zero alpha, then its whole game object is destroyed,
    // not just this component.
    co_yield nullptr;
    engine::Engine::Current().Destroy(gameObject());
}
