/** @file shell_builder.cpp Localised labels and bound controls for the shell's templates. */
#include "ui/shell_builder.h"

#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "state/localize_tmp_text.h"
#include "ui/widgets/active_setters.h"
#include "ui/widgets/image_sprite_setter.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/toggle_is_on_setter.h"

namespace ShellBuilder {
namespace ui = engine::ui;
using engine::GameObject;

namespace {

// An empty key leaves the label to its owner.
void Localize(GameObject& label, const std::string& key) {
    if (!key.empty()) label.AddComponent<LocalizeTMPText>().key = key;
}

}  // namespace

// The key is handed over twice: to the label as it is made, and to the localiser that replaces it
// with the translated text. An empty key gives a label without a localiser.
ui::Text& LocalizedLabel(GameObject& parent, const std::string& name, const std::string& key) {
    ui::Text& label = ui::AddLabel(parent, name, key);
    Localize(label.gameObject(), key);
    return label;
}

// The label is made without text; what it shows comes from the binding, which puts the property at
// path into format.
ui::Text& BoundLabel(GameObject& parent, const std::string& name, const std::string& path, const std::string& format) {
    ui::Text& label = ui::AddLabel(parent, name);
    auto& binding = label.gameObject().AddComponent<ui::TextBinding>();
    binding.path = path;
    binding.format = format;
    return label;
}

// The picture itself is chosen by the setter, which follows path and acts on this image through a
// handle.
void BoundPicture(GameObject& parent, const std::string& name, const std::string& path) {
    ui::Image& image = ui::AddImage(parent, name, false);
    auto& setter = image.gameObject().AddComponent<ImageSpriteSetter>();
    setter.path = path;
    setter.target = image.GetHandle<ui::Image>();
}

// Builds two levels: a panel carrying the bar logic and a child image that gets filled. The
// fraction travels from the setter to the bar and from there to the fill.
void BoundBar(GameObject& parent, const std::string& name, const std::string& path) {
    GameObject& bar = ui::AddPanel(parent, name);
    GameObject& fill = ui::AddFilledImage(bar, "Fill").gameObject();
    auto& simple = bar.AddComponent<ProgressBarSimple>();
    simple.Filler = fill.GetHandle();
    auto& setter = bar.AddComponent<ProgressBarPercentageSetter>();
    setter.path = path;
    // The setter is given the bar as its base type ProgressBar, so it does not depend on the
    // simple kind used here.
    setter.target = simple.GetHandle<ProgressBar>();
}

ui::Button& Button(GameObject& parent, const std::string& name, const std::string& key, std::function<void()> onClick) {
    ui::Button& button = ui::AddButton(parent, name, key);
    // A button without a label text is allowed; it just gets no localiser.
    if (ui::Text* label = ui::LabelOf(button.gameObject())) Localize(label->gameObject(), key);
    button.onClick.AddListener(std::move(onClick));
    return button;
}

// The two directions are wired separately: the setter carries the property at path to the toggle,
// and the listener carries a press to onChange. The toggle does not write the property itself, so
// the owner has to update it in onChange.
ui::Toggle& Switch(GameObject& parent, const std::string& name, const std::string& key, const std::string& path,
                   std::function<void(bool)> onChange) {
    ui::Toggle& toggle = ui::AddToggle(parent, name, key);
    if (ui::Text* label = ui::LabelOf(toggle.gameObject())) Localize(label->gameObject(), key);
    auto& setter = toggle.gameObject().AddComponent<ToggleIsOnSetter>();
    setter.path = path;
    setter.target = toggle.GetHandle<ui::Toggle>();
    toggle.onValueChanged.AddListener(std::move(onChange));
    return toggle;
}

// Wired like Switch, but the listener takes no state: options that exclude one another are kept so
// by their bound properties, since no group links the toggles here.
ui::Toggle& Option(GameObject& parent, const std::string& name, const std::string& key, const std::string& path,
                   std::function<void()> onPick) {
    ui::Toggle& toggle = ui::AddToggle(parent, name, key);
    if (ui::Text* label = ui::LabelOf(toggle.gameObject())) Localize(label->gameObject(), key);
    auto& setter = toggle.gameObject().AddComponent<ToggleIsOnSetter>();
    setter.path = path;
    setter.target = toggle.GetHandle<ui::Toggle>();
    auto self = toggle.GetHandle<ui::Toggle>();
    // Pressing the chosen option turns its toggle off, so on arrives as false and the toggle is
    // set back. SetIsOnWithoutNotify is needed because a notifying change would run this listener
    // again. The pick follows in both cases, so a handler must accept the value already in use:
    // pressing English while it is chosen calls OnSelectLanguage with English once more.
    toggle.onValueChanged.AddListener([self, pick = std::move(onPick)](bool on) {
        if (!on && self) self->SetIsOnWithoutNotify(true);
        // Calling an empty std::function throws, so an option made without a handler is skipped
        // here.
        if (pick) pick();
    });
    return toggle;
}

// Each call adds another setter, so one host can steer several targets: the settings view's root
// carries three, for IsPressetsCustom, IsShowInputDialog and IsDebug.
void ShowWhile(GameObject& host, GameObject& target, const std::string& path, bool inverted) {
    auto& setter = host.AddComponent<ActiveSetterWithInvert>();
    setter.path = path;
    setter.inverted = inverted;
    setter.target = target.GetHandle();
}

GameObject& Root(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    return root;
}

}  // namespace ShellBuilder
