/** @file rate_us_like_tnx_dialog_controller.cpp The thanks' two texts. */
#include "services/rate_us_like_tnx_dialog_controller.h"

#include "services/rate_us_tnx_texts.h"

void RateUsLikeTnxDialogController::Start() { RateUsTnxTexts::Fill(*this, "rate_us_like_tnx_desc"); }
