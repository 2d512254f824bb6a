/** @file stand_in_data.cpp Describing data objects. */
#include "ui/stand_in_data.h"

#include "engine/ui/view_model.h"

namespace {
// Tries a fixed list of text and number types on the std::any until one matches exactly, since
// any_cast converts nothing: a short is not found as an int.
template <typename T>
bool Describe(const std::any& data, std::string& out) {
    const T* value = std::any_cast<T>(&data);
    if (!value) return false;
    if constexpr (std::is_same_v<T, const char*>) {
        // A null pointer gives empty text, as a string cannot be built from null.
        out = *value ? *value : "";
    } else {
        out = engine::ui::ValueToText(*value);
    }
    return true;
}
}  // namespace

std::string DescribeData(const std::any& data) {
    if (!data.has_value()) return "none";
    std::string out;
    if (Describe<std::string>(data, out) || Describe<const char*>(data, out) ||
        Describe<bool>(data, out) || Describe<int>(data, out) || Describe<long>(data, out) ||
        Describe<long long>(data, out) || Describe<unsigned>(data, out) ||
        Describe<float>(data, out) || Describe<double>(data, out))
        return out;
    return {};
}
