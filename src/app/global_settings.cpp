/** @file global_settings.cpp Local file paths. */
#include "app/global_settings.h"

#include "app/console.h"

void GlobalSettings::Initialize() { Console::Log("[GlobalSettings] Initialize"); }
