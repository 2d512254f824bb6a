/** @file race_result_context.h The view models of the race result dialogs and of one standings row. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/geometry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/view_model.h"
#include "state/global_data.h"

// Holds what the result dialogs show as observable values that the UI binds to by name. A
// RaceResultItem is one row, which can also render itself as plain text through Line(); a
// RaceResultContext holds the dialog-wide flags and the list of rows. Rows enter only through
// AddItem, which tells listeners after each one.
class RaceMember;

/// One standings row.
class RaceResultItem : public engine::ui::ViewModel {
public:
    using Sprite = std::shared_ptr<engine::Sprite>;
    // Channels run from 0 to 1, so the 8-bit values are divided by 255: 187 becomes about 0.733.
    static constexpr engine::ui::Color colorPlayer{255 / 255.0f, 187 / 255.0f, 47 / 255.0f, 1};
    static constexpr engine::ui::Color colorRival{1, 1, 1, 1};

    engine::ui::ObservableProperty<std::string> Place{this, "Place"};
    engine::ui::ObservableProperty<std::string> Name{this, "Name"};
    engine::ui::ObservableProperty<Sprite> Flag{this, "Flag"};
    engine::ui::ObservableProperty<bool> IsShowFlag{this, "IsShowFlag"};
    engine::ui::ObservableProperty<int> Level{this, "Level"};
    engine::ui::ObservableProperty<std::string> Cog{this, "Cog"};
    engine::ui::ObservableProperty<float> CogProgress{this, "CogProgress"};
    engine::ui::ObservableProperty<Sprite> CogColorImage{this, "CogColorImage"};
    engine::ui::ObservableProperty<Sprite> CarClass{this, "CarClass"};
    engine::ui::ObservableProperty<Sprite> CogIcon{this, "CogIcon"};
    // Both stage colours start with zero alpha, so they are fully transparent until a row sets
    // them.
    engine::ui::ObservableProperty<engine::ui::Color> StageColor1{this, "StageColor1", {0, 0, 0, 0}};
    engine::ui::ObservableProperty<engine::ui::Color> StageColor2{this, "StageColor2", {0, 0, 0, 0}};
    // Line() leaves the time out when this is empty.
    engine::ui::ObservableProperty<std::string> Time{this, "Time"};
    engine::ui::ObservableProperty<bool> IsShowRatingPrize{this, "IsShowRatingPrize"};
    // Chooses the label before the rating prize in Line(): "cups" when true, "pvp" when false.
    engine::ui::ObservableProperty<bool> IsShowCupImage{this, "IsShowCupImage", true};
    // Text, not a number, because it may carry its own sign: Line() turns "25" into "+25" but
    // leaves "-8" as it is.
    engine::ui::ObservableProperty<std::string> RatingPrize{this, "RatingPrize"};
    engine::ui::ObservableProperty<int> Number{this, "Number"};
    // Decides whether Line() starts with the Place text; Number itself does not appear in that
    // line.
    engine::ui::ObservableProperty<bool> IsShowNumber{this, "IsShowNumber"};
    // Starts in the rival's colour, matching the initial false of the player flag.
    engine::ui::ObservableProperty<engine::ui::Color> TextColor{this, "TextColor", colorRival};
    engine::ui::ObservableProperty<bool> IsShowCOG{this, "IsShowCOG"};

    bool IsPlayer() const { return isPlayer_.Get(); }
    /// Also sets the text colour.
    void SetIsPlayer(bool value) {
        // The flag is private, so this setter is the only way to change it from outside, which
        // keeps flag and colour in step.
        isPlayer_ = value;
        TextColor = value ? colorPlayer : colorRival;
    }

    /// The member the row was built from.
    std::shared_ptr<RaceMember> memeber;

    /// The row as one line of text: place, level, name, time, COG and rating prize as shown.
    std::string Line() const;

private:
    // Bound under the name "IsPlayer", without the underscore of the field.
    engine::ui::ObservableProperty<bool> isPlayer_{this, "IsPlayer"};
};

class RaceResultContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<bool> IsFalseStart{this, "IsFalseStart"};
    engine::ui::ObservableProperty<bool> IsSeries{this, "IsSeries"};
    engine::ui::ObservableProperty<bool> IsCareer{this, "IsCareer"};
    // This flag and the next two start true, so they stay on until an initializer assigns them.
    engine::ui::ObservableProperty<bool> IsTour{this, "IsTour", true};
    engine::ui::ObservableProperty<bool> IsPVP{this, "IsPVP", true};
    engine::ui::ObservableProperty<bool> IsOther{this, "IsOther", true};
    engine::ui::ObservableProperty<std::string> Details{this, "Details"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> RetryPriceIcon{this, "RetryPriceIcon"};
    engine::ui::ObservableProperty<bool> IsTutorial{this, "IsTutorial"};
    engine::ui::ObservableProperty<bool> IsDrag{this, "IsDrag"};
    engine::ui::ObservableProperty<bool> IsRegular{this, "IsRegular"};
    // Reads the global once, when the context is built; later changes to it do not reach this
    // value.
    engine::ui::ObservableProperty<bool> IsDebug{this, "IsDebug", GlobalData::IsDebug};
    engine::ui::ObservableProperty<bool> IsCanUpgradeCar{this, "IsCanUpgradeCar"};

    /// The rows shown, in order; `ItemAdded` follows each append.
    const std::vector<std::shared_ptr<RaceResultItem>>& Items() const { return items_; }
    void AddItem(std::shared_ptr<RaceResultItem> item) {
        // The append comes before the event, so a listener finds the new row at the end of
        // Items(). It may also move the list's storage, so iterators into Items() must not be kept
        // across a call.
        items_.push_back(std::move(item));
        ItemAdded.Invoke();
    }
    engine::ui::UiEvent<> ItemAdded;

private:
    // Rows are shared, so one held elsewhere stays valid when the list grows.
    std::vector<std::shared_ptr<RaceResultItem>> items_;
};
