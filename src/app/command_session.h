/** @file command_session.h What the one-shot commands (`--generate-race`, `--race`, ...) share. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/event.h"

struct UserData;

/// What the factories and the profile announce while a command runs: the game errors raised
/// (their technical text when they carry one) and whether a save was asked for.
class CommandSession {
public:
    CommandSession();
    ~CommandSession();
    CommandSession(const CommandSession&) = delete;
    CommandSession& operator=(const CommandSession&) = delete;

    /// The game's own start of a new profile: the configured starting resources, and the
    /// quests unless `withQuests` is false. Kept in memory; the command decides whether to save.
    static std::shared_ptr<UserData> NewProfile(bool withQuests = true);

    std::vector<std::string> errors;
    bool saveAsked = false;

private:
    void OnError(Events::Event& e);
    void OnSave(Events::Event&) { saveAsked = true; }
};
