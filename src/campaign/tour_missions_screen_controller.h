/** @file tour_missions_screen_controller.h The screen `TourMissionsScreen`: the missions of one chapter, or the restart of the last race. */
#pragma once

#include <any>
#include <optional>
#include <string>

#include "config/career_records.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"
#include "ui/screen_controller.h"

class TourRaceStartButtonController;

class TourMissionsScreenController : public ScreenController {
public:
    static constexpr const char* kItemTemplate = "Ui/Elements/TourMissionItem";

    engine::Handle<engine::ui::Text> title;
    engine::Handle<engine::GameObject> parent;
    std::string itemTemplate = kItemTemplate;
    /// The screen's own start button, for the restart.
    engine::Handle<TourRaceStartButtonController> restartComponent;
    std::optional<TourChapterConfig> chapterConfig;

    /// The data is the `TourChapterConfig` to list.
    void Initialize(const std::any& data) override;
    /// The chapters screen, without history.
    void OnClickReturn();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine Build();
};
