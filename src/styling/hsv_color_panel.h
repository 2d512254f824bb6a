/** @file hsv_color_panel.h The free colour picker: hue, saturation, value and opacity sliders and a saturation-value square. */
#pragma once

#include <memory>

#include "engine/asset.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/controls.h"
#include "engine/ui/geometry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_event.h"

// Joins four sliders, a saturation-value square and their labels into one colour picker. The owner
// sets a colour with SetCurrentColor, listens to colorChanged and reads the result with
// GetCurrentColor. The control handles may be left empty, as the code tests each before use.
class HSVColorPanel : public engine::Component {
public:
    enum class HUEOrientation { HORIZON = 0, VERTICAL = 1 };

    // Read only while Awake paints the hue strip, so it must be set before then.
    HUEOrientation orientation = HUEOrientation::HORIZON;
    /// Raised after every change the player makes, never by `SetCurrentColor`.
    engine::ui::UiEvent<> colorChanged;
    engine::Handle<engine::ui::BoxSlider> boxSlider;
    engine::Handle<engine::ui::Slider> hueSlider;
    engine::Handle<engine::ui::Slider> saturationSlider;
    engine::Handle<engine::ui::Slider> valueSlider;
    engine::Handle<engine::ui::Slider> alphaSlider;
    engine::Handle<engine::ui::Text> hueTextValue;
    engine::Handle<engine::ui::Text> satTextValue;
    engine::Handle<engine::ui::Text> valTextValue;
    engine::Handle<engine::ui::Text> alphaTextValue;
    engine::Handle<engine::ui::RawImage> boxSliderImage;
    engine::Handle<engine::ui::RawImage> hueSliderImage;
    // Also the length of the hue strip, whichever way it runs.
    int boxTextureWidth = 100;
    // Like the width, read at each repaint of the square; values below 1 are treated as 1.
    int boxTextureHeight = 100;
    bool supportsComputeShaders = false;

    /// Shows the colour, its alpha on the opacity slider, raising nothing.
    void SetCurrentColor(const engine::ui::Color& color);
    // Built from the slider positions at the time of the call.
    engine::ui::Color GetCurrentColor() const;

    // Null until Awake has run.
    const std::shared_ptr<engine::Texture2D>& hueTexture() const { return hueTexture_; }
    // Null until the first SetCurrentColor or hue change, and replaced by a new texture at each
    // repaint.
    const std::shared_ptr<engine::Texture2D>& boxTexture() const { return boxTexture_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHueChanged();
    void OnSaturationOrValueChanged();
    void OnBoxChanged(float x, float y);
    void OnAlphaChanged();
    void UpdateLabels();
    void RebuildHueStrip();
    void RebuildBox(float hue);
    float Value(const engine::Handle<engine::ui::Slider>& slider) const;

    std::shared_ptr<engine::Texture2D> hueTexture_;
    std::shared_ptr<engine::Texture2D> boxTexture_;
    // Ids handed out in OnEnable and needed by OnDisable to remove the same listeners.
    struct Listeners {
        engine::ui::UiEvent<float>::ListenerId hue = 0, saturation = 0, value = 0, alpha = 0;
        engine::ui::UiEvent<float, float>::ListenerId box = 0;
    } listeners_;
};
