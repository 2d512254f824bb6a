/** @file shell_builder.h Shorthands for the shell's templates: localised labels and bound controls. */
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/ui/ui_builder.h"

namespace ShellBuilder {

/// A label showing the localised text of `key`, following the language.
engine::ui::Text& LocalizedLabel(engine::GameObject& parent, const std::string& name, const std::string& key);
/// A label showing a bound property through "{0}" of `format`.
engine::ui::Text& BoundLabel(engine::GameObject& parent, const std::string& name, const std::string& path,
                             const std::string& format = "{0}");
/// An image showing the picture at the bound resource path `path`; the terminal shows no text for it.
void BoundPicture(engine::GameObject& parent, const std::string& name, const std::string& path);
/// A bar filled to the bound fraction `path` (0 to 1), which the terminal draws as a bar.
void BoundBar(engine::GameObject& parent, const std::string& name, const std::string& path);
/// A button whose label is the localised text of `key`.
engine::ui::Button& Button(engine::GameObject& parent, const std::string& name, const std::string& key,
                           std::function<void()> onClick);
/// A toggle showing the bound bool `path`; a press calls `onChange` with the new state.
engine::ui::Toggle& Switch(engine::GameObject& parent, const std::string& name, const std::string& key,
                           const std::string& path, std::function<void(bool)> onChange);
/// One choice of a set: shows the bound bool `path`; a press calls `onPick`, and a press on the
/// chosen one leaves it chosen.
engine::ui::Toggle& Option(engine::GameObject& parent, const std::string& name, const std::string& key,
                           const std::string& path, std::function<void()> onPick);
/// The target shown while the bound bool `path` is true (false when `inverted`); the setter sits
/// on `host`, which stays active.
void ShowWhile(engine::GameObject& host, engine::GameObject& target, const std::string& path, bool inverted = false);

/// A template's root: the rect transform its parts lay out in.
engine::GameObject& Root(engine::GameObject& root);

/// A listener that hands the component behind `self` to `act`, and does nothing once it is gone.
template <typename T, typename F>
requires(std::invocable<const F&, T&> && !std::is_member_pointer_v<F>)
std::function<void()> Call(engine::Handle<T> self, F act) {
    return [self, act] {
        if (T* target = self.Get()) act(*target);
    };
}

/// A listener that calls `method` of the component behind `self` with `args`.
template <typename T, typename C, typename... Params, typename... Args>
requires std::derived_from<T, C>
std::function<void()> Call(engine::Handle<T> self, void (C::*method)(Params...), Args... args) {
    return Call(self, [method, args...](T& target) { (target.*method)(args...); });
}

/// The same for a component at hand.
template <typename T, typename C, typename... Params, typename... Args>
requires std::derived_from<T, C>
std::function<void()> Call(T& component, void (C::*method)(Params...), Args... args) {
    return Call(component.template GetHandle<T>(), method, args...);
}

}  // namespace ShellBuilder
