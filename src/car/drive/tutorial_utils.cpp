/** @file tutorial_utils.cpp The logging stand-in of the tutorial's steps. */
#include "car/drive/tutorial_utils.h"

#include <string>

#include "engine/log.h"

void TutorialUtils::Execute(int id) { engine::Log::Info("[TutorialUtils] Tutorial step " + std::to_string(id) + "."); }
