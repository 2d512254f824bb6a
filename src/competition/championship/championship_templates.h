/** @file championship_templates.h Registers the daily championship's dialogs, card, rows and hub widget. */
#pragma once

namespace ChampionshipTemplates {

inline constexpr const char* kWidgetTemplate = "Ui/Panels/ChampionshipButton";
inline constexpr const char* kRowTemplate = "Ui/Items/ChampionshipRatingItem";

void Register();

}  // namespace ChampionshipTemplates
