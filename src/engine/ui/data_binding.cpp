/** @file data_binding.cpp Resolving bindings against the nearest view model. */
#include "engine/ui/data_binding.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

// Connects components to the view model of the nearest context upward, and reconnects them when
// that model is swapped. A value binding follows either a given provider or a property of the
// model; a command binding links a button to a command. Both push the present state on attaching
// and then follow change events. While attached they share ownership of the model, and detaching
// removes the listener before letting the model go.
void DataContext::SetViewModel(std::shared_ptr<ViewModel> viewModel) {
    if (viewModel == viewModel_) return;
    viewModel_ = std::move(viewModel);
    onViewModelChanged.Invoke();
}

DataContext* FindDataContext(GameObject& from) {
    for (GameObject* at = &from; at; at = at->parent())
        if (auto* context = at->GetComponent<DataContext>()) return context;
    return nullptr;
}

// --- ValueBinding ----------------------------------------------------------------------------

void ValueBinding::Bind(GameObject& host, std::string path, DataProvider* source,
                        Callback onValue) {
    // Drops earlier subscriptions first, so binding again does not listen twice.
    Unbind();
    path_ = std::move(path);
    onValue_ = std::move(onValue);
    // A given source wins over the path, which is then not looked up.
    if (source) {
        source_ = source->GetHandle<DataProvider>();
        sourceListener_ = source->onValueChanged.AddListener([this] {
            if (DataProvider* s = source_.Get()) onValue_(*s);
        });
        // The event reports only later changes, so the present value is delivered now.
        onValue_(*source);
        return;
    }
    if (path_.empty()) return;
    DataContext* context = FindDataContext(host);
    if (!context) return;
    context_ = context->GetHandle<DataContext>();
    // Subscribed even while the context has no model, so one set later is picked up. The lambda
    // captures this: the binding must stay at its address while bound.
    contextListener_ = context->onViewModelChanged.AddListener([this] {
        DetachProperty();
        AttachProperty();
    });
    AttachProperty();
}

void ValueBinding::AttachProperty() {
    DataContext* context = context_.Get();
    if (!context || !context->GetViewModel()) return;
    // Held for as long as property_ is used, since the property belongs to the model.
    viewModel_ = context->GetViewModel();
    property_ = viewModel_->FindProperty(path_);
    if (!property_) {
        Log::Warning("Binding: the view model has no property \"" + path_ + "\"");
        // Only the model is released; the context listener stays, so the next model is tried with
        // the same path.
        viewModel_.reset();
        return;
    }
    propertyListener_ = property_->Subscribe([this] { onValue_(*property_); });
    onValue_(*property_);
}

void ValueBinding::DetachProperty() {
    // Must come before the reset below, which may destroy the model and its property.
    if (property_) property_->Unsubscribe(propertyListener_);
    property_ = nullptr;
    viewModel_.reset();
}

void ValueBinding::Unbind() {
    DetachProperty();
    if (DataContext* context = context_.Get())
        context->onViewModelChanged.RemoveListener(contextListener_);
    context_.Reset();
    if (DataProvider* source = source_.Get())
        source->onValueChanged.RemoveListener(sourceListener_);
    source_.Reset();
}

// --- TextBinding -----------------------------------------------------------------------------

void TextBinding::OnValueChanged(const std::string& value) {
    Text* text = gameObject().GetComponent<Text>();
    if (!text) return;
    std::string shown = format;
    // The search resumes after the inserted value, so a value that itself contains "{0}" is not
    // expanded again and the loop ends: "{0}/{0}" with "5" gives "5/5".
    for (std::size_t at = shown.find("{0}"); at != std::string::npos;
         at = shown.find("{0}", at + value.size()))
        shown.replace(at, 3, value);
    text->text = std::move(shown);
}

// --- CommandBinding --------------------------------------------------------------------------

void CommandBinding::OnEnable() {
    if (DataContext* context = FindDataContext(gameObject())) {
        context_ = context->GetHandle<DataContext>();
        contextListener_ = context->onViewModelChanged.AddListener([this] {
            Detach();
            Attach();
        });
    }
    // The command is looked up at click time, so this listener outlives model swaps; without a
    // command a click does nothing.
    if (Button* button = gameObject().GetComponent<Button>())
        clickListener_ = button->onClick.AddListener([this] {
            if (command_) command_->Execute();
        });
    Attach();
}

void CommandBinding::OnDisable() {
    Detach();
    if (DataContext* context = context_.Get())
        context->onViewModelChanged.RemoveListener(contextListener_);
    context_.Reset();
    if (Button* button = gameObject().GetComponent<Button>())
        button->onClick.RemoveListener(clickListener_);
}

void CommandBinding::Attach() {
    DataContext* context = context_.Get();
    if (!context || !context->GetViewModel()) return;
    viewModel_ = context->GetViewModel();
    command_ = viewModel_->FindCommand(path);
    if (!command_) {
        Log::Warning("Binding: the view model has no command \"" + path + "\"");
        viewModel_.reset();
        return;
    }
    commandListener_ = command_->canExecuteChanged.AddListener([this] { Refresh(); });
    // Sets the button at once, without waiting for the first canExecuteChanged.
    Refresh();
}

void CommandBinding::Detach() {
    // Needs the command alive, so it precedes releasing the model.
    if (command_) command_->canExecuteChanged.RemoveListener(commandListener_);
    command_ = nullptr;
    viewModel_.reset();
}

void CommandBinding::Refresh() {
    // Without a command the button keeps the state it last had.
    if (Button* button = gameObject().GetComponent<Button>(); button && command_)
        button->interactable = command_->CanExecute();
}

}  // namespace engine::ui
