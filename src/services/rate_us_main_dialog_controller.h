/** @file rate_us_main_dialog_controller.h The rate-us question: to the store review, or to the questionnaire. */
#pragma once

#include "engine/routine.h"
#include "ui/dialog_controller.h"

class RateUsMainDialogController : public DialogController {
public:
    /// Starts the review routine apart from the dialog, which shows until the routine closes it.
    void PositiveRateBtnClickHandler();
    /// Opens "RateUsInterview" and closes.
    void NegativeRateBtnClickHandler();

    /// Request and launch the store review; a completed one ends the chain ("RateUsLikeTnx"), an
    /// error is logged and leaves the chain alive. Closes the dialog at the end.
    engine::Routine InAppReviewRoutine();
};
