/** @file competition_templates.h The competitive modes' dialogs, registered in place of their stand-ins. */
#pragma once

namespace CompetitionTemplates {

void Register();

}  // namespace CompetitionTemplates
