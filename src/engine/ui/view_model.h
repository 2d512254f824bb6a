/** @file view_model.h View models: named observable properties and commands. */
#pragma once

#include <any>
#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/ui/ui_event.h"

namespace engine::ui {

/// A value that bound controls read: a view-model property or a data provider.
class BindableValue {
public:
    virtual ~BindableValue() = default;
    virtual std::any Boxed() const = 0;
    virtual std::string ToText() const = 0;
};

/// Texts of values as bound labels show them; an enumeration shows the name its `ToString` gives.
template <typename T>
std::string ValueToText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (requires { ToString(value); }) {
            return std::string(ToString(value));
        } else {
            return std::to_string(static_cast<std::underlying_type_t<T>>(value));
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        char buffer[64];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        return ec == std::errc() ? std::string(buffer, end) : std::string();
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(value);
    } else if constexpr (requires { ToString(value); }) {
        return std::string(ToString(value));
    } else {
        return {};
    }
}

namespace detail {
template <typename T, typename... Candidates>
std::optional<T> NumberFrom(const std::any& boxed) {
    std::optional<T> result;
    auto tryOne = [&]<typename C>() {
        if (const C* c = std::any_cast<C>(&boxed); c && !result) result = static_cast<T>(*c);
    };
    (tryOne.template operator()<Candidates>(), ...);
    return result;
}
}  // namespace detail

/// The value as T: the same type, any number for a number, the text for a string; else none.
template <typename T>
std::optional<T> ValueAs(const BindableValue& value) {
    const std::any boxed = value.Boxed();
    if (const T* same = std::any_cast<T>(&boxed)) return *same;
    if constexpr (std::is_same_v<T, std::string>) {
        return value.ToText();
    } else if constexpr (std::is_arithmetic_v<T>) {
        return detail::NumberFrom<T, bool, int, unsigned, long, unsigned long, long long,
                                  unsigned long long, float, double>(boxed);
    } else {
        return std::nullopt;
    }
}

class ViewModel;

class PropertyBase : public BindableValue {
public:
    PropertyBase(ViewModel* owner, std::string name);
    PropertyBase(const PropertyBase&) = delete;
    PropertyBase& operator=(const PropertyBase&) = delete;

    const std::string& Name() const { return name_; }
    using ListenerId = UiEvent<>::ListenerId;
    ListenerId Subscribe(std::function<void()> onChanged) {
        return changed_.AddListener(std::move(onChanged));
    }
    void Unsubscribe(ListenerId id) { changed_.RemoveListener(id); }

protected:
    void NotifyChanged() const { changed_.Invoke(); }

private:
    std::string name_;
    UiEvent<> changed_;
};

/// Announces a change to its bound controls only when the value really changes.
template <typename T>
class ObservableProperty : public PropertyBase {
public:
    ObservableProperty(ViewModel* owner, std::string name, T initial = T{})
        : PropertyBase(owner, std::move(name)), value_(std::move(initial)) {}

    const T& Get() const { return value_; }
    operator const T&() const { return value_; }
    void Set(const T& value) {
        if (value == value_) return;
        value_ = value;
        NotifyChanged();
    }
    ObservableProperty& operator=(const T& value) {
        Set(value);
        return *this;
    }

    std::any Boxed() const override { return value_; }
    std::string ToText() const override { return ValueToText(value_); }

private:
    T value_;
};

/// An action a button binds to, with a flag that makes the button interactable.
class Command {
public:
    Command(ViewModel* owner, std::string name, std::function<void()> action = {});
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    const std::string& Name() const { return name_; }
    void SetAction(std::function<void()> action) { action_ = std::move(action); }
    bool CanExecute() const { return canExecute_; }
    void SetCanExecute(bool value);
    /// Runs the action when it can execute.
    void Execute();

    UiEvent<> canExecuteChanged;

private:
    std::string name_;
    std::function<void()> action_;
    bool canExecute_ = true;
};

/// Base of the view models. Properties and commands are members that register themselves by
/// name; controls find them by that name.
class ViewModel {
public:
    ViewModel() = default;
    ViewModel(const ViewModel&) = delete;
    ViewModel& operator=(const ViewModel&) = delete;
    virtual ~ViewModel() = default;

    PropertyBase* FindProperty(std::string_view name) const;
    Command* FindCommand(std::string_view name) const;

private:
    friend class PropertyBase;
    friend class Command;
    std::vector<PropertyBase*> properties_;
    std::vector<Command*> commands_;
};

}  // namespace engine::ui
