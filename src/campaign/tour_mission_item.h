/** @file tour_mission_item.h One mission of the missions screen: its status panels and one-time animations. */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "campaign/tour_item_animation.h"
#include "campaign/tour_status.h"
#include "config/career_records.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

class TourMissionItem : public TourItemAnimation {
public:
    engine::Handle<engine::GameObject> completedMission, openedMission, closedMission;
    /// Every panel has its own copy; all are filled alike.
    std::vector<engine::Handle<engine::ui::Text>> numbers, titles, silvers;
    std::vector<engine::Handle<engine::ui::Image>> typeImages, prizeFirstTimeImages;
    /// The terminal draws no pictures: the kind and the first-time prize are also written.
    std::vector<engine::Handle<engine::ui::Text>> kinds, prizeFirstTimeTexts;
    std::optional<TourConfig> config;

    void Initialize(const TourConfig& mission);
    void UpdateStatus();
    /// Opens the mission's details, keeping history; a Locked mission does nothing.
    void OnClick();

    TourMissionItemStatusEnum Status() const { return status_; }
    void SetStatus(TourMissionItemStatusEnum value);
    /// The end of the opening: a mission still drawn Locked takes the status the next build gives.
    void OpenShown();

private:
    void ApplyStatus();

    TourMissionItemStatusEnum status_ = TourMissionItemStatusEnum::Locked;
};
