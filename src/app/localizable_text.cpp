/** @file localizable_text.cpp Localising a deferred text. */
#include "app/localizable_text.h"

#include "app/localization_manager.h"

std::string LocalizableText::Localize() const { return LocalizationManager::Get(key, args); }
