/** @file show_full_log_controller.cpp The log viewer "ShowFullLog": the kept log by channel. */
#include "debug/show_full_log_controller.h"

#include <string>

#include "core/console.h"
#include "core/resources_manager.h"
#include "debug/show_full_log_item_context.h"
#include "debug/text_option_data.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"

namespace {

// Shows the console's kept log as a column of rows, filtered by the channel picked in a dropdown.
// Both set-up and a change of the dropdown end in the same two steps: FillList rebuilds the line
// models and their rows, then ScrollToBottom moves the view to the end. That order matters,
// because the scroll works on the content height that FillList has just set. The filter is shared
// through logChannelIdx, where -1 lets all channels through.
struct ChannelName {
    ConsoleChannelType channel;
    const char* name;
};

// The order here is the order in the dropdown after "All channels". It need not follow the enum,
// since each option carries its own channel number.
constexpr ChannelName kChannels[] = {
    {ConsoleChannelType::Default, "Default"},       {ConsoleChannelType::Resources, "Resources"},
    {ConsoleChannelType::Network, "Network"},       {ConsoleChannelType::Debug, "Debug"},
    {ConsoleChannelType::Stopwatch, "Stopwatch"},   {ConsoleChannelType::Benchmark, "Benchmark"},
    {ConsoleChannelType::MemoryLeak, "MemoryLeak"}, {ConsoleChannelType::Advertising, "Advertising"},
    {ConsoleChannelType::Integration, "Integration"}, {ConsoleChannelType::Purchase, "Purchase"},
    {ConsoleChannelType::TrackUtility, "TrackUtility"}, {ConsoleChannelType::Notifications, "Notifications"},
    {ConsoleChannelType::Audio, "Audio"},
};

}  // namespace

std::vector<std::shared_ptr<ShowFullLogItemContext>> ShowFullLogController::Lines(const std::vector<ConsoleLog>& log,
                                                                                int channel) {
    std::vector<std::shared_ptr<ShowFullLogItemContext>> lines;
    for (const ConsoleLog& entry : log) {
        if (channel >= 0 && static_cast<int>(entry.Channel) != channel) continue;
        // The separator goes in front of a line, and only once a line was kept, so skipped entries
        // leave no doubled or trailing separators. Three kept entries give five items.
        if (!lines.empty()) lines.push_back(std::make_shared<ShowFullLogItemContext>("-", ""));
        lines.push_back(std::make_shared<ShowFullLogItemContext>(entry));
    }
    return lines;
}

void ShowFullLogController::Initialize() {
    if (auto* dropdown = channlesDropdown.Get()) {
        dropdown->ClearOptions();
        TextOptionDataUtils::Add<std::int32_t>(*dropdown, "All channels", -1);
        for (const ChannelName& channel : kChannels)
            TextOptionDataUtils::Add<std::int32_t>(*dropdown, channel.name, static_cast<std::int32_t>(channel.channel));
        // Option 0 is "All channels", which matches the starting logChannelIdx of -1. The list is
        // filled below in any case, so no change notice is needed.
        dropdown->SetValueWithoutNotify(0);
        dropdown->RefreshShownValue();
    }
    FillList();
    ScrollToBottom();
}

// The index passed in is ignored: the channel comes from the value stored in the chosen option.
// With no such value the previous channel stays and the list is still refreshed.
void ShowFullLogController::OnLogChannelChanged(int) {
    if (auto* dropdown = channlesDropdown.Get())
        if (const auto* value = TextOptionDataUtils::SelectedValue<std::int32_t>(*dropdown)) logChannelIdx = *value;
    FillList();
    ScrollToBottom();
}

void ShowFullLogController::FillList() {
    // Set before the check for `content`, so the models are up to date even when there is nowhere
    // to put rows.
    context.Items = Lines(Console::GetFullConsoleLog(), logChannelIdx);
    engine::GameObject* rows = content.Get();
    if (!rows) return;
    for (engine::GameObject* child : rows->children()) engine::Engine::Current().Destroy(*child);
    // Rows of a fixed height from the top, so the view scrolls over them.
    constexpr float kRowHeight = 30;
    float top = 0;
    for (const auto& item : context.Items) {
        engine::GameObject* row = ResourcesManager::InstantiateTemplate(rows, kItemTemplate);
        // A row that could not be made takes no height, because the step down is skipped too.
        if (!row) continue;
        if (auto* holder = row->GetComponent<engine::ui::DataContext>()) holder->SetViewModel(item);
        if (auto* rect = row->GetComponent<engine::ui::RectTransform>()) {
            // Anchored to the parent's top edge over its full width, so the offsets count down
            // from the top: the third row spans -60 to -90.
            rect->anchorMin = {0, 1};
            rect->anchorMax = {1, 1};
            rect->offsetMin = {0, top - kRowHeight};
            rect->offsetMax = {0, top};
        }
        top -= kRowHeight;
    }
    if (auto* rect = rows->GetComponent<engine::ui::RectTransform>()) {
        // The content grows to hold the rows: after five of them `top` is -150, which makes it 150
        // high.
        rect->anchorMin = {0, 1};
        rect->anchorMax = {1, 1};
        rect->offsetMin = {0, top};
        rect->offsetMax = {0, 0};
    }
}

void ShowFullLogController::ScrollToBottom() {
    // A vertical position of 0 is the bottom; the horizontal one is kept.
    if (auto* scroll = scrollRect.Get()) scroll->SetNormalizedPosition({scroll->normalizedPosition().x, 0});
}
