/** @file race_result_rows.h The standings both result dialogs share: order, goal line, rows, reveal and blur. */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/tween.h"
#include "race/race_data.h"
#include "race/screens/results/race_result_context.h"

class Car;
class CarControl;

namespace RaceResultRows {

using Rows = std::vector<std::shared_ptr<RaceResultItem>>;

/// `IsDrag` and `IsRegular` by the race type and origin.
void SetLayoutFlags(RaceResultContext& context, const RaceData& race);
/// Regular and drag races by finish time to the millisecond (the player first among equals),
/// drift by drift points (stable), any other kind as given.
void OrderCars(std::vector<Car*>& cars, const RaceData& race);
/// The localised goal text and the suffix of the goal type for a win or a loss.
std::string GoalLine(const RaceData& race, const std::vector<Car*>& ordered, bool win);
/// Total seconds and milliseconds, a blank and the localised unit: 61.2 reads "61.200 sec".
std::string TimeText(float seconds);
/// One row per car of the ordered list; a car without a member of the race is skipped.
Rows BuildRows(const RaceData& race, const std::vector<Car*>& ordered, bool win, bool falseStart);
/// The player's car in the list, or none.
Car* PlayerCar(const std::vector<Car*>& cars);

/// Rows join `Items` one every 0.25 s; rivals without a linked account show a COG 1 to 5 %
/// above the player's; on a false start the loss empties place and time.
engine::Routine Reveal(std::shared_ptr<RaceResultContext> context, Rows rows, bool lose);
/// After the delay the main camera's vignette and blur fade in over 0.5 s to 0.2 and 1.
engine::Routine StartBlur(float delay, int vignetteShader, int separableBlurShader, int chromAberrationShader);
/// A result dialog's "appear" or "hide": its canvas fades in from 0 or out from 1 over `seconds`,
/// then `done` runs unless the dialog is gone. The tween targets the dialog's object.
engine::ui::TweenPtr FadeDialog(engine::Component& dialog, bool appear, float seconds, std::function<void()> done);

}  // namespace RaceResultRows
