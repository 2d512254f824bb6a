/** @file save_pipeline.cpp Cost of writing and reading a full profile, beside the same bytes through bare zlib and EVP calls. */
// A full profile: 40 cars with cards and styling, and a year of history in its lists. The cipher
// runs are paired: BM_Encrypt/BM_Decrypt are the game's pipeline, BM_BareEncrypt/BM_BareDecrypt
// the least zlib and EVP code that makes and reads the same bytes. Both derive their key once,
// before timing.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "profile/security_utils.h"
#include "profile/serialize_extensions.h"
#include "profile/user_data.h"

namespace {

using namespace DataModel;

// Counts days from 1 January 2024 in UTC, at noon unless an hour is given: Day(31) is 1 February
// 2024, 12:00. The fixed start keeps these dates the same in every run.
DateTime Day(int day, int hour = 12) {
    return *DateTime::FromParts(2024, 1, 1, hour, 0, 0, DateTimeKind::Utc) + TimeSpan{day * TimeSpan::TicksPerDay};
}

// Derives the car's values from n, so cars differ in their text while the same n gives the same
// car again. FullProfile uses 0 to 39 for the player's own cars and 100 to 102 for the rivals in
// the PvP slots.
std::shared_ptr<CarData> FullCar(int n) {
    auto car = std::make_shared<CarData>();
    car->Model = "car_model_" + std::to_string(n);
    car->Nickname = "PLT" + std::to_string(100 + n);
    car->IsActive = n == 0;
    car->Health = 100 - n;
    car->Fuel = n % 10;
    car->LastFuelUpdate = Day(n);
    car->FinishCount = 10 * n;
    car->Stars = n % 6;
    for (std::size_t s = 0; s < CarData::kSlotCount; ++s) {
        // Levels stay within 1 to 10: car 8 in slot 3 gets 1 + 11 % 10 = 2.
        car->SlotLevels[s] = 1 + (n + static_cast<int>(s)) % 10;
        car->UpgradeCards[s] = "card_" + std::to_string(n) + "_" + std::to_string(s);
    }
    for (int p = 0; p < 8; ++p) {
        // Parts 0 to 3 take the type values 14 to 17 and parts 4 to 7 take 23 to 26, so no type
        // repeats within a car.
        ExternalPartData part("part_" + std::to_string(n) + "_" + std::to_string(p),
                              static_cast<ExternalPartType>(p < 4 ? p + 14 : 19 + p));
        part.AdditionalParams["alpha"] = "0.75";
        if (p == 5) part.AdditionalParams["rimSize"] = "1.05";
        car->ExternalParts.push_back(part);
    }
    for (int m = 0; m < 6; ++m) {
        MaterialData material(static_cast<MaterialType>(m), PaintType::Metallic, {"paint_" + std::to_string(m)});
        // The cast keeps the low eight bits: car 39 gives 195, while rival 100 gives 500, which is
        // stored as 244.
        material.PaintColors = {{static_cast<std::uint8_t>(n * 5), 40, 200, 255}, {10, 10, 10, 128}};
        car->Materials.push_back(material);
    }
    for (int s = 0; s < 5; ++s) car->Skills.push_back({"skill_" + std::to_string(s), 1 + s});
    for (int v = 0; v < 10; ++v) {
        VinylItem vinyl;
        vinyl.Id = "vinyl_" + std::to_string(v);
        // Ten vinyls over four sides: sides 0 and 1 get three each, sides 2 and 3 get two.
        vinyl.SideType = static_cast<VinylSideType>(v % 4);
        vinyl.X = 0.1f * v;
        vinyl.Y = -0.37f * v;
        vinyl.Scale = 1.0f + 0.05f * v;
        vinyl.Angle = 12.5f * v;
        vinyl.ColorPaint = {255, static_cast<std::uint8_t>(v * 20), 0, 255};
        car->Vinyls.push_back(vinyl);
    }
    car->StanceId = "stance_low";
    return car;
}

// Fills the profile's lists by fixed formulas, without random numbers, then adds the forty cars.
// Changing a count here changes the size of the document, so timings taken before and after are no
// longer comparable.
UserSaveData FullProfile() {
    auto p = std::make_shared<ProfileData>();
    p->IdRelease = "5f0c6b2e-release";
    p->Nickname = "Nightrunner";
    p->Created = Day(0);
    for (int i = 0; i < 250; ++i) p->Analytics.AddResults(i % 3 != 0);
    // Three rounds over the same forty models, so each is added three times.
    for (int i = 0; i < 120; ++i) p->Analytics.AddActiveCar("car_model_" + std::to_string(i % 40));
    for (const char* id : {"silver", "gold", "fuel", "keys", "league_rating_points", "pvp_points", "lucky_chip",
                           "tournament_points", "blueprint_a", "blueprint_b", "experience", "cups"})
        p->Resources[id] = 12345;
    for (int c = 0; c < 240; ++c) {
        CarCardData card;
        // Six cards to a number, in the id form FullCar uses for its upgrade cards. Card 100
        // becomes card_16_4, with level 2 and the models 20 and 27.
        card.Id = "card_" + std::to_string(c / 6) + "_" + std::to_string(c % 6);
        card.Level = 1 + c % 9;
        card.LastLevel = card.Level;
        card.CarModels = {"car_model_" + std::to_string(c % 40), "car_model_" + std::to_string((c + 7) % 40)};
        p->CarUpgradeCards.push_back(card);
    }
    for (int b = 0; b < 10; ++b) p->Boosters.push_back({"booster_" + std::to_string(b), Day(b), Day(b + 1), 0.5f});
    for (int i = 0; i < 12; ++i) {
        MarketItem item;
        item.MarketType = "crate";
        item.ResourceId = "blueprint_" + std::to_string(i);
        item.ResourceAmount = 5 + i;
        item.PriceId = "gold";
        item.PriceAmount = 25 * i;
        item.PriceDiscount = 0.1f * (i % 5);
        p->LeagueMarket.Items.push_back(item);
    }
    // One entry a day in each of five containers. The championship ids differ from day to day, so
    // every emplace adds an entry.
    for (int day = 0; day < 365; ++day) {
        p->ChampionshipSave.emplace("champ_" + std::to_string(day), ChampionshipSaveData(Day(day)));
        p->ChallengesComplete.push_back(day);
        p->Codes.push_back(1000 + day);
        p->EventLuckyChipsProgress.push_back(day % 12);
        p->SeriesAutoraceResults.push_back(day % 2 == 0);
    }
    for (int week = 0; week < 52; ++week) {
        // The loop goes over pointers so that push_back reaches the profile's own lists and not
        // copies. The braced list needs the six members to have one and the same type.
        for (auto* list : {&p->SeasonRecords.GarageCogParticipated, &p->SeasonRecords.CarCogParticipated,
                           &p->SeasonRecords.LeaguePointsParticipated, &p->SeasonRecords.ChampPointsParticipated,
                           &p->SeasonRecords.ExperienceParticipated, &p->SeasonRecords.PvpParticipated})
            list->push_back(week);
        p->ChampionshipPathToGlory.MainPrizeClaimed.push_back(week);
        p->SeriesPathToGlory.MainPrizeClaimed.push_back(week);
        p->UserLevelPathToGlory.VipPrizeClaimed.push_back(week);
    }
    for (int t = 0; t < 30; ++t) {
        SelectRaceMapTokenData token;
        // Three markers to a sector: token 7 is marker 1 of sector_2.
        token.sectorID = "sector_" + std::to_string(t / 3);
        token.markerIndex = t % 3;
        token.raceOrigin = "CrowdRaces";
        token.complexityType = "NORMAL";
        token.track = "track_" + std::to_string(t);
        p->RaceMapTokens.push_back(token);
        // The id was set a few lines above, so it can be dereferenced. Each sector is pushed three
        // times, once per marker.
        p->RaceMapUnlockSectors.push_back(*token.sectorID);
        p->MissionsSponsored.push_back({"mission_" + std::to_string(t), t, "race", "win", 1.0f * t, 10, Day(t), 3600});
    }
    for (int s = 0; s < 3; ++s) {
        PvpSlot slot;
        slot.slot = static_cast<PvpSlotEnum>(s);
        // Numbers from 100 up keep the rivals' model and card names apart from those of the
        // player's cars.
        slot.carData = FullCar(100 + s);
        slot.name = "Rival " + std::to_string(s);
        slot.level = 10 + s;
        slot.pvp_points = 200;
        slot.raceType = "GhostRaces";
        slot.rate = {"silver", 300};
        p->PvpSlots.push_back(slot);
    }
    for (int i = 0; i < 20; ++i) {
        TournamentData tournament;
        tournament.TournamentID = "tournament_" + std::to_string(i);
        tournament.UsedCars = {"car_model_1", "car_model_2"};
        // The middle entry is left without a value, so that case passes through the serializer as
        // well.
        tournament.UsedUCards["car_model_1"] = {"card_1_0", std::nullopt, "card_1_2"};
        p->SeriesTournaments.push_back(tournament);
        p->TimeTasks.push_back({"silver", 100 * i, 50, Day(i), {"car_model_3"}, false});
        p->CrateStaticSlots.push_back({"crate_" + std::to_string(i), i, 10, false, Day(i)});
    }
    for (int i = 0; i < 40; ++i) {
        p->SeriesCarRewards.push_back({"car_model_" + std::to_string(i), {1, 2, 3}, Day(i), i});
        p->CarTunings.push_back({"car_model_" + std::to_string(i), i * 3});
        p->MonoSeriesData.push_back({"car_model_" + std::to_string(i), i, i + 1});
    }
    for (int i = 0; i < 100; ++i) {
        p->TrackRecord.push_back({"track_" + std::to_string(i), 60.5f + i});
        p->TracksRace.push_back("track_" + std::to_string(i));
    }
    for (int i = 0; i < 50; ++i) p->Achievements.push_back({"achievement_" + std::to_string(i), 0.5f * i, i % 4});
    for (int i = 0; i < 4; ++i) {
        CrateSlotData slot;
        slot.Id = "crate_slot_" + std::to_string(i);
        slot.StartTime = Day(i);
        slot.slotIndex = i;
        p->CrateSlots.push_back(slot);
    }

    UserSaveData save;
    save.UserProfileData = p;
    // Cars must hold a list before the loop below can push through it.
    save.Cars = CarList{};
    for (int n = 0; n < 40; ++n) save.Cars->push_back(FullCar(n));
    return save;
}

// What the benchmarks share: the save, its JSON document, the pipeline's encrypted bytes, and the
// raw key and IV for the bare calls. Members are initialised in the order they are declared, so
// save must stay above document, which is serialized from it.
struct Fixture {
    UserSaveData save = FullProfile();
    std::string document = SerializeExtensions::Serialize(save);
    std::string passPhrase = SecurityUtils::SavePassPhrase();
    std::string bytes;
    unsigned char key[32];
    unsigned char iv[16];

    Fixture() {
        // Both sides derive once, here; the pipeline's cache keeps its cipher from now on.
        bytes = *SecurityUtils::Encrypt(document, passPhrase);
        const std::string salt = SecurityUtils::Salt();
        unsigned char derived[48];
        // One derivation yields 48 bytes: the first 32 are the AES-256 key, the last 16 the CBC
        // initialisation vector. Pass phrase, salt, round count and hash must match the
        // pipeline's, or the bare calls cannot read its bytes.
        PKCS5_PBKDF2_HMAC(passPhrase.data(), static_cast<int>(passPhrase.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), 1000,
                          EVP_sha1(), 48, derived);
        std::copy(derived, derived + 32, key);
        std::copy(derived + 32, derived + 48, iv);
        // Must come last, since it needs bytes, key and iv. A mismatch throws here, so the two
        // sides are not compared on different formats.
        if (BareDecrypt(bytes) != document) throw std::runtime_error("the bare calls do not read the pipeline's bytes");
    }

    // Compresses first and encrypts second, because encrypted bytes hardly compress.
    std::string BareEncrypt(const std::string& text) const {
        z_stream z{};
        // 15 is the largest window, and adding 16 makes zlib write a gzip header and trailer
        // instead of its own.
        deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
        // The bound depends on the settings, so it is asked for after the init. A buffer of that
        // size lets a single deflate call with Z_FINISH complete.
        std::string packed(deflateBound(&z, text.size()), '\0');
        // The cast is only for the field's type; deflate does not write to its input.
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
        z.avail_in = static_cast<uInt>(text.size());
        z.next_out = reinterpret_cast<Bytef*>(packed.data());
        z.avail_out = static_cast<uInt>(packed.size());
        deflate(&z, Z_FINISH);
        packed.resize(z.total_out);
        deflateEnd(&z);

        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        // CBC padding adds 1 to 16 bytes: 100 packed bytes become 112, and 112 become 128. Sixteen
        // spare bytes therefore always suffice.
        std::string out(packed.size() + 16, '\0');
        int n = 0, last = 0;
        EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key, iv);
        EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                          reinterpret_cast<const unsigned char*>(packed.data()), static_cast<int>(packed.size()));
        // Writes the padded last block right after the n bytes already written, so the full length
        // is n + last.
        EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &last);
        EVP_CIPHER_CTX_free(ctx);
        out.resize(static_cast<std::size_t>(n + last));
        return out;
    }

    /// Knows the text's size in advance, which the pipeline does not.
    std::string BareDecrypt(const std::string& cipher) const {
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        std::string packed(cipher.size() + 16, '\0');
        int n = 0, last = 0;
        EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key, iv);
        EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(packed.data()), &n,
                          reinterpret_cast<const unsigned char*>(cipher.data()), static_cast<int>(cipher.size()));
        // Checks and strips the padding. Update holds the last block back until this call, so the
        // packed length is known only afterwards.
        EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(packed.data()) + n, &last);
        EVP_CIPHER_CTX_free(ctx);
        packed.resize(static_cast<std::size_t>(n + last));

        z_stream z{};
        inflateInit2(&z, 15 + 16);
        // The output buffer is exactly as long as the fixture's document, so this reads only
        // ciphers whose text is no longer than that.
        std::string text(document.size(), '\0');
        z.next_in = reinterpret_cast<Bytef*>(packed.data());
        z.avail_in = static_cast<uInt>(packed.size());
        z.next_out = reinterpret_cast<Bytef*>(text.data());
        z.avail_out = static_cast<uInt>(text.size());
        inflate(&z, Z_FINISH);
        text.resize(z.total_out);
        inflateEnd(&z);
        return text;
    }
};

// Built on the first call and shared from then on, so the benchmarks work on the same save,
// document and key.
const Fixture& F() {
    static const Fixture fixture;
    return fixture;
}

// Called after the loop, when the iteration count is final. Throughput is reckoned on the JSON
// document in both directions, not on the smaller file, so the rates can be compared: 1000
// iterations over a 512 KiB document count as 500 MiB.
void Sizes(benchmark::State& state) {
    state.counters["doc_KiB"] = static_cast<double>(F().document.size()) / 1024;
    state.counters["file_KiB"] = static_cast<double>(F().bytes.size()) / 1024;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * F().document.size()));
}

void BM_Encrypt(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SecurityUtils::Encrypt(F().document, F().passPhrase));
    Sizes(state);
}
BENCHMARK(BM_Encrypt)->Unit(benchmark::kMicrosecond);

// Uses the key and IV stored in the fixture, so the gap to BM_Encrypt is what the pipeline adds
// around zlib and EVP.
void BM_BareEncrypt(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(F().BareEncrypt(F().document));
    Sizes(state);
}
BENCHMARK(BM_BareEncrypt)->Unit(benchmark::kMicrosecond);

void BM_Decrypt(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SecurityUtils::Decrypt(F().bytes, F().passPhrase));
    Sizes(state);
}
BENCHMARK(BM_Decrypt)->Unit(benchmark::kMicrosecond);

// Inflates into a buffer of the known size, so the gap to BM_Decrypt includes the pipeline's
// handling of an unknown length.
void BM_BareDecrypt(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(F().BareDecrypt(F().bytes));
    Sizes(state);
}
BENCHMARK(BM_BareDecrypt)->Unit(benchmark::kMicrosecond);

/// The whole write of a save short of the disk: JSON, gzip and AES.
void BM_WriteProfile(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SecurityUtils::Encrypt(SerializeExtensions::Serialize(F().save), F().passPhrase));
    Sizes(state);
}
BENCHMARK(BM_WriteProfile)->Unit(benchmark::kMicrosecond);

/// The whole read of a save from its bytes: AES, gunzip and JSON into records.
void BM_ReadProfile(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            SerializeExtensions::Deserialize<UserSaveData>(*SecurityUtils::Decrypt(F().bytes, F().passPhrase)));
    Sizes(state);
}
BENCHMARK(BM_ReadProfile)->Unit(benchmark::kMicrosecond);

// The JSON share of BM_WriteProfile; BM_Encrypt times the rest.
void BM_Serialize(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SerializeExtensions::Serialize(F().save));
    Sizes(state);
}
BENCHMARK(BM_Serialize)->Unit(benchmark::kMicrosecond);

// The JSON share of BM_ReadProfile, parsing the same document that decryption would yield.
void BM_Deserialize(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SerializeExtensions::Deserialize<UserSaveData>(F().document));
    Sizes(state);
}
BENCHMARK(BM_Deserialize)->Unit(benchmark::kMicrosecond);

/// What the cache saves on every call after the first.
void BM_KeyDerivation(benchmark::State& state) {
    // Fetched outside the loop, so that only the cipher object is timed.
    const std::string salt = SecurityUtils::Salt();
    // Constructs a new cipher each round instead of going through Encrypt, whose cache would skip
    // the derivation. Its destruction is timed too.
    for (auto _ : state) SecurityUtils::AesCipher cipher(F().passPhrase, salt);
}
BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMicrosecond);

}  // namespace
