/** @file tutorial_extensions.h The stage order of the tutorial, its completion record and its analytics events. */
#pragma once

#include <optional>
#include <string>

#include "profile/tutorial_stage.h"
#include "services/log_app_basic_event.h"

/// Rules on the loaded profile's tutorial fields; main thread only. None of them but
/// `SkipTutorial` stores the stage: callers store what `GetNext` gives and dispatch "SAVE_GAME".
namespace TutorialExtensions {

/// The highest stage `GetNext` gives unchanged: the tutorial ends after the first race.
inline constexpr TutorialStage lastTutorialStage = TutorialStage::FIRST_RACE;

/// Records `stage` as done, sends its "complete" and its successor's "start" event, and gives the
/// successor (any stage past `lastTutorialStage` as `COMPLETED`); `NONE`, recording nothing, when
/// every later stage is already done.
TutorialStage GetNext(TutorialStage stage);
/// Ends the tutorial from the stage: its "complete" event with "Skip" 1, `COMPLETED`, "SAVE_GAME".
void SkipTutorial(TutorialStage stage);
/// A stored stage from 2 to 99999 becomes the completed stage; other values stay.
void FixedStage(int& stage);
void FixedStage(TutorialStage& stage);
/// The global stage the stage opens (`starts`) or closes, if any.
std::optional<std::string> GlobalStageOf(TutorialStage stage, bool starts);
/// Adds "GlobalStage" to the table when the stage opens or closes a global stage.
void CheckGlobalStage(LogAppBasicEvent::OrderedTable& parameters, TutorialStage stage, bool starts);
/// Dispatches the "Tutorial" analytics event with "Status", "Step", "Skip" and, where due,
/// "GlobalStage", in that order.
void SendTutorialEvent(const std::string& status, TutorialStage stage, bool starts, int skip);

}  // namespace TutorialExtensions
