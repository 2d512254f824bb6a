/** @file show_full_log_controller.h The log viewer "ShowFullLog": the kept log by channel. */
#pragma once

#include <memory>
#include <vector>

#include "engine/handle.h"
#include "engine/ui/controls.h"
#include "engine/ui/dropdown.h"
#include "ui/dialog_controller.h"

class ShowFullLogItemContext;

class ShowFullLogContext {
public:
    std::vector<std::shared_ptr<ShowFullLogItemContext>> Items;
};

/// Shows the log as it was when filled; it follows new entries only on a change of channel.
class ShowFullLogController : public DialogController {
public:
    static constexpr const char* kItemTemplate = "Ui/Items/ShowFullLogItem";

    engine::Handle<engine::ui::Dropdown> channlesDropdown;
    engine::Handle<engine::ui::ScrollRect> scrollRect;
    /// Where the lines' rows go.
    engine::Handle<engine::GameObject> content;
    ShowFullLogContext context;
    int logChannelIdx = -1;

    void Initialize();
    void OnLogChannelChanged(int index);
    void OnCloseBtnClickHandler() { Close(true); }

    /// The lines of `log` for a channel (below 0: all), a separator between two.
    static std::vector<std::shared_ptr<ShowFullLogItemContext>> Lines(const std::vector<struct ConsoleLog>& log, int channel);

private:
    void FillList();
    void ScrollToBottom();
};
