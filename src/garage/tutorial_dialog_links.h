/** @file tutorial_dialog_links.h The garage's answers to the scripted tutorials' hooks. */
#pragma once

namespace TutorialDialogLinks {
/// Sets the car list, the rank rewards and the first claimable car on the tutorials' hooks.
void Install();
}  // namespace TutorialDialogLinks
