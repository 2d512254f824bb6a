/** @file hsv_color_panel.cpp The picker's slider handlers and its two textures, made on the processor. */
#include "styling/hsv_color_panel.h"

#include <algorithm>

#include "styling/style_color_utils.h"

namespace ui = engine::ui;

// Lets the player pick a colour whose only store is the sliders: GetCurrentColor reads them back,
// and a missing slider counts as 0. Each handler brings the dependent controls into line without
// notifying them, refreshes the labels and then raises colorChanged, so listeners see a consistent
// panel. SetCurrentColor sets the same controls silently. The hue strip is painted once in Awake,
// the square whenever the hue may have changed.
float HSVColorPanel::Value(const engine::Handle<ui::Slider>& slider) const {
    return slider ? slider->value() : 0;
}

void HSVColorPanel::Awake() {
    supportsComputeShaders = false;
    RebuildHueStrip();
}

void HSVColorPanel::OnEnable() {
    // The callbacks hold a handle and test it, so one that outlives the panel does nothing.
    auto self = GetHandle<HSVColorPanel>();
    if (hueSlider) listeners_.hue = hueSlider->onValueChanged.AddListener([self](float) {
        if (self) self->OnHueChanged();
    });
    auto satOrVal = [self](float) {
        if (self) self->OnSaturationOrValueChanged();
    };
    if (saturationSlider) listeners_.saturation = saturationSlider->onValueChanged.AddListener(satOrVal);
    if (valueSlider) listeners_.value = valueSlider->onValueChanged.AddListener(satOrVal);
    if (alphaSlider) listeners_.alpha = alphaSlider->onValueChanged.AddListener([self](float) {
        if (self) self->OnAlphaChanged();
    });
    if (boxSlider) listeners_.box = boxSlider->onValueChanged.AddListener([self](float x, float y) {
        if (self) self->OnBoxChanged(x, y);
    });
}

void HSVColorPanel::OnDisable() {
    if (hueSlider) hueSlider->onValueChanged.RemoveListener(listeners_.hue);
    if (saturationSlider) saturationSlider->onValueChanged.RemoveListener(listeners_.saturation);
    if (valueSlider) valueSlider->onValueChanged.RemoveListener(listeners_.value);
    if (alphaSlider) alphaSlider->onValueChanged.RemoveListener(listeners_.alpha);
    if (boxSlider) boxSlider->onValueChanged.RemoveListener(listeners_.box);
    // Forgets the ids just removed; the next OnEnable stores new ones.
    listeners_ = {};
}

void HSVColorPanel::SetCurrentColor(const ui::Color& color) {
    const StyleColorUtils::Hsv hsv = StyleColorUtils::ToHsv(color);
    if (hueSlider) hueSlider->SetValueWithoutNotify(hsv.h);
    if (saturationSlider) saturationSlider->SetValueWithoutNotify(hsv.s);
    if (valueSlider) valueSlider->SetValueWithoutNotify(hsv.v);
    if (alphaSlider) alphaSlider->SetValueWithoutNotify(color.a);
    UpdateLabels();
    // Takes the hue from the colour and not from the slider, so the square is right even without a
    // hue slider.
    RebuildBox(hsv.h);
    if (boxSlider) boxSlider->SetValueWithoutNotify(hsv.s, hsv.v);
}

ui::Color HSVColorPanel::GetCurrentColor() const {
    return StyleColorUtils::FromHsv(Value(hueSlider), Value(saturationSlider), Value(valueSlider), Value(alphaSlider));
}

void HSVColorPanel::OnHueChanged() {
    UpdateLabels();
    // The square shows saturation and value for a single hue, so only a hue change has to repaint
    // it.
    RebuildBox(Value(hueSlider));
    colorChanged.Invoke();
}

void HSVColorPanel::OnSaturationOrValueChanged() {
    // Moved without notifying; otherwise OnBoxChanged would run as well and raise colorChanged a
    // second time.
    if (boxSlider) boxSlider->SetValueWithoutNotify(Value(saturationSlider), Value(valueSlider));
    UpdateLabels();
    colorChanged.Invoke();
}

void HSVColorPanel::OnBoxChanged(float x, float y) {
    // The square's x is the saturation and its y the value, written silently for the same reason
    // as in the slider handler.
    if (saturationSlider) saturationSlider->SetValueWithoutNotify(x);
    if (valueSlider) valueSlider->SetValueWithoutNotify(y);
    UpdateLabels();
    colorChanged.Invoke();
}

void HSVColorPanel::OnAlphaChanged() {
    UpdateLabels();
    colorChanged.Invoke();
}

void HSVColorPanel::UpdateLabels() {
    auto show = [](const engine::Handle<ui::Text>& label, float value) {
        if (label) label->text = StyleColorUtils::Label(value);
    };
    show(hueTextValue, Value(hueSlider));
    show(satTextValue, Value(saturationSlider));
    show(valTextValue, Value(valueSlider));
    show(alphaTextValue, Value(alphaSlider));
}

void HSVColorPanel::RebuildHueStrip() {
    hueTexture_.reset();
    // The strip takes its length from the square's width in both orientations. At least 1 keeps
    // the division below valid.
    const int length = std::max(1, boxTextureWidth);
    const bool horizontal = orientation == HUEOrientation::HORIZON;
    hueTexture_ = engine::Texture2D::Create(horizontal ? length : 1, horizontal ? 1 : length);
    for (int i = 0; i < length; ++i) {
        // Dividing by the length stops short of 1: with 100 pixels the hues run from 0 to 0.99.
        const auto color = StyleColorUtils::ToColor32(StyleColorUtils::FromHsv(static_cast<float>(i) / length, 1, 1));
        // Rows are stored from the top: a vertical strip's hue 0 is its bottom pixel.
        const int at = horizontal ? i : length - 1 - i;
        hueTexture_->pixels[static_cast<std::size_t>(at)] = color;
    }
    if (hueSliderImage) hueSliderImage->texture = hueTexture_;
}

void HSVColorPanel::RebuildBox(float hue) {
    // The old square goes before the new one is made, as the processor path asks.
    if (boxSliderImage) boxSliderImage->texture.reset();
    boxTexture_.reset();
    // A size of zero or less becomes one pixel, which also keeps the divisions below valid.
    const int width = std::max(1, boxTextureWidth), height = std::max(1, boxTextureHeight);
    boxTexture_ = engine::Texture2D::Create(width, height);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            const auto color = StyleColorUtils::ToColor32(StyleColorUtils::FromHsv(
                hue, static_cast<float>(i) / width, static_cast<float>(j) / height));
            // Value 0 belongs at the bottom, so rows are flipped: in a 100 by 100 square, j = 0
            // and i = 5 land at 99 * 100 + 5 = 9905.
            boxTexture_->pixels[static_cast<std::size_t>(height - 1 - j) * width + i] = color;
        }
    if (boxSliderImage) boxSliderImage->texture = boxTexture_;
}
