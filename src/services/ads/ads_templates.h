/** @file ads_templates.h Templates of the ads loading and error alerts and the rewarded-video dialog. */
#pragma once

namespace AdsTemplates {
void Register();
}  // namespace AdsTemplates
