/** @file league_crate_opening_dialog_context.h What the crate opening dialog's template shows. */
#pragma once

#include <memory>
#include <string>

#include "engine/color.h"
#include "engine/asset.h"
#include "engine/ui/view_model.h"

/// Holds no logic: the dialog writes every property.
class LeagueCrateOpeningDialogContext : public engine::ui::ViewModel {
public:
    // Each property gets its owner and its own field name as a string. Renaming a field means
    // changing the string and whatever looks it up by that name.
    template <typename T>
    using P = engine::ui::ObservableProperty<T>;
    using Sprite = std::shared_ptr<engine::Sprite>;

    P<bool> CanTap{this, "CanTap"};
    P<bool> CanSkip{this, "CanSkip"};
    // Separate flags that nothing here makes exclusive: whoever turns one step on must turn the
    // former one off.
    P<bool> IsSequence1{this, "IsSequence1"};
    P<bool> IsSequence2{this, "IsSequence2"};
    P<bool> IsSequence3{this, "IsSequence3"};
    P<bool> IsSequence4{this, "IsSequence4"};
    P<bool> IsSequenceN{this, "IsSequenceN"};
    // A shared pointer, so the sprite stays loaded while the property holds it.
    P<Sprite> CrateImage{this, "CrateImage"};
    // Visibility is separate from the number, so a counter of 0 does not hide itself.
    P<bool> IsShowCardsCounter{this, "IsShowCardsCounter"};
    P<int> CardsCounter{this, "CardsCounter"};
    P<Sprite> ShirtCardImage{this, "ShirtCardImage"};
    // The kind of reward is also spread over independent flags, to be set and cleared together.
    P<bool> IsMoney{this, "IsMoney"};
    P<Sprite> MoneyImage{this, "MoneyImage"};
    P<bool> IsBlueprint{this, "IsBlueprint"};
    P<bool> IsCardPart{this, "IsCardPart"};
    // Writing Title, Rarity or TotalAmount does not reveal it; these flags do.
    P<bool> IsShowTitle{this, "IsShowTitle"};
    P<bool> IsShowRarity{this, "IsShowRarity"};
    P<bool> IsShowAmount{this, "IsShowAmount"};
    P<std::string> Title{this, "Title"};
    P<std::string> Rarity{this, "Rarity"};
    P<engine::Color> RarityColor{this, "RarityColor"};
    // Text, so the dialog formats the number before writing it.
    P<std::string> TotalAmount{this, "TotalAmount"};
    P<float> UpgradeProgress{this, "UpgradeProgress"};
    P<Sprite> ImageProgress{this, "ImageProgress"};
    P<std::string> CardLevel{this, "CardLevel"};
    P<bool> CanClaim{this, "CanClaim"};
    P<bool> CanUpgrade{this, "CanUpgrade"};
    P<bool> IsArrowInProgress{this, "IsArrowInProgress"};
    // Five single properties instead of a list, so each star is coloured by its own write.
    P<engine::Color> StarColor1{this, "StarColor1"};
    P<engine::Color> StarColor2{this, "StarColor2"};
    P<engine::Color> StarColor3{this, "StarColor3"};
    P<engine::Color> StarColor4{this, "StarColor4"};
    P<engine::Color> StarColor5{this, "StarColor5"};
};
