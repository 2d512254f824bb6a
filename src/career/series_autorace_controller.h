/** @file series_autorace_controller.h The autorace screen: a series race finished without driving for an autopilot ticket. */
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/handle.h"
#include "engine/routine.h"
#include "profile/car_data.h"
#include "profile/resource_item.h"
#include "ui/dialog_controller.h"
#include "ui/screen_controller.h"
#include "ui/screen_type.h"

class AutoraceCutsceneController;
class SeriesPrizesPanelController;
namespace engine::ui {
class Text;
}

/// Opened at `kTemplatePath` with the series' screen type and an `AutoraceSeriesRaceData`.
/// Everything the result changes is committed and saved in `Initialize`, before anything shows,
/// so leaving early changes nothing of it; showing the screen again replays the cutscene and the
/// dialog without committing again.
class SeriesAutoraceController : public ScreenController {
public:
    static constexpr const char* kTemplatePath = "Ui/Screens/SeriesAutorace";

    bool raceResult = false;
    std::shared_ptr<DataModel::CarData> playerCar;
    ScreenType screenSeries = ScreenType::CrowdRaces;
    engine::Handle<AutoraceCutsceneController> cutscene;
    engine::Handle<DialogController> dialog;
    std::vector<DataModel::Constants::ResourceItem> prizes;
    /// What a win credited, shown in "Rewards".
    std::vector<DataModel::Constants::ResourceItem> credited;
    /// Where the series prizes panel goes; set on the template.
    engine::Handle<engine::GameObject> prizesParent;
    engine::Handle<SeriesPrizesPanelController> prizesPanel;
    engine::Handle<engine::ui::Text> seriesLabel;
    engine::Handle<engine::ui::Text> ticketsLabel;

    void Initialize(const std::any& data) override;
    engine::Routine AutoStartRace();
    /// Back to the hub's car choice.
    void SelectCarHandler();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Commit();
    void ShowPrizesPanel();
    engine::Routine CloseNextFrame();
};
