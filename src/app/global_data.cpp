/** @file global_data.cpp Process-wide state. */
#include "app/global_data.h"

#include "app/console.h"

void GlobalData::LoadSettings() { Console::Log("[GlobalData] LoadSettings"); }
