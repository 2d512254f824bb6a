/** @file messages_test.cpp JSON form of the requests and answers exchanged with the game server. */
#include <gtest/gtest.h>

#include "server/network_responses.h"
#include "server/request_handler.h"

using nlohmann::json;

// Turns request records into JSON and answer texts back into records, with no server or connection
// involved. Requests are checked through ToJson, which has to give the member names and types the
// server reads. Answers take the path of the client: Finalise stores the text in a RequestHandler
// and GetResult converts it to the asked record, or gives none. ReadEnvelope, a second way to read
// the rid and type, is held against the record reader as its reference.
TEST(ServerMessages, AuthWithoutSocialAccountSendsNullAndZero) {
    const json sent = RequestAuth("abc", std::nullopt, SocialNetworkType::GOOGLE_PLAY).ToJson();
    EXPECT_EQ(sent["@type"], "AuthRequest");
    EXPECT_EQ(sent["@service"], "auth");
    EXPECT_EQ(sent["uid"], "abc");
    EXPECT_TRUE(sent["sn_uid"].is_null());
    // GOOGLE_PLAY was passed, yet 0 is sent, because the network means nothing without an account
    // id. With "g-17" below the same argument goes out as 2.
    EXPECT_EQ(sent["sn_id"], 0);

    const json social = RequestAuth(std::nullopt, "g-17", SocialNetworkType::GOOGLE_PLAY).ToJson();
    EXPECT_TRUE(social["uid"].is_null());
    EXPECT_EQ(social["sn_uid"], "g-17");
    EXPECT_EQ(social["sn_id"], 2);
}

TEST(ServerMessages, ParameterNamesTakeTheApiVersionInOrder) {
    // The version "3" replaces {0}, so config_version_{0} becomes config_version_3, while a name
    // without the placeholder passes unchanged.
    const json sent = RequestGetParameters("3", {"config_version_{0}", "game_version", "config_key_{0}"}).ToJson();
    EXPECT_EQ(sent["params"], json::array({"config_version_3", "game_version", "config_key_3"}));
    // An empty list must still be sent as an array; null or a missing member would be a different
    // request.
    EXPECT_EQ(RequestGetParameters("3", {}).ToJson()["params"], json::array());
}

TEST(ServerMessages, ClientOnlyMembersAreNeverSent) {
    // A new request type belongs in this list too, since the check covers just the types named
    // here.
    std::vector<std::shared_ptr<Request>> requests{
        std::make_shared<RequestAuth>(std::nullopt, std::nullopt, SocialNetworkType::NONE),
        std::make_shared<RequestGetParameters>("1", std::vector<std::string>{"game_version"}),
        std::make_shared<RequestGetPlayerParam>(std::vector<std::string>{"save_data"}),
        std::make_shared<RequestSetPlayerParam>(json{{"save_data", "eyJ9"}}),
        std::make_shared<RequestTopMatchmaking>("b", 0, 10, false),
        std::make_shared<RequestTopMatchmakingRandom>("b", 0, 1, 9, false, 3),
        std::make_shared<RequestTopPlayers>("b", 0, true, 50),
        std::make_shared<RequestTopPlayersHeavyData>("b", "u", 0),
        std::make_shared<RequestTopPlayersUpdate>("b", 0, "{}", ""),
    };
    for (auto& request : requests) {
        // Given a value so that its absence from the JSON can't come from its being unset.
        request->statistic = "label";
        const json sent = request->ToJson();
        EXPECT_FALSE(sent.contains("isAuthenticationRequired")) << request->type;
        EXPECT_FALSE(sent.contains("statistic")) << request->type;
        EXPECT_TRUE(sent.contains("@rid") && sent.contains("@type") && sent.contains("@service")) << request->type;
    }
}

TEST(ServerMessages, RecordsFixTheirTypeServiceAndAuthentication) {
    struct Case {
        std::shared_ptr<Request> request;
        const char* type;
        const char* service;
        bool authentication;
    };
    // The two matchmaking requests are the ones that go without a sign-in; slots and the other
    // board requests need one. The fields are read through the base type, so they must be set
    // there and not hidden by a derived record.
    const Case cases[] = {
        {std::make_shared<RequestGetPlayerParam>(std::vector<std::string>{}), "GetSlotRequest", "slot", true},
        {std::make_shared<RequestSetPlayerParam>(json::object()), "SetSlotRequest", "slot", true},
        {std::make_shared<RequestTopMatchmaking>("b", 0, 1, false), "ChampionshipMMRequest", "championship_mm", false},
        {std::make_shared<RequestTopMatchmakingRandom>("b", 0, 1, 2, false, 3), "ChampionshipMMRangeRequest",
         "championship_mm", false},
        {std::make_shared<RequestTopPlayers>("b", 0, false, 5), "ChampionshipTopRequest", "championship", true},
        {std::make_shared<RequestTopPlayersHeavyData>("b", "u", 0), "ChampionshipHeavyDataRequest", "championship",
         true},
        {std::make_shared<RequestTopPlayersUpdate>("b", 0, "", ""), "UpdateChampionshipRequest", "championship", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.request->type, c.type);
        EXPECT_EQ(c.request->service, c.service) << c.type;
        EXPECT_EQ(c.request->isAuthenticationRequired, c.authentication) << c.type;
    }
    // Neither a metric nor a uid to exclude is passed here: the first goes out as "default", the
    // second as null instead of being left out.
    const json mm = RequestTopMatchmaking("b", 0, 7, true).ToJson();
    EXPECT_EQ(mm["metric"], "default");
    EXPECT_TRUE(mm["exclude_uid"].is_null());
    EXPECT_EQ(RequestGetPlayerParam(std::vector<std::string>{"save_data"}).ToJson()["uid"], nullptr);
}

TEST(ServerMessages, AnswersKeepDefaultsForMissingMembersAndRefuseWrongTypes) {
    // Hands the text to a fresh handler the way an arriving answer would be. Finalise accepts
    // broken text as well; the refusal shows when GetResult converts it.
    auto read = [](const std::string& text) {
        auto handler = std::make_shared<RequestHandler>(nullptr);
        handler->Finalise(text);
        return handler;
    };
    // No status or error is given, so they read as 0 and empty text. The unknown member "extra" is
    // ignored, whatever its type.
    auto plain = read(R"({"@rid":5,"@type":"AuthResponse","uid":"u1","extra":[1]})")->GetResult<ResponseAuth>();
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->status, 0);
    EXPECT_EQ(plain->rid, 5);
    EXPECT_EQ(plain->uid, "u1");
    EXPECT_EQ(plain->error, "");

    auto top = read(R"({"@rid":1,"@status":0,"top":[{"uid":"a","place":1,"value":9}],"player":null})")
                   ->GetResult<ResponseTopPlayers>();
    ASSERT_TRUE(top);
    ASSERT_EQ(top->top.size(), 1u);
    EXPECT_EQ(top->top[0].value, 9);
    EXPECT_FALSE(top->player);

    // A single member of the wrong type refuses the whole answer instead of falling back to a
    // default. The last two are valid JSON that is no object, and text that is no JSON.
    for (const char* wrong : {R"({"@rid":"1"})", R"({"@rid":1,"@status":"0"})", R"({"@rid":1,"uid":7})", "[1]",
                              "{not json"})
        EXPECT_FALSE(read(wrong)->GetResult<ResponseAuth>()) << wrong;
    // The rule reaches into nested values: a number where a parameter's text belongs, or one bad
    // uid within the list, costs the whole answer.
    EXPECT_FALSE(read(R"({"@rid":1,"params":{"a":1}})")->GetResult<ResponseGetParameters>());
    EXPECT_FALSE(read(R"({"@rid":1,"top":[{"uid":3}]})")->GetResult<ResponseTopPlayers>());
}

TEST(ServerMessages, TheEnvelopeReaderAgreesWithTheRecordsReadingRules) {
    // Read without building the document, every frame must come out as the record reader has it.
    const char* frames[] = {
        R"({"@rid":7,"@type":"AuthResponse","uid":"x"})",
        R"({"@type":"T","params":{"@rid":99,"@type":5},"@rid":8})",
        R"({"@rid":18446744073709551615,"@type":"T"})",
        R"({"@rid":null,"@type":null})",
        R"({"@rid":1,"@rid":2})",
        R"({})",
        R"({"list":[1,{"@rid":"x"}],"@rid":3})",
        R"({"@rid":1.5})",
        R"({"@rid":"4"})",
        R"({"@rid":{}})",
        R"({"@type":7})",
        R"({"@type":["a"]})",
        R"([{"@rid":1}])",
        R"("text")",
        R"(12)",
        R"({"@rid":1)",
        R"({"@rid":1} trailing)",
        "",
    };
    for (const char* frame : frames) {
        SCOPED_TRACE(frame);
        // Stays empty when either the parse or the conversion throws. Both errors derive from
        // json::exception, so the reference covers bad syntax and wrong types alike, and a new
        // frame needs no expected result written by hand.
        std::optional<NetworkEvent> expected;
        try {
            expected = json::parse(frame).get<NetworkEvent>();
        } catch (const json::exception&) {
        }
        int error = 0;
        const auto read = ReadEnvelope(frame, &error);
        ASSERT_EQ(read.has_value(), expected.has_value());
        EXPECT_EQ(error != 0, !read.has_value());
        // Both readers refused the frame, so there is nothing left to compare.
        if (!read) continue;
        EXPECT_EQ(read->rid, expected->rid);
        EXPECT_EQ(read->type, expected->type);
    }
}

TEST(RequestHandlerTest, SettlesOnceAndEmptyAnswersReadAsNone) {
    RequestHandler handler(nullptr);
    EXPECT_FALSE(handler.GetResult());
    handler.Finalise(std::string(R"({"@rid":1})"));
    // The first answer stays. A late second one must not replace a result that a caller may have
    // read already.
    handler.Finalise(std::string(R"({"@rid":2})"));
    EXPECT_TRUE(handler.IsFinished());
    EXPECT_EQ(*handler.GetResult(), R"({"@rid":1})");

    RequestHandler empty(nullptr);
    // Empty text settles the handler without a result, so IsFinished alone doesn't mean there is
    // an answer to read.
    empty.Finalise(std::string());
    EXPECT_TRUE(empty.IsFinished());
    EXPECT_FALSE(empty.GetResult());
    EXPECT_FALSE(empty.GetResult<Response>());
}
