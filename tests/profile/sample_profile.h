/** @file sample_profile.h A profile that touches every kind of saved value, for round trips. */
#pragma once

#include <cmath>
#include <limits>
#include <memory>

#include "profile/user_data.h"

namespace testing_support {

// Builds a filled save with two cars for tests that write a profile and read it back. SampleSave
// fills a profile through SampleCar and Utc, and mixes empty optionals with set ones and ordinary
// numbers with extreme ones, so that a value dropped or altered on the way shows up. CarData gives
// itself a new random id, so two calls do not give equal saves: compare with the save that was
// written.
inline DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    // The result is dereferenced unchecked, so callers must pass a date and time that exist.
    return *DateTime::FromParts(y, mo, d, h, mi, s, DateTimeKind::Utc);
}

inline std::shared_ptr<DataModel::CarData> SampleCar(const std::string& model) {
    auto car = std::make_shared<DataModel::CarData>();
    car->Model = model;
    car->Nickname = "RX" + model;
    car->IsActive = true;
    car->Health = 87;
    car->Fuel = 4;
    car->LastFuelUpdate = Utc(2025, 3, 1, 10, 20, 30);
    car->FinishCount = 12;
    car->Stars = 2;
    car->SlotLevels = {1, 2, 3, 4, 5, 6};
    // Gaps stand between set cards, so a reader that skipped nulls would move card_c and card_f to
    // other slots.
    car->UpgradeCards = {"card_a", std::nullopt, "card_c", std::nullopt, std::nullopt, "card_f"};
    DataModel::ExternalPartData glass("glass_01", DataModel::ExternalPartType::glass);
    glass.AdditionalParams["alpha"] = "0.45";
    car->ExternalParts = {glass, DataModel::ExternalPartData("disk_02", DataModel::ExternalPartType::disk)};
    DataModel::MaterialData body(DataModel::MaterialType::body, DataModel::PaintType::Metallic, {"paint_red"});
    // The second colour has alpha 0 and must still keep its red, green and blue.
    body.PaintColors = {{255, 0, 0, 255}, {10, 20, 30, 0}};
    car->Materials = {body};
    car->Skills = {{"nitro", 3}};
    DataModel::VinylItem vinyl;
    vinyl.Id = "flame";
    vinyl.SideType = DataModel::VinylSideType::Left;
    vinyl.X = 0.1f;
    vinyl.Y = -3.25f;
    vinyl.Scale = 1.5f;
    // A tiny value is often printed with an exponent, which the reader must accept.
    vinyl.Angle = 1e-7f;
    vinyl.ColorPaint = {1, 2, 3, 4};
    vinyl.Flip = true;
    vinyl.WrapMode = engine::TextureWrapMode::Mirror;
    car->Vinyls = {vinyl};
    car->StanceId = "low";
    return car;
}

inline UserSaveData SampleSave() {
    auto p = std::make_shared<DataModel::ProfileData>();
    p->IdRelease = "release-17";
    // Set to false, which is not the same as having no value.
    p->IsIAPOffers = false;
    p->Analytics.AddResults(true);
    p->Analytics.AddResults(false);
    p->Analytics.AddActiveCar("m1");
    p->InterstitialAds.Group = DataModel::InterstitialAdsGroupTypes::Subscriber;
    p->Created = Utc(2024, 2, 29, 23, 59, 59);
    p->Updated = Utc(2025, 1, 1);
    // Gives -05:30, a negative offset with a part hour, where the sign must cover the minutes too.
    p->UtcOffset = TimeSpan::FromHours(-5) - TimeSpan::FromSeconds(1800);
    // Mixes letters of two UTF-8 bytes with an emoji of four.
    p->Nickname = "Grüße 🚗";
    p->SocialAccounts.FacebookId = "fb";
    p->TutorialProgress = TutorialStage::OPEN_STYLE_EDITOR;
    p->TutorialCompleteStages = {TutorialStage::FIRST_RACE, TutorialStage::OPEN_CRATE};
    // A negative amount breaks the floor kept by the resource functions, yet storage has to carry
    // it unchanged.
    p->Resources = {{"silver", 1500}, {"gold", 2147483647}, {"fuel", -3}};
    DataModel::CarCardData card;
    card.Id = "card_a";
    card.Level = 3;
    card.LastLevel = 2;
    card.CarModels = {"m1", "m2"};
    p->CarUpgradeCards = {card};
    p->ResourcesTimers["fuel"] = Utc(2025, 6, 1, 8);
    p->Boosters = {{"booster_silver", Utc(2025, 6, 1), Utc(2025, 6, 2), 0.25f}};
    DataModel::MarketItem item;
    item.MarketType = "crate";
    item.PriceAmount = 25;
    item.PriceDiscount = 0.5f;
    p->LeagueMarket.Items = {item};
    p->raceLeagueCupsValue = 40;
    SelectRaceMapTokenData token;
    token.sectorID = "sector_1";
    token.markerIndex = 2;
    token.raceOrigin = "CrowdRaces";
    token.complexityType = "HARD";
    token.track = "track_7";
    p->RaceMapTokens = {token};
    // A separate copy of the token, not the object in the list.
    p->LastRaceMapTokenData = std::make_shared<SelectRaceMapTokenData>(token);
    p->ChampionshipSave.emplace("champ_3", DataModel::ChampionshipSaveData(Utc(2025, 5, 5)));
    p->ChampionshipLastUCardsSet = DataModel::CardSet{"card_a", std::nullopt};
    DataModel::TournamentData tournament;
    tournament.TournamentID = "t1";
    tournament.UsedUCards["m1"] = {"card_a", std::nullopt};
    p->SeriesTournaments = {tournament};
    PvpSlot slot;
    slot.slot = PvpSlotEnum::Slot02;
    slot.carData = SampleCar("rival");
    slot.name = "Rival";
    slot.level = 7;
    slot.pvp_points = 85;
    slot.raceType = "GhostRaces";
    slot.rate = {"silver", 300};
    p->PvpSlots = {slot};
    // The first task has no list at all, the second a list of one.
    p->TimeSlotsTasks = {{"slot", Utc(2025, 1, 2), std::nullopt, false},
                         {"slot2", Utc(2025, 1, 2), std::vector<std::string>{"car1"}, true}};
    DataModel::CrateSlotData crate;
    crate.Id = "crate_gold";
    crate.SetIsOpen(true);
    crate.slotIndex = 1;
    p->CrateSlots = {crate};
    p->SeriesAutoraceResults = {true, false, true};
    // JSON has no number for NaN or infinity, so both need a form of their own. NaN also differs
    // from itself, so a plain equality check on this record fails even after a correct round trip.
    p->TrackRecord = {{"track_7", std::numeric_limits<float>::quiet_NaN()}, {"track_8", 61.5f}};
    p->Achievements = {{"wins", std::numeric_limits<float>::infinity(), 1}};
    p->CrateQuest.Quests = {{4, 0.75f}};

    UserSaveData save;
    // The save shares this profile object.
    save.UserProfileData = p;
    save.Cars = CarList{SampleCar("m1"), SampleCar("m2")};
    return save;
}

}  // namespace testing_support
