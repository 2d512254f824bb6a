/** @file quest_item_controller.h One row of the crate missions: a task, or an empty place to fill. */
#pragma once

#include <functional>

#include "config/task_records.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "profile/crate_data.h"
#include "ui/widgets/progress_bar.h"

class ResourceContainer;

class QuestItemController : public engine::Component {
public:
    using Callback = std::function<void(QuestItemController&)>;

    engine::Handle<engine::GameObject> timerGO;
    engine::Handle<engine::ui::Text> timerText;
    engine::Handle<engine::ui::Text> descriptionText;
    engine::Handle<engine::ui::Image> iconImage;
    engine::Handle<engine::GameObject> buttonStart;
    engine::Handle<engine::GameObject> buttonObtain;
    engine::Handle<engine::GameObject> buttonSkip;
    engine::Handle<engine::GameObject> completeIcon;
    engine::Handle<ProgressBar> progressBar;
    engine::Handle<engine::ui::Text> progressText;
    engine::Handle<ResourceContainer> prizes;

    DataModel::CrateQuestData Quest;
    QuestsConfig Source;
    Callback OnClick;
    Callback OnSkip;

    void UpdateProperties();
    void ClickHandler();
    void SkipHandler();
    /// The task is at its target: its prize can be received.
    bool IsDone() const;
};
