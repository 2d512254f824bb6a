/** @file application_shell_load_steps.h Steps that the offline load, the online load and the restore share; the application manager's own. */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/routine.h"

struct ResponseAuth;
struct ResponseGetParameters;
struct UserData;
class Configurations;

namespace LoadSteps {

void Progress(int percent);

/// The profile's uid on the server the network manager talks to; none without a profile.
std::string NetworkUid(const std::shared_ptr<UserData>& profile);
void SetNetworkUid(UserData& profile, const std::string& uid);
/// The network manager's API version, which names the configuration parameters.
std::string ApiVersion();

/// The configuration's own "configurationVersion"; read from the configuration itself, so a
/// worker never touches the global one.
int ConfigVersionOf(const Configurations& config);

/// A parameter of a game-parameter answer; none, logged naming it, when the answer lacks it.
std::optional<std::string> TextParam(const ResponseGetParameters& answer, const std::string& key);
/// The same, read as a whole number; none, logged, when it is missing or not a number.
std::optional<int> IntParam(const ResponseGetParameters& answer, const std::string& key);

/// Authenticates with the uid, or without one when it is empty, and leaves the last answer (none
/// when there was none) in `answer`. A uid the server does not know (it lost its players) is
/// dropped: `uid` is emptied and the authentication goes again without it, so the server makes a
/// new player and the caller goes on as for a profile that was never bound.
engine::Routine AuthenticateUid(std::string& uid, std::optional<ResponseAuth>& answer);

void StopUiRoutines();
void CloseScreens();
bool SignedIn();

/// The analytics Init event with the profile's and the settings' argument parameters.
void DispatchInitEvent(UserData& profile);

}  // namespace LoadSteps
