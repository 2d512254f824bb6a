/** @file wendra_test.cpp The maker's client library: query text, API level, the statistics queue and promotions. */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../../common/engine_fixture.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "http_listener.h"
#include "services/wendra/analytics.h"
#include "services/wendra/core.h"
#include "services/wendra/network.h"
#include "services/wendra/promo.h"
#include "services/wendra/tools.h"

namespace {

using testing_support::HttpListener;
namespace Analytics = Wendra::Analytics;

// Drives the client library through a running engine: events are tracked into preferences, uploads
// go to a local listener, and promotions are fetched and parsed. A tracked event lands under
// WENDRA_PREFS_ANAL plus its index, with the length in WENDRA_PREFS_COUNT; Commit then posts a
// header followed by the queue, and the answer decides whether the sent events go. The hosts are
// shared settings, so the fixture resets them around each test, and a test that wants traffic sets
// one before the call that posts. Network progress needs listener polls and engine frames in turn.
// The closing parser tests need no engine.
class WendraTest : public testing_support::EngineTest {
protected:
    WendraTest() {
        Wendra::Core::StatisticsHost() = "";
        Wendra::Core::PromotionHost() = "";
    }
    // The host settings outlive the fixture object, so a listener's address left in them would
    // send the next test's posts to a port that has closed.
    ~WendraTest() override {
        Wendra::Core::StatisticsHost() = "";
        Wendra::Core::PromotionHost() = "";
    }
    engine::Preferences& Prefs() { return engine().preferences(); }
    /// Frames, the listener polled before each, until the condition holds.
    bool FramesUntil(HttpListener& server, const std::function<bool()>& condition) {
        // A condition that already holds costs no frame. The bound of 20000 counts frames, not
        // time, so a lost answer ends as a failed assertion instead of a hang; asking once more on
        // return counts a condition met by the very last step.
        for (int i = 0; i < 20000 && !condition(); ++i) Step(server, 1);
        return condition();
    }
    // Also used with a small fixed count to show that something does not happen: an unwanted
    // request or second callback gets that many frames to turn up.
    void Step(HttpListener& server, int frames) {
        for (int i = 0; i < frames; ++i) {
            server.Poll();
            Frames(1);
        }
    }
    static Analytics::Event Login() { return {Analytics::EventType::login, "", {}}; }
    static Analytics::Event AppStart() { return {Analytics::EventType::app_start, "", {}}; }
    // Tests call this again after wiping, seeding or restarting, and expect the queue to match
    // what the preferences hold at that moment.
    void InitAnalytics(const std::string& deviceId = "d1") {
        Analytics::Settings settings;
        settings.gameID = "g";
        settings.gameType = Analytics::GameType::free;
        settings.deviceID = deviceId;
        Analytics::Init(settings);
    }
};

TEST_F(WendraTest, TheQueryTextKeepsPairsWithBothPartsAndEscapesValues) {
    // The pair without a value vanishes along with its separator, so three pairs give one
    // ampersand. A space becomes %20, not a plus sign.
    EXPECT_EQ(Wendra::Network::BuildPostBody({{"a", "x y"}, {"b", ""}, {"c", "1"}}), "a=x%20y&c=1");
    EXPECT_EQ(Wendra::Network::BuildPostBody({{"", "v"}, {"k", ""}}), "");
    // Unescaped, the ampersand and equals sign would split the value into further pairs. The
    // accented letter is two bytes in UTF-8, and each is escaped on its own.
    EXPECT_EQ(Wendra::Network::BuildPostBody({{"q", "a&b=c/é"}}), "q=a%26b%3Dc%2F%C3%A9");
}

TEST_F(WendraTest, TheApiLevelIsTheNumberOfTheFirstPieceWithApi) {
    // A text without an API piece gives 15. In the last case repeated spaces must not upset the
    // split, and 21 wins over 30 because it comes first.
    const std::pair<const char*, int> cases[] = {
        {"Android OS 4.4.2 / API-19 (KOT49H)", 19}, {"Android OS 9 / API-28", 28}, {"Linux 6.1", 15}, {"", 15},
        {"  API-21   API-30", 21},
    };
    for (const auto& [os, level] : cases) EXPECT_EQ(Wendra::Tools::GetSDKLevel(os), level) << os;
    // The decoded text is the key under which the other tests find the queue's length.
    EXPECT_EQ(Wendra::Tools::Base64Decode("V0VORFJBX1BSRUZTX0NPVU5U"), "WENDRA_PREFS_COUNT");
}

TEST_F(WendraTest, ACustomEventNamesItsUnnamedSlotsInTurn) {
    InitAnalytics();
    // Only unnamed slots advance the counter: the named k in between takes no number, so v3
    // becomes slot2 and not slot3.
    Analytics::Track({Analytics::EventType::custom, "my_event", {{std::nullopt, "v1"}, {"k", "v2"}, {std::nullopt, "v3"}}});
    ASSERT_EQ(Prefs().GetInt("WENDRA_PREFS_COUNT"), 1);
    const std::string stored = Prefs().GetString("WENDRA_PREFS_ANAL0");
    // The ordered variant keeps members as written; plain nlohmann::json sorts its keys, and the
    // order check below would then say nothing about the stored text.
    const auto object = nlohmann::ordered_json::parse(stored);
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"time", "type", "slot1", "k", "slot2"}));
    EXPECT_EQ(object["type"], "my_event");
    EXPECT_EQ(object["slot1"], "v1");
    EXPECT_EQ(object["k"], "v2");
    EXPECT_EQ(object["slot2"], "v3");
}

TEST_F(WendraTest, QuotesInTheHeaderOrASlotStayInsideTheirStrings) {
    // Pasted into JSON without escaping, this id would close its own string and add an admin
    // member to the header.
    InitAnalytics("dev\", \"admin\": \"1");
    // The key carries a quote, and the value would end the event and open another object if it
    // were written raw.
    Analytics::Track({Analytics::EventType::custom, "e", {{"k\"", "v\"}, {\"x\": \"y"}}});
    const auto header = nlohmann::json::parse(Analytics::JsonHeader());
    EXPECT_EQ(header["device_id"], "dev\", \"admin\": \"1");
    EXPECT_FALSE(header.contains("admin"));
    EXPECT_EQ(header["wendrix_version"], "2.0.2");
    EXPECT_EQ(header["game_type"], "free");
    const auto event = nlohmann::json::parse(Prefs().GetString("WENDRA_PREFS_ANAL0"));
    EXPECT_EQ(event["k\""], "v\"}, {\"x\": \"y");
    // Time, type and the single slot: a fourth member would mean that part of the value had become
    // structure.
    EXPECT_EQ(event.size(), 3u);
}

TEST_F(WendraTest, LoginQueuesWithoutAPostAndAppStartUploadsTheQueue) {
    HttpListener server({{200, "1"}});
    Wendra::Core::StatisticsHost() = server.Host();
    InitAnalytics();
    Analytics::Track(Login());
    // Three polled frames give a mistaken post the chance to arrive before the listener is found
    // empty.
    Step(server, 3);
    EXPECT_TRUE(server.Requests().empty());
    Analytics::Track(AppStart());
    ASSERT_TRUE(FramesUntil(server, [&] { return !server.Requests().empty(); }));
    const auto request = server.Requests()[0];
    EXPECT_EQ(request.target, "/game_event/");
    const auto document = nlohmann::json::parse(request.body);
    // The header comes first and the events follow in the order they were tracked. This is an
    // ASSERT because the indexing below relies on the size.
    ASSERT_EQ(document.size(), 3u) << "the header and both events";
    EXPECT_EQ(document[0]["game_id"], "g");
    EXPECT_EQ(document[1]["type"], "login");
    EXPECT_EQ(document[2]["type"], "app_start");
}

TEST_F(WendraTest, OnlyAConfirmedUploadClearsWhatItSent) {
    struct Case {
        int status;
        std::string body;
        bool cleared;
    };
    // Just status 200 with a body of exactly 0 confirms. The other cases each miss by one thing:
    // the wrong digit, the wrong status, or a trailing space.
    for (const Case& c : {Case{200, "1", false}, Case{500, "0", false}, Case{200, "0 ", false}, Case{200, "0", true}}) {
        // A case that does not clear leaves two events behind, which would spoil the counts of the
        // next one.
        Prefs().DeleteAll();
        // Held, so the answer cannot arrive before the second event has been tracked.
        HttpListener server({{c.status, c.body}}, HttpListener::Mode::held);
        Wendra::Core::StatisticsHost() = server.Host();
        InitAnalytics();
        Analytics::Track(Login());
        Analytics::Commit();
        // Once the listener has read the request its body is settled, so an event tracked from
        // here on cannot be in it.
        ASSERT_TRUE(FramesUntil(server, [&] { return !server.Requests().empty(); }));
        // Tracked while the upload waits for its answer: never part of it.
        Analytics::Track({Analytics::EventType::custom, "later", {}});
        // Shows that the upload is still running; otherwise the wait for zero routines below could
        // pass without any answer having been handled.
        ASSERT_GT(engine::Engine::Current().RoutineCount(), 0);
        server.Release();
        // Waiting for the routine to end, not for a count to change, also covers the cases where
        // the queue must stay as it was.
        ASSERT_TRUE(FramesUntil(server, [&] { return engine::Engine::Current().RoutineCount() == 0; }));
        if (c.cleared) {
            // The login goes and the later event moves from place 1 to place 0, so the key for
            // place 1 must be gone too.
            EXPECT_EQ(Analytics::DataCount(), 1) << c.status << c.body;
            EXPECT_EQ(Prefs().GetInt("WENDRA_PREFS_COUNT"), 1);
            EXPECT_NE(Prefs().GetString("WENDRA_PREFS_ANAL0").find("\"later\""), std::string::npos);
            EXPECT_FALSE(Prefs().HasKey("WENDRA_PREFS_ANAL1"));
        } else {
            EXPECT_EQ(Analytics::DataCount(), 2) << c.status << c.body;
            EXPECT_NE(Prefs().GetString("WENDRA_PREFS_ANAL0").find("\"login\""), std::string::npos);
        }
    }
}

TEST_F(WendraTest, TheQueueOutlivesARestartAndSkipsMissingEntries) {
    InitAnalytics();
    Analytics::Track(Login());
    Analytics::Track(Login());
    // The stored count still says 2 while only the entry at place 1 exists, so loading has to cope
    // with a gap at the front.
    Prefs().DeleteKey("WENDRA_PREFS_ANAL0");
    Restart();
    HttpListener server({{200, "0"}});
    Wendra::Core::StatisticsHost() = server.Host();
    InitAnalytics();
    EXPECT_EQ(Analytics::DataCount(), 1) << "the missing place is closed";
    Analytics::Commit();
    ASSERT_TRUE(FramesUntil(server, [&] { return Analytics::DataCount() == 0; }));
    const auto document = nlohmann::json::parse(server.Requests().at(0).body);
    EXPECT_EQ(document.size(), 2u) << "the header and the one stored event";
}

TEST_F(WendraTest, UploadsAnsweredOutOfOrderClearOnlyWhatEachSent) {
    // Two listeners are needed because each one accepts its next connection only after finishing
    // the current exchange, so a single held one could not keep two uploads open.
    HttpListener first({{200, "0"}}, HttpListener::Mode::held);
    HttpListener second({{200, "0"}}, HttpListener::Mode::held);
    const auto both = [&] {
        first.Poll();
        second.Poll();
    };
    const auto until = [&](const std::function<bool()>& condition) {
        for (int i = 0; i < 20000 && !condition(); ++i) {
            both();
            Frames(1);
        }
        return condition();
    };
    InitAnalytics();
    Wendra::Core::StatisticsHost() = first.Host();
    Analytics::Track({Analytics::EventType::custom, "a", {}});
    Analytics::Commit();
    // The first request must have arrived before the host changes, so that the first upload surely
    // went to the first listener.
    ASSERT_TRUE(until([&] { return !first.Requests().empty(); }));
    Analytics::Track({Analytics::EventType::custom, "b", {}});
    Wendra::Core::StatisticsHost() = second.Host();
    Analytics::Commit();
    ASSERT_TRUE(until([&] { return !second.Requests().empty(); }));
    // The first upload is still unconfirmed, so its event is sent a second time along with the new
    // one.
    EXPECT_EQ(nlohmann::json::parse(second.Requests()[0].body).size(), 3u) << "the header, a and b";

    second.Release();
    ASSERT_TRUE(until([&] { return Analytics::DataCount() == 0; }));
    // With the queue emptied, c takes place 0, where a stood when the first upload was sent. Were
    // the late answer to remove one event from the front by count, it would delete c.
    Analytics::Track({Analytics::EventType::custom, "c", {}});
    first.Release();
    ASSERT_TRUE(until([&] { return engine::Engine::Current().RoutineCount() == 0; }));
    EXPECT_EQ(Analytics::DataCount(), 1) << "c was never sent";
    EXPECT_EQ(Prefs().GetInt("WENDRA_PREFS_COUNT"), 1);
    EXPECT_EQ(nlohmann::json::parse(Prefs().GetString("WENDRA_PREFS_ANAL0"))["type"], "c");
}

TEST_F(WendraTest, TheStoredQueueKeepsOnlyObjectsAndACountOutOfRangeIsCountedAgain) {
    struct Case {
        int count;
        std::vector<std::string> stored;
        std::vector<std::string> kept;
    };
    const std::string a = R"({"type": "a"})", b = R"({"type": "b"})";
    // In the first case one entry is no JSON and another is JSON but an array, so b moves from
    // place 3 to place 1. The second holds a cut-off object. The last two give a count far too
    // large and a negative one, and both stored events must still be found.
    const Case cases[] = {
        {4, {a, "not json", "[1, 2]", b}, {"a", "b"}},
        {2, {"{\"type\": ", a}, {"a"}},
        {2147483647, {a, b}, {"a", "b"}},
        {-3, {a, b}, {"a", "b"}},
    };
    for (const Case& c : cases) {
        Prefs().DeleteAll();
        for (std::size_t i = 0; i < c.stored.size(); ++i) Prefs().SetString("WENDRA_PREFS_ANAL" + std::to_string(i), c.stored[i]);
        Prefs().SetInt("WENDRA_PREFS_COUNT", c.count);
        InitAnalytics();
        ASSERT_EQ(Analytics::DataCount(), static_cast<int>(c.kept.size())) << c.count;
        EXPECT_EQ(Prefs().GetInt("WENDRA_PREFS_COUNT"), Analytics::DataCount());
        // The first place past the kept events must be empty: in the first case that is place 2,
        // where the array was stored.
        EXPECT_FALSE(Prefs().HasKey("WENDRA_PREFS_ANAL" + std::to_string(c.kept.size()))) << c.count;
        HttpListener server({{200, "0"}});
        Wendra::Core::StatisticsHost() = server.Host();
        Analytics::Commit();
        ASSERT_TRUE(FramesUntil(server, [&] { return !server.Requests().empty(); }));
        const auto document = nlohmann::json::parse(server.Requests()[0].body);
        ASSERT_EQ(document.size(), c.kept.size() + 1) << c.count;
        for (std::size_t i = 0; i < c.kept.size(); ++i) EXPECT_EQ(document[i + 1]["type"], c.kept[i]) << c.count;
        // The listener lives for one pass of the loop, so the upload has to finish before it is
        // destroyed.
        ASSERT_TRUE(FramesUntil(server, [&] { return engine::Engine::Current().RoutineCount() == 0; }));
        Wendra::Core::StatisticsHost() = "";
    }
}

TEST_F(WendraTest, WithoutAHostAPostAnswersAtOnceAndTheQueueStays) {
    std::string code;
    // The callback must run inside Post itself, since the code is checked with no frame in
    // between.
    Wendra::Network::Post("", "/x", "body", [&](const std::string& c, const std::string&, const std::any&) { code = c; });
    EXPECT_EQ(code, "no host");
    InitAnalytics();
    // An app start queues its event and also tries to upload; with no host to reach, the event has
    // to stay queued.
    Analytics::Track(AppStart());
    EXPECT_EQ(Analytics::DataCount(), 1);
}

TEST_F(WendraTest, PromotionItemsComeInDocumentOrderWithTheirResources) {
    // Attributes left out, res-id on the second resource and id on the second item, do not make
    // the parse fail, and an empty resources element still makes an item.
    const auto items = Wendra::Promo::Parse(
        "<root><item id=\"2\">Sale 30%<resources><r url=\"u1\" res-id=\"a\" cache=\"1\"/><r url=\"u2\"/></resources></item>"
        "<item>x<resources/></item></root>");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, "2");
    EXPECT_EQ(items[0].text, "Sale 30%");
    ASSERT_EQ(items[0].resources.size(), 2u);
    EXPECT_EQ(items[0].resources[0].url, "u1");
    EXPECT_EQ(items[0].resources[0].resID, "a");
    EXPECT_EQ(items[0].resources[0].cache, "1");
    EXPECT_EQ(items[0].resources[1].resID, "");
    EXPECT_EQ(items[1].id, "");
}

TEST_F(WendraTest, AnAnswerNotUnderstoodGivesTheCallbackAnEmptyListOnce) {
    // The second answer is well-formed XML, yet an item lacking its resources element makes the
    // whole answer count as not understood.
    const std::string answers[] = {
        "not xml at all",
        "<root><item id=\"1\">no resources</item></root>",
        "",
    };
    for (const std::string& answer : answers) {
        HttpListener server({{200, answer}});
        Wendra::Core::PromotionHost() = server.Host();
        int calls = 0;
        // Starts filled, so finding it empty proves that the callback delivered an empty list.
        std::vector<Wendra::Promo::Item> got{{"x", "y", {}}};
        Wendra::Promo::Data data;
        data.gameID = "g 1";
        data.userCB = [&](const std::vector<Wendra::Promo::Item>& items) {
            ++calls;
            got = items;
        };
        Wendra::Promo::Get(std::move(data));
        // The callback refers to locals of this pass, so the pass must not end before it has run.
        ASSERT_TRUE(FramesUntil(server, [&] { return calls > 0; })) << answer;
        Step(server, 3);
        EXPECT_EQ(calls, 1) << answer;
        EXPECT_TRUE(got.empty()) << answer;
        EXPECT_EQ(server.Requests().at(0).target, "/external/api/get_label_sales/?game_id=g%201&api_version=1");
    }
}

}  // namespace

namespace {

TEST(WendraPromoParse, NoEntityOfADocumentTypeIsExpanded) {
    // One entity points at a file, the other is defined inline. Refusing the document and leaving
    // both unexpanded are equally acceptable.
    const std::string answer =
        "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\"><!ENTITY a \"aaaaaaaaaa\">]>"
        "<root><item id=\"1\">&e;&a;<resources/></item></root>";
    std::vector<Wendra::Promo::Item> items;
    try {
        items = Wendra::Promo::Parse(answer);
    } catch (const std::exception&) {
        return;  // refused outright: nothing was read either
    }
    for (const auto& item : items) {
        EXPECT_EQ(item.text.find("root:"), std::string::npos) << "the file was read";
        EXPECT_EQ(item.text.find("aaaaaaaaaa"), std::string::npos) << "the entity was expanded";
    }
}

// The reader and the tree's destructor recurse once per level: a deep answer is refused on its
// bytes before any tree is built, whatever hides the nesting from a plain count.
TEST(WendraPromoParse, AnAnswerNestedPastTheLimitIsRefusedUnread) {
    // Writes all opening tags first and then as many closing ones, so the tags balance and depth
    // is the real nesting.
    const auto nested = [](int depth, const std::string& open) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        for (int i = 0; i < depth; ++i) text += "</a>";
        return text;
    };
    const std::string item = "<root><item id=\"1\">x<resources/></item></root>";
    // The last case crosses the limit narrowly: root and item make 2, and 65 more make 67.
    const std::string cases[] = {
        nested(50000, "<a>"),
        nested(50000, "<a t=\"/>\">"),  // a quoted "/>" closes no tag
        "<!x[" + nested(50000, "<a>"),  // an unknown declaration ends at its first '>'
        "<root><item><resources/>" + nested(65, "<a>") + "</item></root>",
    };
    for (const std::string& answer : cases) {
        try {
            Wendra::Promo::Parse(answer);
            // The answers run to hundreds of thousands of characters, so the message shows just
            // the start.
            ADD_FAILURE() << "read: " << answer.substr(0, 40);
        } catch (const std::runtime_error& e) {
            // Checking the text keeps a refusal for some other reason, such as malformed XML, from
            // passing as the depth limit.
            EXPECT_NE(std::string(e.what()).find("nests deeper than 64"), std::string::npos) << e.what();
        }
    }
    // Up to the limit an answer reads, comments and text with brackets counting for nothing.
    const std::string within = "<root><!-- <a><a><a> --><item id=\"1\">a &lt; b<![CDATA[<x><x>]]><resources/>" +
                               nested(61, "<a>") + "</item></root>";
    // Root, item and 61 nested tags make 63. Counting the comment's three tags would give 66, and
    // the two in the CDATA section 65, so either mistake would get this answer refused.
    const auto items = Wendra::Promo::Parse(within);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].id, "1");
    EXPECT_EQ(Wendra::Promo::Parse(item).size(), 1u);
}

}  // namespace
