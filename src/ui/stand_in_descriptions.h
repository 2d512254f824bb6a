/** @file stand_in_descriptions.h What each screen and dialog is, for the stand-ins that show in its place. */
#pragma once

#include <string>

#include "ui/screen_type.h"

/// "Stands in for ..." and a line on what the screen or the dialog of that name is.
std::string StandInDescription(ScreenType type);
std::string StandInDescription(const std::string& dialogName);
