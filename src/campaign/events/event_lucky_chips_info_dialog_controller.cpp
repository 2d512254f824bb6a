/** @file event_lucky_chips_info_dialog_controller.cpp The day's boxes: their prices, the featured car and the opening of a box. */
#include "campaign/events/event_lucky_chips_info_dialog_controller.h"

#include <cstdio>
#include <optional>

#include "campaign/events/lucky_chips_event_utils.h"
#include "config/configurations.h"
#include "config/rarity_utils.h"
#include "core/console.h"
#include "core/event_handler.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/resources_manager.h"
#include "core/scene_object_extensions.h"
#include "economy/crates_utils.h"
#include "economy/dialog_back_key.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_builder.h"
#include "profile/data_model_utils_cards.h"
#include "profile/league_utils.h"
#include "profile/profile_data.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_utils.h"

namespace {

// Runs the dialog in which lucky chips buy the day's boxes. UpdateContext rebuilds one item per
// box from the profile, fills in the featured car and ends in DrawItems, which turns the items
// into buttons. A click travels from the button through the item to OnClickItem, which checks,
// charges, records the box and hands out the prize. Each change of resources leads back to
// UpdateContext, so the profile stays the only source of what is opened. The timer touches just
// the clock values.
constexpr const char* kChip = "lucky_chip";
constexpr const char* kSource = "luckyChips";

// Eight digits and the closing zero fill the nine bytes exactly: red 255, green 128, blue 0 and
// alpha 255 give "FF8000FF", the order red, green, blue, alpha.
std::string Hex(engine::Color32 c) {
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buffer;
}

// Gives null when the configuration or the row is absent, so a box can exist without a picture.
std::shared_ptr<engine::Sprite> CrateCardsImage() {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    const auto it = config->Resources_dic.find("crate_cards");
    return it != config->Resources_dic.end() ? ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {it->second->image}) : nullptr;
}

}  // namespace

EventLuckyChipsPrizeItem::EventLuckyChipsPrizeItem(int _number) : number(_number) { CrateImage = CrateCardsImage(); }

void EventLuckyChipsInfoDialogController::Awake() {
    DialogController::Awake();
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<EventLuckyChipsInfoDialogContext>();
    if (!context) {
        Console::Error("[EventLuckyChipsInfoDialogController] the dialog's template carries no EventLuckyChipsInfoDialogContext");
        // With an own context the null checks below pass and boxes are still drawn, although no
        // bound view shows the values.
        context = std::make_shared<EventLuckyChipsInfoDialogContext>();
    }
    Extensions::InvokeRepeating(*this, &EventLuckyChipsInfoDialogController::UpdateTimer, 0, 1);
    UpdateContext();
}

// Both listeners live from enable to disable, and OnDisable must name the same events and methods
// to take them off again.
void EventLuckyChipsInfoDialogController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &EventLuckyChipsInfoDialogController::OnCloseAll));
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &EventLuckyChipsInfoDialogController::OnResourcesChanged));
}

void EventLuckyChipsInfoDialogController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &EventLuckyChipsInfoDialogController::OnCloseAll));
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &EventLuckyChipsInfoDialogController::OnResourcesChanged));
}

void EventLuckyChipsInfoDialogController::OnCloseAll(Events::Event&) { Close(false); }

// Redraws for any resource, without looking at which one changed.
void EventLuckyChipsInfoDialogController::OnResourcesChanged(Events::Event&) { UpdateContext(); }

void EventLuckyChipsInfoDialogController::Update() {
    // The key counts only while the dialog is open, so a press during another phase does not close
    // it.
    if (IsOpened() && DialogBackKey::Pressed(*this)) Close(false);
}

void EventLuckyChipsInfoDialogController::UpdateTimer() {
    if (!context) return;
    context->Timer = LuckyChipsEventUtils::TimerText();
    context->TimeProgress = LuckyChipsEventUtils::DayProgress();
}

void EventLuckyChipsInfoDialogController::UpdateContext() {
    const auto& user = GlobalData::UserProfile;
    const auto* profile = GlobalData::Profile();
    if (!context || !user || !profile) return;
    const int chips = UserProfileExtensions::GetResource(*user, kChip);
    // The price depends on how many boxes are open and not on which, so every box in the list
    // carries the same one. The member is shared with OnClickItem, which computes it afresh.
    currPrice = LuckyChipsEventUtils::Price(LuckyChipsEventUtils::Opened(*profile));
    context->Chips = std::to_string(chips);
    // Starts from an empty list each time; items of the last pass are replaced, not updated.
    context->Items.clear();
    const auto self = GetHandle<EventLuckyChipsInfoDialogController>();
    for (int number = 0; number < LuckyChipsEventUtils::MaxBoxes(); ++number) {
        auto item = std::make_shared<EventLuckyChipsPrizeItem>(number);
        const bool short_ = chips < currPrice;
        // Too few chips show the shortage, such as "3/5", whereas enough of them show just the
        // price, "5".
        item->Price = short_ ? std::to_string(chips) + "/" + std::to_string(currPrice) : std::to_string(currPrice);
        item->PriceColor = short_ ? colorNotCanClaim : colorCanClaim;
        item->HaveChips = !short_;
        item->IsClaimed = LuckyChipsEventUtils::IsOpened(*profile, number);
        // The item keeps a handle instead of a plain pointer, so a click that comes after the
        // dialog is destroyed has no effect.
        item->clickAction = [self](int n) {
            if (self) self->OnClickItem(n);
        };
        context->Items.push_back(item);
    }

    const LuckyCarsConfig* event = DataModelUtils::GetCurrentLuckyChipsEventIndex();
    context->CarIcon = LuckyChipsEventUtils::CarImage(event);
    const auto& config = GlobalData::Configurations;
    const ResourceConfig* row = nullptr;
    if (event && config)
        if (const auto it = config->Resources_dic.find(event->car); it != config->Resources_dic.end()) row = it->second;
    // Without a row for the featured car, the texts and the class picture keep what they had.
    if (row) {
        const ResourceConfig& resource = *row;
        const engine::Color32 c = RarityUtils::GetRarityColor(resource.rarity);
        // Turns byte channels into the 0 to 1 range: 51 becomes 0.2 and 255 becomes 1.
        const engine::ui::Color color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
        if (auto* text = bodyText.Get()) {
            text->text = LocalizationManager::Get(resource.id);
            text->color = color;
        }
        if (auto* text = rarityText.Get()) {
            text->text = LocalizationManager::Get(resource.rarity);
            text->color = color;
        }
        if (auto* picture = carClass.Get()) {
            picture->color = color;
            // Goes from the blueprint to its car, then by the car's class to the class row and its
            // icon. The loops do not stop at a match, so with several the last one stays.
            for (const auto& car : config->Cars)
                if (car.blueprintId == resource.id)
                    for (const auto& carClassRow : config->CarClasses)
                        if (carClassRow.id == car.carClass)
                            picture->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {carClassRow.icon});
        }
    }
    // Reached even when no car was found, since the boxes do not depend on it.
    DrawItems();
}

void EventLuckyChipsInfoDialogController::OnClickItem(int number) {
    const auto& user = GlobalData::UserProfile;
    auto* profile = GlobalData::Profile();
    // Ignores a number that is no box and a box already opened, which keeps a repeated click from
    // charging twice.
    if (!user || !profile || !LuckyChipsEventUtils::IsBox(number) || LuckyChipsEventUtils::IsOpened(*profile, number)) return;
    const int opened = LuckyChipsEventUtils::Opened(*profile);
    const LuckyCarsConfig* event = DataModelUtils::GetCurrentLuckyChipsEventIndex();
    if (LuckyChipsEventUtils::IsDayFinished(opened, event)) return;
    // Computed again at the click, as the value last drawn may be out of date.
    currPrice = LuckyChipsEventUtils::Price(opened);
    if (UserProfileExtensions::GetResource(*user, kChip) < currPrice) {
        DialogUtils::ShowAlertDialogByCurrency(kChip, currPrice);
        return;
    }
    // The prize goes by the order of opening and not by the box: whichever box is opened first
    // gives prizes[0], the next one prizes[1]. The index has no check of its own and relies on the
    // finished-day test above.
    const std::string prize = event->prizes[static_cast<std::size_t>(opened)];
    std::optional<std::string> extra;
    // The money list may be shorter than the prizes; past its end, extra stays empty.
    if (static_cast<std::size_t>(opened) < event->money.size()) extra = event->money[static_cast<std::size_t>(opened)];
    // Recorded before the chips are removed, so a redraw set off by the removal already finds this
    // box opened. The count read earlier still stands for the box being paid for.
    profile->EventLuckyChipsProgress.push_back(number);
    UserProfileExtensions::RemoveResource(*user, kChip, currPrice, kSource, "crate");
    EventManager::DispatchEvent("SAVE_GAME");
    // Counted after the box was added, so the first box of the day reports 1.
    LogAppBasicEvent claim(LogAppEventType::LotteryClaim, std::nullopt, {},
                           {{"CrateCounter", static_cast<int>(profile->EventLuckyChipsProgress.size())}});
    EventManager::DispatchEvent(claim);
    CratesUtils::GenerateCratePrizeAndShowDialog(prize, LeagueUtils::GetCurrentLeague(), kSource, "free", extra);
    // Refreshes prices and states once more, now that both the payment and the prize are done.
    UpdateContext();
}

void EventLuckyChipsInfoDialogController::ChipsPressHandler() { DialogUtils::ShowAlertDialogByCurrency(kChip, 1); }

void EventLuckyChipsInfoDialogController::DrawItems() {
    engine::GameObject* parent = itemsParent.Get();
    if (!parent || !context) return;
    SceneObjectExtensions::DestroyChildren(parent);
    for (const auto& item : context->Items) {
        // Numbers start at 0 inside and at 1 on screen, so item 0 is "Box 1".
        const std::string name = "Box " + std::to_string(item->number + 1);
        const std::string state = item->IsClaimed ? LocalizationManager::Get("lucky_chips_box_opened")
                                                  : "<color=#" + Hex(item->PriceColor) + ">" + item->Price.Get() + "</color>";
        auto& button = engine::ui::AddButton(*parent, name, name + ": " + state);
        // The weak pointer keeps a button from holding on to an item that a rebuild has replaced.
        // Locking it for the click matters as well: OnClickItem ends in UpdateContext, which
        // clears the list, and without the lock the item would be destroyed while its own action
        // is still running.
        std::weak_ptr<EventLuckyChipsPrizeItem> weak = item;
        button.onClick.AddListener([weak] {
            if (auto box = weak.lock()) box->OnClick();
        });
    }
}
