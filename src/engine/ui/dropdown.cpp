/** @file dropdown.cpp A list of options of which one is chosen. */
#include "engine/ui/dropdown.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine::ui {

namespace {

bool SameText(const std::string& a, const std::string& b) {
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

int Dropdown::Clamp(int index) const {
    if (options.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int index) {
    const int next = Clamp(index);
    if (next == value_) return;
    value_ = next;
    onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) { value_ = Clamp(index); }

OptionData* Dropdown::Selected() const {
    if (options.empty()) return nullptr;
    return options[static_cast<std::size_t>(Clamp(value_))].get();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
}

bool Dropdown::Choose(const std::string& choice) {
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i] && SameText(options[i]->text, choice)) {
            SetValue(static_cast<int>(i));
            return true;
        }
    }
    int number = 0;
    const auto [end, ec] = std::from_chars(choice.data(), choice.data() + choice.size(), number);
    if (ec != std::errc() || end != choice.data() + choice.size() || number < 1 ||
        number > static_cast<int>(options.size()))
        return false;
    SetValue(number - 1);
    return true;
}

}  // namespace engine::ui
