/** @file tour_race_detail_controller.h The screen `TourDetails`: one mission, its prizes by place, and the ways to its garage. */
#pragma once

#include <any>
#include <optional>
#include <string>

#include "config/career_records.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "ui/screen_controller.h"

class TourRaceDetailController : public ScreenController {
public:
    static constexpr const char* kPrizeRowTemplate = "Ui/Elements/TourDetailMoneyPrizeItem";

    engine::Handle<engine::ui::Text> title, desc;
    engine::Handle<engine::ui::Image> typeImage, prizeFirstTimeImage;
    /// The first-time prize written out, for the terminal.
    engine::Handle<engine::ui::Text> prizeFirstTimeText;
    std::string prizeRowTemplate = kPrizeRowTemplate;
    engine::Handle<engine::GameObject> moneyRewardsParent;
    std::optional<TourConfig> config;

    /// The data is the `TourConfig` to show.
    void Initialize(const std::any& data) override;
    /// The tour garage on the active car, keeping history, handed the mission.
    void SelectRace();
    /// The tour car list, keeping history, set up for the mission.
    void OnClickTourcarList();
    void OnClickReturn();

protected:
    void Update() override;

private:
    void UpdateContext();
};
