/** @file bottom_panel_animation.h Slides the items of a bottom panel into place one after another. */
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/rect_transform.h"

/// Waits for a loading overlay to go, then slides each child up from below its place, each
/// `kStagger` seconds after the one before.
class BottomPanelAnimation : public engine::Component {
public:
    static constexpr float kSlideTime = 0.18f;
    static constexpr float kStagger = 0.03f;

    engine::Routine Animation(bool reverse);
    engine::Routine Animation(int index, float delay, bool reverse);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// Where a child starts: shifted down by its part below its pivot.
    static engine::ui::Vector2 StartOf(const engine::ui::RectTransform& rect);

    std::vector<engine::Handle<engine::ui::RectTransform>> items;
};
