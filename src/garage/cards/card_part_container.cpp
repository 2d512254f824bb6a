/** @file card_part_container.cpp Filling the upgrade card and its "Upgrade" effect. */
#include "garage/cards/card_part_container.h"

#include <algorithm>

#include "audio/audio_controller.h"
#include "config/resource_records.h"
#include "garage/cards/card_experience_flight.h"
#include "garage/cards/card_fields.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/widgets/progress_bar.h"

using namespace CardFields;

// Fills the widgets of one upgrade card from its config row and, when there is one, its record.
// Each `UpdateWith` overload chooses the record's source, binds the row, then writes the fixed
// texts and images before the figures that change with level and duplicates. `cardData` resolves
// the source for the other methods: the copy in `foreign_` wins, then the profile's record of
// `cardId_`, then null. When an upgrade is due, `UpdateProperties` plays the animation, whose
// events call back into this class to change the level text and start the experience flight.
void CardPartContainer::Awake() { HookAnimation(); }

// Runs from `Awake` and again before each play, because `cardAnimation` may be assigned or
// replaced in between. `hooked_` remembers the animator already served, so repeated calls do
// nothing.
void CardPartContainer::HookAnimation() {
    if (auto* animator = cardAnimation.Get()) {
        if (hooked_ == animator) return;
        hooked_ = animator;
        // The handlers capture a handle instead of `this`, so an animation event that outlives the
        // widget is ignored.
        const auto self = GetHandle<CardPartContainer>();
        auto hook = [self](void (CardPartContainer::*method)()) {
            return [self, method] {
                if (self) (self.Get()->*method)();
            };
        };
        animator->SetEventHandler("AnimationExperience", hook(&CardPartContainer::AnimationExperience));
        animator->SetEventHandler("AnimationUpgradeLastLevel", hook(&CardPartContainer::AnimationUpgradeLastLevel));
        animator->SetEventHandler("AnimationUpgradeCurrentLevel", hook(&CardPartContainer::AnimationUpgradeCurrentLevel));
        animator->SetEventHandler("AnimationUpgradeCurrentProgress",
                                  hook(&CardPartContainer::AnimationUpgradeCurrentProgress));
    }
}

// Sets both pointers together, so that the brand cannot be left over from an earlier card; a null
// row clears both.
void CardPartContainer::Bind(const CarUpgradeCardsConfig* row) {
    cardConfig = row;
    brandConfig = row ? Brand(row->brand) : nullptr;
}

// The result points into the profile's list or at `foreign_`. Fetch it again after anything that
// may change either, rather than keeping it.
DataModel::CarCardData* CardPartContainer::cardData() {
    if (foreign_) return &*foreign_;
    auto* profile = fromProfile_ ? GlobalData::Profile() : nullptr;
    if (!profile) return nullptr;
    for (auto& card : profile->CarUpgradeCards)
        if (card.Id.value_or("") == cardId_) return &card;
    return nullptr;
}

void CardPartContainer::UpdateWith(const std::string& _cardId) {
    cardId_ = _cardId;
    // `cardData` prefers this copy, so leaving it set would keep showing the earlier foreign card.
    foreign_.reset();
    fromProfile_ = true;
    Bind(CardRow(_cardId));
    UpdatePropertiesStatic();
    UpdateProperties(false);
}

void CardPartContainer::UpdateWith(DataModel::CarCardData& _data) {
    cardId_ = _data.Id.value_or("");
    foreign_.reset();
    fromProfile_ = true;
    // A record that is not the profile's own is shown as it is.
    if (cardData() != &_data) {
        fromProfile_ = false;
        foreign_ = _data;
    }
    Bind(CardRow(cardId_));
    UpdatePropertiesStatic();
    UpdateProperties(false);
    // Marked after drawing, on the caller's record and on the copy. With `Level` 3 and `LastLevel`
    // 2, both become 3, so a later animated refresh does not play the effect for a level already
    // shown.
    _data.LastLevel = _data.Level;
    if (foreign_) foreign_->LastLevel = foreign_->Level;
}

void CardPartContainer::UpdateWith(const CarUpgradeCardsConfig& _info) {
    cardId_ = _info.id;
    foreign_.reset();
    fromProfile_ = true;
    // The table's own row is preferred. The fallback keeps a pointer to the caller's row, which
    // then has to outlive its use here.
    Bind(CardRow(_info.id) ? CardRow(_info.id) : &_info);
    UpdatePropertiesStatic();
    UpdateProperties(false);
}

void CardPartContainer::UpdateWith(const DataModel::CarCardDataBase& _card) {
    cardId_ = _card.Id.value_or("");
    fromProfile_ = false;
    foreign_ = DataModel::CarCardData(_card);
    Bind(CardRow(cardId_));
    UpdatePropertiesStatic();
    UpdateProperties(false);
}

void CardPartContainer::UpdatePropertiesStatic() {
    if (!cardConfig) return;
    SetText(TitleField, LocalizationManager::Get(cardConfig->name));
    if (const ResourceConfig* res = Resource(cardConfig->id)) {
        SetSprite(ImageBackgroundField, res->imageBackground);
        SetSprite(ImageIconField, res->image);
        SetSprite(ImageTypeField, res->imageType);
    }
    SetSprite(ImageBrandField, cardConfig->imgBrand);
}

int CardPartContainer::Steps() const {
    return cardConfig ? static_cast<int>(cardConfig->cardsPerLevel.size()) : 0;
}

// With 4 steps the range is 1 to 5: a stored 0 reads as 1 and a stored 9 as 5. The top value means
// that no step is left.
int CardPartContainer::StoredLevel() {
    const DataModel::CarCardData* data = cardData();
    return data ? std::clamp(data->Level, 1, Steps() + 1) : 1;
}

// Counts back from 10 by the number of steps. With 4 steps, stored level 1 gives 1 + 9 - 4 = 6 and
// level 5 gives 10; a card not owned shows 6, the same as level 1.
int CardPartContainer::ShownLevel() {
    return (cardData() ? StoredLevel() + 9 : 10) - Steps();
}

void CardPartContainer::UpdateProperties(bool _withUpgradeAnimation) {
    if (!cardConfig) return;
    DataModel::CarCardData* data = cardData();
    SetText(LevelField, std::to_string(ShownLevel()));
    const int level = StoredLevel();
    const int steps = Steps();
    bool upgradeDue = false;
    // The level is marked as seen at once, so the effect plays once per gain. A refresh without
    // animation leaves `LastLevel` alone, and a later animated one can still notice the gain.
    if (data && data->LastLevel < data->Level && _withUpgradeAnimation) {
        data->LastLevel = data->Level;
        upgradeDue = true;
    }
    NewCard(data == nullptr);
    // At steps + 1 there is no entry left in `cardsPerLevel`, so this branch also keeps the index
    // below within the list.
    if (level > steps) {
        MaxLevel(true);
        ReadyUpgrade(false);
        SetProgress(LevelProgressField, 1);
    } else {
        MaxLevel(false);
        if (data) {
            // Level 2 reads entry 1. Holding 3 of 4 gives a progress of 0.75, the text "3/4" and
            // no ready marker; at 4 the marker appears. The check on `need` below avoids a
            // division by zero.
            const int need = cardConfig->cardsPerLevel[static_cast<std::size_t>(level - 1)];
            const int have =
                GlobalData::UserProfile ? UserProfileExtensions::GetResource(*GlobalData::UserProfile, cardConfig->id) : 0;
            SetProgress(LevelProgressField, need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 0.0f);
            SetText(NeedAmountField, std::to_string(have) + "/" + std::to_string(need));
            ReadyUpgrade(have >= need);
        }
    }
    if (upgradeDue) {
        HookAnimation();
        if (auto* animator = cardAnimation.Get()) animator->Play(kUpgradeState);
        if (AudioController::IsInstantiated()) AudioController::Instance()->StartPlay(true, kUpgradeSound, false, 1);
    }
}

// `UpdateProperties` has already written the new level, so this puts the one below it back until
// `AnimationUpgradeCurrentLevel` runs: 8 becomes 7, whatever `LastLevel` was.
void CardPartContainer::AnimationUpgradeLastLevel() {
    SetText(LevelField, std::to_string(ShownLevel() - 1));
}

void CardPartContainer::AnimationUpgradeCurrentLevel() {
    SetText(LevelField, std::to_string(ShownLevel()));
}

void CardPartContainer::AnimationExperience() {
    if (!cardConfig) return;
    const DataModel::CarCardData* data = cardData();
    // The level has already risen, so the step just taken lies two below it: level 3 reads entry
    // 1. Level 1 and a card not owned fall back to entry 0, and an index past the list yields 0
    // experience.
    const int index = std::max(0, (data ? data->Level : 1) - 2);
    const int xp = index < static_cast<int>(cardConfig->xpPerLevel.size())
                       ? cardConfig->xpPerLevel[static_cast<std::size_t>(index)]
                       : 0;
    StartRoutine(CardExperienceFlight::Run(gameObject(), xp));
}

bool CardPartContainer::IsBottomPanelVisible() const { return IsShown(BottomPanelField); }
void CardPartContainer::IsBottomPanelVisible(bool v) { Show(BottomPanelField, v); }
bool CardPartContainer::IsTopPanelVisible() const { return IsShown(TopPanelField); }
void CardPartContainer::IsTopPanelVisible(bool v) { Show(TopPanelField, v); }
bool CardPartContainer::NewCard() const { return IsShown(NewCardField); }
void CardPartContainer::NewCard(bool v) { Show(NewCardField, v); }
bool CardPartContainer::MaxLevel() const { return IsShown(MaxLevelField); }
void CardPartContainer::MaxLevel(bool v) { Show(MaxLevelField, v); }
bool CardPartContainer::ReadyUpgrade() const { return IsShown(ReadyUpgradeField); }
void CardPartContainer::ReadyUpgrade(bool v) { Show(ReadyUpgradeField, v); }
std::string CardPartContainer::NeedAmount() const { return GetText(NeedAmountField); }
std::string CardPartContainer::Level() const { return GetText(LevelField); }
float CardPartContainer::LevelProgress() const { return GetProgress(LevelProgressField); }
std::string CardPartContainer::Title() const { return GetText(TitleField); }
