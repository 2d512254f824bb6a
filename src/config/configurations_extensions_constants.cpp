/** @file configurations_extensions_constants.cpp Typed reads of the named constants. */
#include "config/configurations_extensions_constants.h"

#include "config/configurations.h"
#include "config/text_parse.h"
#include "core/console.h"
#include "state/global_data.h"

namespace ConfigurationsExtensions {

namespace {
// Looks up named constants as text in the loaded configuration and converts them anew on each
// call. The typed getters go through GetConstantConfiguration, which copies the text and warns
// about an absent key, while HasConstant asks this lookup directly and stays silent. The pointer
// returned here refers into Constants_dic and must not outlive that configuration.
const std::string* Find(std::string_view key) {
    const auto& c = GlobalData::Configurations;
    if (!c) return nullptr;
    auto it = c->Constants_dic.find(key);
    return it == c->Constants_dic.end() ? nullptr : &it->second;
}
}  // namespace

bool HasConstant(std::string_view key) { return Find(key) != nullptr; }

std::optional<std::string> GetConstantConfiguration(std::string_view key) {
    if (const auto* value = Find(key)) return *value;
    Console::Warning("Configuration constant not found: " + std::string(key));
    return std::nullopt;
}

int GetConstantInt(std::string_view key) {
    auto value = GetConstantConfiguration(key);
    if (!value) return 1;
    if (auto n = ConfigText::ParseInt(*value)) return *n;
    Console::Error("[ConfigurationsExtensions] constant \"" + std::string(key) + "\" is not an integer: \"" + *value +
                   "\"");
    return 1;
}

float GetConstantFloat(std::string_view key) {
    auto value = GetConstantConfiguration(key);
    if (!value) return 1;
    return ConfigText::ParseFloat(*value).value_or(0.f);
}

bool GetConstantBool(std::string_view key, bool defaultValue) {
    auto value = GetConstantConfiguration(key);
    if (!value) return defaultValue;
    // The default covers only an absent key: a present value such as "1" reads as false even when
    // defaultValue is true.
    return ConfigText::ToLowerInvariant(ConfigText::Trim(*value)) == "true";
}

std::vector<std::string> GetConstantArray(std::string_view key) {
    auto value = GetConstantConfiguration(key);
    if (!value) return {};
    std::string_view rest = ConfigText::Trim(*value);
    std::vector<std::string> parts;
    // "a,,b" gives "a", "" and "b", and an empty value gives one empty part, not an empty list.
    // The view refers to the local value, so parts are copied out as strings.
    for (;;) {
        auto comma = rest.find(',');
        parts.emplace_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return parts;
}

std::vector<float> GetConstantArrayFloat(std::string_view key) {
    std::vector<float> numbers;
    // Unparsable parts become 0 and are not dropped, so positions match those of GetConstantArray.
    for (const auto& part : GetConstantArray(key)) numbers.push_back(ConfigText::ParseFloat(part).value_or(0.f));
    return numbers;
}

}  // namespace ConfigurationsExtensions
