/** @file mono_series_dialog_controller.h The dialog "MonoSeries": the active car's ladder and the start of its current stage. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/career_records.h"
#include "core/event.h"
#include "engine/color.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "profile/race_progress_data.h"
#include "ui/dialog_controller.h"

namespace DataModel {
struct CarData;
}

/// Initialised when it starts, when enabled again and on "ACTIVE_CAR_MODEL_CHANGED"; closes with
/// false on "CLOSE_ALL_DIALOGS".
class MonoSeriesDialogController : public DialogController {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/MonoSeries";
    static constexpr float kItemWidth = 200;

    engine::Handle<engine::ui::RawImage> image;
    engine::Handle<engine::ui::Image> carClass;
    engine::Handle<engine::ui::Text> carName, cogText, starsText, progressText, percentsText;
    engine::ui::Color starDisableColor{0.125f, 0.125f, 0.125f, 0.75f};
    std::vector<engine::Handle<engine::ui::Image>> stars;
    engine::Handle<engine::ui::Image> progressBar, progressBarTitle;
    std::string itemTemplate;
    engine::Handle<engine::GameObject> parent;
    engine::Handle<engine::ui::ScrollRect> scroller;
    bool isInit = false;
    std::shared_ptr<DataModel::CarData> carData;
    /// Where the ladder routine scrolls, normalised.
    float scrollTarget = 0;

    /// The shown car's record, created when missing; null without a profile or a car.
    DataModel::MonoSeriesProgressData* MonoData();
    /// Starts the current stage of the shown car.
    void OnClickStart();
    void OnClickCarlist();
    void OnClickToMap();
    void OnClickToGarage();
    void OnClickHandler(const MonoSeriesConfig& stage);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Initialize();
    void UpdateCurrentCarInfo();
    engine::Routine BuildLadder();
    engine::Routine StartRace(std::string model);
    void OnActiveCarChanged(Events::Event&);
    void OnCloseAllDialogs(Events::Event&);
    std::string model_;
};

namespace MonoSeriesGarage {
/// Behind the default splash, every dialog closed, the garage of the model without history.
engine::Routine Open(std::string model);
}
