/** @file stand_in_descriptions.h What each screen and dialog not built yet is, for the stand-in that shows in its place. */
#pragma once

#include <string>

#include "ui/screen_type.h"

/// "Stands in for ..." and a line on what the screen or the dialog of that name is.
std::string StandInDescription(ScreenType type);
std::string StandInDescription(const std::string& dialogName);
/// Whether a line is kept for it: only the views still standing in have one.
bool HasStandInDescription(ScreenType type);
bool HasStandInDescription(const std::string& dialogName);
