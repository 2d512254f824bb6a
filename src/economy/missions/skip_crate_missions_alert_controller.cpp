/** @file skip_crate_missions_alert_controller.cpp The skip price, the replacement video and the alert's template. */
#include "economy/missions/skip_crate_missions_alert_controller.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/configurations_extensions_constants.h"
#include "config/configurations_utils.h"
#include "config/constant_config_type.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "economy/dialog_back_key.h"
#include "economy/missions/ads_impressions.h"
#include "economy/resource_price_container.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "platform/ads_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/dialog_utils.h"
#include "ui/shell_builder.h"
#include "ui/ui_controller.h"

namespace {
using DataModel::Constants::ResourceItem;

int ReplacementsPerDay() {
    return ConfigurationsExtensions::GetConstantInt(
        DataModel::Constants::ConstantConfigType::maxNumReplacementsCrateMissions);
}
}  // namespace

std::optional<ResourceItem> SkipCrateMissionsAlertController::PriceFor(const DataModel::CrateQuestData& quest,
                                                                       const QuestsConfig& config) {
    std::vector<ResourceItem> parsed;
    ConfigurationsUtils::ParseResource(config.SkipPrice, &parsed);
    if (parsed.empty() || config.counterMax <= 0) {
        Console::Warning("[SkipCrateMissionsAlertController] the skip price \"" + config.SkipPrice + "\" of quest " +
                         std::to_string(config.id) + " does not read: the task cannot be skipped");
        return std::nullopt;
    }
    ResourceItem price = parsed.front();
    // amount x (target - progress) / target, rounded up: in whole numbers while the progress is
    // whole, as it is but for a drift or nitro amount; 1 - progress / target in floating point
    // would make 7 of 10 at 10 gold cost 4.
    // A progress that is no number counts as none.
    const double progress = std::min(std::max(0.0, static_cast<double>(quest.Progress)), static_cast<double>(config.counterMax));
    const long long target = config.counterMax;
    const long long amount = std::max(0, price.Amount);
    if (std::floor(progress) == progress) {
        const long long owed = amount * (target - static_cast<long long>(progress));
        price.Amount = static_cast<int>((owed + target - 1) / target);
    } else {
        price.Amount = static_cast<int>(std::ceil(static_cast<double>(amount) * (target - progress) / target));
    }
    return price;
}

SkipCrateMissionsAlertController::ResultTypes SkipCrateMissionsAlertController::ResultOf(const std::any& result) {
    if (const auto* type = std::any_cast<ResultTypes>(&result)) return *type;
    return ResultTypes::None;
}

void SkipCrateMissionsAlertController::Awake() {
    listening_ = true;
    EventManager::AddEventListener(AdsCallbackEvent::ID,
                                   Events::EventHandler::Bind(this, &SkipCrateMissionsAlertController::OnAdsCallback));
}

void SkipCrateMissionsAlertController::OnDestroy() {
    if (listening_)
        EventManager::RemoveEventListener(AdsCallbackEvent::ID,
                                          Events::EventHandler::Bind(this, &SkipCrateMissionsAlertController::OnAdsCallback));
    listening_ = false;
    DialogController::OnDestroy();
}

void SkipCrateMissionsAlertController::Update() {
    if (IsOpened() && DialogBackKey::Pressed(*this)) OnCloseBtnClickHandler();
}

void SkipCrateMissionsAlertController::Init(const DataModel::CrateQuestData& quest, const QuestsConfig& config) {
    QuestData = quest;
    QuestConfig = config;
    SkipPrice = PriceFor(quest, config);
    RefreshUI();
}

void SkipCrateMissionsAlertController::RefreshUI() {
    const DataModel::ProfileData* profile = GlobalData::Profile();
    const int limit = ReplacementsPerDay();
    if (auto* button = adsBtn.Get())
        button->interactable = profile && profile->AdsReplacedCrateMissionCounter < limit;
    if (auto* view = priceContainer.Get()) {
        view->gameObject().SetActive(SkipPrice.has_value());
        if (SkipPrice) view->UpdateWith(*SkipPrice);
    }
    if (auto* label = replaceDescriptionLabel.Get())
        label->text = LocalizationManager::Get("skip_crate_missions_alert_replace_desc", {std::to_string(limit)});
    if (auto* label = skipDescriptionLabel.Get()) label->text = LocalizationManager::Get("skip_crate_missions_alert_skip_desc");
}

void SkipCrateMissionsAlertController::OnReplaceBtnClickHandler() {
    AdsEvent request(AdsTypes::RewardedVideo, AdsPlacementTypes::ChangeTask, SourceAdvertisingInitiationType::MainScreen);
    EventManager::DispatchEvent(request);
}

void SkipCrateMissionsAlertController::OnSkipBtnClickHandler() {
    if (!SkipPrice) return;
    const auto& user = GlobalData::UserProfile;
    if (user && UserProfileExtensions::IsEnoughResources(*user, *SkipPrice, 1)) {
        Close(std::any(ResultTypes::Skipped));
        return;
    }
    DialogUtils::ShowAlertDialogByCurrency(*SkipPrice);
    Close(std::any(ResultTypes::None));
}

void SkipCrateMissionsAlertController::OnCloseBtnClickHandler() { Close(std::any(ResultTypes::None)); }

void SkipCrateMissionsAlertController::OnAdsCallback(Events::Event& e) {
    if (!IsOpened()) return;
    const auto& callback = static_cast<AdsCallbackEvent&>(e);
    if (callback.CallbackType == AdsCallbackEventType::Dismissed) {
        Console::Log("[SkipCrateMissionsAlertController] Ad was skipped!");
        return;
    }
    if (callback.CallbackType != AdsCallbackEventType::Complete) {
        if (UiController* ui = UiController::InstanceIfAny()) ui->ShowDialog<DialogController>(DialogNameConstants::ALERT_ADS_ERROR);
        return;
    }
    if (DataModel::ProfileData* profile = GlobalData::Profile())
        AdsImpressions::CountCompleted(*profile, profile->AdsReplacedCrateMissionCounter, callback.Source);
    Close(std::any(ResultTypes::Replacement));
}

void SkipCrateMissionsAlertController::RegisterTemplates() {
    namespace ui = engine::ui;
    namespace sb = ShellBuilder;
    ui::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
        auto& alert = root.AddComponent<SkipCrateMissionsAlertController>();
        const auto self = alert.GetHandle<SkipCrateMissionsAlertController>();
        ui::AddBlocker(root);
        sb::LocalizedLabel(root, "Title", "skip_crate_missions_alert_title");
        alert.skipDescriptionLabel = ui::AddLabel(root, "SkipDescription").GetHandle<ui::Text>();
        engine::GameObject& price = ui::AddPanel(root, "Price");
        auto& view = price.AddComponent<ResourcePriceContainer>();
        view.amount = ui::AddLabel(price, "Amount").GetHandle<ui::Text>();
        view.title = ui::AddLabel(price, "Currency").GetHandle<ui::Text>();
        alert.priceContainer = view.GetHandle<ResourceContainer>();
        sb::Button(root, "Skip", "crate_missions_skip", [self] {
            if (self) self->OnSkipBtnClickHandler();
        });
        alert.replaceDescriptionLabel = ui::AddLabel(root, "ReplaceDescription").GetHandle<ui::Text>();
        alert.adsBtn = sb::Button(root, "Replace", "skip_crate_missions_alert_replace", [self] {
                           if (self) self->OnReplaceBtnClickHandler();
                       }).GetHandle<ui::Button>();
        sb::Button(root, "Close", "close", [self] {
            if (self) self->OnCloseBtnClickHandler();
        });
    });
}
