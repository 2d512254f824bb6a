/** @file active_setters.cpp The bound active and interactable setters. */
#include "ui/widgets/active_setters.h"

#include "core/console.h"
#include "engine/game_object.h"

// Turns bound values into active or interactable states, for one target, for a list matched by
// name, or for a group. Each setter combines the wanted state with an `inverted` flag through
// `!=`, which flips the state only when the flag is set: true with inverted gives false, false
// with inverted gives true. The group setter goes through its items and uses the hierarchy path to
// say where a failing item is configured.
void ActiveSetterWithInvert::OnValueChanged(engine::GameObject& target, const bool& value) {
    target.SetActive(value != inverted);
}

void SelectableInteractableSetterWithInvert::OnValueChanged(engine::ui::Selectable& target,
                                                            const bool& value) {
    target.interactable = value != inverted;
}

void ActiveSetterEnum::OnValueChanged(const std::string& name) {
    // Items are applied in list order, so when two share a target the later one decides its state.
    for (const auto& item : Targets)
        if (engine::GameObject* target = item.target.Get())
            target->SetActive((item.enumValue == name) != item.inverted);
}

bool GroupActiveSetterItem::SetActive(bool value) const {
    engine::GameObject* object = target.Get();
    if (!object) {
        Console::Warning("Target is null!", ConsoleChannelType::Default);
        return false;
    }
    const bool wanted = value != inverted;
    if (object->activeSelf() != wanted) object->SetActive(wanted);
    // True means the target exists, even if its state already matched and was left alone.
    return true;
}

void ActiveSetterGroup::OnValueChanged(const bool& value) {
    for (std::size_t i = 0; i < Targets.size(); ++i) {
        if (Targets[i].SetActive(value)) continue;
        // The item can't know its position in the list, so the group adds its own path and the
        // index to the item's warning.
        Console::Warning("(ActiveSetterGroup) The activator used on object <b><i>\"" +
                             HierarchyPath(gameObject()) +
                             "\"</i></b> cannot perform an operation on object with index: <b>" +
                             std::to_string(i) + "</b>!",
                         ConsoleChannelType::Default);
    }
}

std::string HierarchyPath(const engine::GameObject& object) {
    std::string path = object.name();
    // Walks upward and prepends, so Button under Panel under Canvas gives "Canvas/Panel/Button"; a
    // root gives just its name.
    for (const engine::GameObject* at = object.parent(); at; at = at->parent())
        path = at->name() + "/" + path;
    return path;
}
