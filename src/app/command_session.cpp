/** @file command_session.cpp The one-shot commands' listener and new profile. */
#include "app/command_session.h"

#include "config/configurations.h"
#include "core/event_manager.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_resources.h"
#include "profile/user_profile_extensions_save.h"
#include "state/game_error_event.h"
#include "state/global_data.h"

// Gathers what happens while a one-shot command runs and builds the profile it works on. From
// construction to destruction the object listens for game errors and save requests, which it only
// records for the command to read afterwards. NewProfile is static and needs no session.
CommandSession::CommandSession() {
    EventManager::AddEventListener(GameErrorEvent::ID, Events::EventHandler::Bind(this, &CommandSession::OnError));
    EventManager::AddEventListener("SAVE_GAME", Events::EventHandler::Bind(this, &CommandSession::OnSave));
}

CommandSession::~CommandSession() {
    // The handlers are bound to this object, so they must be removed before it goes, or a later
    // event would call into a destroyed session.
    EventManager::RemoveEventListener(GameErrorEvent::ID, Events::EventHandler::Bind(this, &CommandSession::OnError));
    EventManager::RemoveEventListener("SAVE_GAME", Events::EventHandler::Bind(this, &CommandSession::OnSave));
}

void CommandSession::OnError(Events::Event& e) {
    const auto& error = static_cast<GameErrorEvent&>(e);
    errors.push_back(error.techInfo.empty() ? error.text : error.techInfo);
}

std::shared_ptr<UserData> CommandSession::NewProfile(bool withQuests) {
    auto profile = std::make_shared<UserData>();
    profile->UserProfileData->LastGameClientVersion = UserProfileExtensions::RunningClientVersion();
    // Without a loaded configuration the profile simply gets no starting resources.
    if (GlobalData::Configurations)
        for (const auto& row : GlobalData::Configurations->ResourcesDefault)
            UserProfileExtensions::AddResource(*profile, row.id, row.amount, "new_game", "na");
    if (withQuests) UserProfileExtensions::ValidateQuests(*profile, 99);
    return profile;
}
