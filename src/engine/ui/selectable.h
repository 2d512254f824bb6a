/** @file selectable.h Controls the player uses, and the pointer events they receive. */
#pragma once

#include "engine/component.h"
#include "engine/ui/geometry.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct PointerEventData {
    enum class Button { Left, Right, Middle };
    Button button = Button::Left;
    Vector2 position;
};

// Components implement the events they care about; every enabled handler on the target object hears
// it.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
class SubmitHandler {
public:
    virtual ~SubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

/// Sends pointer and submit events to the handlers on an object, as a touch or a key would.
namespace Pointer {
void Down(GameObject& target, const PointerEventData& data = {});
void Up(GameObject& target, const PointerEventData& data = {});
void Click(GameObject& target, const PointerEventData& data = {});
/// Down, up and click in a row: one tap.
void Tap(GameObject& target, const PointerEventData& data = {});
void Submit(GameObject& target);
}  // namespace Pointer

/// A control with an interactable flag and the visual state that follows the pointer.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    /// Seconds of the colour transition between states.
    float fadeDuration = 0.1f;

    /// The flag, and no canvas group above forbidding interaction.
    bool IsInteractable() const;
    /// Whether a tap on the control does something now; a front end offers only these.
    virtual bool IsPressable() const { return IsActiveAndEnabled() && IsInteractable(); }

    SelectionState shownState() const { return shownState_; }
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    SelectionState CurrentSelectionState() const;
    virtual void DoStateTransition(SelectionState state, bool instant);
    void OnEnable() override { DoStateTransition(CurrentSelectionState(), true); }

private:
    bool pointerDown_ = false;
    SelectionState shownState_ = SelectionState::Normal;
};

}  // namespace engine::ui
