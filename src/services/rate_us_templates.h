/** @file rate_us_templates.h Templates of the rate-us dialogs and the privacy-policy alert. */
#pragma once

namespace RateUsTemplates {
/// Registers the five rate-us dialogs (under their names), the question row and the privacy alert.
void Register();
}  // namespace RateUsTemplates
