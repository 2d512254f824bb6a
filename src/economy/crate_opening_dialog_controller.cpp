/** @file crate_opening_dialog_controller.cpp The crate's reveal: the flight, each card, the summary and the close. */
#include "economy/crate_opening_dialog_controller.h"

#include <algorithm>
#include <cmath>

#include "config/configurations.h"
#include "config/rarity_utils.h"
#include "config/resource_records.h"
#include "config/configurations_extensions_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/routine_utils.h"
#include "core/scene_object_extensions.h"
#include "economy/crate_opening_links.h"
#include "economy/dialog_back_key.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "profile/data_model_utils_cards.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/ui_controller.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Plays a crate's reveal as a chain of routines over a list of prizes. Both Initialize overloads
// end in BeginOpening, which resets the state and starts StartOpening; that routine fills the
// prizes, flies the crate in and walks the cards, while StartSequence4 runs beside it to count up
// the amount and offer the tap. The routines share the tap and skip flags, which the click
// handlers set and the waiting loops poll each frame. What is shown goes through context, so Awake
// must run before Initialize.
const ResourceConfig* FindResource(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    const auto it = config->Resources_dic.find(id);
    return it == config->Resources_dic.end() ? nullptr : &*it->second;
}

// Scans the rows in order and returns the first match, or null. The pointer leads into the loaded
// configuration and is good only while that stays in place.
const CarUpgradeCardsConfig* FindUpgradeCard(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const auto& row : config->CarUpgradeCards)
        if (row.id == id) return &row;
    return nullptr;
}

// An unset anchor yields a default position instead of stopping the reveal. The cast is there only
// to reach transform(); the object is not changed.
Vector3 PositionOf(const engine::Handle<GameObject>& anchor) {
    const GameObject* object = anchor.Get();
    return object ? const_cast<GameObject*>(object)->transform().localPosition : Vector3{};
}

// Moves in a straight line: from x 100 to x 300, t 0.25 gives 150. t is not clamped here; Step
// already keeps it between 0 and 1.
Vector3 Between(const engine::Handle<GameObject>& a, const engine::Handle<GameObject>& b, float t) {
    const Vector3 from = PositionOf(a), to = PositionOf(b);
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
}

void SetAlpha(const engine::Handle<GameObject>& group, float alpha) {
    if (GameObject* object = group.Get())
        if (auto* canvas = object->GetComponent<engine::ui::CanvasGroup>()) canvas->alpha = alpha;
}

std::shared_ptr<engine::Sprite> Sprite(const std::string& name) {
    return ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {name});
}

// Returns a reference, which the poses hold for the length of their step. The config pointer must
// therefore not be replaced while a step is running.
const LeagueCrateOpeningAnimationConfig& Curves(const std::shared_ptr<const LeagueCrateOpeningAnimationConfig>& config) {
    static const LeagueCrateOpeningAnimationConfig neutral = LeagueCrateOpeningAnimationConfig::Neutral();
    return config ? *config : neutral;
}

}  // namespace

void CrateOpeningDialogController::Awake() {
    // An animator assigned beforehand wins; the object's own one only fills the gap.
    if (auto* own = gameObject().GetComponent<engine::Animator>(); own && !animator)
        animator = own->GetHandle<engine::Animator>();
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<LeagueCrateOpeningDialogContext>();
    // The other methods use context without checking it, so one is made when the object holds no
    // view model.
    if (!context) context = std::make_shared<LeagueCrateOpeningDialogContext>();
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &CrateOpeningDialogController::OnCloseAllDialogs));
    // Tells OnDestroy that there is a subscription to remove.
    closeAllListening_ = true;
}

void CrateOpeningDialogController::Initialize(const LeagueCratesConfig& _config, const std::string& _eventFrom,
                                              const std::string& _eventPrice) {
    leagueCrateConfig = _config;
    data.reset();
    BeginOpening(_eventFrom, _eventPrice);
}

void CrateOpeningDialogController::Initialize(const DataModel::CrateSlotData& _data, const std::string& _eventFrom,
                                              const std::string& _eventPrice) {
    data = _data;
    // Cleared before the search, so that an unknown id cannot leave the previous crate's row in
    // place.
    leagueCrateConfig = LeagueCratesConfig{};
    bool found = false;
    if (const auto& config = GlobalData::Configurations)
        for (const auto& row : config->LeagueCrates)
            if (_data.Id && row.id == *_data.Id) {
                leagueCrateConfig = row;
                found = true;
                break;
            }
    if (!found) Console::Error("[CrateOpeningDialogController] no LeagueCrates row for the slot crate \"" + _data.Id.value_or("") + "\": nothing opens");
    for (const auto& row : {itemsTopParent, itemsMiddleParent, itemsBottomParent})
        SceneObjectExtensions::DestroyChildren(row.Get());
    context->CanSkip = false;
    BeginOpening(_eventFrom, _eventPrice);
}

void CrateOpeningDialogController::BeginOpening(const std::string& _eventFrom, const std::string& _eventPrice) {
    eventFrom = _eventFrom;
    eventPrice = _eventPrice;
    sequence = CrateOpeningSequence::NA;
    UpdateContextSequences();
    prizes.clear();
    context->CanTap = false;
    tap = false;
    extraCardsShowCounter = {{"silver", ConfigurationsExtensions::GetConstantInt("extraCardsCommon")},
                             {"gold", ConfigurationsExtensions::GetConstantInt("extraCardsRare")},
                             {"crown", ConfigurationsExtensions::GetConstantInt("extraCardsEpic")}};
    // A reveal still running on this dialog has to stop first, or two of them would drive the same
    // context and flags.
    StopAllRoutines();
    RoutineUtils::Start(StartOpening(), this);
}

// Only raises the flag. Step and Pause notice it when they next resume, and the card loop then
// breaks off to the summary.
void CrateOpeningDialogController::OnClickSkip() {
    skip = true;
    context->CanSkip = false;
}

// Calls pose with t from 0 to exactly 1, since t is clamped before the end is tested. With a
// duration of 0.5 and frames of 0.2 seconds, t runs 0, 0.4, 0.8, 1. The final pose is held for one
// frame before the routine ends. pose is taken by value so that it lives in the routine's own
// frame across the yields.
engine::Routine CrateOpeningDialogController::Step(float duration, bool skippable, std::function<void(float)> pose) {
    if (duration <= 0) {
        // Without a duration the end pose is set at once and no frame passes; this also keeps zero
        // out of the division below.
        if (!(skippable && skip)) pose(1);
        co_return;
    }
    float elapsed = 0;
    for (;;) {
        if (skippable && skip) co_return;
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        pose(t);
        co_yield nullptr;
        if (t >= 1) co_return;
        elapsed += engine::Time::DeltaTime();
    }
}

// Used between the steps of a card in place of WaitForSeconds, because it also ends as soon as
// skip is set. Zero seconds passes no frame.
engine::Routine CrateOpeningDialogController::Pause(float seconds) {
    float elapsed = 0;
    while (elapsed < seconds && !skip) {
        co_yield nullptr;
        elapsed += engine::Time::DeltaTime();
    }
}

engine::Routine CrateOpeningDialogController::StartOpening() {
    // The first step runs inside `Initialize`: rolled, credited and saved before any frame.
    const ResourceConfig* crate = FindResource(leagueCrateConfig.resourceId);
    if (crate) {
        context->CrateImage = Sprite(crate->image);
    } else {
        Console::Error("[CrateOpeningDialogController] the crate \"" + leagueCrateConfig.id + "\" names no resource \"" +
                       leagueCrateConfig.resourceId + "\": it is shown without a picture");
    }
    // A crate without a name key shows its id.
    if (auto* name = crateName.Get())
        name->text = leagueCrateConfig.name.empty() ? leagueCrateConfig.id : LocalizationManager::Get(leagueCrateConfig.name);
    // Has to come before the counter below, which takes its number from the filled list.
    FillPrizes();
    context->CardsCounter = static_cast<int>(prizes.size());
    context->IsShowCardsCounter = false;
    sequence = CrateOpeningSequence::S1;
    UpdateContextSequences();
    co_yield StartSequence1();
    if (crate) context->CrateImage = Sprite(crate->image + "_opened");
    co_yield engine::WaitForSeconds(s1PauseToNext);

    const int count = static_cast<int>(prizes.size());
    for (int i = 0; i < count; ++i) {
        context->CanTap = false;
        // Catches a skip made during the flight or the pause after it, before the card appears.
        if (skip) break;
        // A copy that lives through this pass of the loop; StartSequence2_1 keeps a reference to
        // it across its yields.
        const ResourceItem prize = prizes[static_cast<std::size_t>(i)];
        co_yield StartSequence2_1(prize, i);
        if (skip) break;
        if (GameObject* parent = resourceParent.Get()) {
            SceneObjectExtensions::DestroyChildren(parent);
            // Emptied before the new item is made. If none can be made, OwnedCard and UpdateStars
            // then find no card, not the previous prize's.
            resCard = {};
            if (GameObject* item = AddCardItem(*parent, prize, true)) {
                resCard = item->GetHandle();
                if (const auto& hide = CrateOpeningLinks::Get().hidePanels) hide(*item);
            }
        }
        co_yield Pause(s2PauseToRotation);
        if (skip) break;
        // Not waited for: the title, rarity and amount appear while the card is still turning. It
        // must start after resCard is set, because the level and the stars are read from that
        // card. Its last act is to set CanTap, which offers the tap this loop waits for below.
        RoutineUtils::Start(StartSequence4(prize, i), this);
        const auto& seq2 = Curves(seq2Config);
        const auto pose = [this, &seq2](float t) {
            if (GameObject* card = shirtCardAlpha.Get()) {
                card->transform().localPosition = Between(s2StartPosRotation, s2EndPosRotation, t);
                // Only the x scale changes, which makes a flat picture seem to turn.
                // StartSequence3 carries on the same way with cardAlpha.
                card->transform().localScale.x = seq2.xScaleCurve.Evaluate(t);
            }
        };
        co_yield Step(s2TimeRotateCard, true, pose);
        if (skip) break;
        co_yield StartSequence3();
        if (skip) break;
        while (!tap && !skip) co_yield nullptr;
        // Used up here, since the tap that leaves the last card would otherwise also satisfy the
        // wait after the summary and close the dialog at once.
        tap = false;
    }
    // Taps and skips both lead here, and the summary lists the whole of prizes, including cards
    // that were not revealed.
    co_yield StartSequenceN();
    co_yield ExtraCardsRoutine();
    while (!tap) co_yield nullptr;
    OnClickToClose();
}

engine::Routine CrateOpeningDialogController::StartSequence1() {
    const auto& seq1 = Curves(seq1Config);
    // The crate's flight is not skipped: a skip acts when the first card would start.
    const auto pose = [this, &seq1](float t) {
        if (GameObject* crate = crateAlpha.Get()) {
            Vector3 at = Between(s1StartPos, s1EndPos, t);
            // The curve's value is added to the height of the straight path and bends it: at a
            // height of 100 with a deviation of 30, the crate is at 130.
            at.y += seq1.deviationCurve.Evaluate(t);
            crate->transform().localPosition = at;
            const float size = seq1.sizeScaleCurve.Evaluate(t);
            crate->transform().localScale = {size, size, size};
        }
        SetAlpha(crateAlpha, seq1.alphaCurve.Evaluate(t));
    };
    co_yield Step(s1Time, false, pose);
    // The counter appears only once the crate has landed.
    context->IsShowCardsCounter = true;
}

engine::Routine CrateOpeningDialogController::StartSequence2_1(const ResourceItem& prize, int index) {
    context->IsShowTitle = false;
    context->IsShowRarity = false;
    context->IsShowAmount = false;
    // A tap made before this card appeared must not carry the player past it.
    tap = false;
    // Counts the cards still to come after this one. With four prizes, index 0 leaves 3; index 3
    // leaves 0 and the counter is hidden.
    const int left = static_cast<int>(prizes.size()) - index - 1;
    context->CardsCounter = left;
    context->IsShowCardsCounter = left > 0;
    const ResourceConfig* c = FindResource(prize.Id);
    // An unknown resource clears the picture, so the previous card's back does not stay on show.
    context->ShirtCardImage = c ? Sprite(c->imageBack) : nullptr;
    sequence = CrateOpeningSequence::S2;
    UpdateContextSequences();
    const auto& seq2 = Curves(seq2Config);
    const auto pose = [this, &seq2](float t) {
        if (GameObject* card = shirtCardAlpha.Get()) {
            card->transform().localPosition = Between(s2StartPosShow, s2EndPosShow, t);
            const float size = seq2.sizeScaleCurve.Evaluate(t);
            card->transform().localScale = {size, size, size};
        }
        SetAlpha(shirtCardAlpha, seq2.alphaCurve.Evaluate(t));
    };
    co_yield Step(s2TimeShowCard, true, pose);
}

engine::Routine CrateOpeningDialogController::StartSequence3() {
    // Moved to its start before S3 is announced, so the card does not show up where the last one
    // ended.
    if (GameObject* card = cardAlpha.Get()) card->transform().localPosition = PositionOf(s3StartPos);
    sequence = CrateOpeningSequence::S3;
    UpdateContextSequences();
    const auto& seq3 = Curves(seq3Config);
    const auto pose = [this, &seq3](float t) {
        if (GameObject* card = cardAlpha.Get()) {
            card->transform().localPosition = Between(s3StartPos, s3EndPos, t);
            card->transform().localScale.x = seq3.xScaleCurve.Evaluate(t);
        }
    };
    co_yield Step(s3TimeRotateCard, true, pose);
}

// Rebuilds an earlier balance from the present one. If the same card comes twice, with amounts 3
// and 5, and the profile now holds 18, index 0 gives 13 and index 1 gives 18. An index outside the
// list gives 0.
int CrateOpeningDialogController::HeldAfter(int index) const {
    if (index < 0 || index >= static_cast<int>(prizes.size())) return 0;
    const std::string& id = prizes[static_cast<std::size_t>(index)].Id;
    int held = GlobalData::UserProfile ? UserProfileExtensions::GetResource(*GlobalData::UserProfile, id) : 0;
    for (std::size_t j = static_cast<std::size_t>(index) + 1; j < prizes.size(); ++j)
        if (prizes[j].Id == id) held -= prizes[j].Amount;
    return held;
}

// Takes the prize by value because it runs beside StartOpening, whose own copy ends with its pass
// of the loop. Each pause is followed by a skip check, so no further block is started after a
// skip.
engine::Routine CrateOpeningDialogController::StartSequence4(ResourceItem prize, int index) {
    context->CanSkip = true;
    const ResourceConfig* c = FindResource(prize.Id);
    const std::string type = c ? c->type : "";
    context->IsMoney = type == "currency";
    context->IsBlueprint = type == "blueprint";
    context->IsCardPart = type == "ucard";
    context->IsShowTitle = false;
    context->IsShowRarity = false;
    context->IsShowAmount = false;
    if (c && type == "currency") context->MoneyImage = Sprite(c->imageType);
    // Started without waiting, so the blocks overlap: with the default times the title moves for
    // 0.2 seconds and the rarity follows after 0.1.
    RoutineUtils::Start(S4ShowTitle(c), this);
    if (skip) co_return;
    co_yield Pause(s4TimePauseToInfoBlocks);
    if (skip) co_return;
    RoutineUtils::Start(S4ShowRarity(c), this);
    if (skip) co_return;
    co_yield Pause(s4TimePauseToInfoBlocks);
    if (skip) co_return;
    const int held = HeldAfter(index);
    co_yield S4ShowAmount(prize, c, held);
    if (skip) co_return;
    // The count starts from what was held before this card. With 13 held and an amount of 3 it
    // starts at 10; halfway, 1.5 is cut to 1 and shows 11, and t 1 gives exactly 13.
    const int from = held - prize.Amount;
    const int max = GetMax(c);
    const auto pose = [this, held, from, max, c](float t) {
        UpdateContextAmount(from + static_cast<int>(static_cast<float>(held - from) * t), max, c);
    };
    co_yield Step(s4TimeCounter, true, pose);
    // The count ends on what the card brought, skipped or not, and only then is a tap offered:
    // the figure beside Continue is the one the save holds.
    UpdateContextAmount(held, max, c);
    if (!skip) context->CanTap = true;
}

// Slides a block in along x and fades it by the same t; y is read back each frame and kept. The
// handle is looked up on every frame, so a block that disappears midway is simply left out.
engine::Routine CrateOpeningDialogController::BlockStep(engine::Handle<GameObject> block, float duration) {
    const auto& seq4 = Curves(seq4Config);
    const auto pose = [block, &seq4](float t) {
        if (GameObject* object = block.Get())
            if (auto* rect = object->GetComponent<engine::ui::RectTransform>())
                rect->SetAnchoredPosition({seq4.deviationCurve.Evaluate(t), rect->anchoredPosition().y});
        SetAlpha(block, seq4.alphaCurve.Evaluate(t));
    };
    co_yield Step(duration, true, pose);
}

engine::Routine CrateOpeningDialogController::S4ShowTitle(const ResourceConfig* c) {
    context->IsShowTitle = true;
    if (c) {
        const auto& title = CrateOpeningLinks::Get().cardTitle;
        // Falls back to the resource's id when no title link is set.
        context->Title = title ? title(*c) : c->id;
    }
    co_yield BlockStep(titleAlpha, s4TimeTitle);
}

engine::Routine CrateOpeningDialogController::S4ShowRarity(const ResourceConfig* c) {
    // Text and colour are set before the block is shown, so it does not open with the previous
    // card's rarity.
    context->Rarity = c ? LocalizationManager::Get(c->rarity) : std::string();
    if (c) context->RarityColor = engine::Color::FromColor32(RarityUtils::GetRarityColor(c->rarity));
    context->IsShowRarity = true;
    co_yield BlockStep(rarityAlpha, s4TimeRarity);
}

engine::Routine CrateOpeningDialogController::S4ShowAmount(ResourceItem prize, const ResourceConfig* c, int held) {
    // Writes the starting figure before the block appears, so it slides in with this card's amount
    // and the count can go on from there.
    UpdateContextAmount(held - prize.Amount, GetMax(c), c);
    if (c && c->type == "blueprint") UpdateStars();
    if (c && c->type == "ucard") {
        std::optional<int> level;
        // The level on the card itself comes first; the configuration row serves only when the
        // card gives none. With neither, CardLevel is left as it was.
        if (const auto owned = OwnedCard())
            level = DataModelUtils::GetLevel(*owned);
        else if (const CarUpgradeCardsConfig* row = FindUpgradeCard(c->id))
            level = DataModelUtils::GetLevel(*row);
        if (level) context->CardLevel = std::to_string(*level) + " " + LocalizationManager::Get("level_abb");
    }
    context->IsShowAmount = true;
    co_yield BlockStep(amountAlpha, s4TimeAllAmount);
}

// Needs both the link and a live card in resCard. Callers must expect an empty result; GetMax and
// UpdateContextAmount then assume level 1.
std::optional<DataModel::CarCardData> CrateOpeningDialogController::OwnedCard() const {
    const auto& link = CrateOpeningLinks::Get().ownedCard;
    GameObject* card = resCard.Get();
    if (!link || !card) return std::nullopt;
    return link(*card);
}

// Gives the amount needed for the next step of a blueprint or upgrade card. Zero means there is no
// such target, as for currency, an unknown resource or a car with all its stars.
int CrateOpeningDialogController::GetMax(const ResourceConfig* c) const {
    if (!c) return 0;
    if (c->type == "blueprint") {
        const auto& link = CrateOpeningLinks::Get().blueprintCar;
        const std::optional<CrateBlueprintCar> car = link ? link(c->id) : std::nullopt;
        if (!car) return 0;
        const auto& perStar = car->blueprintsPerStar;
        // An unclaimed car is measured against the first entry, a claimed one against the entry at
        // its star count. With 10, 20, 30 per star, unclaimed gives 10 and claimed with one star
        // gives 20.
        if (!car->claimed) return perStar.empty() ? 0 : perStar.front();
        if (car->stars >= car->starsMax) return 0;
        const auto index = static_cast<std::size_t>(std::max(0, car->stars));
        return index < perStar.size() ? perStar[index] : 0;
    }
    if (c->type == "ucard") {
        const CarUpgradeCardsConfig* row = FindUpgradeCard(c->id);
        if (!row) return 0;
        const auto owned = OwnedCard();
        const int level = owned ? owned->Level : 1;
        // Levels count from 1 and the table from 0, so level 1 reads entry 0. With four entries,
        // level 5 has nothing further to reach and gives 0.
        if (level < 1 || level > static_cast<int>(row->cardsPerLevel.size())) return 0;
        return row->cardsPerLevel[static_cast<std::size_t>(level - 1)];
    }
    return 0;
}

// Runs on every frame of the count, so texts, bar and buttons follow the moving figure, not just
// the final one. max is passed in and stays fixed while current climbs.
void CrateOpeningDialogController::UpdateContextAmount(int current, int max, const ResourceConfig* c) {
    const auto full = [this] {
        context->TotalAmount = LocalizationManager::Get("settings_max");
        context->ImageProgress = Sprite("Cards/elements/progress_filler_blue");
        context->UpgradeProgress = 1.0f;
        context->CanUpgrade = false;
    };
    const auto progress = [this, current, max] {
        context->TotalAmount = std::to_string(current) + "/" + std::to_string(max);
        context->ImageProgress = Sprite(current < max ? "Cards/elements/progress_filler_blue"
                                                      : "Cards/elements/progress_filler_green");
        // The bar stops at full while the text goes on: 15 of 20 fills 0.75, and 25 of 20 fills 1
        // but still reads 25/20. The test for zero avoids a division by zero.
        context->UpgradeProgress =
            max == 0 ? 0.0f : std::clamp(static_cast<float>(current) / static_cast<float>(max), 0.0f, 1.0f);
    };
    const std::string type = c ? c->type : "";
    if (type == "blueprint") {
        const auto& link = CrateOpeningLinks::Get().blueprintCar;
        const std::optional<CrateBlueprintCar> car = link ? link(c->id) : std::nullopt;
        // Looks at the stars themselves, because a max of 0 from GetMax can also mean that no
        // amount is listed.
        if (car && car->claimed && car->stars >= car->starsMax) {
            full();
        } else if (car) {
            progress();
            // Claiming and upgrading exclude each other: claimed decides which of the two a
            // sufficient amount offers.
            context->CanUpgrade = car->claimed && current >= max;
            context->CanClaim = !car->claimed && current >= max;
        } else {
            // No car state: the amount alone, without progress.
            context->TotalAmount = std::to_string(current);
        }
    } else if (type == "ucard") {
        const CarUpgradeCardsConfig* row = FindUpgradeCard(c->id);
        const auto owned = OwnedCard();
        // The same default level as in GetMax, so the target and the test for the top level agree.
        const int level = owned ? owned->Level : 1;
        if (!row) {
            context->TotalAmount = std::to_string(current);
        } else if (level > static_cast<int>(row->cardsPerLevel.size())) {
            full();
        } else {
            progress();
            context->CanUpgrade = current >= max;
        }
    } else {
        context->TotalAmount = std::to_string(current);
    }
    context->IsArrowInProgress = true;
}

void CrateOpeningDialogController::UpdateStars() {
    // Starts all dark, which is also the result when there is no card or no link.
    std::array<bool, 5> lit{};
    const auto& link = CrateOpeningLinks::Get().starsLit;
    if (GameObject* card = resCard.Get(); card && link) lit = link(*card);
    // The five colours are separate properties; the pointers let one loop write them by index.
    engine::ui::ObservableProperty<engine::Color>* stars[] = {&context->StarColor1, &context->StarColor2,
                                                              &context->StarColor3, &context->StarColor4,
                                                              &context->StarColor5};
    for (std::size_t n = 0; n < 5; ++n) *stars[n] = lit[n] ? starActive : starDisable;
}

engine::Routine CrateOpeningDialogController::StartSequenceN() {
    context->CanTap = false;
    context->CanSkip = false;
    context->IsShowCardsCounter = false;
    for (const auto& row : {itemsTopParent, itemsMiddleParent, itemsBottomParent})
        SceneObjectExtensions::DestroyChildren(row.Get());
    const std::size_t n = prizes.size();
    // The top row takes the odd card: five prizes split into three above and two below. Fewer than
    // five all go into the middle row.
    const std::size_t top = (n + 1) / 2;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& row = n < 5 ? itemsMiddleParent : (i < top ? itemsTopParent : itemsBottomParent);
        if (GameObject* parent = row.Get()) AddCardItem(*parent, prizes[i], false);
    }
    sequence = CrateOpeningSequence::SN;
    UpdateContextSequences();
    // Lets a frame pass with the summary up before StartOpening goes on.
    co_yield nullptr;
}

// The dialog's own template path comes before the shared one. Returns null when there is no path
// or no item was created, which the reveal checks for. forInfo is true for the single revealed
// card and false for those in the summary.
GameObject* CrateOpeningDialogController::AddCardItem(GameObject& row, const ResourceItem& prize, bool forInfo) {
    const auto& links = CrateOpeningLinks::Get();
    const std::string& path = cardItemTemplate.empty() ? links.cardItemTemplate : cardItemTemplate;
    GameObject* item = path.empty() ? nullptr : ResourcesManager::InstantiateTemplate(&row, path);
    if (!item) return nullptr;
    item->SetName(prize.Id);
    if (links.fillCard) links.fillCard(*item, prize, forInfo);
    return item;
}

// Turns sequence into the flags the view binds to, so it must be called after each change of
// sequence. IsSequence1 holds from S1 through to SN, and IsSequence4 spans S2 and S3, because
// StartSequence4 runs across both.
void CrateOpeningDialogController::UpdateContextSequences() {
    using S = CrateOpeningSequence;
    context->IsSequence1 = sequence != S::NA;
    context->IsSequence2 = sequence == S::S2;
    context->IsSequence3 = sequence == S::S3;
    context->IsSequence4 = sequence == S::S2 || sequence == S::S3;
    context->IsSequenceN = sequence == S::SN;
}

// With an animator this only starts the Hide animation and returns without calling OnClose;
// without one the dialog closes at once.
void CrateOpeningDialogController::OnClickToClose() {
    if (auto* a = animator.Get()) {
        a->Play("Hide");
        return;
    }
    OnClose();
}

void CrateOpeningDialogController::OnClose() {
    if (closed_ || !IsOpened()) return;
    // Set before the event goes out and before Close, so a second call, even one made from a
    // listener, does nothing.
    closed_ = true;
    if (leagueCrateConfig.type == "magic") {
        if (GlobalData::UserProfile) GlobalData::UserProfile->needShowRateUsDialog = true;
        EventManager::DispatchEvent("RATE_US");
    }
    Close(true);
}

void CrateOpeningDialogController::OnCloseAllDialogs(Events::Event&) { OnClickToClose(); }

void CrateOpeningDialogController::Update() {
    // Closing loses nothing at any point: the contents were credited at the start.
    if (IsOpened() && DialogBackKey::Pressed(*this)) OnClickToClose();
}

void CrateOpeningDialogController::OnDestroy() {
    ListenToAds(false);
    if (closeAllListening_)
        EventManager::RemoveEventListener(
            "CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &CrateOpeningDialogController::OnCloseAllDialogs));
    closeAllListening_ = false;
    const auto& links = CrateOpeningLinks::Get();
    // On the shared runner, so the check outlives the dialog.
    if (links.checkForClaimCars) RoutineUtils::Start(links.checkForClaimCars());
    if (const auto& user = GlobalData::UserProfile) {
        const TutorialStage stage = user->UserProfileData->TutorialProgress;
        if (stage == TutorialStage::INSTALL_PART_1 || stage == TutorialStage::INSTALL_PART_2 ||
            stage == TutorialStage::INSTALL_PART_3) {
            // Sent after this dialog's own listener was removed, so it does not react while being
            // destroyed. The order matters for the tutorial dialog too: shown first, it could be
            // closed along with the others.
            EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
            if (UiController* ui = UiController::InstanceIfAny()) ui->ShowDialog<DialogController>("TutorialMapToCarlist");
        }
    }
    DialogController::OnDestroy();
}
