/** @file game_error_event.h The event by which any part of the game reports a failure the player should see. */
#pragma once

#include <string>

#include "app/event.h"

/// Built with a message already localised by the sender and a technical text (a stack or the
/// sender's own detail); building it logs both. The UI controller shows it in the error dialog.
class GameErrorEvent : public Events::Event {
public:
    static constexpr const char* ID = "GameErrorEvent";

    explicit GameErrorEvent(std::string text, std::string techInfo = {});

    std::string text;
    std::string techInfo;
};
