/** @file series_prizes_panel_controller.cpp Filling the ladder and its slides in and out. */
#include "career/series_prizes_panel_controller.h"

#include <cmath>
#include <numbers>

#include "career/autorace_series_race_data.h"
#include "career/races_prize_card.h"
#include "core/console.h"
#include "core/resources_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tween.h"
#include "ui/widgets/progress_bar.h"

namespace {

// Eases in, slow at first and faster later: 0 gives 0, 0.5 gives about 0.29 and 1 gives 1.
float SineIn(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

template <typename T>
engine::Handle<T> Ensure(engine::GameObject& object) {
    T* found = object.GetComponent<T>();
    if (!found) found = &object.AddComponent<T>();
    return found->template GetHandle<T>();
}

/// The share of a ladder of `count` stages at `at`; a ladder of one stage is empty or full.
float Share(int at, int count) {
    // Also guards the division, which would be by zero for one stage. With 5 stages, position 2
    // gives 2 / 4 = 0.5 and position 4 gives 1.
    if (count <= 1) return at >= 1 ? 1.0f : 0.0f;
    return static_cast<float>(at) / static_cast<float>(count - 1);
}

}  // namespace

// Has to run before `Initialize`, which reads the cards collected here. Without a parent for the
// slots the ladder has no cards, but the bars and the slide still work.
void SeriesPrizesPanelController::Awake() {
    group = Ensure<engine::ui::CanvasGroup>(gameObject());
    rect = Ensure<engine::ui::RectTransform>(gameObject());
    if (auto* g = group.Get()) {
        g->interactable = true;
        g->blocksRaycasts = true;
    }
    engine::GameObject* slots = bulletsParent.Get();
    if (!slots) return;
    for (engine::GameObject* slot : slots->children()) {
        prizesParents.push_back(slot->GetHandle());
        engine::GameObject* card = cardTemplate.empty() ? nullptr : ResourcesManager::InstantiateTemplate(slot, cardTemplate);
        RacesPrizeCard* component = card ? card->GetComponent<RacesPrizeCard>() : nullptr;
        // A slot without a card still gets an empty handle, so that `bullets` and `prizesParents`
        // keep matching indexes and card 3 stays with mission 3.
        bullets.push_back(component ? component->GetHandle<RacesPrizeCard>() : engine::Handle<RacesPrizeCard>{});
    }
}

void SeriesPrizesPanelController::Initialize(RaceOrigin typeValue, int locNumber, int chapter, bool withAnimation,
                                             bool isNextChapter) {
    type = typeValue;
    currentChapter = chapter;
    const auto missions = AutoraceSeries::ChapterMissions(chapter);
    const int count = static_cast<int>(missions.size());
    if (count == 0) Console::Warning("[SeriesPrizesPanelController] chapter " + std::to_string(chapter) + " has no missions");
    const int first = count > 0 ? missions.front()->n : 1;
    // Turns the position in the chapter into a mission number. With missions numbered 11 to 15,
    // position 2 gives 13, position 5 or more gives 16, one past the last, and a negative position
    // gives 0.
    if (locNumber < 0) currentNumber = 0;
    else if (locNumber < count) currentNumber = missions[static_cast<std::size_t>(locNumber)]->n;
    else currentNumber = count > 0 ? missions.back()->n + 1 : first;

    for (std::size_t c = 0; c < bullets.size(); ++c) {
        RacesPrizeCard* card = bullets[c].Get();
        if (!card) continue;
        // A chapter shorter than the ladder leaves its last cards out.
        const bool shown = c < missions.size();
        card->gameObject().SetActive(shown);
        // Keeps `missions[c]` below within its bounds when there are more cards than missions.
        if (!shown) continue;
        // Card numbers are counted up from the first mission, so they match `currentNumber` only
        // if the missions of a chapter are numbered without gaps.
        card->SetState(first + static_cast<int>(c), currentNumber);
        card->SetPrize(type, *missions[c]);
    }
    // The two bars sit one stage apart: at position 2 of 5 this one fills to 0.25 and the next one
    // to 0.5.
    if (auto* bar = progressBarCurr.Get()) bar->Fill(Share(locNumber - 1, count));
    if (auto* bar = progressBarNext.Get()) bar->Fill(Share(locNumber, count));
    if (auto* g = group.Get()) g->alpha = 1;

    auto* r = rect.Get();
    if (!r) return;
    if (!withAnimation) {
        r->SetAnchoredPosition({0, 0});
        return;
    }
    // A next chapter enters from the positive side and an earlier one from the negative side.
    // `SlideOut` uses the opposite signs, so the old and the new panel move in the same direction.
    r->SetAnchoredPosition({isNextChapter ? Offset() : -Offset(), 0});
    StartRoutine(SlideIn());
}

float SeriesPrizesPanelController::Offset() const {
    // Scales the slide with the screen: a width of 1300 gives about 1000.
    return static_cast<float>(engine::Engine::Current().device().screenWidth) / 1.3f;
}

engine::Routine SeriesPrizesPanelController::SlideIn() {
    for (float e = 0; e <= timeTotal; e += engine::Time::DeltaTime()) {
        // Interpolates from the current position and not from the starting one, so the steps build
        // on each other and the path depends on the frame rate. A `timeTotal` of 0 jumps to the
        // end in the first pass.
        if (auto* r = rect.Get())
            r->SetAnchoredPosition(engine::ui::Lerp(r->anchoredPosition(), {0, 0}, SineIn(timeTotal > 0 ? e / timeTotal : 1)));
        co_yield nullptr;
    }
    // The last pass can stop short of the full time, so the exact end position is set here.
    if (auto* r = rect.Get()) r->SetAnchoredPosition({0, 0});
}

void SeriesPrizesPanelController::StartHide(bool isNextChapter) {
    StartRoutine(SlideOut(isNextChapter));
}

engine::Routine SeriesPrizesPanelController::SlideOut(bool isNextChapter) {
    // Taken once before the loop, which makes the fade linear from wherever the alpha stood,
    // unlike the position, which is read anew each frame.
    const float startAlpha = group ? group->alpha : 1;
    const engine::ui::Vector2 target{isNextChapter ? -Offset() : Offset(), 0};
    for (float e = 0; e <= timeTotal; e += engine::Time::DeltaTime()) {
        const float t = timeTotal > 0 ? e / timeTotal : 1;
        if (auto* r = rect.Get()) r->SetAnchoredPosition(engine::ui::Lerp(r->anchoredPosition(), target, SineIn(t)));
        if (auto* g = group.Get()) g->alpha = engine::ui::Lerp(startAlpha, 0.0f, t);
        co_yield nullptr;
    }
    if (auto* g = group.Get()) g->alpha = 0;
    // Destroys the whole panel object, so after `StartHide` callers should reach the panel only
    // through a handle.
    engine::Engine::Current().Destroy(gameObject());
}

// Fades out in place without sliding and then destroys the panel. It only returns the routine: the
// caller has to start or await it, whereas `StartHide` starts its own.
engine::Routine SeriesPrizesPanelController::Hide() {
    const float startAlpha = group ? group->alpha : 1;
    for (float e = 0; e <= timeTotal; e += engine::Time::DeltaTime()) {
        if (auto* g = group.Get()) g->alpha = engine::ui::Lerp(startAlpha, 0.0f, timeTotal > 0 ? e / timeTotal : 1);
        co_yield nullptr;
    }
    if (auto* g = group.Get()) g->alpha = 0;
    engine::Engine::Current().Destroy(gameObject());
}

// Removes the cards but keeps the slots and their handles. As nothing here refills `bullets`, a
// later `Initialize` updates the bars and the position but no cards.
void SeriesPrizesPanelController::ClearBullets() {
    for (const auto& slot : prizesParents)
        if (engine::GameObject* s = slot.Get())
            for (engine::GameObject* child : s->children()) engine::Engine::Current().DestroyImmediate(*child);
    bullets.clear();
}
