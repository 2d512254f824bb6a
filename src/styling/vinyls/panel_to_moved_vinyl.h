/** @file panel_to_moved_vinyl.h The vinyl editor's move handle: which finger gesture acts on the vinyl. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/geometry.h"
#include "engine/ui/graphic.h"

/// Idle, pressed (a finger landed on it: drag and pinch) or scale-and-rotate (its button was
/// pressed; a landing finger does not override it). Its editor steps it each frame after the
/// editor's own gesture steps, so the editor sees a touch's end while the gesture is still on.
class PanelToMovedVinyl : public engine::Component {
public:
    static constexpr const char* kSound = "UI/2911";
    /// The layout the handle's sizes are given in is this many units wide.
    static constexpr float kLayoutWidth = 1000;

    bool isPressed = false;
    bool isUsingScaleAndRotation = false;
    /// In layout units until the handle wakes, then in screen pixels.
    float editPanelWidth = 200;
    float buttonWidth = 64;
    engine::ui::Color activeColor{1, 0.8f, 0.2f, 1};
    engine::ui::Color passiveColor{1, 1, 1, 0.5f};
    engine::ui::Color activeColorButton{1, 0.8f, 0.2f, 1};
    engine::ui::Color passiveColorButton{1, 1, 1, 0.5f};
    engine::Handle<engine::GameObject> objectToBlockedCamera;
    engine::Handle<engine::ui::Graphic> imgCircle;
    engine::Handle<engine::ui::Graphic> imgButton;
    /// The handle's turn about the screen's normal, in degrees.
    float turn = 0;

    void OnEnter();
    void OnExit();
    void OnClickButton();
    /// The per-frame step of the touches over the handle.
    void Step();
    /// Where the handle's centre lies, in screen pixels.
    engine::ui::Vector2 ScreenPosition() const;
    /// The turn as an Euler angle about the screen's normal, 0 to 360.
    float EulerZ() const;

protected:
    void Awake() override;

private:
    void ShowBlocker(bool shown);
    bool Near(float x, float y) const;
};
