/** @file controls.h The standard controls: button, toggle, slider, input field and scroll view. */
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    UiEvent<> onClick;

    /// A click with the primary pointer button presses.
    void OnPointerClick(const PointerEventData& data) override;
    void OnSubmit() override { Press(); }

protected:
    /// Invokes `onClick` when the button is active and interactable.
    virtual void Press();
};

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    UiEvent<bool> onValueChanged;

    ToggleGroup* group() const { return group_.Get(); }
    /// Joins the group (none: leaves it); a toggle that joins switched on turns the others off.
    void SetGroup(ToggleGroup* group);

    bool isOn() const { return isOn_; }
    /// Announces the new state when it changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }

    void OnPointerClick(const PointerEventData& data) override;
    void OnSubmit() override;

protected:
    void OnDestroy() override { SetGroup(nullptr); }

private:
    friend class ToggleGroup;
    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

/// At most one of its toggles is on: switching one on switches the others off.
class ToggleGroup : public Component {
public:
    /// Whether the toggle that is on may be switched off, leaving none on.
    bool allowSwitchOff = false;

    /// A toggle of the group was switched on: the others go off, each announcing it.
    void NotifyToggleOn(Toggle& toggle);
    bool AnyTogglesOn() const;
    const std::vector<Handle<Toggle>>& toggles() const { return toggles_; }

private:
    friend class Toggle;
    std::vector<Handle<Toggle>> toggles_;
};

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    /// Kept within the limits (and whole when asked); announced when it changes.
    void SetValue(float value);
    /// As `SetValue`, announcing nothing: the owner shows a value it already knows.
    void SetValueWithoutNotify(float value);
    /// The value as a fraction of the range.
    float normalizedValue() const;
    /// Dragged, not tapped.
    bool IsPressable() const override { return false; }

private:
    float value_ = 0;
};

/// A two-dimensional slider: a marker inside a square, each axis normalised from 0 to 1.
class BoxSlider : public Selectable {
public:
    UiEvent<float, float> onValueChanged;

    float x() const { return x_; }
    float y() const { return y_; }
    /// Kept within 0 to 1 on each axis; announced once when either changes.
    void SetValue(float x, float y);
    void SetValueWithoutNotify(float x, float y);
    bool IsPressable() const override { return false; }

private:
    bool Store(float x, float y);
    float x_ = 0;
    float y_ = 0;
};

class InputField : public Selectable {
public:
    /// 0: no limit.
    int characterLimit = 0;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    /// Cut to the limit; announced when it changes.
    void SetText(const std::string& value);
    /// What the player typed, ending the edit.
    void Submit(const std::string& value);
    bool IsPressable() const override { return false; }

private:
    std::string text_;
};

/// A view over a larger content object that scrolls. The content moves inside the viewport; a
/// move of the content by any means is announced in the frame's late update at the latest.
class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    /// Unrestricted: the content goes anywhere. Elastic and clamped: it stays over the viewport
    /// (an elastic view springs back at once, as nothing animates here).
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<GameObject> content;
    /// The visible window; the scroll view's own object when none is set.
    Handle<GameObject> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    UiEvent<Vector2> onValueChanged;

    /// (0, 0) is the lower left end of the content, (1, 1) the upper right.
    Vector2 normalizedPosition() const { return position_; }
    void SetNormalizedPosition(Vector2 position);
    /// A drag of the content by `delta` canvas pixels along the axes that scroll.
    void ScrollBy(Vector2 delta);
    GameObject* Viewport() const;

    void OnBeginDrag(const PointerEventData&) override {}
    /// The content follows the finger.
    void OnDrag(const PointerEventData& data) override { ScrollBy(data.delta); }
    void OnEndDrag(const PointerEventData&) override {}

protected:
    void LateUpdate() override;

private:
    /// Keeps the content over the viewport unless unrestricted, reads the position back and
    /// announces it when the content moved.
    void Settle();

    Vector2 position_{0, 1};
    Vector2 seenContent_{};
    bool seen_ = false;
};

}  // namespace engine::ui
