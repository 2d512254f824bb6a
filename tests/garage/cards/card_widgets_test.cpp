/** @file card_widgets_test.cpp The upgrade card's levels and markers, its upgrade effect, the holder's choice of widget, and the combo panel. */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "audio/audio_fixture.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "economy/resource_particle_animation_controller.h"
#include "engine/engine.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/card_crate_dialog_item.h"
#include "garage/cards/card_generic_container.h"
#include "garage/cards/card_part_container.h"
#include "garage/cards/card_templates.h"
#include "garage/cards/card_unknown_container.h"
#include "garage/cards/u_card_combo_panel.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace {

using json = nlohmann::json;

// Builds one configuration row for a card with three upgrade steps, so its levels run from 1 to 4.
// Entry i of either list belongs to the step from level i+1 to i+2: going from 1 to 2 needs 2
// duplicates and gives 10 experience.
json Card(const std::string& id, const std::string& brand) {
    return {{"id", id}, {"brand", brand}, {"type", "engine"}, {"cardsPerLevel", {2, 4, 8}},
            {"xpPerLevel", {10, 20, 30}}, {"name", id}};
}

// Gives each test a small hand-written configuration, a fresh profile and the registered card
// templates. The widgets read configuration and profile through GlobalData, so a test sets a state
// by changing the profile and then asks the widget to update.
class CardWidgets : public testing_support::AudioTest {
protected:
    CardWidgets() {
        Clips({"UI/3678"}, 10);
        // The two combo rows cover different shapes. The 2-star row needs two brandA cards and one
        // brandB card, the latter written with spaces around it that the reader has to tolerate.
        // The 3-star row has an empty combo and no "parameters" key at all.
        GlobalData::Configurations = Configurations::Load(
            json{{"CarUpgradeCards", {Card("uc_a", "brandA"), Card("uc_a2", "brandA"), Card("uc_b", "brandB")}},
                 {"Brands", {{{"id", "brandA"}, {"imgBrand", "logo_a"}}, {{"id", "brandB"}, {"imgBrand", "logo_b"}}}},
                 {"CarUpgradeCardsCombo",
                  {{{"model", "car"}, {"stars", 2}, {"effect", 15}, {"parameters", {"enginePower"}},
                    {"combo", {"brandA:2", " brandB:1 "}}},
                   {{"model", "car"}, {"stars", 3}, {"effect", 5}, {"combo", json::array()}}}},
                 {"Resources",
                  {{{"id", "uc_a"}, {"type", "ucard"}},
                   {{"id", "xp"}, {"type", "experience"}},
                   {{"id", "tournament_ticket"}, {"type", "ticket"}},
                   {{"id", "fuel"}, {"type", "rechargeable"}},
                   {{"id", "key_for_crate"}, {"type", "key"}},
                   {{"id", "card_part"}, {"type", "card"}, {"fontColor", "FFFFFF"}}}}}
                .dump());
        GlobalData::UserProfile = std::make_shared<UserData>();
        // Must come before NewCard, which instantiates the part card by its template name.
        CardTemplates::Register();
    }
    // The profile is a global that would otherwise outlive the fixture and leak owned cards into
    // the next test.
    ~CardWidgets() override { GlobalData::UserProfile.reset(); }

    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    // Appends a record without looking for an existing one, so calling it twice with the same id
    // leaves two records. The result refers to the element inside the profile, which lets a test
    // watch LastLevel change in place.
    DataModel::CarCardData& Own(const std::string& id, int level, int lastLevel) {
        DataModel::CarCardData card;
        card.Id = id;
        card.Level = level;
        card.LastLevel = lastLevel;
        Profile().CarUpgradeCards.push_back(card);
        return Profile().CarUpgradeCards.back();
    }
    CardPartContainer& NewCard() {
        engine::GameObject* object = engine::ui::InstantiateTemplate(CardTemplates::kPart, nullptr);
        return *object->GetComponent<CardPartContainer>();
    }
};

TEST_F(CardWidgets, LevelsMarkersAndDuplicatesOfAThreeStepCard) {
    CardPartContainer& card = NewCard();
    // Given only an id, the card looks its level up in the profile. With no record there it falls
    // back to the first level and reports itself as new.
    card.UpdateWith(std::string("uc_a"));
    EXPECT_EQ(card.Level(), "7") << "not owned";
    EXPECT_TRUE(card.NewCard());
    EXPECT_FALSE(card.MaxLevel());
    EXPECT_FALSE(card.ReadyUpgrade());

    Own("uc_a", 1, 1);
    card.UpdateWith(std::string("uc_a"));
    // The shown level is not the stored one: for this three-step card, stored levels 1 to 4 appear
    // as 7 to 10.
    EXPECT_EQ(card.Level(), "7");
    EXPECT_FALSE(card.NewCard());
    // The left number is the duplicates held in Resources, read as 0 when there is no entry; the
    // right one is the first step of cardsPerLevel.
    EXPECT_EQ(card.NeedAmount(), "0/2");
    EXPECT_FALSE(card.ReadyUpgrade());
    Profile().Resources["uc_a"] = 3;
    // UpdateProperties reads the profile again for the card already set, so the new count appears
    // without another UpdateWith. With 3 of 2 duplicates the text keeps the surplus while the
    // progress stops at 1.
    card.UpdateProperties(false);
    EXPECT_EQ(card.NeedAmount(), "3/2");
    EXPECT_TRUE(card.ReadyUpgrade());
    EXPECT_FLOAT_EQ(card.LevelProgress(), 1.0f);

    // Level 4 lies past the third and last step, so there is no next threshold to compare the 100
    // duplicates with. The bar is full because of the level, not the count.
    Profile().CarUpgradeCards.back().Level = 4;
    Profile().Resources["uc_a"] = 100;
    card.UpdateWith(std::string("uc_a"));
    EXPECT_EQ(card.Level(), "10");
    EXPECT_TRUE(card.MaxLevel());
    EXPECT_FLOAT_EQ(card.LevelProgress(), 1.0f);
    EXPECT_FALSE(card.ReadyUpgrade()) << "the last level is never ready";
}

TEST_F(CardWidgets, AnotherPlayersLevelsAreClamped) {
    CardPartContainer& card = NewCard();
    // The first entry spells out std::tuple so that the braced ones after it take the same type.
    // Levels 0 and -5 are raised to 1 and shown as 7; level 9 is lowered to 4 and shown as 10.
    for (const auto& [level, shown, max] : {std::tuple{0, "7", false}, {-5, "7", false}, {9, "10", true}, {4, "10", true}}) {
        DataModel::CarCardDataBase other;
        other.Id = "uc_a";
        other.Level = level;
        card.UpdateWith(other);
        EXPECT_EQ(card.Level(), shown) << level;
        EXPECT_EQ(card.MaxLevel(), max) << level;
    }
    EXPECT_TRUE(Profile().CarUpgradeCards.empty()) << "the profile is not consulted";
}

TEST_F(CardWidgets, TheUpgradeEffectPlaysOnceAndRaisesTheSeenLevel) {
    // Level 2 with LastLevel 1 means an upgrade the player has not yet seen, which is the
    // condition for the effect.
    Own("uc_a", 2, 1);
    CardPartContainer& card = NewCard();
    card.UpdateWith(std::string("uc_a"));
    card.UpdateProperties(false);
    EXPECT_EQ(Profile().CarUpgradeCards.back().LastLevel, 1) << "without animation nothing is seen";
    EXPECT_FALSE(card.cardAnimation->IsPlaying());

    card.UpdateProperties(true);
    // LastLevel is raised when the effect starts, not when it ends. That is why the later call
    // finds nothing left to show.
    EXPECT_EQ(Profile().CarUpgradeCards.back().LastLevel, 2);
    EXPECT_EQ(card.cardAnimation->CurrentState(), "Upgrade");
    Settle();
    EXPECT_EQ(Voices("UI/3678"), 1);
    // Sixty frames of 0.05 s make 3 s, enough for the animation to run out.
    Frames(60, 0.05f);
    EXPECT_FALSE(card.cardAnimation->IsPlaying());
    EXPECT_EQ(card.Level(), "8") << "the hooks end on the new level";

    card.UpdateProperties(true);
    EXPECT_FALSE(card.cardAnimation->IsPlaying()) << "a second call plays nothing";
    Settle();
    EXPECT_EQ(Voices("UI/3678"), 1);

    // Passing the record itself takes a different path from passing its id: LastLevel jumps from 1
    // to 3 at once and no effect is played.
    auto& record = Own("uc_a2", 3, 1);
    card.UpdateWith(record);
    EXPECT_EQ(record.LastLevel, 3) << "shown by its record, the level counts as seen";
    EXPECT_FALSE(card.cardAnimation->IsPlaying());
}

TEST_F(CardWidgets, TheUpgradeEffectFliesTheLevelsExperienceOnce) {
    int arrivals = 0;
    // The handler is identified by its key, the address of arrivals and 0, not by the lambda. The
    // removal below can therefore pass a null callback, and it has to happen before arrivals goes
    // out of scope because the lambda refers to it.
    EventManager::AddEventListener("PLAYER_EXP_UPDATED_FOR_ANIMATION",
                                   Events::EventHandler::Keyed(&arrivals, 0, [&](Events::Event&) { ++arrivals; }));
    Own("uc_a", 2, 1);
    CardPartContainer& card = NewCard();
    card.UpdateWith(std::string("uc_a"));
    card.UpdateProperties(true);
    std::string shown;
    // Waits at most 80 frames of 0.05 s, or 4 s, and stops at the first arrival. The text is noted
    // frame by frame because the particle need not still exist when the event comes.
    for (int i = 0; i < 80 && arrivals == 0; ++i) {
        Frames(1, 0.05f);
        for (auto* particle : engine().FindObjectsOfType<ResourceParticleAnimationController>())
            if (particle->amountText.Get()) shown = particle->amountText->text;
    }
    EventManager::RemoveEventListener("PLAYER_EXP_UPDATED_FOR_ANIMATION", Events::EventHandler::Keyed(&arrivals, 0, nullptr));
    EXPECT_EQ(shown, "10") << "the particle shows the experience of reaching level 2";
    EXPECT_EQ(arrivals, 1);
}

TEST_F(CardWidgets, ResourcesWithoutAWidgetShowTheBareUpgradeCardWithTheBands) {
    auto& holder = CardTemplates::BuildGeneric(engine().CreateObject("Holder"));
    // Set before UpdateWith so that the holder can hand it on to the widget it creates; the bottom
    // band keeps its default and stays visible.
    holder.topPanelVisible = false;
    for (const char* id : {"xp", "tournament_ticket", "fuel", "key_for_crate"}) {
        holder.UpdateWith(std::string(id));
        auto* widget = holder.cardInstance.Get();
        ASSERT_TRUE(widget) << id;
        auto* card = widget->GetComponent<CardPartContainer>();
        ASSERT_TRUE(card) << id;
        EXPECT_EQ(card->Level(), "") << id << " stays unfilled";
        EXPECT_FALSE(card->IsTopPanelVisible()) << id;
        EXPECT_TRUE(card->IsBottomPanelVisible()) << id;
    }
    holder.UpdateWith(std::string("no_such_id"));
    ASSERT_TRUE(holder.cardInstance.Get());
    EXPECT_TRUE(holder.cardInstance->GetComponent<CardUnknownContainer>()) << "an unknown id";
    // A replaced widget remains a child until its destruction is carried out, so the children are
    // counted only after a frame has passed.
    Frames(1);
    EXPECT_EQ(holder.itemParent->children().size(), 1u) << "one widget at a time";
}

TEST_F(CardWidgets, TheSameAmountIsWrittenOnce) {
    auto& object = engine().CreateObject("Line");
    auto& item = object.AddComponent<CardCrateDialogItem>();
    item.resContainer = CardTemplates::BuildGeneric(object).GetHandle<CardGenericContainer>();
    auto& text = engine().CreateObject("Amount").AddComponent<engine::ui::Text>();
    item.AmountFields.push_back(text.GetHandle<engine::ui::Text>());
    item.UpdateWith({"card_part", 3}, true);
    // The colour in the markup is the fontColor of the card_part row.
    EXPECT_EQ(text.text, "X<color=#FFFFFF>3</color>");
    text.text = "changed";
    // The foreign text survives, which shows that the item compares the id and amount with those
    // it was last given, not with what the field displays.
    item.UpdateWith({"card_part", 3}, true);
    EXPECT_EQ(text.text, "changed");
}

// Adds a combo panel and a 2-star car to the card fixture. The base constructor runs first, so
// configuration and templates are in place when the panel is built. The car carries two brandA
// cards and none of brandB.
class ComboPanel : public CardWidgets {
protected:
    ComboPanel() : combo(CardTemplates::BuildComboPanel(engine().CreateObject("Screen"))) {
        car.Model = "car";
        car.Stars = 2;
        car.UpgradeCards = {std::string("uc_a"), std::string("uc_a2"), std::nullopt, std::string(""), std::nullopt, std::nullopt};
    }
    std::vector<engine::ui::Text*> Counts() {
        std::vector<engine::ui::Text*> texts;
        // Rows marked for destruction are still listed as children, so they are skipped to count
        // just the current ones.
        for (engine::GameObject* brand : combo.comboBrandsParent->children())
            if (!brand->IsPendingDestroy()) texts.push_back(brand->GetComponentInChildren<engine::ui::Text>());
        return texts;
    }
    UCardComboPanel& combo;
    DataModel::CarData car;
};

TEST_F(ComboPanel, CountsEachBrandAgainstItsNeed) {
    combo.UpdateCombo(car);
    const auto counts = Counts();
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0]->text, "2/2");
    EXPECT_EQ(counts[0]->color, UCardComboPanel::kMetColor);
    EXPECT_EQ(counts[1]->text, "0/1");
    EXPECT_EQ(counts[1]->color, (engine::ui::Color{1, 1, 1, 1}));
    // One unmet brand is enough to keep the combo off: brandA has 2 of 2, but brandB has 0 of 1.
    EXPECT_FALSE(combo.isComboActive);
    EXPECT_FALSE(combo.comboBonusActive->activeSelf());
    EXPECT_TRUE(combo.comboBonusUnactive->activeSelf());
    EXPECT_EQ(combo.comboStarParent->children().size(), 2u);
    EXPECT_EQ(combo.comboPercentText[0]->text, "+15%");
}

TEST_F(ComboPanel, AnEmptyComboIsMetAndNoRowKeepsTheLastState) {
    car.Stars = 3;
    combo.UpdateCombo(car);
    // With no needs listed, none can be unmet, so the combo counts as active.
    EXPECT_TRUE(combo.isComboActive) << "no entries";
    EXPECT_FLOAT_EQ(combo.comboGroupParent->alpha, 1);
    car.Stars = 5;
    combo.UpdateCombo(car);
    EXPECT_FLOAT_EQ(combo.comboGroupParent->alpha, 0);
    EXPECT_EQ(combo.comboConfig, nullptr);
    // Without a row for 5 stars the panel is hidden and comboConfig cleared, but the flag is left
    // alone. It speaks for the current car only while comboConfig is not null.
    EXPECT_TRUE(combo.isComboActive) << "kept from the last row";
}

}  // namespace
