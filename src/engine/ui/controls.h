/** @file controls.h The standard controls: button, toggle, slider, input field and scroll view. */
#pragma once

#include <string>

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

class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Announces the new state when it changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }

    void OnPointerClick(const PointerEventData& data) override;
    void OnSubmit() override;

private:
    bool isOn_ = false;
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
    /// The value as a fraction of the range.
    float normalizedValue() const;
    /// Dragged, not tapped.
    bool IsPressable() const override { return false; }

private:
    float value_ = 0;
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

/// A view over a larger content object that scrolls.
class ScrollRect : public Component {
public:
    Handle<GameObject> content;
    bool horizontal = false;
    bool vertical = true;
    UiEvent<Vector2> onValueChanged;

    /// (0, 0) is the lower left end of the content, (1, 1) the upper right.
    Vector2 normalizedPosition() const { return position_; }
    void SetNormalizedPosition(Vector2 position);

private:
    Vector2 position_{0, 1};
};

}  // namespace engine::ui
