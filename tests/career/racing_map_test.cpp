/** @file racing_map_test.cpp The racing map: its sector file, opening by league points, token draws and replacements, taps and the side panel. */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "career/career_fixture.h"
#include "career/race_map_sector.h"
#include "career/select_race_map_controller.h"
#include "career/select_race_map_item_controller.h"
#include "career/select_race_map_token.h"
#include "common/console_capture.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "ui/ui_controller.h"

namespace {

using career_test::BusRecorder;
using career_test::CareerTest;
using Token = SelectRaceMapTokenData;

// --- the sector file ----------------------------------------------------------------------------

std::string Doc(const std::string& sector) { return R"({"sectors": [)" + sector + "]}"; }
// A sector that passes the checks, with one track in each pool. DragRacers is among its kinds, so
// it also carries dragTracks. Its three kinds and three spots sit at the lower limit: two of
// either is refused below.
const std::string kGood =
    R"({"id": "a", "cupsUnlock": 10, "raceOrigins": ["CrowdRaces", "GhostRaces", "DragRacers"],
        "commonTracks": ["docks"], "dragTracks": ["airfield"], "spots": 3})";

// The title key is derived from the id rather than read from the file: id "a" gives
// "map_sector_a". The failure message may call errors.front() because gtest evaluates the streamed
// part only when the assertion fails, and then the list is not empty.
TEST(RaceMapSectors, ReadsASectorAndNamesItsTitle) {
    std::vector<std::string> errors;
    const auto sectors = RaceMapSectors::Read(Doc(kGood), errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(sectors.size(), 1u);
    EXPECT_EQ(sectors[0].titleKey, "map_sector_a");
    EXPECT_EQ(sectors[0].cupsUnlock, 10);
    EXPECT_EQ(sectors[0].spots, 3);
    // The race kind picks the pool: DragRacers draws from dragTracks, while GhostRaces draws from
    // commonTracks.
    EXPECT_EQ(sectors[0].TracksOf(RaceOrigin::DragRacers), std::vector<std::string>{"airfield"});
    EXPECT_EQ(sectors[0].TracksOf(RaceOrigin::GhostRaces), std::vector<std::string>{"docks"});
}

// Reading is all or nothing. In the duplicate id case the first sector is valid by itself, yet the
// result must still be empty.
TEST(RaceMapSectors, AnyFaultGivesNoSectorsAndOneErrorNamingTheKeyAndValue) {
    struct Case {
        std::string text, path, value;
    };
    // Each document breaks one rule, so one error is the exact count expected. The path points at
    // the narrowest faulty value: an unknown kind or an empty track is named by its index, such as
    // raceOrigins[3], while a list that is too short is named as a whole and printed as compact
    // JSON. A key that is absent is reported as null, as with dragTracks when DragNRace is offered
    // without it.
    const std::vector<Case> cases{
        {Doc(R"({"cupsUnlock": 0, "raceOrigins": ["CrowdRaces", "GhostRaces", "TimeTrials"], "commonTracks": ["docks"], "spots": 3})"),
         "sectors[0].id", "null"},
        {Doc(kGood + "," + kGood), "sectors[1].id", "\"a\""},
        {Doc(R"({"id": "b", "cupsUnlock": -5, "raceOrigins": ["CrowdRaces", "GhostRaces", "TimeTrials"], "commonTracks": ["docks"], "spots": 3})"),
         "sectors[0].cupsUnlock", "-5"},
        {Doc(R"({"id": "b", "cupsUnlock": 0, "raceOrigins": ["CrowdRaces", "GhostRaces"], "commonTracks": ["docks"], "spots": 3})"),
         "sectors[0].raceOrigins", "[\"CrowdRaces\",\"GhostRaces\"]"},
        {Doc(R"({"id": "b", "cupsUnlock": 0, "raceOrigins": ["CrowdRaces", "GhostRaces", "TimeTrials"], "commonTracks": ["docks"], "spots": 2})"),
         "sectors[0].spots", "2"},
        {Doc(R"({"id": "b", "cupsUnlock": 0, "raceOrigins": ["CrowdRaces", "GhostRaces", "TimeTrials", "DriftTrains"], "commonTracks": ["docks"], "spots": 3})"),
         "sectors[0].raceOrigins[3]", "\"DriftTrains\""},
        {Doc(R"({"id": "b", "cupsUnlock": 0, "raceOrigins": ["CrowdRaces", "GhostRaces", "TimeTrials"], "commonTracks": ["docks", ""], "spots": 3})"),
         "sectors[0].commonTracks[1]", "\"\""},
        {Doc(R"({"id": "b", "cupsUnlock": 0, "raceOrigins": ["CrowdRaces", "GhostRaces", "DragNRace"], "commonTracks": ["docks"], "spots": 3})"),
         "sectors[0].dragTracks", "null"},
    };
    // The error list is made anew for each document, so errors of one case cannot add to the count
    // of the next.
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        EXPECT_TRUE(RaceMapSectors::Read(c.text, errors).empty()) << c.path;
        ASSERT_EQ(errors.size(), 1u) << c.path << ": " << ::testing::PrintToString(errors);
        // A substring search pins the path and the value but leaves the rest of the message free
        // to change.
        EXPECT_NE(errors[0].find("Career/RaceMapSectors: " + c.path + " = " + c.value), std::string::npos) << errors[0];
    }
    // A root that is an array instead of an object must also end in one error and no sectors. Just
    // the count is checked, as there is no sector path to name.
    std::vector<std::string> errors;
    EXPECT_TRUE(RaceMapSectors::Read("[1]", errors).empty());
    EXPECT_EQ(errors.size(), 1u);
}

// --- the map ------------------------------------------------------------------------------------

class RacingMap : public CareerTest {
protected:
    // Member initialisers run before this body, so config_ already exists here. GlobalData and the
    // fixture share that one object, which is why the tracks and the constant added after the
    // assignment still reach the map. The templates are registered before a test can show the
    // dialog.
    RacingMap() {
        GlobalData::Configurations = config_;
        for (const char* id : {"docks", "downtown", "highway", "mountain", "airfield"}) {
            TrackConfig track;
            track.id = id;
            config_->Tracks.push_back(track);
        }
        // Cups for a win by difficulty, easiest first: VERY_EASY shows +20, NORMAL +40 and HARD
        // +60 in the side panel.
        config_->Constants_dic["raceLeagueCupsWin"] = "20, 40, 60";
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        SelectRaceMapController::RegisterTemplates();
    }

    // Sets the points that are compared with each sector's threshold. Call it before Open(), since
    // the tests expect sectors to be unlocked during opening.
    void Points(int points) { Profile().Resources["league_rating_points"] = points; }
    // Opens the dialog and runs 20 frames so that its start-up work is done before a test looks at
    // it. The result is also kept in map, which Sector() and CloseMap() read.
    SelectRaceMapController* Open() {
        map = ui->ShowDialog<SelectRaceMapController>("SelectRaceMap");
        Frames(20);
        return map;
    }
    // The pointer is cleared before the frames run, so the fixture does not hold on to a dialog
    // that is going away. With no map open it just runs two frames.
    void CloseMap() {
        if (map) map->Close(false);
        map = nullptr;
        Frames(2);
    }
    // A reference has to be returned even when the id is unknown, so the failure is recorded and
    // the first sector stands in. ADD_FAILURE does not stop the test, and the fallback needs at
    // least one item on the map.
    SelectRaceMapItemController& Sector(const std::string& id) {
        for (const auto& item : map->mapItems)
            if (item->sector.id == id) return *item.Get();
        ADD_FAILURE() << "no sector " << id;
        return *map->mapItems.front().Get();
    }
    // Walks the spots in order, so the result is sorted by spot and not by the order in which
    // tokens were drawn. Tokens already fading out are skipped although their objects still exist.
    std::vector<SelectRaceMapToken*> Views(SelectRaceMapItemController& sector) {
        std::vector<SelectRaceMapToken*> views;
        for (const auto& spot : sector.markerPoints)
            for (engine::GameObject* child : spot->children())
                if (auto* view = child->GetComponent<SelectRaceMapToken>(); view && !view->isDestroy) views.push_back(view);
        return views;
    }
    // Fills the five fields these tests set and leaves the others at their defaults. Whole tokens
    // are compared with ==, so a field added to that comparison must keep a matching default here.
    static Token Make(const std::string& sector, int spot, const std::string& kind, const std::string& complexity,
                      const std::string& track) {
        Token t;
        t.sectorID = sector;
        t.markerIndex = spot;
        t.raceOrigin = kind;
        t.complexityType = complexity;
        t.track = track;
        return t;
    }
    // Returns copies in the order of the profile list. Tests rely on that order: a replacement
    // token is expected at the end.
    std::vector<Token> Saved(const std::string& sector) {
        std::vector<Token> list;
        for (const auto& t : Profile().RaceMapTokens)
            if (t.sectorID == sector) list.push_back(t);
        return list;
    }

    std::shared_ptr<Configurations> config_ = career_test::MakeConfiguration();
    UiController* ui = nullptr;
    SelectRaceMapController* map = nullptr;
};

// An ASSERT in a helper leaves the helper but not the calling test, so the wrong count skips the
// checks below while the test goes on. Sets drop duplicates: two tokens on the same track would
// leave two entries instead of three. An absent kind or track counts as an empty string.
void ExpectThreeDistinct(const std::vector<Token>& tokens) {
    ASSERT_EQ(tokens.size(), 3u);
    std::set<std::string> kinds, tracks;
    std::set<int> spots;
    for (const auto& t : tokens) {
        kinds.insert(t.raceOrigin.value_or(""));
        tracks.insert(t.track.value_or(""));
        spots.insert(t.markerIndex);
        EXPECT_EQ(t.complexityType, "VERY_EASY");
    }
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_EQ(spots.size(), 3u);
    EXPECT_EQ(tracks.size(), 3u);
}

TEST_F(RacingMap, ASectorOpensAtItsThresholdForGoodWithThreeDistinctTokens) {
    // 150 points reach the thresholds of harbor and downtown but not the 300 of industry.
    Points(150);
    // The recorder has to exist before the map opens, because the save is sent while sectors
    // unlock.
    BusRecorder bus({"SAVE_GAME"});
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Profile().RaceMapUnlockSectors, (std::vector<std::string>{"harbor", "downtown"}));
    EXPECT_FALSE(bus.heard().empty());
    // The same three tokens must be found in three places: the sector's own data, the profile and
    // the views on the spots.
    for (const char* id : {"harbor", "downtown"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Sector(id).IsLocked());
        ExpectThreeDistinct(Sector(id).markerDatas);
        ExpectThreeDistinct(Saved(id));
        EXPECT_EQ(Views(Sector(id)).size(), 3u);
    }
    EXPECT_TRUE(Sector("industry").IsLocked());
    EXPECT_TRUE(Sector("industry").markerDatas.empty());
    EXPECT_TRUE(Saved("industry").empty());
    EXPECT_EQ(Sector("industry").textCupsForUnlock->text, "300");
    EXPECT_EQ(map->currentCups->text, "150/500");

    // Copied before closing, so the second opening is compared with the first draw. Dropping to 0
    // points shows that the unlocked list in the profile decides, not the current points.
    const auto downtown = Saved("downtown");
    CloseMap();
    Points(0);
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(Sector("downtown").IsLocked()) << "an opened sector stays open";
    EXPECT_EQ(Saved("downtown"), downtown) << "its tokens are restored, not drawn again";
    for (const auto& t : Sector("downtown").markerDatas) EXPECT_FALSE(t.GetAnimate()) << "restored tokens do not drop in";
}

TEST_F(RacingMap, TheLastMapRaceIsReplacedByItsResult) {
    struct Case {
        std::string sector, complexity;
        bool won;
        std::string next;
        bool sameKind;
    };
    // A win raises the difficulty one step, VERY_EASY to NORMAL to HARD, and keeps the kind. A
    // loss, or a win at HARD, starts over at VERY_EASY with a kind not on show. Downtown has a
    // fourth kind to offer, so the kind changes there; harbor offers three, two of which are taken
    // by the remaining tokens, so CrowdRaces comes back.
    const std::vector<Case> cases{
        {"harbor", "VERY_EASY", true, "NORMAL", true},   {"harbor", "NORMAL", true, "HARD", true},
        {"downtown", "HARD", true, "VERY_EASY", false},  {"downtown", "NORMAL", false, "VERY_EASY", false},
        {"harbor", "HARD", true, "VERY_EASY", true},     {"harbor", "VERY_EASY", false, "VERY_EASY", true},
    };
    Points(150);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sector + " " + c.complexity + (c.won ? " won" : " lost"));
        const std::string other = c.sector == "harbor" ? "downtown" : "harbor";
        // In the harbor one common track is left free: a harder token moves onto it.
        Profile().RaceMapTokens = {Make(c.sector, 0, "CrowdRaces", c.complexity, c.sector == "harbor" ? "docks" : "downtown"),
                                   Make(c.sector, 1, "TimeTrials", "VERY_EASY", c.sector == "harbor" ? "docks" : "docks"),
                                   Make(c.sector, 2, "GhostRaces", "VERY_EASY", c.sector == "harbor" ? "highway" : "mountain"),
                                   Make(other, 0, "CrowdRaces", "VERY_EASY", "docks"),
                                   Make(other, 1, "TimeTrials", "VERY_EASY", "downtown"),
                                   Make(other, 2, "GhostRaces", "VERY_EASY", "mountain")};
        if (other == "harbor") Profile().RaceMapTokens[4].track = "highway";
        // The pending race is a copy of the first saved token. It has to match a saved one, since
        // a race whose token is not found is cleared without a replacement.
        const Token last = Profile().RaceMapTokens[0];
        Profile().LastRaceMapTokenData = std::make_shared<Token>(last);
        Profile().LastRaceMapResult = c.won;
        BusRecorder bus({"SAVE_GAME"});
        ASSERT_NE(Open(), nullptr);
        // Result and token are both reset during opening, so the next opening does not replace a
        // second token.
        EXPECT_FALSE(Profile().LastRaceMapResult);
        EXPECT_EQ(Profile().LastRaceMapTokenData, nullptr);
        EXPECT_FALSE(bus.heard().empty());
        const auto tokens = Saved(c.sector);
        ASSERT_EQ(tokens.size(), 3u);
        EXPECT_EQ(Sector(c.sector).markerDatas.size(), 3u);
        // The replacement is appended after the two tokens that stayed, so the last saved one is
        // the new one.
        const Token& next = tokens.back();
        EXPECT_EQ(next.complexityType, c.next);
        // The spot just raced on is not reused at once. In the harbor, with spots 0 to 3 and
        // tokens left on 1 and 2, that leaves spot 3.
        EXPECT_NE(next.markerIndex, 0) << "another spot";
        if (c.sameKind) {
            EXPECT_EQ(next.raceOrigin, "CrowdRaces");
        } else {
            EXPECT_EQ(next.raceOrigin, "DragRacers") << "the kind the sector did not show";
        }
        // In the harbor the saved tokens use docks twice and highway once, so downtown is the free
        // common track. Fresh VERY_EASY tokens are not held to a particular track here.
        if (c.won && c.next != "VERY_EASY") { EXPECT_EQ(next.track, "downtown") << "the track left free"; }
        EXPECT_EQ(Saved(other).size(), 3u) << "the other sector keeps its tokens";
        CloseMap();
    }
}

TEST_F(RacingMap, UnfitSavedTokensAreDroppedAndDrawnAgainWhileUnknownSectorsKeepTheirs) {
    Points(0);
    // Tokens are judged in list order and each unfit one fails a different check: kind,
    // difficulty, track, spot number, spot taken, and one too many. The fifth, seventh and eighth
    // entries are kept. They already make three, so nothing has to be drawn and the result can be
    // compared exactly.
    Profile().RaceMapTokens = {Make("harbor", 0, "DragRacers", "VERY_EASY", "docks"),
                               Make("harbor", 1, "CrowdRaces", "EXTREME", "docks"),
                               Make("harbor", 1, "CrowdRaces", "NORMAL", "airfield"),
                               Make("harbor", 9, "CrowdRaces", "NORMAL", "docks"),
                               Make("harbor", 1, "CrowdRaces", "NORMAL", "docks"),
                               Make("harbor", 1, "TimeTrials", "NORMAL", "docks"),
                               Make("harbor", 2, "TimeTrials", "HARD", "highway"),
                               Make("harbor", 3, "GhostRaces", "VERY_EASY", "downtown"),
                               Make("harbor", 0, "GhostRaces", "VERY_EASY", "downtown"),
                               Make("moon", 0, "CrowdRaces", "VERY_EASY", "docks")};
    // Capturing starts before the map opens, because the reasons for dropping tokens are logged
    // during opening.
    testing_support::ConsoleCapture log;
    ASSERT_NE(Open(), nullptr);
    const auto harbor = Saved("harbor");
    ASSERT_EQ(harbor.size(), 3u);
    EXPECT_EQ(harbor[0], Make("harbor", 1, "CrowdRaces", "NORMAL", "docks"));
    EXPECT_EQ(harbor[1], Make("harbor", 2, "TimeTrials", "HARD", "highway"));
    EXPECT_EQ(harbor[2], Make("harbor", 3, "GhostRaces", "VERY_EASY", "downtown"));
    // No sector of the map is called moon, yet its token stays in the profile.
    EXPECT_EQ(Saved("moon").size(), 1u);
    for (const char* why : {"a kind the sector does not offer", "no difficulty of the map", "a track the sector does not offer",
                            "a spot the sector does not have", "a spot already taken", "a fourth token"})
        EXPECT_NE(log.AllText().find(why), std::string::npos) << why;
}

TEST_F(RacingMap, ALastMapRaceWithoutItsSectorOrTokenIsClearedWithoutAReplacement) {
    Points(0);
    ASSERT_NE(Open(), nullptr);
    // The first opening draws a valid set, so a later difference could come only from handling the
    // pending race.
    const auto tokens = Saved("harbor");
    CloseMap();
    // Finds the lowest free spot: with tokens on 0, 1 and 3 it stops at 2. Three tokens cannot
    // cover four spots, so the search ends at 3 at the latest.
    int empty = 0;  // the harbor's four spots hold three tokens
    while (std::any_of(tokens.begin(), tokens.end(), [empty](const Token& t) { return t.markerIndex == empty; })) ++empty;
    // First a sector the map does not know, then a known sector with no token on the named spot.
    for (const Token& last : {Make("moon", 0, "CrowdRaces", "VERY_EASY", "docks"),
                              Make("harbor", empty, "CrowdRaces", "VERY_EASY", "docks")}) {
        SCOPED_TRACE(last.sectorID.value_or(""));
        Profile().LastRaceMapTokenData = std::make_shared<Token>(last);
        // A win on a VERY_EASY token would normally bring a NORMAL one, so a wrong replacement
        // would show in the comparison.
        Profile().LastRaceMapResult = true;
        BusRecorder bus({"SAVE_GAME"});
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(Profile().LastRaceMapTokenData, nullptr);
        EXPECT_FALSE(bus.heard().empty());
        EXPECT_EQ(Saved("harbor"), tokens) << "nothing replaced";
        CloseMap();
    }
}

TEST_F(RacingMap, ATapSelectsAndShowsTheRaceButNotOnTheSelectedOrAFadingToken) {
    Points(0);
    // One token per difficulty on spots 0, 1 and 2, so the index into the views matches both the
    // spot and the step of the prize list.
    Profile().RaceMapTokens = {Make("harbor", 0, "CrowdRaces", "VERY_EASY", "docks"),
                               Make("harbor", 1, "TimeTrials", "NORMAL", "highway"),
                               Make("harbor", 2, "GhostRaces", "HARD", "downtown")};
    ASSERT_NE(Open(), nullptr);
    auto views = Views(Sector("harbor"));
    ASSERT_EQ(views.size(), 3u);
    views[0]->OnClick();
    // The selection is a static handle shared by the tokens, so selecting one token replaces the
    // previous choice.
    EXPECT_EQ(SelectRaceMapToken::selectedToken.Get(), views[0]);
    EXPECT_TRUE(map->IsPanelShown());
    EXPECT_EQ(map->prizeCups->text, "+20");
    EXPECT_EQ(map->difficulty->text, "\u2605\u2606\u2606");
    EXPECT_EQ(map->raceTitle->text, "crowd_racers");
    // Plants a marker text. If the second tap filled the panel again, "+20" would overwrite it.
    map->prizeCups->text = "unchanged";
    views[0]->OnClick();
    EXPECT_EQ(map->prizeCups->text, "unchanged") << "a tap on the selected token does nothing";
    views[1]->OnClick();
    EXPECT_EQ(map->prizeCups->text, "+40");
    EXPECT_EQ(map->difficulty->text, "\u2605\u2605\u2606");
    EXPECT_FALSE(views[0]->selected->activeSelf());
    // DestroySelf starts the fade but leaves the object in place until frames run, so the click
    // below still reaches a live component.
    views[2]->DestroySelf();
    views[2]->OnClick();
    EXPECT_EQ(SelectRaceMapToken::selectedToken.Get(), views[1]) << "a fading token is not selected";
    // The panel is filled directly, because the HARD token is fading and can no longer be selected
    // by a tap.
    map->ShowRightPanel(Make("harbor", 2, "GhostRaces", "HARD", "downtown"));
    EXPECT_EQ(map->prizeCups->text, "+60");
    Frames(30);
    EXPECT_EQ(Views(Sector("harbor")).size(), 2u) << "the faded token is gone";
}

TEST_F(RacingMap, StartRaceWithoutARaceShownDoesNothing) {
    Points(0);
    ASSERT_NE(Open(), nullptr);
    // No token has been tapped, so there is no race to start. Five frames leave time for a delayed
    // start to show itself before the profile and the dialog are checked.
    map->OnClickStartRace();
    Frames(5);
    EXPECT_EQ(Profile().LastRaceMapTokenData, nullptr);
    EXPECT_TRUE(map->IsOpened());
}

// Marks fill from the left, one per step of difficulty, as in the stars of the side panel. A type
// that is not one of the map's three, such as AUTO, gets no marks rather than a default.
TEST(RaceMapMarks, OneTwoAndThreeMarksByDifficulty) {
    EXPECT_EQ(RaceMapMarks::Of(ComplexityType::VERY_EASY), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(RaceMapMarks::Of(ComplexityType::NORMAL), (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(RaceMapMarks::Of(ComplexityType::HARD), (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(RaceMapMarks::Of("AUTO"), (std::array<bool, 3>{false, false, false}));
}

}  // namespace
