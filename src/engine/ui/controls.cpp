/** @file controls.cpp Behaviour of the standard controls. */
#include "engine/ui/controls.h"

#include <cmath>

namespace engine::ui {

void Button::OnPointerClick(const PointerEventData& data) {
    if (data.button == PointerEventData::Button::Left) Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Toggle::SetIsOn(bool value) {
    if (isOn_ == value) return;
    isOn_ = value;
    onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData& data) {
    if (data.button == PointerEventData::Button::Left) OnSubmit();
}

void Toggle::OnSubmit() {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Slider::SetValue(float value) {
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    if (wholeNumbers) value = std::round(value);
    if (value == value_) return;
    value_ = value;
    onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    return maxValue == minValue ? 0 : Clamp01((value_ - minValue) / (maxValue - minValue));
}

void InputField::SetText(const std::string& value) {
    std::string cut = value;
    if (characterLimit > 0) {
        // The limit counts characters; never split one.
        int count = 0;
        for (std::size_t i = 0; i < cut.size(); ++i) {
            if ((static_cast<unsigned char>(cut[i]) & 0xC0) == 0x80) continue;
            if (++count > characterLimit) {
                cut.resize(i);
                break;
            }
        }
    }
    if (cut == text_) return;
    text_ = std::move(cut);
    onValueChanged.Invoke(text_);
}

void InputField::Submit(const std::string& value) {
    SetText(value);
    onEndEdit.Invoke(text_);
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    position = {Clamp01(position.x), Clamp01(position.y)};
    if (!horizontal) position.x = position_.x;
    if (!vertical) position.y = position_.y;
    if (position == position_) return;
    position_ = position;
    onValueChanged.Invoke(position_);
}

}  // namespace engine::ui
