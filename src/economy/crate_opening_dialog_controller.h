/** @file crate_opening_dialog_controller.h The dialog "LeagueCrateOpeningDialog": a crate rolled, credited, then revealed. */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/league_records.h"
#include "core/event.h"
#include "economy/league_crate_opening_animation_config.h"
#include "economy/league_crate_opening_dialog_context.h"
#include "engine/animator.h"
#include "engine/color.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"
#include "profile/car_card_data.h"
#include "profile/crate_data.h"
#include "profile/resource_item.h"
#include "profile/tutorial_stage.h"
#include "ui/dialog_controller.h"

struct ResourceConfig;

/// Everything is credited and saved inside `Initialize`; the reveal only shows it, so a close at
/// any later point loses nothing.
class CrateOpeningDialogController : public DialogController {
public:
    enum class CrateOpeningSequence { NA = 0, S1 = 1, S2 = 2, S3 = 3, S4 = 4, SN = 5 };
    using ResourceItem = DataModel::Constants::ResourceItem;

    inline static constexpr const char* kTemplate = "Ui/Dialogs/LeagueCrateOpeningDialog";
    inline static constexpr const char* kOfferItemTemplate = "Ui/Items/AdsCardCrateDialogItem";

    // Durations in seconds.
    float s1Time = 0.5f;
    float s1PauseToNext = 0.1f;
    float s2TimeShowCard = 0.5f;
    float s2PauseToRotation = 0.1f;
    float s2TimeRotateCard = 0.25f;
    float s3TimeRotateCard = 0.25f;
    float s4TimeTitle = 0.2f;
    float s4TimeRarity = 0.2f;
    float s4TimeAllAmount = 0.2f;
    float s4TimeCounter = 0.5f;
    float s4TimePauseToInfoBlocks = 0.1f;

    engine::Color starActive = engine::Color::White();
    engine::Color starDisable{0, 0, 0, 1};
    std::shared_ptr<const LeagueCrateOpeningAnimationConfig> seq1Config, seq2Config, seq3Config, seq4Config;
    engine::Handle<engine::GameObject> s1StartPos, s1EndPos, s2StartPosShow, s2EndPosShow, s2StartPosRotation,
        s2EndPosRotation, s3StartPos, s3EndPos;
    engine::Handle<engine::GameObject> crateAlpha, shirtCardAlpha, cardAlpha, titleAlpha, rarityAlpha, amountAlpha;
    /// The crate's name, as no picture is drawn.
    engine::Handle<engine::ui::Text> crateName;
    engine::Handle<engine::GameObject> resourceParent, itemsTopParent, itemsBottomParent, itemsMiddleParent;
    /// Empty: the garage's card item.
    std::string cardItemTemplate;
    std::string offerItemTemplate = kOfferItemTemplate;

    CrateOpeningSequence sequence = CrateOpeningSequence::NA;
    std::shared_ptr<LeagueCrateOpeningDialogContext> context;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::GameObject> resCard;
    bool tap = false, skip = false, ads = false;
    std::optional<DataModel::CrateSlotData> data;
    LeagueCratesConfig leagueCrateConfig;
    std::vector<ResourceItem> prizes;
    std::string eventFrom, eventPrice;
    std::map<std::string, int> extraCardsShowCounter;

    void Initialize(const LeagueCratesConfig& _config, const std::string& _eventFrom, const std::string& _eventPrice);
    void Initialize(const DataModel::CrateSlotData& _data, const std::string& _eventFrom, const std::string& _eventPrice);

    void OnClickTap() { tap = true; }
    void OnClickSkip();
    void OnClickToClose();
    void DebugOnClickOpen();
    void OnClose();

    /// The offer item's click action while the offer waits.
    void OnShowAdsByExtraCards();

    /// Registers the dialog and its offer item, in place of the stand-in.
    static void RegisterTemplates();

    /// The built-in loot texts, used when the constant is missing.
    static const char* DefaultTutorialLoot(TutorialStage stage);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BeginOpening(const std::string& _eventFrom, const std::string& _eventPrice);
    engine::Routine StartOpening();
    engine::Routine StartSequence1();
    engine::Routine StartSequence2_1(const ResourceItem& prize, int index);
    engine::Routine StartSequence3();
    engine::Routine StartSequence4(ResourceItem prize, int index);
    engine::Routine StartSequenceN();
    engine::Routine ExtraCardsRoutine();
    engine::Routine S4ShowTitle(const ResourceConfig* c);
    engine::Routine S4ShowRarity(const ResourceConfig* c);
    engine::Routine S4ShowAmount(ResourceItem prize, const ResourceConfig* c, int held);
    /// A frame-stepped step over `duration`: `pose` gets T each frame; with `skippable` it ends at
    /// once, in its current pose, when `skip` is set.
    engine::Routine Step(float duration, bool skippable, std::function<void(float)> pose);
    engine::Routine Pause(float seconds);
    engine::Routine BlockStep(engine::Handle<engine::GameObject> block, float duration);

    void FillPrizes();
    void GeneratePrizes();
    void GenerateTutorialCratePrizes(const std::string& loot, TutorialStage stage);
    void Credit(std::optional<TutorialStage> tutorialStage);
    void UpdateContextSequences();
    int GetMax(const ResourceConfig* c) const;
    /// What the profile held of the prize at `index` once it was credited: the amount held now
    /// less the same prize's later cards (all of them were credited before the first was shown).
    int HeldAfter(int index) const;
    void UpdateContextAmount(int current, int max, const ResourceConfig* c);
    void UpdateStars();
    std::optional<DataModel::CarCardData> OwnedCard() const;
    std::vector<ResourceItem> GenerateExtraPrizes(int count) const;
    engine::GameObject* AddCardItem(engine::GameObject& row, const ResourceItem& prize, bool forInfo);

    void OnCloseAllDialogs(Events::Event&);
    void OnAdsCallbackHandler(Events::Event& e);
    void ListenToAds(bool on);
    bool listeningAds_ = false;
    bool closeAllListening_ = false;
    bool closed_ = false;
    engine::Handle<engine::GameObject> offerItem_;
    /// The cards the videos pay, in order, and how many completed videos have paid.
    std::vector<ResourceItem> extraOffer_;
    std::size_t extraPaid_ = 0;
};
