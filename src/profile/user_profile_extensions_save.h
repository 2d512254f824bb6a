/** @file user_profile_extensions_save.h Saving the profile, its server identity, and the version of the running game. */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/do_in_background.h"
#include "engine/routine.h"
#include "profile/user_data.h"
#include "state/localizable_text.h"

namespace UserProfileExtensions {

/// A save written on a worker. The profile was serialised on the main thread before the worker
/// started, so the game may change it meanwhile.
struct SaveProfileTask {
    DoInBackground worker;
    std::shared_ptr<std::optional<LocalizableText>> failure;

    bool IsCompleted() const { return !worker.keepWaiting(); }
    /// None, or the localised error text once completed; main thread only.
    std::optional<std::string> Result() const;
};

/// Stamps `Updated` with the game clock to the second and writes the profile now. None, or the
/// localised error text.
std::optional<std::string> SaveProfile(const std::shared_ptr<UserData>& profile);
/// Stamps and serialises here, then enciphers and writes on a worker.
SaveProfileTask SaveProfileAsync(const std::shared_ptr<UserData>& profile);
/// Waits frame by frame for `SaveProfileAsync`, logs the time taken, and turns a failure into a
/// `GameErrorEvent`.
engine::Routine SaveProfileRoutine(std::shared_ptr<UserData> profile);

/// Whether the server connection talks to the release server; none while there is no
/// connection. The server subsystem installs it.
inline std::function<std::optional<bool>()> IsReleaseServer;
/// `IdRelease` on the release server, else `IdDebug`; none without a profile or a connection.
std::optional<std::string> GetNetworkUid(const UserData* profile);

/// Starts the passive car reward timer on the game clock, once.
void CheckCarsPassiveReward(UserData& profile);

/// The version of the running game: the application manager's, else the device's.
int RunningClientVersion();

}  // namespace UserProfileExtensions
