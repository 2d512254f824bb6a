/** @file series_prizes_panel_controller.h The prize ladder of one series chapter: a card per stage and two progress bars. */
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "profile/race_origin.h"

class ProgressBarSimple;
class RacesPrizeCard;
namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

/// Lives until a slide-out or a fade-out destroys it; a new chapter gets a new panel.
class SeriesPrizesPanelController : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Panels/SeriesPrizesPanel";

    engine::Handle<ProgressBarSimple> progressBarCurr;
    engine::Handle<ProgressBarSimple> progressBarNext;
    /// Its children are the card slots, in order.
    engine::Handle<engine::GameObject> bulletsParent;
    std::string cardTemplate;
    float timeTotal = 0.5f;

    engine::Handle<engine::ui::CanvasGroup> group;
    engine::Handle<engine::ui::RectTransform> rect;
    RaceOrigin type = RaceOrigin::CrowdRaces;
    int currentNumber = 0;
    int currentChapter = 0;
    std::vector<engine::Handle<engine::GameObject>> prizesParents;
    std::vector<engine::Handle<RacesPrizeCard>> bullets;

    void Initialize(RaceOrigin type, int locNumber, int chapter, bool withAnimation, bool isNextChapter);
    void StartHide(bool isNextChapter);
    engine::Routine Hide();
    void ClearBullets();

protected:
    void Awake() override;

private:
    engine::Routine SlideIn();
    engine::Routine SlideOut(bool isNextChapter);
    float Offset() const;
};
