/** @file tutorial_extensions.cpp The stage walk, the skip, the stored-stage repair and the global stages. */
#include "tutorial/tutorial_extensions.h"

#include <algorithm>

#include "core/event_manager.h"
#include "profile/user_data.h"
#include "services/dev_to_dev_manager.h"
#include "state/global_data.h"

namespace TutorialExtensions {

namespace {

// Moves the tutorial from stage to stage and reports each move as an analytics event. GetNext
// appends the finished stage to the profile's TutorialCompleteStages and returns the successor
// without touching TutorialProgress, while SkipTutorial writes TutorialProgress and leaves the
// list alone. Both report through SendTutorialEvent, where CheckGlobalStage may add a coarser
// stage name looked up in a fixed table. FixedStage needs no profile and works on the bare number.
struct GlobalStageRow {
    TutorialStage stage;
    const char* starts;
    const char* completes;
};

// A null column means the stage does not open, or does not close, a global stage. One can span
// several stages: "GLOBAL_STAGE_2" opens at OPEN_CRATE and closes at INSTALL_PART_3.
constexpr GlobalStageRow kGlobalStages[] = {
    {TutorialStage::FIRST_RACE, "GLOBAL_STAGE_1", "GLOBAL_STAGE_1"},
    {TutorialStage::OPEN_CRATE, "GLOBAL_STAGE_2", nullptr},
    {TutorialStage::INSTALL_PART_3, nullptr, "GLOBAL_STAGE_2"},
    {TutorialStage::SECOND_RACE, "GLOBAL_STAGE_3", nullptr},
    {TutorialStage::PATH_TO_GLORY_PLAYER, nullptr, "GLOBAL_STAGE_3"},
    {TutorialStage::THIRD_RACE, "GLOBAL_STAGE_4", nullptr},
    {TutorialStage::COMBO, nullptr, "GLOBAL_STAGE_4"},
    {TutorialStage::FOURTH_RACE, "GLOBAL_STAGE_5", nullptr},
    {TutorialStage::OPEN_STYLE_EDITOR, nullptr, "GLOBAL_STAGE_5"},
};

bool Contains(const std::vector<TutorialStage>& list, TutorialStage stage) {
    return std::find(list.begin(), list.end(), stage) != list.end();
}

}  // namespace

std::optional<std::string> GlobalStageOf(TutorialStage stage, bool starts) {
    for (const auto& row : kGlobalStages) {
        if (row.stage != stage) continue;
        const char* name = starts ? row.starts : row.completes;
        if (name) return std::string(name);
    }
    return std::nullopt;
}

void CheckGlobalStage(LogAppBasicEvent::OrderedTable& parameters, TutorialStage stage, bool starts) {
    if (auto name = GlobalStageOf(stage, starts)) parameters.emplace_back("GlobalStage", *name);
}

void SendTutorialEvent(const std::string& status, TutorialStage stage, bool starts, int skip) {
    LogAppBasicEvent::OrderedTable arguments{{"Status", status}, {"Step", ToString(stage)}, {"Skip", skip}};
    CheckGlobalStage(arguments, stage, starts);
    auto event = LogAppBasicEvent::WithOrderedArguments(LogAppEventType::Tutorial, arguments);
    EventManager::DispatchEvent(event);
}

TutorialStage GetNext(TutorialStage stage) {
    auto* profile = GlobalData::Profile();
    if (!profile) return TutorialStage::NONE;
    auto& completed = profile->TutorialCompleteStages;
    // COMBO without PATH_TO_GLORY_PLAYER on record ends the tutorial here: COMBO is recorded, but
    // neither event is sent.
    if (stage == TutorialStage::COMBO && !Contains(completed, TutorialStage::PATH_TO_GLORY_PLAYER)) {
        completed.push_back(TutorialStage::COMBO);
        DevToDevManager::SetTutorialUserData();
        return TutorialStage::COMPLETED;
    }
    TutorialStage next = TutorialStage::NONE;
    for (TutorialStage candidate : kTutorialStages) {
        // Order goes by the enum's number and done stages are passed over: from OPEN_CRATE (200)
        // with 1100 done, 1200 is next. The first match wins, so kTutorialStages has to be in
        // ascending order.
        if (static_cast<int>(candidate) > static_cast<int>(stage) && !Contains(completed, candidate)) {
            next = candidate;
            break;
        }
    }
    if (next == TutorialStage::NONE) return TutorialStage::NONE;
    SendTutorialEvent("complete", stage, false, 0);
    // Appended without a look: two calls for one stage record it twice.
    completed.push_back(stage);
    DevToDevManager::SetTutorialUserData();
    SendTutorialEvent("start", next, true, 0);
    // The "start" event above names the real successor even when the caller gets COMPLETED: after
    // FIRST_RACE (1) a successor of 200 exceeds the limit of 1.
    return static_cast<int>(next) <= static_cast<int>(lastTutorialStage) ? next : TutorialStage::COMPLETED;
}

void SkipTutorial(TutorialStage stage) {
    SendTutorialEvent("complete", stage, false, 1);
    DevToDevManager::SetTutorialUserData();
    if (auto* profile = GlobalData::Profile()) profile->TutorialProgress = TutorialStage::COMPLETED;
    EventManager::DispatchEvent("SAVE_GAME");
}

void FixedStage(int& stage) {
    // One unsigned comparison covers both ends: 0 and 1 wrap round to huge values and stay, while
    // 200 gives 198 and is replaced.
    if (static_cast<unsigned>(stage) - 2u <= 99998u) stage = static_cast<int>(TutorialStage::COMPLETED);
}

void FixedStage(TutorialStage& stage) {
    int value = static_cast<int>(stage);
    FixedStage(value);
    stage = static_cast<TutorialStage>(value);
}

}  // namespace TutorialExtensions
