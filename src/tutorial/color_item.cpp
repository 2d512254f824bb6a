/** @file color_item.cpp The swatch's tint, size, label and tap. */
#include "tutorial/color_item.h"

#include "engine/game_object.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"

#include <string>

// Keeps a swatch's tint, scale and label in step: the template builds the parts, then a caller
// sets index, colour, name and scale. The chosen mark follows from the scale alone, which starts
// at 1, so a new swatch reads as chosen until `SetScale` gives it less, such as 0.8. Colour bytes
// become fractions: 255 gives 1 and 51 gives 0.2.
void ColorItem::Initialize(int _index, engine::Color32 color, std::function<void(ColorItem&)> _click) {
    index = _index;
    if (imgColor) imgColor->color = {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
    click = std::move(_click);
    Relabel();
}

void ColorItem::OnClick() {
    if (click) click(*this);
}

void ColorItem::SetName(const std::string& name) {
    name_ = name;
    Relabel();
}

void ColorItem::SetScale(float value) {
    scale_ = value;
    gameObject().transform().localScale = {value, value, value};
    Relabel();
}

void ColorItem::Relabel() {
    if (!label) return;
    // The terminal draws no sizes: the full-size swatch says so in its label.
    label->text = name_ + (scale() >= 1 ? " <b>(chosen)</b>" : "");
}

void ColorItem::RegisterTemplate() {
    namespace ui = engine::ui;
    ui::RegisterTemplate(std::string("Ui/Elements/") + kTemplateName, [](engine::GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        auto& item = root.AddComponent<ColorItem>();
        ui::Button& button = ui::AddButton(root, "Swatch", "");
        ui::Image& image = ui::AddImage(button.gameObject(), "Color", false);
        item.imgColor = image.GetHandle<ui::Image>();
        // Without a text on the button the label stays unset, and `Relabel` then returns early.
        if (ui::Text* text = ui::LabelOf(button.gameObject())) item.label = text->GetHandle<ui::Text>();
        // The listener holds a handle and tests it at each tap, so it never calls through an empty
        // one.
        button.onClick.AddListener([self = item.GetHandle<ColorItem>()] {
            if (self) self->OnClick();
        });
    });
}
