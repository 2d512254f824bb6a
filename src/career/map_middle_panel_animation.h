/** @file map_middle_panel_animation.h The hub's three-part panel whose middle slides in. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

class MapMiddlePanelAnimation : public engine::Component {
public:
    enum class TypeAnimation { DownUp = 0, TopDown = 1 };

    TypeAnimation animationType = TypeAnimation::DownUp;
    engine::Handle<engine::GameObject> upperPanel, middlePanel, bottomPanel;
    float timeTotal = 0.3f;
    /// Replaced by the screen height in pixels when the panel wakes.
    float panelHeight = 500;

    /// Slides the middle part in from half a screen away while the upper part fades in.
    engine::Routine Appear();
    /// Fades the whole panel out, then removes it.
    engine::Routine Hide();

protected:
    void Awake() override;

private:
    engine::Handle<engine::ui::CanvasGroup> group_, upperGroup_;
    engine::Handle<engine::ui::RectTransform> middle_;
};
