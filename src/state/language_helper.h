/** @file language_helper.h Two-letter codes of the system languages. */
#pragma once

#include "engine/system_language.h"

namespace LanguageHelper {
/// "EN" for English, "HU" for Hungarian, ...; "EN" for every value past Vietnamese.
const char* Get2LetterISOCodeFromSystemLanguage(engine::SystemLanguage language);
}  // namespace LanguageHelper
