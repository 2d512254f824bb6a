/** @file rate_us_dislike_tnx_dialog_controller.cpp The thanks' two texts. */
#include "services/rate_us_dislike_tnx_dialog_controller.h"

#include "services/rate_us_tnx_texts.h"

void RateUsDislikeTnxDialogController::Start() { RateUsTnxTexts::Fill(*this, "rate_us_dislike_tnx_desc"); }
