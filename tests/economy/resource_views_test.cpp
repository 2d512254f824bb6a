/** @file resource_views_test.cpp The resource views, their updaters, the resource view model, the indicators and the find button. */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "economy/find_resource_button_context.h"
#include "economy/indicator_energy_context.h"
#include "economy/indicator_item_context.h"
#include "economy/resource_container_updater.h"
#include "economy/resource_context.h"
#include "economy/resource_offer_prize_container.h"
#include "economy/resource_price_container.h"
#include "economy/resource_prize_container.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_builder.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace {

namespace ui = engine::ui;
using DataModel::Constants::ResourceItem;
using engine::GameObject;

// Publishes a configuration of three resources and four texts through GlobalData, where the views
// and contexts look up names and colours. Tests give a view its labels with MakeView and then read
// the label texts, often after writing "marker" into one to see whether a refresh overwrites it.
class ResourceViewsTest : public testing_support::GlobalsTest {
protected:
    ResourceViewsTest() {
        config = std::make_shared<Configurations>();
        using Pair = std::pair<const char*, const char*>;
        for (const auto& [id, color] : {Pair{"silver", "C0C0C0"}, Pair{"gold", "FFD700"}, Pair{"key_for_crate", "FFFFFF"}}) {
            ResourceConfig row;
            row.id = id;
            row.image = std::string(id) + "_icon";
            row.imageType = std::string(id) + "_type";
            row.imageBackground = "back";
            row.fontColor = color;
            config->Resources.push_back(row);
        }
        for (const auto& [key, text] : {Pair{"silver", "Silver"}, Pair{"gold", "Gold"},
                                        Pair{"card_blueprint_common", "Common blueprint"},
                                        Pair{"card_blueprint_epic", "Epic blueprint"}})
            config->Localization.push_back({key, "", text});
        // Runs after both tables are filled, and the configuration is published only after that.
        Configurations::Optimize(*config);
        GlobalData::Configurations = config;
        // Localized texts are cached outside the fixture, so a text kept from an earlier
        // configuration could otherwise answer for this one.
        LocalizationManager::ClearCache();
    }
    // The profile is global and outlives the test, so one set by a test is dropped here.
    ~ResourceViewsTest() override { GlobalData::UserProfile.reset(); }

    // Adds the view first and its image and labels afterwards, as children held by handles. On an
    // active object the view therefore exists for a moment without labels; a test where that
    // matters wraps the call in BeginBuild and EndBuild.
    template <typename View>
    View& MakeView(GameObject& object) {
        auto& view = object.AddComponent<View>();
        view.typeImage = ui::AddImage(object, "Type", false).GetHandle<ui::Image>();
        view.title = ui::AddLabel(object, "Title").GetHandle<ui::Text>();
        view.amount = ui::AddLabel(object, "Amount").GetHandle<ui::Text>();
        return view;
    }

    std::shared_ptr<Configurations> config;
};

TEST_F(ResourceViewsTest, AHiddenViewRefreshesOnceOnEnableWithTheLastItem) {
    GameObject& object = engine().CreateObject("Prize");
    auto& view = MakeView<ResourcePrizeContainer>(object);
    object.SetActive(false);
    view.UpdateWith({"silver", 10});
    // Replaces the pending item instead of queueing behind it: silver is never shown.
    view.UpdateWith({"gold", 20});
    EXPECT_TRUE(view.IsNeedUpdate());
    EXPECT_EQ(view.amount->text, "") << "a hidden view only stores";
    EXPECT_EQ(view.Item(), (ResourceItem{"gold", 20}));
    object.SetActive(true);
    EXPECT_FALSE(view.IsNeedUpdate());
    EXPECT_EQ(view.title->text, "Gold");
    EXPECT_EQ(view.amount->text, "20") << "the bare amount";
    // A later enable has nothing pending and writes nothing.
    view.amount->text = "marker";
    // Switching off and on would rewrite the label to "20" if a refresh were still pending.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(view.amount->text, "marker");
}

TEST_F(ResourceViewsTest, TheVideoButtonFlagRefreshesOnlyOnAChangeAndEvenWhenHidden) {
    GameObject& object = engine().CreateObject("Prize");
    auto& view = MakeView<ResourcePrizeContainer>(object);
    GameObject& ads = ui::AddPanel(object, "Ads");
    view.adsLayout = ads.GetHandle();
    view.UpdateWith({"silver", 5});
    // The refresh also applies the video flag, which starts as false, so the panel goes off.
    EXPECT_FALSE(ads.activeSelf());
    view.amount->text = "marker";
    view.ShowAdsButton(false);
    EXPECT_EQ(view.amount->text, "marker") << "an unchanged flag refreshes nothing";
    object.SetActive(false);
    // Unlike UpdateWith, which waits for the enable, a changed flag writes at once: the marker
    // gives way to "5" while the object is inactive.
    view.ShowAdsButton(true);
    // The panel's own flag is read, because its parent is inactive at this point.
    EXPECT_TRUE(ads.activeSelf());
    EXPECT_EQ(view.amount->text, "5");

    int calls = 0;
    view.OnAdsClick.push_back([&calls](ResourcePrizeContainer&) { ++calls; });
    view.OnAdsClick.push_back([&calls](ResourcePrizeContainer&) { calls += 10; });
    view.OnAdsBtnClickHandler();
    EXPECT_EQ(calls, 11) << "every callback, in order";
}

TEST_F(ResourceViewsTest, PriceAndOfferViewsShowTheirAmountFormsAndAnUnknownIdShowsItself) {
    GameObject& priceObject = engine().CreateObject("Price");
    auto& price = MakeView<ResourcePriceContainer>(priceObject);
    price.UpdateWith({"gold", 7});
    EXPECT_EQ(price.Amount(), "7");
    EXPECT_EQ(price.title->text, "Gold");
    // With no configuration row and no text for the id, the title falls back to the id itself and
    // Config() is null.
    price.UpdateWith({"mystery", 3});
    EXPECT_EQ(price.title->text, "mystery");
    EXPECT_FALSE(price.Config());

    GameObject& offerObject = engine().CreateObject("Offer");
    auto& offer = MakeView<ResourceOfferPrizeContainer>(offerObject);
    offer.UpdateWith({"silver", 500});
    // An offer puts an x before the number, while a price shows it bare.
    EXPECT_EQ(offer.Amount(), "x500");
    EXPECT_EQ(offer.Description(), "Silver");
    using Pair = std::pair<const char*, const char*>;
    // An empty or unknown rarity falls back to the common blueprint; "epic" has a text of its own.
    for (const auto& [rarity, text] : {Pair{"", "Common blueprint"}, Pair{"epic", "Epic blueprint"}, Pair{"unknown", "Common blueprint"}}) {
        offer.UpdateCarResource(rarity);
        EXPECT_EQ(offer.Description(), text) << rarity;
        // An empty string here means that the label exists and is blank. A view without a label
        // gives no value at all, as the bare view below shows.
        EXPECT_EQ(offer.Amount(), "") << rarity;
    }
    EXPECT_EQ(offer.Item(), (ResourceItem{"silver", 500})) << "the stored item stays";

    // Writes to a view without labels do nothing, and reads give none.
    GameObject& bare = engine().CreateObject("Bare");
    auto& empty = bare.AddComponent<ResourceOfferPrizeContainer>();
    empty.UpdateWith({"silver", 1});
    EXPECT_FALSE(empty.Amount());
    EXPECT_FALSE(empty.Description());
}

TEST_F(ResourceViewsTest, TheAmountPulsesOrangeCountsHalfToEvenAndComesBackWithTheItemKept) {
    GameObject& object = engine().CreateObject("Prize");
    auto& view = MakeView<ResourcePrizeContainer>(object);
    view.UpdateWith({"silver", 10});
    // The animation has three parts: 0.25 s of growing and colouring, one second of counting, and
    // 0.25 s back to normal. The checks below sit on the borders of these parts and in the middle
    // of the count.
    view.AnimateAmount(20);
    ui::Text& label = *view.amount.Get();
    const auto scale = [&] { return label.gameObject().transform().localScale.x; };
    Frames(5, 0.05f);  // 0.25 s
    // The pulse is at its peak and the count is only about to start, so the text is still "10".
    EXPECT_NEAR(scale(), 1.5f, 1e-4);
    EXPECT_NEAR(label.color.g, 0.5493972f, 1e-4);
    EXPECT_NEAR(label.color.b, 0.1462264f, 1e-4);
    EXPECT_EQ(label.text, "10");
    Frames(10, 0.05f);  // 0.75 s: 10 + 10 * 0.5 = 15
    EXPECT_EQ(label.text, "15");
    Frames(10, 0.05f);  // 1.25 s
    EXPECT_EQ(label.text, "20");
    // The count is finished while the label is still enlarged; shrinking begins only now.
    EXPECT_NEAR(scale(), 1.5f, 1e-4);
    Frames(5, 0.05f);  // 1.5 s
    EXPECT_NEAR(scale(), 1.0f, 1e-4);
    EXPECT_EQ(label.color, (ui::Color{1, 1, 1, 1}));
    // Only the label was animated. The stored amount is still 10, and so the next animation counts
    // from 10 and not from the 20 on show.
    EXPECT_EQ(view.Item(), (ResourceItem{"silver", 10}));

    // Halves go to the even neighbour: 10 to 15 is 12.5 halfway (0.75 s, in exact quarter-second
    // frames), shown as 12.
    view.AnimateAmount(15);
    Frames(3, 0.25f);
    EXPECT_EQ(label.text, "12");
}

TEST_F(ResourceViewsTest, TheContextColoursItsAmountAndAnUnknownIdRaisesTheGameError) {
    const ResourceContext gold(ResourceItem{"gold", 150});
    // The row's font colour travels inside the text as markup, which is why TextColor stays white
    // and the bare number is kept apart in `amount`.
    EXPECT_EQ(gold.Text.Get(), "<color=#FFD700>150</color>");
    EXPECT_EQ(gold.Name.Get(), "Gold");
    EXPECT_EQ(gold.amount, "150");
    EXPECT_EQ(gold.TextColor.Get(), (engine::ui::Color{1, 1, 1, 1}));
    // Known ids log nothing, so the single entry counted below belongs to the unknown one.
    EXPECT_TRUE(errors.entries.empty());

    // An unknown id still gives a usable context: no icon, the id as its name, and one logged
    // error.
    const ResourceContext unknown(ResourceItem{"nothing_like_it", 2});
    EXPECT_FALSE(unknown.Icon.Get());
    EXPECT_EQ(unknown.Name.Get(), "nothing_like_it");
    ASSERT_EQ(errors.entries.size(), 1u);
    EXPECT_NE(errors.entries[0].text.find("resource nothing_like_it"), std::string::npos) << errors.entries[0].text;
}

TEST_F(ResourceViewsTest, TheProfileUpdaterFollowsItsOneResourceAndTheEventUpdaterItsEvent) {
    // The profile has to exist before the updater starts, because it shows the current amount as
    // soon as the build ends.
    GlobalData::UserProfile = std::make_shared<UserData>();
    UserProfileExtensions::SetResource(*GlobalData::UserProfile->UserProfileData, "key_for_crate", 2);
    GameObject& object = engine().CreateObject("Keys");
    // Components added between BeginBuild and EndBuild start only at EndBuild. The updater then
    // finds its view beside it and its resourceId already set.
    engine().BeginBuild();
    auto& view = MakeView<ResourcePriceContainer>(object);
    auto& updater = object.AddComponent<ResourceProfileAmountUpdater>();
    updater.resourceId = "key_for_crate";
    engine().EndBuild();
    EXPECT_EQ(view.Amount(), "2");
    UserProfileExtensions::AddResource(*GlobalData::UserProfile, "gold", 5, "na", "na");
    EXPECT_EQ(view.Item().Id, "key_for_crate") << "gold is not followed";
    // 2 held and 3 added: the change reaches the view without a call on the updater.
    UserProfileExtensions::AddResource(*GlobalData::UserProfile, "key_for_crate", 3, "na", "na");
    EXPECT_EQ(view.Amount(), "5");

    GameObject& priceObject = engine().CreateObject("StarPrice");
    engine().BeginBuild();
    auto& price = MakeView<ResourcePriceContainer>(priceObject);
    auto& follower = priceObject.AddComponent<ResourceContainerUpdater>();
    // Set inside the build, since the event name is derived from it at the start: the enumerator
    // with UPDATE_ before it.
    follower.eventType = ResourceContainerUpdater::ResourceContainerUpdaterEvents::CAR_STARS_UPGRADE_PRICE;
    engine().EndBuild();
    EXPECT_EQ(follower.eventName, "UPDATE_CAR_STARS_UPGRADE_PRICE");
    // The event carries the item as its data, and the follower hands that to the view. The name
    // must match the derived one exactly.
    Events::EventWithData e("UPDATE_CAR_STARS_UPGRADE_PRICE", ResourceItem{"gold", 9});
    EventManager::DispatchEvent(e);
    EXPECT_EQ(price.Amount(), "9");

    // Without a view beside it an updater switches itself off and says why.
    GameObject& lonely = engine().CreateObject("Lonely");
    // Added outside a build, so it looks for its view within AddComponent and is already off on
    // the next line.
    auto& off = lonely.AddComponent<ResourceProfileAmountUpdater>();
    EXPECT_FALSE(off.enabled());
    EXPECT_TRUE(Logged("[ResourceContainerUpdater] IResourceContainer listener not found."));
}

TEST(Indicators, ColouredAndImageMarksFollowTheirStateAndEnergyCellsLightTheCellsAStartTakes) {
    EXPECT_EQ(IndicatorItemColoredContext(true).Color.Get(), (engine::ui::Color{1, 1, 1, 1}));
    IndicatorItemColoredContext grey(false);
    EXPECT_EQ(grey.Color.Get(), (engine::ui::Color{0.5f, 0.5f, 0.5f, 1}));
    IndicatorItemColoredContext changing(true);
    changing.SetIsActive(false);
    EXPECT_EQ(changing.Color.Get(), (engine::ui::Color{0.5f, 0.5f, 0.5f, 1}));

    IndicatorImageContext picture(true);
    EXPECT_FALSE(picture.Image.Get()) << "no sprites yet";
    // Setting the sprite does not touch the shown image; SetIsActive does the copying, even when
    // the state is unchanged.
    picture.Active = std::make_shared<engine::Sprite>();
    EXPECT_FALSE(picture.Image.Get());
    picture.SetIsActive(true);  // the same value still reaches the mark
    EXPECT_EQ(picture.Image.Get(), picture.Active);

    struct Case {
        int toStart, current;
        std::vector<int> lit;
    };
    // The lit cells are the ones a start would use up, counted back from the last filled one. With
    // 5 held and 2 needed they are cells 5 - 2 = 3 and 4. With too little energy they begin at
    // cell 0 and run past what is held: 1 held and 2 needed light 0 and 1.
    for (const Case& c : {Case{2, 5, {3, 4}}, Case{2, 1, {0, 1}}, Case{3, 3, {0, 1, 2}}, Case{1, 0, {0}}}) {
        std::vector<int> lit;
        for (int i = 0; i < 8; ++i)
            if (IndicatorEnergyContext::SetActiveLighting(c.toStart, c.current, 8, i)) lit.push_back(i);
        EXPECT_EQ(lit, c.lit) << c.toStart << " of " << c.current;
    }
    const IndicatorEnergyContext cell(true, true);
    EXPECT_TRUE(cell.IsActive.Get());
    EXPECT_TRUE(cell.IsLighting.Get());
}

TEST(FindResourceButton, StartsWithTheFirstImageAndWhiteAndAPressReachesEveryListener) {
    FindResourceButtonContext button;
    EXPECT_TRUE(button.IsShowImage1.Get());
    EXPECT_FALSE(button.IsShowImage2.Get() || button.IsShowImageCOG.Get() || button.IsShowImageCar.Get());
    EXPECT_EQ(button.SpriteColor.Get(), (engine::ui::Color{1, 1, 1, 1}));
    button.OnClick();  // nobody listens: nothing happens
    FindResourceButtonContext* seen = nullptr;
    const auto token = button.SubscribeClicked([&seen](FindResourceButtonContext& b) { seen = &b; });
    // The bound command ends at the same listeners as a direct OnClick.
    button.Click.Execute();
    EXPECT_EQ(seen, &button);
    // Cleared so that a null at the end proves the listener was not called again.
    seen = nullptr;
    button.UnsubscribeClicked(token);
    button.OnClick();
    EXPECT_EQ(seen, nullptr);
}

}  // namespace
