/** @file tour_garage_back_key.h The back key of the tour garage: one step back, to the screen it came from. */
#pragma once

#include <cstdint>

#include "engine/component.h"

/// On the tour garage's screen object: the back key closes the screen, so the mission details or
/// the tour car list below it come back (its Return goes on to the hub).
class TourGarageBackKey : public engine::Component {
protected:
    void Update() override;

private:
    /// The close waits a frame, so the screen coming back does not read the same key as its own.
    std::int64_t closeAtFrame_ = -1;
};
