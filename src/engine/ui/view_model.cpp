/** @file view_model.cpp Property and command registration. */
#include "engine/ui/view_model.h"

namespace engine::ui {

// Registers properties and commands with their owning view model as raw pointers, in construction
// order, so that lookups by name can scan them; a null owner leaves them unregistered.
PropertyBase::PropertyBase(ViewModel* owner, std::string name) : name_(std::move(name)) {
    if (owner) owner->properties_.push_back(this);
}

Command::Command(ViewModel* owner, std::string name, std::function<void()> action)
    : name_(std::move(name)), action_(std::move(action)) {
    if (owner) owner->commands_.push_back(this);
}

void Command::SetCanExecute(bool value) {
    if (canExecute_ == value) return;
    // Stored before the event, so listeners that read CanExecute see the new value.
    canExecute_ = value;
    canExecuteChanged.Invoke();
}

void Command::Execute() {
    if (canExecute_ && action_) action_();
}

PropertyBase* ViewModel::FindProperty(std::string_view name) const {
    // With duplicate names the first one registered wins.
    for (PropertyBase* p : properties_)
        if (p->Name() == name) return p;
    return nullptr;
}

Command* ViewModel::FindCommand(std::string_view name) const {
    for (Command* c : commands_)
        if (c->Name() == name) return c;
    return nullptr;
}

}  // namespace engine::ui
