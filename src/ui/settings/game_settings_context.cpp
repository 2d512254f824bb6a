/** @file game_settings_context.cpp The settings view model's start and its language pair. */
#include "ui/settings/game_settings_context.h"

#include "state/global_data.h"

GameSettingsContext::GameSettingsContext() {
    IsDebug = GlobalData::IsDebug;
}

void GameSettingsContext::SetIsEnglish(bool value) {
    IsEnglish = value;
    if (value) IsRussian = false;
}

void GameSettingsContext::SetIsRussian(bool value) {
    IsRussian = value;
    if (value) IsEnglish = false;
}
