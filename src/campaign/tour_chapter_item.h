/** @file tour_chapter_item.h One chapter of the chapters screen: its status panels, fill and one-time animations. */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "campaign/tour_item_animation.h"
#include "campaign/tour_status.h"
#include "config/career_records.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

class TourChapterItem : public TourItemAnimation {
public:
    engine::Handle<engine::GameObject> completedChapter, openedChapter, closedChapter;
    /// Every panel has its own copy; all are filled alike.
    std::vector<engine::Handle<engine::ui::Text>> titles, percents;
    std::vector<engine::Handle<engine::ui::Image>> mainImages, progressBars;
    std::optional<TourChapterConfig> config;

    void Initialize(const TourChapterConfig& chapter);
    void UpdateStatus();
    /// Opens the chapter's missions, keeping history; a Locked chapter does nothing.
    void OnClick();

    ChapterItemStatusEnum Status() const { return status_; }
    void SetStatus(ChapterItemStatusEnum value);
    /// The end of the opening: a chapter still drawn Locked takes the status the next build gives.
    void OpenShown();

private:
    void ApplyStatus();

    ChapterItemStatusEnum status_ = ChapterItemStatusEnum::Locked;
};
