/** @file ui_builder.cpp Control shorthands for template factories. */
#include "engine/ui/ui_builder.h"

#include "engine/engine.h"

namespace engine::ui {

// Builds the object trees that template factories ask for: the Add helpers make a child object
// under the parent, add its components and return a reference for further set-up. AddPanel is the
// base that the others reach directly or through AddLabel, AddImage or AddControl. AddControl
// gives the interactive controls one common layout, with the image and the control on one object
// and a label below it, and the wrappers then fill in the starting state. LabelOf finds a label
// again in such a tree.
GameObject& AddPanel(GameObject& parent, const std::string& name) {
    GameObject& object = Engine::Current().CreateObject(name, &parent);
    object.AddComponent<RectTransform>();
    return object;
}

Text& AddLabel(GameObject& parent, const std::string& name, const std::string& text) {
    return AddPanel(parent, name).AddComponent<Text>(text);
}

Image& AddImage(GameObject& parent, const std::string& name, bool raycastTarget) {
    Image& image = AddPanel(parent, name).AddComponent<Image>();
    image.raycastTarget = raycastTarget;
    return image;
}

Image& AddFilledImage(GameObject& parent, const std::string& name, float fillAmount) {
    Image& image = AddImage(parent, name, false);
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    image.SetFillAmount(fillAmount);
    return image;
}

namespace {
// The control's own image catches the touch, and its label names it. Controls get a size of
// their own, in the middle of the parent, so they never cover what lies beside them.
template <typename Control>
Control& AddControl(GameObject& parent, const std::string& name, const std::string& label) {
    GameObject& object = AddPanel(parent, name);
    auto* rect = object.GetComponent<RectTransform>();
    // With both anchors on the parent's centre, the offsets are the control's edges: a size of 200
    // by 50 runs from -100 to 100 across and from -25 to 25 in height, whatever the parent's size.
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->offsetMin = {-kControlSize.x / 2, -kControlSize.y / 2};
    rect->offsetMax = {kControlSize.x / 2, kControlSize.y / 2};
    object.AddComponent<Image>();
    Control& control = object.AddComponent<Control>();
    AddLabel(object, "Label", label);
    return control;
}
}  // namespace

Button& AddButton(GameObject& parent, const std::string& name, const std::string& label) {
    return AddControl<Button>(parent, name, label);
}

Toggle& AddToggle(GameObject& parent, const std::string& name, const std::string& label,
                  bool isOn) {
    Toggle& toggle = AddControl<Toggle>(parent, name, label);
    toggle.SetIsOnWithoutNotify(isOn);
    return toggle;
}

Slider& AddSlider(GameObject& parent, const std::string& name, const std::string& label,
                  float minValue, float maxValue, float value) {
    Slider& slider = AddControl<Slider>(parent, name, label);
    // The range goes in before the value, so SetValue runs with the caller's bounds in place.
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    slider.SetValue(value);
    return slider;
}

BoxSlider& AddBoxSlider(GameObject& parent, const std::string& name, const std::string& label, float x, float y) {
    BoxSlider& slider = AddControl<BoxSlider>(parent, name, label);
    slider.SetValueWithoutNotify(x, y);
    return slider;
}

InputField& AddInputField(GameObject& parent, const std::string& name, const std::string& label,
                          const std::string& text) {
    InputField& field = AddControl<InputField>(parent, name, label);
    field.SetText(text);
    return field;
}

Dropdown& AddDropdown(GameObject& parent, const std::string& name, const std::string& label) {
    return AddControl<Dropdown>(parent, name, label);
}

ScrollRect& AddScrollView(GameObject& parent, const std::string& name) {
    GameObject& object = AddPanel(parent, name);
    ScrollRect& scroll = object.AddComponent<ScrollRect>();
    GameObject& viewport = AddPanel(object, "Viewport");
    scroll.viewport = viewport.GetHandle();
    // Content hangs under the viewport, not directly under the scroll object, and the scroll view
    // holds both through handles.
    scroll.content = AddPanel(viewport, "Content").GetHandle();
    return scroll;
}

Image& AddBlocker(GameObject& parent, const std::string& name) {
    // raycastTarget is on so that the image takes the touch; the colour only dims.
    Image& image = AddImage(parent, name, true);
    image.color = {0, 0, 0, 0.5f};
    return image;
}

Text* LabelOf(GameObject& object) {
    // Null when no text is found, so callers must check the result.
    return object.GetComponentInChildren<Text>();
}

}  // namespace engine::ui
