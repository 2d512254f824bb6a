/** @file crate_static_item.cpp A static cup crate's view, its count animation, claim and discount. */
#include "economy/crate_static_item.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "config/league_records.h"
#include "config/rarity_utils.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/utils/string_utils.h"
#include "core/utils/time_utils.h"
#include "economy/crate_opening_dialog_opener.h"
#include "economy/league_crate_contents.h"
#include "economy/league_crate_static_info_dialog_controller.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/game_date_time.h"
#include "profile/league_utils.h"
#include "profile/tutorial_stage.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"
#include "ui/ui_controller.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds and runs the view of one crate paid for with cups: a full bar offers a claim, a partly
// filled one a price to open it now, plain or discounted. Initialize must come first, because the
// record and the configuration row are looked up by the crate type it stores. The profile record
// holds the real cups, while curCups is the number on screen and may lag behind it during the
// count animation. UpdateProgress draws from curCups and records the target that a claim later
// subtracts.
constexpr const char* kStaticSlotUpdate = "LEAGUE_CRATE_STATIC_SLOT_UPDATE";
constexpr const char* kTutorialOpenCrate = "TUTORIAL_OPEN_CRATE";

void Show(const engine::Handle<GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

void SetText(const engine::Handle<ui::Text>& field, const std::string& text) {
    if (auto* label = field.Get()) label->text = text;
}

int Constant(const char* key, int fallback) {
    return ConfigurationsExtensions::HasConstant(key) ? ConfigurationsExtensions::GetConstantInt(key) : fallback;
}

// Alpha is left out. Each byte gives its high four bits, then its low four: 255, 128, 0 becomes
// "#FF8000".
std::string Hex(engine::Color32 c) {
    static const char* digits = "0123456789ABCDEF";
    std::string text = "#";
    for (std::uint8_t part : {c.r, c.g, c.b}) {
        text += digits[part >> 4];
        text += digits[part & 15];
    }
    return text;
}

}  // namespace

void CrateStaticItem::RegisterTemplate() {
    ui::RegisterTemplate(kTemplatePath, [](GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        auto& item = root.AddComponent<CrateStaticItem>();
        // The click handlers hold a handle and test it, so a click that outlives the item does
        // nothing.
        const auto self = item.GetHandle<CrateStaticItem>();
        auto& info = ui::AddButton(root, "Crate", "");
        info.onClick.AddListener([self] {
            if (self) self->OnClickInfo();
        });
        item.title = ui::LabelOf(info.gameObject())->GetHandle<ui::Text>();
        // The controls first, then the texts: the terminal sets each run on one line.
        GameObject& claim = ui::AddPanel(root, "Claim");
        item.claimPanel = claim.GetHandle();
        sb::Button(claim, "Claim", "claim", [self] {
            if (self) self->OnClickOpen();
        });
        item.markerText = ui::AddLabel(claim, "Marker").GetHandle<ui::Text>();
        item.crateImgs.push_back(ui::AddImage(root, "CrateImage", false).GetHandle<ui::Image>());
        item.progressBar = ui::AddFilledImage(root, "Progress", 0).GetHandle<ui::Image>();
        item.progressTitle = ui::AddLabel(root, "Cups").GetHandle<ui::Text>();
        GameObject& now = ui::AddPanel(root, "OpenNow");
        item.openNowPanel = now.GetHandle();
        item.priceText = ui::AddLabel(now, "Price").GetHandle<ui::Text>();
        GameObject& discount = ui::AddPanel(root, "OpenDiscount");
        item.openDiscountPanel = discount.GetHandle();
        item.priceFullText = ui::AddLabel(discount, "FullPrice").GetHandle<ui::Text>();
        item.priceDiscText = ui::AddLabel(discount, "Price").GetHandle<ui::Text>();
        GameObject& sale = ui::AddPanel(root, "Discount");
        item.discountPanel = sale.GetHandle();
        item.discountText = ui::AddLabel(sale, "Percent").GetHandle<ui::Text>();
        item.timer = ui::AddLabel(sale, "Timer").GetHandle<ui::Text>();
    });
}

DataModel::CrateStaticSlotData* CrateStaticItem::Data() const {
    auto* p = GlobalData::Profile();
    // An item without a type must stop here: records without a type also compare as empty and
    // would match it.
    if (!p || crateType_.empty()) return nullptr;
    for (auto& slot : p->CrateStaticSlots)
        if (slot.crateType.value_or("") == crateType_) return &slot;
    return nullptr;
}

// Looked up on each call, so the item follows the player's current league; without one, league 1
// is used.
const LeagueCratesConfig* CrateStaticItem::Config() const {
    const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
    return LeagueCrateContents::FindCrate(crateType_, league ? league->index : 1);
}

void CrateStaticItem::OnEnable() {
    EventManager::AddEventListener(kStaticSlotUpdate, Events::EventHandler::Bind(this, &CrateStaticItem::OnStaticSlotUpdate));
    EventManager::AddEventListener(kTutorialOpenCrate, Events::EventHandler::Bind(this, &CrateStaticItem::OnTutorialOpenCrate));
    discountH = Constant("crateStaticDiscountTimeH", 1);
    discountP = Constant("crateStaticDiscountPersent", 25);
}

void CrateStaticItem::OnDisable() {
    EventManager::RemoveEventListener(kStaticSlotUpdate, Events::EventHandler::Bind(this, &CrateStaticItem::OnStaticSlotUpdate));
    EventManager::RemoveEventListener(kTutorialOpenCrate, Events::EventHandler::Bind(this, &CrateStaticItem::OnTutorialOpenCrate));
    // Forgets the count's routine, so the next AddCups has none to stop.
    counting_.reset();
}

// The type is stored first because both updates find their data through it. Negative cups are
// corrected in the record itself, and the screen takes the value without counting up.
void CrateStaticItem::Initialize(DataModel::CrateStaticSlotData& _data) {
    crateType_ = _data.crateType.value_or("");
    _data.cups = std::max(0, _data.cups);
    curCups = _data.cups;
    UpdateSlot();
    UpdateProgress();
}

void CrateStaticItem::UpdateSlot() {
    const LeagueCratesConfig* row = Config();
    if (!row) return;
    const ResourceConfig* resource = nullptr;
    // The loop runs on after a match, so the last row with the id counts. With no match the rarity
    // and image names are empty.
    for (const auto& r : GlobalData::Configurations->Resources)
        if (r.id == row->resourceId) resource = &r;
    const std::string colour = Hex(RarityUtils::GetRarityColor(resource ? resource->rarity : ""));
    SetText(title, "<color=" + colour + ">" + LocalizationManager::Get(row->name) + "</color>");
    for (const auto& image : crateImgs)
        if (auto* picture = image.Get())
            picture->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {resource ? resource->image : ""});
}

void CrateStaticItem::UpdateProgress() {
    DataModel::CrateStaticSlotData* data = Data();
    const LeagueCratesConfig* row = Config();
    if (!data || !row) return;
    // A price of 0 would break the divisions below, so anything under 1 becomes 999. The target is
    // kept in the record because OpenThisCrate subtracts it from there.
    const int target = row->leaguePrice < 1 ? 999 : row->leaguePrice;
    data->cupsToOpen = target;
    // With a target of 100, 250 cups give full = 2, a bar at 100/100 and a marker of 2; 40 cups
    // give full = 0 and 40/100. The three conditions below exclude each other, so one panel shows
    // at a time.
    const int full = curCups / target;
    // A crate ready to claim shows itself full beside Claim, not the cups counted towards the next.
    const int part = full >= 1 ? target : curCups % target;
    if (auto* bar = progressBar.Get()) bar->SetFillAmount(static_cast<float>(part) / target);
    SetText(progressTitle, std::to_string(part) + "/" + std::to_string(target));
    Show(openNowPanel, full == 0 && !data->isDiscount);
    Show(openDiscountPanel, full == 0 && data->isDiscount);
    Show(claimPanel, full >= 1);
    if (full >= 1) {
        SetText(markerText, std::to_string(full));
        return;
    }
    const int price = LeagueCrateStaticInfoDialogController::FullPrice(target, curCups, Constant("goldForCups", 10));
    SetText(priceText, std::to_string(price));
    SetText(priceFullText, std::to_string(price));
    const int discounted = LeagueCrateStaticInfoDialogController::DiscountPrice(price, discountP);
    SetText(priceDiscText, std::to_string(discounted));
    // A discount that leaves the price unchanged is not presented as one: the plain panel replaces
    // the one chosen above.
    if (discounted == price) {
        Show(openNowPanel, true);
        Show(openDiscountPanel, false);
    }
}

// The record takes the new total at once and the animation changes only the display. A negative
// amount lowers the total, but not below 0.
void CrateStaticItem::AddCups(int cups, bool withAni) {
    DataModel::CrateStaticSlotData* data = Data();
    if (!data) return;
    data->cups = std::max(0, data->cups + cups);
    if (withAni) {
        // Two counts at once would both write curCups. The new one starts from the number on
        // screen: a count from 0 to 50, interrupted at 20 by 10 more cups, runs from 20 to 60.
        if (counting_) StopRoutine(*counting_);
        counting_ = StartRoutine(CountCups(curCups, data->cups));
        return;
    }
    curCups = data->cups;
    UpdateProgress();
}

engine::Routine CrateStaticItem::CountCups(int from, int to) {
    float elapsed = 0;
    for (;;) {
        // The share of the animation done, from 0 to 1; with no animation time it is 1 at once,
        // which also avoids dividing by zero. Halfway from 20 to 60 shows 40.
        const float t = animationTime > 0 ? std::clamp(elapsed / animationTime, 0.0f, 1.0f) : 1.0f;
        curCups = static_cast<int>(from + (to - from) * t);
        UpdateProgress();
        if (t >= 1) break;
        co_yield nullptr;
        elapsed += engine::Time::DeltaTime();
    }
    // If the first step runs inside StartRoutine, a zero animation time ends the loop there.
    // Without this yield the reset would then come before AddCups stores the handle, leaving a
    // finished routine in counting_.
    co_yield nullptr;
    counting_.reset();
}

void CrateStaticItem::UpdateDiscountTimer() {
    const DataModel::CrateStaticSlotData* data = Data();
    const bool discount = data && data->isDiscount;
    Show(discountPanel, discount);
    if (!discount) return;
    SetText(discountText, StringUtils::Prefixed("-", std::to_string(discountP)) + "%");
    // The start is taken as UTC. A one-hour discount begun at 10:00:00 has 44 minutes 30 seconds
    // left at 10:15:30. Each call draws the time once, so a running display needs repeated calls.
    const DateTime end = data->startDiscount + TimeSpan{discountH * TimeSpan::TicksPerHour};
    SetText(timer, Utils::TimeUtils::ToTimerString(end - GameDateTime::UtcNow(), Utils::TimerFormat::HMS));
}

void CrateStaticItem::OnClickOpen() { OpenThisCrate(); }

void CrateStaticItem::OnClickInfo() {
    DataModel::CrateStaticSlotData* data = Data();
    UiController* ui = UiController::InstanceIfAny();
    if (!data || !ui) return;
    if (auto* dialog = ui->ShowDialog<LeagueCrateStaticInfoDialogController>(DialogNameConstants::LEAGUE_CRATE_STATIC_INFO))
        dialog->Initialize(*data);
}

// The cups are not checked here: Claim is shown only for a full bar, and the tutorial opens the
// crate with whatever cups there are. With 250 cups and 100 to open, 150 stay and another claim is
// ready.
void CrateStaticItem::OpenThisCrate() {
    DataModel::CrateStaticSlotData* data = Data();
    const LeagueCratesConfig* row = Config();
    if (!data || !row) return;
    data->cups = std::max(0, data->cups - data->cupsToOpen);
    curCups = data->cups;
    UpdateProgress();
    CrateOpeningDialogOpener::OpenRow(*row, "map", "free");
    EventManager::DispatchEvent("SAVE_GAME");
}

bool CrateStaticItem::CheckDiscount() const {
    const DataModel::CrateStaticSlotData* data = Data();
    return data && data->isDiscount;
}

// The panels follow only when UpdateProgress and UpdateDiscountTimer next run.
void CrateStaticItem::SetDiscount(bool discount) {
    if (DataModel::CrateStaticSlotData* data = Data()) data->isDiscount = discount;
    EventManager::DispatchEvent("SAVE_GAME");
}

DateTime CrateStaticItem::GetStartDiscount() const {
    const DataModel::CrateStaticSlotData* data = Data();
    return data ? data->startDiscount : DateTime{};
}

void CrateStaticItem::SetStartDiscount(const DateTime& start) {
    if (DataModel::CrateStaticSlotData* data = Data()) data->startDiscount = start;
    EventManager::DispatchEvent("SAVE_GAME");
}

// Takes over the record's cups at once, without the count animation.
void CrateStaticItem::OnStaticSlotUpdate(Events::Event&) {
    if (const DataModel::CrateStaticSlotData* data = Data()) curCups = data->cups;
    UpdateProgress();
}

// Items of other crate types ignore the event, and the silver one reacts only while the tutorial
// is at its crate-opening stage.
void CrateStaticItem::OnTutorialOpenCrate(Events::Event&) {
    const auto* p = GlobalData::Profile();
    if (crateType_ == "silver" && p && p->TutorialProgress == TutorialStage::OPEN_CRATE) OpenThisCrate();
}
