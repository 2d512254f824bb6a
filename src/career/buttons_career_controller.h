/** @file buttons_career_controller.h The hub's tour career button: the share of tour missions done. */
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"

struct TourConfig;
namespace engine {
class GameObject;
}

class ButtonsCareerController : public engine::Component {
public:
    engine::Handle<engine::ui::Text> subTitle;
    engine::Handle<engine::ui::Image> progress;

    /// The tour missions done by the finished chapters and the current chapter's last mission;
    /// a negative chapter or mission counts none.
    static int CompletedMissions(const std::vector<TourConfig>& tour, int lastChapter, int lastMission);
    void UpdateProgress();
    void OnClick();

    static ButtonsCareerController& AddTo(engine::GameObject& parent);

protected:
    void OnEnable() override { UpdateProgress(); }

private:
    engine::Routine OpenChapters();
};
