/** @file ads_quest_dialog_controller.cpp The ladder's steps, the videos' results and the reset timer. */
#include "economy/missions/ads_quest_dialog_controller.h"

#include <algorithm>
#include <memory>

#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "config/configurations_utils.h"
#include "config/constant_config_type.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/resources_manager.h"
#include "core/utils/time_utils.h"
#include "economy/dialog_back_key.h"
#include "economy/missions/ads_impressions.h"
#include "economy/missions/ads_quest_item.h"
#include "economy/rewards_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "platform/ads_event.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"
#include "ui/ui_controller.h"

namespace {
using DataModel::Constants::ResourceItem;

// Runs a ladder of rewards for rewarded videos, with the profile's `AdsQuestCounter` as its only
// record of progress. `Start` reads the ladder from the configuration, builds one item per step
// and marks the next one. The button, or a refresh at zero, requests a video by event; the answer
// comes back to `OnAdsCallback`, which counts it and starts `RewardRoutine`. That routine pays the
// step just reached and then either refreshes the items or closes the dialog.
const ResourceConfig* Row(const std::string& id) {
    if (!GlobalData::Configurations) return nullptr;
    const auto& index = GlobalData::Configurations->Resources_dic;
    const auto it = index.find(id);
    return it == index.end() ? nullptr : &*it->second;
}

// The count of completed videos is also the index of the next step, since steps count from 0.
// Without a profile it reads as 0.
int Counter() {
    const DataModel::ProfileData* profile = GlobalData::Profile();
    return profile ? profile->AdsQuestCounter : 0;
}
}  // namespace

// Splits the comma-separated constant into resource ids. A skipped entry leaves no gap: if the
// second of "a,b,c" can't be read, "c" becomes step 1 and the ladder has two steps. A missing
// constant gives an empty ladder.
std::vector<std::string> AdsQuestDialogController::ReadLadder() {
    std::string text = ConfigurationsExtensions::GetConstantConfiguration(
                           DataModel::Constants::ConstantConfigType::adsQuestRewards)
                           .value_or("");
    std::erase(text, ' ');
    std::vector<std::string> ladder;
    std::size_t from = 0;
    // `from` may equal the size after a trailing comma, which yields one last empty entry; an
    // empty text never enters the loop.
    while (from <= text.size() && !text.empty()) {
        // Without a further comma, the end of the text closes the last entry, and the break below
        // then ends the loop.
        const std::size_t comma = std::min(text.find(',', from), text.size());
        const std::string entry = text.substr(from, comma - from);
        from = comma + 1;
        const ResourceConfig* row = Row(entry);
        std::vector<ResourceItem> parsed;
        // Parsed here only to see that the price gives at least one resource; the ladder keeps the
        // id, not the result.
        if (row) ConfigurationsUtils::ParseResource(row->price, &parsed);
        if (!row || parsed.empty())
            Console::Warning("[AdsQuestDialogController] the adsQuestRewards entry \"" + entry +
                             (row ? "\" has no price that reads" : "\" has no resource row") + ": the step is skipped");
        else
            ladder.push_back(entry);
        if (comma == text.size()) break;
    }
    return ladder;
}

// Reads the ladder afresh, because it is asked while no dialog need exist. An empty ladder never
// has steps left.
bool AdsQuestDialogController::HasStepsLeft() { return Counter() < static_cast<int>(ReadLadder().size()); }

AdsQuestDialogController* AdsQuestDialogController::Open() {
    UiController* ui = UiController::InstanceIfAny();
    // Null when there is no UI controller.
    return ui ? ui->ShowDialog<AdsQuestDialogController>(kName, kTemplatePath) : nullptr;
}

void AdsQuestDialogController::Start() {
    listening_ = true;
    // Listening starts before `RefreshUI`, which may request a video at once and so must not come
    // before the listener.
    EventManager::AddEventListener(AdsCallbackEvent::ID, Events::EventHandler::Bind(this, &AdsQuestDialogController::OnAdsCallback));
    // The order matters: `CreateUI` builds from `rewards`, and `RefreshUI` sets the states of the
    // items it made.
    rewards = ReadLadder();
    CreateUI();
    RefreshUI();
    // Runs at once and then every second, until `OnDestroy` cancels it.
    Extensions::InvokeRepeating(*this, &AdsQuestDialogController::UpdateTimer, 0, 1);
}

void AdsQuestDialogController::OnDestroy() {
    Extensions::CancelInvoke(*this, &AdsQuestDialogController::UpdateTimer);
    // A dialog destroyed before `Start` has no listener to remove.
    if (listening_)
        EventManager::RemoveEventListener(AdsCallbackEvent::ID,
                                          Events::EventHandler::Bind(this, &AdsQuestDialogController::OnAdsCallback));
    listening_ = false;
    DialogController::OnDestroy();
}

void AdsQuestDialogController::Update() {
    if (IsOpened() && DialogBackKey::Pressed(*this)) Close(false);
}

void AdsQuestDialogController::CreateUI() {
    engine::GameObject* content = itemsContent.Get();
    if (!content) return;
    for (engine::GameObject* child : content->children()) engine::Engine::Current().Destroy(*child);
    // The handles of the old items go too, so that `items` holds just the new ones.
    items.clear();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const ResourceConfig* row = Row(rewards[i]);
        auto* item = row ? ResourcesManager::InstantiateTemplate<AdsQuestItem>(content, kItemTemplate) : nullptr;
        if (!item) continue;
        // The item keeps its place in the ladder, which `RefreshUI` compares with the counter.
        item->Init(static_cast<int>(i), *row);
        items.push_back(item->GetHandle<AdsQuestItem>());
    }
}

void AdsQuestDialogController::RefreshUI() {
    const int counter = Counter();
    // With an empty ladder the limit is 0 and the button stays off.
    if (auto* button = watchAdsButton.Get()) button->interactable = counter < MaxRewards();
    for (auto& handle : items) {
        AdsQuestItem* item = handle.Get();
        if (!item) continue;
        using S = AdsQuestItem::StateTypes;
        // With a counter of 2, steps 0 and 1 are disabled as collected, step 2 is selected and
        // later ones are normal.
        item->State(item->Index == counter ? S::Selected : item->Index < counter ? S::Disable : S::Normal);
    }
    // With no video counted yet, opening the dialog asks for the first one without a press of the
    // button.
    if (counter == 0) OnShowRewardVideoBtnHandler();
}

void AdsQuestDialogController::OnShowRewardVideoBtnHandler() {
    // Guards the automatic request as well as the button: once the last step is reached, or when
    // the ladder is empty, no video is asked for.
    if (Counter() >= MaxRewards()) return;
    AdsEvent request(AdsTypes::RewardedVideo, AdsPlacementTypes::AdsQuest, SourceAdvertisingInitiationType::MainScreen);
    EventManager::DispatchEvent(request);
}

// The time left is worked out anew on each call rather than counted down, so a late or missed call
// doesn't add up to an error.
void AdsQuestDialogController::UpdateTimer() {
    const Utils::TimeUtils::TimeUnitNames units{LocalizationManager::Get("day"), LocalizationManager::Get("hour"),
                                                LocalizationManager::Get("minute"), LocalizationManager::Get("second")};
    if (auto* label = timerLabel.Get())
        label->text = LocalizationManager::Get("ads_quest_reset",
                                               {Utils::TimeUtils::ToLowString(GameDateTime::GetNextDayResetTimer(), units)});
}

void AdsQuestDialogController::OnAdsCallback(Events::Event& e) {
    if (!IsOpened()) return;
    // The cast relies on the listener being registered under this event's own id.
    const auto& callback = static_cast<AdsCallbackEvent&>(e);
    // A skipped video neither counts nor raises an alert; any other result but completion shows
    // the error dialog.
    if (callback.CallbackType == AdsCallbackEventType::Dismissed) {
        Console::Log("(AdsQuestDialogController) Ad was skipped");
        return;
    }
    if (callback.CallbackType != AdsCallbackEventType::Complete) {
        if (UiController* ui = UiController::InstanceIfAny()) ui->ShowDialog<DialogController>(DialogNameConstants::ALERT_ADS_ERROR);
        return;
    }
    DataModel::ProfileData* profile = GlobalData::Profile();
    if (!profile) return;
    // Must come before the routine starts, as that finds the step to pay from the raised counter.
    AdsImpressions::CountCompleted(*profile, profile->AdsQuestCounter, callback.Source);
    EventManager::DispatchEvent("ADS_MARKER_UPDATE");
    StartRoutine(RewardRoutine());
}

engine::Routine AdsQuestDialogController::RewardRoutine() {
    // The counter already includes this video: after the third one it is 3 and step 2 is paid. The
    // step is fixed here, before the wait below.
    const int step = Counter() - 1;
    if (step >= 0 && step < static_cast<int>(items.size()))
        if (AdsQuestItem* item = items[static_cast<std::size_t>(step)].Get()) {
            const ResourceItem payment = ConfigurationsUtils::ParseResource(item->RewardConfig.price);
            if (GlobalData::UserProfile) UserProfileExtensions::AddResource(*GlobalData::UserProfile, payment, "ads", "na");
            // Saving follows both the count and the payment, and doesn't wait for the player to
            // dismiss the rewards dialog.
            EventManager::DispatchEvent("SAVE_GAME");
            UiController* ui = UiController::InstanceIfAny();
            // This dialog just shows the payment already made; if it can't be opened, the routine
            // goes straight on.
            if (auto* rewardsDialog = ui ? ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS) : nullptr) {
                rewardsDialog->Initialize({payment});
                co_yield rewardsDialog->Wait();
            }
        }
    // Read again after the wait. In a ladder of five, the fourth video moves the mark to step 4,
    // and the fifth closes the dialog.
    if (Counter() < MaxRewards()) RefreshUI();
    else Close(false);
}

void AdsQuestDialogController::RegisterTemplates() {
    namespace ui = engine::ui;
    namespace sb = ShellBuilder;
    const auto dialog = [](engine::GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
        auto& dialog = root.AddComponent<AdsQuestDialogController>();
        // The buttons capture a handle instead of a pointer, so a press after the dialog is gone
        // does nothing.
        const auto self = dialog.GetHandle<AdsQuestDialogController>();
        ui::AddBlocker(root);
        sb::LocalizedLabel(root, "Title", "ads_quest_title");
        dialog.itemsContent = ui::AddPanel(root, "Steps").GetHandle();
        dialog.watchAdsButton = sb::Button(root, "Watch", "ads_quest_watch", [self] {
                                    if (self) self->OnShowRewardVideoBtnHandler();
                                }).GetHandle<ui::Button>();
        dialog.timerLabel = ui::AddLabel(root, "Timer").GetHandle<ui::Text>();
        sb::Button(root, "Close", "close", [self] {
            if (self) self->Close(false);
        });
    };
    ui::RegisterTemplate(kTemplatePath, dialog);
    // Opened by its bare name, it is the same dialog.
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + kName, dialog);
    ui::RegisterTemplate(kItemTemplate, [](engine::GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        auto& item = root.AddComponent<AdsQuestItem>();
        engine::GameObject& content = ui::AddPanel(root, "Content");
        // The group sits on the inner panel, so it covers the item's labels and images but not its
        // root.
        item.contentCanvasGroup = content.AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
        item.indexLabel = ui::AddLabel(content, "Index").GetHandle<ui::Text>();
        item.rewardImage = ui::AddImage(content, "Reward", false).GetHandle<ui::Image>();
        item.priceLabel = ui::AddLabel(content, "Price").GetHandle<ui::Text>();
        item.priceNameLabel = ui::AddLabel(content, "PriceName").GetHandle<ui::Text>();
        item.priceImage = ui::AddImage(content, "PriceImage", false).GetHandle<ui::Image>();
        // These three layouts match the states set by `RefreshUI`: collected, later and next. The
        // middle one is a bare panel without text.
        item.disableLayout = sb::LocalizedLabel(content, "Collected", "ads_quest_collected").gameObject().GetHandle();
        item.normalLayout = ui::AddPanel(content, "Later").GetHandle();
        item.selectedLayout = sb::LocalizedLabel(content, "Next", "ads_quest_next").gameObject().GetHandle();
    });
}
