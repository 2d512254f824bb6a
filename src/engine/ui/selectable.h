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
    /// How far the pointer moved since the last drag event.
    Vector2 delta;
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

/// The four steps of a drag: the press that may start one, its start, each move and its end.
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEventData& data) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

/// Sends pointer and submit events to the handlers on an object, as a touch or a key would.
namespace Pointer {
void Down(GameObject& target, const PointerEventData& data = {});
void Up(GameObject& target, const PointerEventData& data = {});
void Click(GameObject& target, const PointerEventData& data = {});
/// Down, up and click in a row: one tap.
void Tap(GameObject& target, const PointerEventData& data = {});
void Submit(GameObject& target);
void PotentialDrag(GameObject& target, const PointerEventData& data);
void BeginDrag(GameObject& target, const PointerEventData& data);
void DragMove(GameObject& target, const PointerEventData& data);
void EndDrag(GameObject& target, const PointerEventData& data);
/// A whole drag of `delta` on the target: potential drag, begin, one move, end.
void Drag(GameObject& target, Vector2 delta);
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
