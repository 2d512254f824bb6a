/** @file localizable_text.cpp Localising a deferred text. */
#include "state/localizable_text.h"

#include "state/localization_manager.h"

std::string LocalizableText::Localize() const { return LocalizationManager::Get(key, args); }
