/** @file language_helper.cpp The code table, by system language value. */
#include "state/language_helper.h"

#include <array>

namespace LanguageHelper {

const char* Get2LetterISOCodeFromSystemLanguage(engine::SystemLanguage language) {
    // Indexed by the enumeration's integer value, so the order must follow
    // `engine::SystemLanguage`: 0 gives "AF", 10 "EN", 39 "VI".
    static constexpr std::array<const char*, 40> kCodes{
        "AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL", "EN", "ET", "FO", "FI",
        "FR", "DE", "EL", "IW", "HU", "IS", "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL",
        "PT", "RO", "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI"};
    const int value = static_cast<int>(language);
    // Both bounds are checked before the cast to an unsigned index; -1 or 40 gives "EN".
    return value >= 0 && value < static_cast<int>(kCodes.size()) ? kCodes[static_cast<std::size_t>(value)] : "EN";
}

}  // namespace LanguageHelper
