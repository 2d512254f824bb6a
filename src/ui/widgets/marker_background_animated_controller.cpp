/** @file marker_background_animated_controller.cpp Moving the marker's flare each frame. */
#include "ui/widgets/marker_background_animated_controller.h"

#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/rect_transform.h"

namespace ui = engine::ui;

// Slides the flare along x in Update, puts it back past the parent's width, and holds it there
// until the pause has run out.
void MarkerBackgroundAnimatedController::OnEnable() {
    markerWidth = parent ? ui::RectOf(*parent).width() : 0;
    flareWidth = flare ? ui::RectOf(*flare).width() : 0;
    OnDefaultPosition();
    // OnDefaultPosition has just armed the pause; clearing it here lets the first sweep start at
    // once, so the order of these two steps matters.
    timer = 0;
}

void MarkerBackgroundAnimatedController::OnDefaultPosition() {
    if (flare)
        if (auto* rect = flare->GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition({-flareWidth / 2, 0});
    needHighlighter = true;
    timer = pause;
}

void MarkerBackgroundAnimatedController::Update() {
    if (timer > 0) {
        timer -= engine::Time::DeltaTime();
        return;
    }
    if (needHighlighter) {
        if (highlighter) highlighter->SetActive(true);
        needHighlighter = false;
    }
    auto* rect = flare ? flare->GetComponent<ui::RectTransform>() : nullptr;
    if (!rect) return;
    const ui::Vector2 at = rect->anchoredPosition();
    rect->SetAnchoredPosition({at.x + speed * engine::Time::DeltaTime(), at.y});
    // With a marker 200 wide and a flare 40 wide, x runs from -20 to 220 before the flare goes
    // back.
    if (rect->anchoredPosition().x >= flareWidth / 2 + markerWidth) OnDefaultPosition();
}
