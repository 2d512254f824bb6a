/** @file tour_mission_item.h One mission of the missions screen: its status panels and one-time animations. */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "campaign/tour_status.h"
#include "config/career_records.h"
#include "engine/animator.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

class TourMissionItem : public engine::Component {
public:
    engine::Handle<engine::GameObject> completedMission, openedMission, closedMission;
    /// Every panel has its own copy; all are filled alike.
    std::vector<engine::Handle<engine::ui::Text>> numbers, titles, silvers;
    std::vector<engine::Handle<engine::ui::Image>> typeImages, prizeFirstTimeImages;
    /// The terminal draws no pictures: the kind and the first-time prize are also written.
    std::vector<engine::Handle<engine::ui::Text>> kinds, prizeFirstTimeTexts;
    engine::Handle<engine::Animator> animator;
    std::string animationOpenedName = "Open";
    std::string animationCompletedName = "Complete";
    engine::Handle<engine::ui::CanvasGroup> completeAlpha;
    /// Says "opening" or "completed" while an animation plays.
    engine::Handle<engine::ui::Text> animationLabel;
    std::optional<TourConfig> config;

    void Initialize(const TourConfig& mission);
    void UpdateStatus();
    /// Opens the mission's details, keeping history; a Locked mission does nothing.
    void OnClick();

    TourMissionItemStatusEnum Status() const { return status_; }
    void SetStatus(TourMissionItemStatusEnum value);
    /// The end of the opening: a mission still drawn Locked takes the status the next build gives.
    void OpenShown();

protected:
    void Update() override;

private:
    void ApplyStatus();
    engine::Routine StartAnimation(std::string name);

    TourMissionItemStatusEnum status_ = TourMissionItemStatusEnum::Locked;
};
