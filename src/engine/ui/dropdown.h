/** @file dropdown.h A list of options of which one is chosen. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

/// One entry: a text and an optional picture. Typed options derive from it.
class OptionData {
public:
    virtual ~OptionData() = default;
    std::string text;
    std::shared_ptr<Sprite> image;
};

class Dropdown : public Selectable {
public:
    std::vector<std::shared_ptr<OptionData>> options;
    UiEvent<int> onValueChanged;

    /// The chosen index; 0 with no options.
    int value() const { return value_; }
    /// Kept within the options; announced when it changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// The chosen option, or none when there are no options.
    OptionData* Selected() const;
    void ClearOptions();
    void AddOption(std::shared_ptr<OptionData> option) { options.push_back(std::move(option)); }
    /// The index is read from the options on every draw; kept for the callers that ask for it.
    void RefreshShownValue() { SetValueWithoutNotify(value_); }
    /// Chooses the option whose text is `choice` (any letter case), else the `choice`-th one
    /// counted from 1. False, with nothing changed, when neither is offered.
    bool Choose(const std::string& choice);
    bool IsPressable() const override { return false; }

private:
    int Clamp(int index) const;
    int value_ = 0;
};

}  // namespace engine::ui
