/** @file user_profile_extensions_dialogs.h The profile's rules that open a dialog: bonus codes, level-ups, and a dialog by name. */
#pragma once

#include <string>
#include <string_view>

#include "profile/user_data.h"

class DialogController;

/// What the level check hands "RaceLevelUpUser", which is built above this layer.
class ILevelUpUserDialog {
public:
    virtual ~ILevelUpUserDialog() = default;
    /// The experience held before the gain.
    virtual void Initialize(int oldPlayerXP) = 0;
};

namespace UserProfileExtensions {

/// Applies a bonus code once: grants its prize, remembers it, opens "Rewards". False for a text
/// that is not a number, an unknown, used or expired code.
bool CheckCode(UserData& profile, std::string_view code);

/// The "RaceLevelUpUser" dialog, initialised with the experience before the gain, when the
/// experience gained since the last check passed a level, else null. The gain is consumed either way.
DialogController* CheckOnNewLevel(bool silent);

/// Opens a dialog by name over the current screen; null when there is no UI.
DialogController* ShowDialog(const std::string& name);

}  // namespace UserProfileExtensions
