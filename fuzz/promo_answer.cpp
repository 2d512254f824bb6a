/** @file promo_answer.cpp Fuzz target: arbitrary bytes as the maker's promotion answer. */
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "services/wendra/promo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto items = Wendra::Promo::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
        // Every item's text comes from the answer: nothing is expanded beyond it.
        for (const auto& item : items)
            if (item.text.size() > size) __builtin_trap();
    } catch (const std::exception&) {
    }
    return 0;
}
