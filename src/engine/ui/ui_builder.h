/** @file ui_builder.h Shorthands for template factories: add a control with its usual parts. */
#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

/// Every added object has a rect transform that stretches over its parent, but for controls,
/// which take `kControlSize` in its middle. A control's first text label (its child "Label")
/// names it.
inline constexpr Vector2 kControlSize{200, 50};
GameObject& AddPanel(GameObject& parent, const std::string& name);
Text& AddLabel(GameObject& parent, const std::string& name, const std::string& text = "");
Image& AddImage(GameObject& parent, const std::string& name, bool raycastTarget = true);
/// A horizontally filled image that lets touches through.
Image& AddFilledImage(GameObject& parent, const std::string& name, float fillAmount = 0);
Button& AddButton(GameObject& parent, const std::string& name, const std::string& label);
Toggle& AddToggle(GameObject& parent, const std::string& name, const std::string& label,
                  bool isOn = false);
Slider& AddSlider(GameObject& parent, const std::string& name, const std::string& label,
                  float minValue = 0, float maxValue = 1, float value = 0);
/// Both axes from 0 to 1.
BoxSlider& AddBoxSlider(GameObject& parent, const std::string& name, const std::string& label, float x = 0,
                        float y = 0);
InputField& AddInputField(GameObject& parent, const std::string& name, const std::string& label,
                          const std::string& text = "");
/// A dropdown named by its label, with no options yet.
Dropdown& AddDropdown(GameObject& parent, const std::string& name, const std::string& label);
/// A scroll view with a child "Viewport" holding the "Content" object that items go under.
ScrollRect& AddScrollView(GameObject& parent, const std::string& name);
/// A half-dark image over the whole parent that stops every touch below it (a modal background).
Image& AddBlocker(GameObject& parent, const std::string& name = "Blocker");
/// The first text label of the object or below it, or none.
Text* LabelOf(GameObject& object);

}  // namespace engine::ui
