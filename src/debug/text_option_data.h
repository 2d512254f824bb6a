/** @file text_option_data.h Dropdown options that carry the thing they stand for. */
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "car/drive/race_type.h"
#include "config/career_records.h"
#include "engine/ui/dropdown.h"
#include "race/race_start_type.h"

/// An option whose `value` is read back instead of its text; a new one has an empty text and
/// the type's default value.
template <typename T>
class TextOptionData : public engine::ui::OptionData {
public:
    T value{};
};

using TextOptionDataString = TextOptionData<std::string>;
using TextOptionDataInt = TextOptionData<std::int32_t>;
using TextOptionDataFloat = TextOptionData<float>;
using TextOptionDataObject = TextOptionData<std::any>;
using TextOptionDataRaceType = TextOptionData<RaceType>;
using TextOptionDataStartType = TextOptionData<RaceStartType>;
using TextOptionDataTimesOfDayType = TextOptionData<TimesOfDayTypes>;
using TextOptionDataValueTuple = TextOptionData<std::tuple<std::any, std::any>>;

// The plain dropdown's family: one dropdown serves both here.
using OptionDataString = TextOptionDataString;
using OptionDataInt = TextOptionDataInt;
using OptionDataFloat = TextOptionDataFloat;
using OptionDataObject = TextOptionDataObject;
using OptionDataRaceType = TextOptionDataRaceType;
using OptionDataStartType = TextOptionDataStartType;
using OptionDataTimesOfDayType = TextOptionDataTimesOfDayType;

namespace TextOptionDataUtils {

/// Adds an option with `text` and `value`.
template <typename T>
void Add(engine::ui::Dropdown& dropdown, const std::string& text, T value) {
    auto option = std::make_shared<TextOptionData<T>>();
    option->text = text;
    option->value = std::move(value);
    dropdown.AddOption(std::move(option));
}

/// The chosen option's value, or none when no option is chosen or it carries another type.
template <typename T>
const T* SelectedValue(const engine::ui::Dropdown& dropdown) {
    auto* option = dynamic_cast<const TextOptionData<T>*>(dropdown.Selected());
    return option ? &option->value : nullptr;
}

}  // namespace TextOptionDataUtils
