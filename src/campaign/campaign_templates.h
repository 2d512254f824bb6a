/** @file campaign_templates.h Registers the tour and league car list screen. */
#pragma once

namespace CampaignTemplates {

void Register();

}  // namespace CampaignTemplates
