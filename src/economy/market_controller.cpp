/** @file market_controller.cpp Building the market's sections and scrolling to a tab. */
#include "economy/market_controller.h"

#include <algorithm>
#include <cmath>

#include "core/event_manager.h"
#include "core/routine_utils.h"
#include "economy/data_model_utils_market.h"
#include "economy/dialog_back_key.h"
#include "economy/market/starter_pack_controller.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/screen_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Fills one scroll list with the live special offers and then the fixed sections, stacks them as
// rows of equal height and scrolls to the requested tab. `Initialize` empties the list, rebuilds
// it through `CreateMarkets` and `LayOut`, then starts `ScrollTo`, which reads the positions the
// layout has just set. An offer update rebuilds the same list without scrolling. Scrolling is done
// by moving the content's top offset, which `LayOut` keeps when it sets a new height.
engine::GameObject* Content(const engine::Handle<engine::ui::ScrollRect>& scroll) {
    auto* view = scroll.Get();
    return view ? view->content.Get() : nullptr;
}

}  // namespace

void MarketController::OnEnable() {
    EventManager::AddEventListener("SPECIAL_OFFER_UPDATED", Events::EventHandler::Bind(this, &MarketController::OnSpecialOfferUpdated));
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &MarketController::OnCloseAllDialogs));
}

void MarketController::OnDisable() {
    // Binds the same object and method as `OnEnable`, so that the removal matches the listener
    // added there.
    EventManager::RemoveEventListener("SPECIAL_OFFER_UPDATED", Events::EventHandler::Bind(this, &MarketController::OnSpecialOfferUpdated));
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &MarketController::OnCloseAllDialogs));
}

void MarketController::Update() {
    if (IsOpened() && DialogBackKey::Pressed(*this)) OnClickCloseAll();
}

void MarketController::Initialize(MarketControllerTab tab) {
    tab_ = tab;
    if (auto* content = Content(scrollView)) {
        for (engine::GameObject* section : content->children()) engine::Engine::Current().DestroyImmediate(*section);
        // Goes back to the top before the rebuild, because `LayOut` keeps whatever top offset it
        // finds.
        SetContentPosition(0);
    }
    if (auto* button = debugButtonRefresh.Get()) button->SetActive(GlobalData::IsDebug);
    CreateMarkets();
    // A scroll still running from an earlier call would set the position in the same frames as the
    // new one.
    StopRoutine(scrolling_);
    scrolling_ = StartRoutine(ScrollTo(tab));
    const auto& user = GlobalData::UserProfile;
    // The flag is set and saved once; later openings find it true and cause no save.
    if (user && user->UserProfileData && !user->UserProfileData->LeagueMarket.IsUpdatedChecked) {
        user->UserProfileData->LeagueMarket.IsUpdatedChecked = true;
        EventManager::DispatchEvent("SAVE_GAME");
    }
}

void MarketController::CreateMarkets() {
    auto* content = Content(scrollView);
    if (!content) return;
    // Yields an empty handle when the template can't be instantiated, so users of the section
    // handles must check them, as `ScrollTo` does.
    const auto make = [content](const char* path) {
        engine::GameObject* section = engine::ui::InstantiateTemplate(path, content);
        return section ? section->GetHandle() : engine::Handle<engine::GameObject>{};
    };
    if (const auto& user = GlobalData::UserProfile; user && user->UserProfileData) {
        // One reading of the clock judges all offers of this build.
        const DateTime now = GameDateTime::UtcNow();
        for (const auto& offer : user->UserProfileData->Bank.SpecialOffers) {
            // The expiry is turned into UTC to compare with `now`. An offer that expires exactly
            // now is already left out.
            if (offer.IsClaimed || !(offer.Expires.ToUniversalTime() > now)) continue;
            engine::GameObject* card = engine::ui::InstantiateTemplate(kOffer, content);
            if (auto* pack = card ? card->GetComponent<StarterPackController>() : nullptr) pack->Initialize(offer);
        }
    }
    cardsInstance = make(kCards);
    cratesInstance = make(kCrates);
    goldInstance = make(kGold);
    convertInstance = make(kConvert);
    // Must come after the last section is added: rows follow the order of the children, so offers
    // stand above cards, crates, gold and silver.
    LayOut();
}

void MarketController::LayOut() {
    auto* content = Content(scrollView);
    if (!content) return;
    int row = 0;
    for (engine::GameObject* section : content->children()) {
        // After an offer update the old sections are still children until their deferred
        // destruction. Counting them would push the new ones down by as many rows.
        if (section->IsPendingDestroy()) continue;
        if (auto* rect = section->GetComponent<engine::ui::RectTransform>()) {
            rect->anchorMin = {0, 1};
            rect->anchorMax = {1, 1};
            // Offsets are measured downwards from the content's top edge: row 0 spans 0 to -600,
            // row 1 spans -600 to -1200.
            rect->offsetMin = {0, -kSectionHeight * static_cast<float>(row + 1)};
            rect->offsetMax = {0, -kSectionHeight * static_cast<float>(row)};
        }
        // A section without a rect still takes up a row.
        ++row;
    }
    if (auto* rect = content->GetComponent<engine::ui::RectTransform>()) {
        // The top offset is the scroll position; keeping it lets an offer update change the height
        // without making the list jump. Four sections give a height of 2400.
        const float top = rect->offsetMax.y;
        rect->anchorMin = {0, 1};
        rect->anchorMax = {1, 1};
        rect->offsetMin = {0, top - kSectionHeight * static_cast<float>(row)};
        rect->offsetMax = {0, top};
    }
}

float MarketController::ContentPosition() const {
    const auto* content = Content(scrollView);
    const auto* rect = content ? content->GetComponent<engine::ui::RectTransform>() : nullptr;
    return rect ? rect->offsetMax.y : 0;
}

void MarketController::SetContentPosition(float y) {
    auto* content = Content(scrollView);
    auto* rect = content ? content->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return;
    // The height is taken before the offsets change, and both edges then move together, so
    // scrolling never resizes the content.
    const float height = rect->offsetMax.y - rect->offsetMin.y;
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->offsetMax = {rect->offsetMax.x, y};
    rect->offsetMin = {rect->offsetMin.x, y - height};
}

engine::Routine MarketController::ScrollTo(MarketControllerTab tab) {
    // Lets a frame pass before anything is measured, then waits for the splash screen to hide so
    // that the movement can be seen.
    co_yield nullptr;
    if (SplashScreenController::IsInstantiated()) co_yield SplashScreenController::Instance()->Hide();
    engine::Handle<engine::GameObject> target;
    switch (tab) {
        case MarketControllerTab::ConvertGold: target = convertInstance; break;
        case MarketControllerTab::Gold: target = goldInstance; break;
        case MarketControllerTab::Cards: target = cardsInstance; break;
        // Tabs without a case end here and leave the list where `Initialize` put it.
        default: co_return;
    }
    const auto* section = target.Get();
    const auto* rect = section ? section->GetComponent<engine::ui::RectTransform>() : nullptr;
    const auto* content = Content(scrollView);
    const auto* contentRect = content ? content->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect || !contentRect) co_return;
    const float height = contentRect->offsetMax.y - contentRect->offsetMin.y;
    // A row's top offset is negative, the scroll position positive. With no offers, gold is row 2:
    // -1200 becomes 1200; one offer above it makes that 1800.
    const float position = std::min(std::abs(rect->offsetMax.y), height);
    constexpr float kAnimationTime = 0.5f, kHeld = 1.0f;
    // The move takes 0.5 s and is linear; for the rest of the second the factor stays at 1 and the
    // list is held on the section. The position is set anew each frame, and the content is looked
    // up each time, as it may go away between frames.
    for (float t = 0; t < kHeld; t += engine::Time::DeltaTime()) {
        SetContentPosition(position * std::min(t / kAnimationTime, 1.0f));
        co_yield nullptr;
    }
}

void MarketController::OnClickCloseAll() {
    UiController* ui = UiController::InstanceIfAny();
    const ScreenController* screen = ui ? ui->GetCurrentScreen() : nullptr;
    // On the map there is no screen to change, so the event is enough; this dialog closes through
    // its own listener.
    if (screen && screen->Type == ScreenType::Map) {
        EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
        return;
    }
    // Runs on the shared runner: the dialog it closes would end it.
    RoutineUtils::Start(Home());
}

// Uses no member of the dialog, so it can run on after the dialog is closed. The splash screen
// comes first to cover the change of screen, and the dialogs close last.
engine::Routine MarketController::Home() {
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::BLACK);
    if (UiController* ui = UiController::InstanceIfAny()) ui->ShowScreen(ScreenType::Map);
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
}

void MarketController::RefreshDebug() {
    if (const auto& user = GlobalData::UserProfile; user && user->UserProfileData)
        DataModelUtils::Reset(user->UserProfileData->LeagueMarket);
}

void MarketController::OnSpecialOfferUpdated(Events::Event&) {
    auto* content = Content(scrollView);
    if (!content) return;
    // Destruction is deferred here, unlike in `Initialize`; `LayOut` skips the sections that are
    // waiting for it.
    for (engine::GameObject* section : content->children()) engine::Engine::Current().Destroy(*section);
    CreateMarkets();
}
