/** @file autorace_templates.h The autorace screen and its ticket alert, the series prize ladder and the racing tour's panels and dialog. */
#pragma once

namespace engine {
class GameObject;
}

namespace AutoraceTemplates {

inline constexpr const char* kTourPanel = "Ui/Panels/TourPanel";
inline constexpr const char* kRacingTourDialog = "RacingTour";

/// Registers "Ui/Screens/SeriesAutorace", "Alerts/AutopilotTicketsAlert" (replacing its
/// stand-in), "Ui/Panels/SeriesPrizesPanel" and its card, "Ui/Panels/TourPanel" and the dialog
/// "RacingTour" with its tier item.
void Register();

/// An "AutoraceCutscene" beside each series camera of the menu scene, at its series' car place.
void AddCutscenes(engine::GameObject& camera, const char* carPlace);

}  // namespace AutoraceTemplates
