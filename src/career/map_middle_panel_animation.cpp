/** @file map_middle_panel_animation.cpp The slide-in and fade-out of the hub's middle panel. */
#include "career/map_middle_panel_animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/audio_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"

namespace {

// Animates a panel through two coroutines that work on component handles cached at wake-up. Awake
// adds a missing CanvasGroup or RectTransform, records the screen height and hides the bottom
// part, so it has to run before either routine. Appear slides the middle part to the origin while
// the upper part fades in; Hide fades the whole group and then destroys the object. The handles
// are resolved again after a yield, because a part may have gone in the meantime.
template <typename T>
engine::Handle<T> Ensure(engine::GameObject* object) {
    if (!object) return {};
    T* found = object->GetComponent<T>();
    if (!found) found = &object->AddComponent<T>();
    return found->template GetHandle<T>();
}

void Play(const char* sound) {
    if (AudioController::IsInstantiated()) AudioController::Instance()->StartPlayAsync(true, sound, false, 1);
}

}  // namespace

void MapMiddlePanelAnimation::Awake() {
    group_ = Ensure<engine::ui::CanvasGroup>(&gameObject());
    upperGroup_ = Ensure<engine::ui::CanvasGroup>(upperPanel.Get());
    middle_ = Ensure<engine::ui::RectTransform>(middlePanel.Get());
    panelHeight = static_cast<float>(engine::Engine::Current().device().screenHeight);
    if (engine::GameObject* bottom = bottomPanel.Get()) bottom->SetActive(false);
}

engine::Routine MapMiddlePanelAnimation::Appear() {
    Play("UI/4090");
    if (auto* g = group_.Get()) g->alpha = 1;
    if (auto* g = upperGroup_.Get()) g->alpha = 0;
    if (auto* m = middle_.Get()) {
        const engine::ui::Vector2 at = m->anchoredPosition();
        // Half the height above or below the origin: a height of 1080 starts the slide at y = 540,
        // or at -540 for DownUp.
        if (animationType == TypeAnimation::TopDown) m->SetAnchoredPosition({at.x, panelHeight * 0.5f});
        if (animationType == TypeAnimation::DownUp) m->SetAnchoredPosition({at.x, panelHeight * -0.5f});
    }
    if (engine::GameObject* bottom = bottomPanel.Get()) bottom->SetActive(true);
    for (float elapsed = 0; elapsed <= timeTotal; elapsed += engine::Time::DeltaTime()) {
        const float t = std::clamp(timeTotal > 0 ? elapsed / timeTotal : 1.0f, 0.0f, 1.0f);
        // Eases in: t = 0.5 gives about 0.29, t = 1 gives 1.
        const float e = 1 - std::cos(t * std::numbers::pi_v<float> / 2);
        if (auto* m = middle_.Get()) {
            const engine::ui::Vector2 at = m->anchoredPosition();
            // The step works on the current position, not the starting one, so the remaining
            // distance shrinks by the factor 1 - e: y = 400 with e = 0.25 becomes 300. The path
            // depends on the frame count.
            m->SetAnchoredPosition({at.x - at.x * e, at.y - at.y * e});
        }
        if (auto* g = upperGroup_.Get()) g->alpha += (1 - g->alpha) * e;
        co_yield nullptr;
    }
    if (auto* m = middle_.Get()) m->SetAnchoredPosition({0, 0});
    if (auto* g = upperGroup_.Get()) g->alpha = 1;
}

engine::Routine MapMiddlePanelAnimation::Hide() {
    Play("UI/3955");
    auto* group = group_.Get();
    const float start = group ? group->alpha : 1;
    for (float elapsed = 0; elapsed <= timeTotal; elapsed += engine::Time::DeltaTime()) {
        if (auto* g = group_.Get()) g->alpha = start + (0 - start) * std::clamp(elapsed / timeTotal, 0.0f, 1.0f);
        co_yield nullptr;
    }
    if (auto* g = group_.Get()) g->alpha = 0;
    engine::Engine::Current().Destroy(gameObject());
}
