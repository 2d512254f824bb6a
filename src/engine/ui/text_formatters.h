/** @file text_formatters.h Bindable sources that show another bound value's text transformed. */
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/data_binding.h"

namespace engine::ui {

/// The text in upper case; letters of Latin-1 and Cyrillic are changed, other text is kept.
std::string ToUpperText(std::string_view text);

/// Publishes the upper-case text of its argument: a view-model property named by `path`, or a
/// provider set as `source`.
class UpperCaseFormatter : public DataProvider {
public:
    struct Argument {
        std::string path;
        Handle<DataProvider> source;
    };
    Argument argument;

    const std::string& Value() const { return value_; }
    std::any Boxed() const override { return value_; }
    std::string ToText() const override { return value_; }

    /// Binds the argument afresh, as after a change of its path or source while enabled.
    void RebindArgument();

protected:
    void OnEnable() override { RebindArgument(); }
    void OnDisable() override { binding_.Unbind(); }

private:
    ValueBinding binding_;
    std::string value_;
};

}  // namespace engine::ui
