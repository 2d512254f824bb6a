/** @file events_templates.h Registers the lucky-chips and daily-wins panels and the lucky-chips dialog. */
#pragma once

namespace EventsTemplates {

void Register();

}  // namespace EventsTemplates
