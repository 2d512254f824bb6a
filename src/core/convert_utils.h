/** @file convert_utils.h Enumeration names and values by text. */
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The names of an enumeration, in declaration order; specialised beside each enumeration named
/// by text.
template <typename T>
struct EnumNames;

namespace ConvertUtils {

/// The value's name; a value without one gives its number.
template <typename T>
std::string ConvertToString(T value) {
    for (const auto& [v, name] : EnumNames<T>::names)
        if (v == value) return std::string(name);
    return std::to_string(static_cast<long long>(value));
}

void ReportUnknownName(std::string_view text);

/// The value of that exact (case-sensitive) name; none, with an error entry, for a name T lacks.
template <typename T>
std::optional<T> ConvertToEnum(std::string_view text) {
    for (const auto& [v, name] : EnumNames<T>::names)
        if (name == text) return v;
    ReportUnknownName(text);
    return std::nullopt;
}

template <typename T>
constexpr int GetCount() {
    return static_cast<int>(EnumNames<T>::names.size());
}

}  // namespace ConvertUtils
