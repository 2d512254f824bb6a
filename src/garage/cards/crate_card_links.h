/** @file crate_card_links.h The garage's side of the crate opening: its card item and car states. */
#pragma once

namespace CrateCardLinks {

inline constexpr const char* kCardItemTemplate = "Ui/Items/CardCrateDialogItem";

/// Registers the card item template and sets the crate opening's links to the garage.
void Install();

}  // namespace CrateCardLinks
