/** @file active_setters.h Bound setters of active states and interactability. */
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/selectable.h"

/// The target is active when the value differs from `inverted`.
class ActiveSetterWithInvert : public engine::ui::SingleTargetSetter<engine::GameObject, bool> {
public:
    bool inverted = false;

protected:
    void OnValueChanged(engine::GameObject& target, const bool& value) override;
};

/// The control is interactable when the value differs from `inverted`.
class SelectableInteractableSetterWithInvert
    : public engine::ui::SingleTargetSetter<engine::ui::Selectable, bool> {
public:
    bool inverted = false;

protected:
    void OnValueChanged(engine::ui::Selectable& target, const bool& value) override;
};

struct EnumActiveSetterItem {
    std::string enumValue;
    engine::Handle<engine::GameObject> target;
    bool inverted = false;
};

/// Bound to an enumeration: each item's target is active when its `enumValue` is the value's name
/// (the other way round when inverted).
class ActiveSetterEnum : public engine::ui::MultiTargetSetter<std::string> {
public:
    std::vector<EnumActiveSetterItem> Targets;

protected:
    void OnValueChanged(const std::string& name) override;
};

class GroupActiveSetterItem {
public:
    GroupActiveSetterItem(engine::Handle<engine::GameObject> target, bool inverted = false)
        : target(std::move(target)), inverted(inverted) {}
    const engine::Handle<engine::GameObject>& Target() const { return target; }
    bool Inverted() const { return inverted; }
    /// False (with a warning) when the target is gone; the state changes only when it differs.
    bool SetActive(bool value) const;

private:
    engine::Handle<engine::GameObject> target;
    bool inverted;
};

/// Sets every item in order; a missing target is reported and skipped.
class ActiveSetterGroup : public engine::ui::MultiTargetSetter<bool> {
public:
    std::vector<GroupActiveSetterItem> Targets;

protected:
    void OnValueChanged(const bool& value) override;
};

/// The names of the object and its parents from the root, joined by "/".
std::string HierarchyPath(const engine::GameObject& object);
