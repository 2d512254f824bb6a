/** @file bottom_panel_animation.cpp The panel and item routines of the bottom panel slide. */
#include "ui/widgets/bottom_panel_animation.h"

#include <algorithm>

#include "core/utils/ease.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "ui/splash_screen_controller.h"

namespace ui = engine::ui;

// Collects the child rectangles once, drops them to their start positions on every enable, and
// runs one slide routine per item after the splash screen has gone. Child order decides the
// stagger, and children without a rectangle take no slot in it. The resting place of every item is
// anchored position (0, 0).
void BottomPanelAnimation::Awake() {
    for (engine::GameObject* child : gameObject().children())
        if (auto* rect = child->GetComponent<ui::RectTransform>()) items.push_back(rect->GetHandle<ui::RectTransform>());
}

ui::Vector2 BottomPanelAnimation::StartOf(const ui::RectTransform& rect) {
    // With pivot 0.5 and height 200 the start is 100 below the resting place; with pivot 0 it is
    // the resting place itself.
    return {0, -rect.pivot.y * rect.size().y};
}

void BottomPanelAnimation::OnEnable() {
    // Done at once, since the routines may still wait for the splash screen and their own delay,
    // and the items would show in place until then.
    for (const auto& item : items)
        if (item) item->SetAnchoredPosition(StartOf(*item));
    StartRoutine(Animation(false));
}

engine::Routine BottomPanelAnimation::Animation(bool reverse) {
    while (SplashScreenController::IsInstantiated() && SplashScreenController::Instance()->IsActive())
        co_yield nullptr;
    // Each item runs independently, so slides overlap: the item at index 3 starts after 0.09
    // seconds, while the first is still moving.
    for (std::size_t i = 0; i < items.size(); ++i)
        StartRoutine(Animation(static_cast<int>(i), kStagger * static_cast<float>(i), reverse));
}

engine::Routine BottomPanelAnimation::Animation(int index, float delay, bool reverse) {
    if (delay > 0) co_yield engine::WaitForSeconds{delay};
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) co_return;
    const auto item = items[static_cast<std::size_t>(index)];
    float t = 0;
    // The handle is resolved every frame, so the slide ends quietly if the item is destroyed.
    while (ui::RectTransform* rect = item.Get()) {
        const float share = t / kSlideTime;
        const float weight = Utils::Ease::SineIn(reverse ? 1 - share : share);
        // Start position and size are read anew each frame, so a layout change during the slide is
        // followed. In reverse the share runs from 1 to 0, taking the item from its place down to
        // the start.
        rect->SetAnchoredPosition(StartOf(*rect) * (1 - weight));
        if (t >= kSlideTime) break;
        co_yield nullptr;
        // Clamping makes the last step land exactly on share 1 before the loop breaks, however
        // long the frame was.
        t = std::min(t + engine::Time::DeltaTime(), kSlideTime);
    }
}
