/** @file localized_string_provider.h A bindable source holding the localised text of a phrase. */
#pragma once

#include <string>

#include "core/event.h"
#include "engine/ui/data_binding.h"

/// Republishes its text to the bound controls whenever the language changes. On an object that
/// also carries an upper-case formatter with no argument yet, it becomes that argument.
class LocalizedStringProvider : public engine::ui::DataProvider {
public:
    std::string PhraseName;

    /// Empty when there is no phrase; else the phrase's text in the current language.
    std::string Value() const;
    std::any Boxed() const override { return Value(); }
    std::string ToText() const override { return Value(); }

    void UpdateValue() { Publish(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLocalizationChanged(Events::Event& e);
};
