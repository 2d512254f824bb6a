/** @file config_load.cpp Fuzz target: the configuration load on arbitrary text. */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/configurations.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto c = Configurations::Load(std::string_view(reinterpret_cast<const char*>(data), size));
        // A loaded configuration is whole: every index entry points into its own table.
        for (const auto& [id, car] : c->Cars_dic)
            if (car < c->Cars.data() || car >= c->Cars.data() + c->Cars.size()) __builtin_trap();
        for (const auto& [id, text] : c->Localization_dic)
            if (text < c->Localization.data() || text >= c->Localization.data() + c->Localization.size()) __builtin_trap();
    } catch (const ConfigurationException&) {
    }
    return 0;
}
