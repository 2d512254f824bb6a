/** @file data_binding.h The binding holder, value sources and the bound components. */
#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/view_model.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Text;
class Button;

/// Holds the view model of the objects at and below it. Bound components use the nearest holder
/// above them and follow it when its view model is replaced.
class DataContext : public Component {
public:
    DataContext() = default;
    explicit DataContext(std::shared_ptr<ViewModel> viewModel) : viewModel_(std::move(viewModel)) {}

    const std::shared_ptr<ViewModel>& GetViewModel() const { return viewModel_; }
    template <typename T>
    std::shared_ptr<T> GetViewModelAs() const {
        return std::dynamic_pointer_cast<T>(viewModel_);
    }
    void SetViewModel(std::shared_ptr<ViewModel> viewModel);

    UiEvent<> onViewModelChanged;

private:
    std::shared_ptr<ViewModel> viewModel_;
};

/// The nearest holder at or above the object, or none.
DataContext* FindDataContext(GameObject& from);

/// A value source placed in a template in place of a view-model property; it publishes its value
/// to the components bound to it.
class DataProvider : public Component, public BindableValue {
public:
    UiEvent<> onValueChanged;
    void Publish() { onValueChanged.Invoke(); }
};

/// One binding of a component to a value: a named property of the nearest view model, or a
/// provider. Calls back at once when bound and on every change.
class ValueBinding {
public:
    using Callback = std::function<void(const BindableValue&)>;

    ValueBinding() = default;
    ValueBinding(const ValueBinding&) = delete;
    ValueBinding& operator=(const ValueBinding&) = delete;
    ~ValueBinding() { Unbind(); }

    void Bind(GameObject& host, std::string path, DataProvider* source, Callback onValue);
    void Unbind();
    bool IsBound() const { return property_ != nullptr || static_cast<bool>(source_); }

private:
    void AttachProperty();
    void DetachProperty();

    std::string path_;
    Callback onValue_;
    Handle<DataContext> context_;
    UiEvent<>::ListenerId contextListener_ = 0;
    std::shared_ptr<ViewModel> viewModel_;
    PropertyBase* property_ = nullptr;
    PropertyBase::ListenerId propertyListener_ = 0;
    Handle<DataProvider> source_;
    UiEvent<>::ListenerId sourceListener_ = 0;
};

/// Base of the bound setters: while enabled it hears the value of `path` (or of `source`) as a
/// TValue; values that do not convert are ignored.
template <typename TValue>
class ValueSetter : public Component {
public:
    std::string path;
    Handle<DataProvider> source;

protected:
    virtual void OnValueChanged(const TValue& value) = 0;

    void OnEnable() override {
        binding_.Bind(gameObject(), path, source.Get(), [this](const BindableValue& v) {
            if (auto value = ValueAs<TValue>(v)) OnValueChanged(*value);
        });
    }
    void OnDisable() override { binding_.Unbind(); }

private:
    ValueBinding binding_;
};

/// A setter that acts on one target.
template <typename TTarget, typename TValue>
class SingleTargetSetter : public ValueSetter<TValue> {
public:
    Handle<TTarget> target;

protected:
    virtual void OnValueChanged(TTarget& target, const TValue& value) = 0;
    void OnValueChanged(const TValue& value) final {
        if (TTarget* t = target.Get()) OnValueChanged(*t, value);
    }
};

/// A setter that acts on a list of targets of its own.
template <typename TValue>
class MultiTargetSetter : public ValueSetter<TValue> {};

/// Shows a bound value in the text label on its object; `format` holds "{0}" where the value goes.
class TextBinding : public ValueSetter<std::string> {
public:
    std::string format = "{0}";

protected:
    void OnValueChanged(const std::string& value) override;
};

/// Makes the button on its object run a view-model command, interactable while it can execute.
class CommandBinding : public Component {
public:
    std::string path;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Attach();
    void Detach();
    void Refresh();

    Handle<DataContext> context_;
    UiEvent<>::ListenerId contextListener_ = 0;
    std::shared_ptr<ViewModel> viewModel_;
    Command* command_ = nullptr;
    UiEvent<>::ListenerId commandListener_ = 0;
    UiEvent<>::ListenerId clickListener_ = 0;
};

}  // namespace engine::ui
