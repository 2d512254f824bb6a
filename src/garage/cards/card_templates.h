/** @file card_templates.h The card widgets' templates, and builders for the screens that hold them. */
#pragma once

#include "engine/game_object.h"

class CardBlueprintContainer;
class CardGenericContainer;
class CardInfoPanel;
class CardPartContainer;
class UCardComboPanel;
class ProgressBar;

namespace CardTemplates {

inline constexpr const char* kPart = "Ui/Elements/Cards/CardPart";
inline constexpr const char* kBlueprint = "Ui/Elements/Cards/CardBlueprint";
inline constexpr const char* kCurrency = "Ui/Elements/Cards/CardCurrency";
inline constexpr const char* kBooster = "Ui/Elements/Cards/CardBooster";
inline constexpr const char* kCrate = "Ui/Elements/Cards/CardCrate";
inline constexpr const char* kUnknown = "Ui/Elements/Cards/CardUnknown";
inline constexpr const char* kComboStar = "Ui/Elements/Cards/ComboStar";
inline constexpr const char* kComboBrand = "Ui/Elements/Cards/ComboBrand";
inline constexpr const char* kExperienceParticle = "Ui/Elements/AnimationParticles/ExpParticleCardUpgrade";
inline constexpr const char* kCurrencyParticle = "Ui/Elements/AnimationParticles/CurrencyParticleCardUpgrade";
/// The card's "Upgrade" state: the last level, then the new level and progress, then the experience.
inline constexpr float kUpgradeSeconds = 0.8f;

/// Registers every widget template above.
void Register();

/// A bar drawn as a filled image, under `parent`.
ProgressBar& Bar(engine::GameObject& parent, const std::string& name);
CardPartContainer& BuildPart(engine::GameObject& root);
CardBlueprintContainer& BuildBlueprint(engine::GameObject& root);
/// A holder with the six widget templates set.
CardGenericContainer& BuildGeneric(engine::GameObject& root);
UCardComboPanel& BuildComboPanel(engine::GameObject& root);
/// A card info panel on `root` (given its own view model): title, rarity, rows, the next
/// upgrade's experience and price, what blocks it, Upgrade, and the flights' ends and particles.
/// Made from a template builder, like the other builders here (its bindings wake once it is built).
CardInfoPanel& BuildInfoPanel(engine::GameObject& root);

}  // namespace CardTemplates
