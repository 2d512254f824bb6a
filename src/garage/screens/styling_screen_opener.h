/** @file styling_screen_opener.h The way into the styling screen from the garage, the extended car list and the showcase. */
#pragma once

#include <memory>

#include "engine/routine.h"
#include "profile/car_data.h"

namespace StylingScreenOpener {

/// Behind the default splash, puts the car in the garage's place with its lights off (clearing
/// the claim place) and opens the styling screen on it, keeping history. Without a car only the
/// splash shows.
engine::Routine Open(std::shared_ptr<DataModel::CarData> car);

}  // namespace StylingScreenOpener
