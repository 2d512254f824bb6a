/** @file race_replay_recorder.cpp Listening for actions and writing them out. */
#include "car/drive/race_replay_recorder.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "car/drive/race_action_record_event.h"
#include "core/event_manager.h"

// Gathers race actions from the event bus while the component is enabled and writes them out
// through a temporary file. OnEnable and OnDisable bind the same method under the same ID, so the
// second undoes the first. OnAction appends a copy of the event's data, and Save turns the
// collected list into text without emptying it.
void RaceReplayRecorder::OnEnable() {
    EventManager::AddEventListener(RaceActionRecordEvent::ID, Events::EventHandler::Bind(this, &RaceReplayRecorder::OnAction));
}

void RaceReplayRecorder::OnDisable() {
    EventManager::RemoveEventListener(RaceActionRecordEvent::ID, Events::EventHandler::Bind(this, &RaceReplayRecorder::OnAction));
}

void RaceReplayRecorder::OnAction(Events::Event& e) { actions_.push_back(static_cast<RaceActionRecordEvent&>(e).Data); }

void RaceReplayRecorder::Save(const std::string& file) const {
    const std::filesystem::path path(file);
    std::error_code ec;
    // A bare name such as "run.txt" has no parent folder, so there is nothing to create and ec
    // stays clear.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) throw std::runtime_error(file + ": its folder cannot be made (" + ec.message() + ")");
    const std::filesystem::path temporary = file + ".new";
    {
        // The stream closes at the end of this block, before the rename, because some platforms
        // refuse to rename an open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << Text();
        if (!out.flush()) throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) throw std::runtime_error(file + ": cannot be replaced (" + ec.message() + ")");
}
