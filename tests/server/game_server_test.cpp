/** @file game_server_test.cpp The project's game server: input checks, state across restarts, many clients. */
#include <gtest/gtest.h>

#include <condition_variable>

#include "game_protocol.h"
#include "network_fixture.h"
#include "server/web_socket_client.h"

using nlohmann::json;
using namespace testing_support;

namespace {

// Passes one frame straight to the protocol function and parses the reply, so the protocol tests
// need neither a socket nor a clock: the time is fixed at 1700000000, which answers must return as
// their timestamp. The connection carries the sign-in from call to call and the store holds
// players, slots and boards, so several connections on one store behave like several clients of
// one server. The restart test uses the store alone, and the many-client test goes through a real
// server and web sockets. A reply that is not JSON makes the parse throw, which fails the test.
json Ask(game_server::Connection& connection, game_server::GameStore& store, const std::string& frame) {
    return json::parse(game_server::Answer(frame, connection, store, 1700000000));
}

}  // namespace

TEST(GameServerProtocol, BadRequestsGetAnErrorAnswerWithTheirRid) {
    // An in-memory SQLite database that ends with the store, so the test starts empty and leaves
    // no file behind.
    game_server::GameStore store(":memory:");
    game_server::Connection connection;
    struct Case {
        std::string frame;
        // A json value and not a number, because a frame that can't be read as an object has no
        // rid to return and is answered with null.
        json rid;
        const char* error;
    };
    // The connection is shared by the rows and stays signed out: the one AuthRequest here is
    // refused for its numeric uid. That is what lets the GetSlotRequest row expect "not
    // authenticated".
    const Case cases[] = {
        {"{\"@rid\":4,", nullptr, "not JSON"},
        {"[4]", nullptr, "not a JSON object"},
        {R"({"@rid":4})", 4, "missing params: @type"},
        {R"({"@rid":5,"@type":"DanceRequest"})", 5, "unknown type"},
        {R"({"@rid":6,"@type":"GetGameParamsRequest"})", 6, "missing params: params"},
        {R"({"@rid":7,"@type":"GetGameParamsRequest","params":[1]})", 7, "list of texts"},
        {R"({"@rid":8,"@type":"ChampionshipMMRequest","id":"b"})", 8, "missing params: value"},
        {R"({"@rid":9,"@type":"ChampionshipMMRangeRequest","id":"b","value_min":"1","value_max":2})", 9, "integer"},
        {R"({"@rid":10,"@type":"GetSlotRequest","keys":["save_data"]})", 10, "not authenticated"},
        {R"({"@rid":11,"@type":"AuthRequest","uid":42})", 11, "must be text"},
    };
    for (const auto& c : cases) {
        const json answer = Ask(connection, store, c.frame);
        EXPECT_EQ(answer["@rid"], c.rid) << c.frame;
        EXPECT_EQ(answer["@status"], 1) << c.frame;
        // Looks for a part of the message, so the server may word the rest freely as long as the
        // named member or reason stays in it.
        EXPECT_NE(answer["@error"].get<std::string>().find(c.error), std::string::npos) << answer.dump();
        EXPECT_EQ(answer["@timestamp"], 1700000000);
    }
}

TEST(GameServerProtocol, AuthenticationSlotsAndBoards) {
    game_server::GameStore store(":memory:");
    game_server::Connection first;
    // A null uid with a social account the store has not seen creates a player and ties the
    // account to it.
    const json created = Ask(first, store, R"({"@rid":2,"@type":"AuthRequest","uid":null,"sn_uid":"g1","sn_id":2})");
    ASSERT_EQ(created["@status"], 0);
    const std::string uid = created["uid"];
    EXPECT_EQ(uid.size(), 32u);

    game_server::Connection stale;
    // An unknown uid gets status 2, apart from the status 1 of malformed requests, so a client can
    // tell a lost player from a bad frame.
    EXPECT_EQ(Ask(stale, store, R"({"@rid":2,"@type":"AuthRequest","uid":"nobody"})")["@status"], 2);
    game_server::Connection social;
    // The same social account on another connection, without a uid, leads to the player created
    // above and not to a new one.
    EXPECT_EQ(Ask(social, store, R"({"@rid":2,"@type":"AuthRequest","sn_uid":"g1","sn_id":2})")["uid"], uid);

    EXPECT_EQ(Ask(first, store, R"({"@rid":3,"@type":"SetSlotRequest","params":{"save_data":"e30="}})")["@status"], 0);
    // The slot written through one connection is read through another, since slots belong to the
    // player. The key "other" was not stored and is left out of the answer instead of coming back
    // as null.
    EXPECT_EQ(Ask(social, store, R"({"@rid":3,"@type":"GetSlotRequest","keys":["save_data","other"]})")["params"],
              json({{"save_data", "e30="}}));

    for (const auto& [who, value] : {std::pair{&first, 30}, std::pair{&stale, 10}}) {
        // The failed sign-in left this connection without a player. An AuthRequest with no uid
        // makes a second one, so the board ends up with two entries: 30 from the first player and
        // 10 from this one.
        if (who == &stale) Ask(stale, store, R"({"@rid":1,"@type":"AuthRequest"})");
        Ask(*who, store,
            json{{"@rid", 4}, {"@type", "UpdateChampionshipRequest"}, {"id", "b"}, {"value", value},
                 {"light_data", "L" + std::to_string(value)}, {"heavy_data", "H"}}
                .dump());
    }
    // Higher values lead by default, so 30 takes place 1 and 10 takes place 2. The asking player's
    // own entry also comes back separately under "player".
    const json top = Ask(first, store, R"({"@rid":5,"@type":"ChampionshipTopRequest","id":"b","count":10})");
    ASSERT_EQ(top["top"].size(), 2u);
    EXPECT_EQ(top["top"][0]["value"], 30);
    EXPECT_EQ(top["top"][1]["place"], 2);
    EXPECT_EQ(top["player"]["uid"], uid);
    const json ascending =
        Ask(first, store, R"({"@rid":5,"@type":"ChampionshipTopRequest","id":"b","count":10,"ascending":true})");
    EXPECT_EQ(ascending["top"][0]["value"], 10);

    // The entry nearest to 28 is 30, but it is the asking player's own and is excluded by uid,
    // which leaves the 10.
    const json rivals = Ask(first, store,
                            json{{"@rid", 6}, {"@type", "ChampionshipMMRequest"}, {"id", "b"}, {"value", 28},
                                 {"exclude_uid", uid}}
                                .dump());
    ASSERT_EQ(rivals["opponents"].size(), 1u);
    EXPECT_EQ(rivals["opponents"][0]["light_data"], "L10");
    // No uid is excluded here, so the player's own 30 counts as an opponent. It lies within 20 to
    // 40, while 10 does not.
    const json range = Ask(first, store,
                           R"({"@rid":7,"@type":"ChampionshipMMRangeRequest","id":"b","value_min":20,"value_max":40,"count":5})");
    ASSERT_EQ(range["opponents"].size(), 1u);
    EXPECT_EQ(range["opponents"][0]["value"], 30);
    EXPECT_EQ(Ask(first, store, json{{"@rid", 8}, {"@type", "ChampionshipHeavyDataRequest"}, {"id", "b"}, {"uid", uid}}
                                    .dump())["heavy_data"],
              "H");
}

TEST(GameServerProtocol, BoardRequestsCheckTheirMembersWithTheRequestsRid) {
    game_server::GameStore store(":memory:");
    game_server::Connection player;
    // Signed in first, so that the errors below come from the members of the requests and not from
    // a missing sign-in. Without it the cases mean nothing, hence ASSERT.
    ASSERT_EQ(Ask(player, store, R"({"@rid":1,"@type":"AuthRequest"})")["@status"], 0);
    const std::pair<const char*, const char*> cases[] = {
        {R"({"@rid":20,"@type":"UpdateChampionshipRequest","value":1})", "missing params: id"},
        {R"({"@rid":21,"@type":"UpdateChampionshipRequest","id":"b","value":"12"})", "value must be an integer"},
        {R"({"@rid":22,"@type":"UpdateChampionshipRequest","id":"b","value":1,"light_data":5})", "light_data must be text"},
        {R"({"@rid":23,"@type":"ChampionshipTopRequest","id":3})", "id must be text"},
        {R"({"@rid":24,"@type":"ChampionshipTopRequest","id":"b","count":"x"})", "count must be an integer"},
        {R"({"@rid":25,"@type":"ChampionshipTopRequest","id":"b","ascending":"yes"})", "true or false"},
        {R"({"@rid":26,"@type":"ChampionshipHeavyDataRequest","id":"b"})", "missing params: uid"},
        {R"({"@rid":27,"@type":"ChampionshipHeavyDataRequest","id":"b","uid":"nobody"})", "no such entry"},
        {R"({"@rid":28,"@type":"ChampionshipMMRangeRequest","id":"b","value_max":2})", "missing params: value_min"},
    };
    for (const auto& [frame, error] : cases) {
        const json answer = Ask(player, store, frame);
        // The expected rid is taken from the frame itself, so a new row needs just its frame and
        // its error text.
        EXPECT_EQ(answer["@rid"], json::parse(frame)["@rid"]) << frame;
        EXPECT_EQ(answer["@status"], 1) << frame;
        EXPECT_NE(answer["@error"].get<std::string>().find(error), std::string::npos) << answer.dump();
    }

    // Board ids and texts are values, never SQL.
    const std::string board = "b'); DROP TABLE entries; --";
    Ask(player, store,
        json{{"@rid", 30}, {"@type", "UpdateChampionshipRequest"}, {"id", board}, {"value", 7}, {"light_data", "'\""}}
            .dump());
    // One entry under the same id shows that the whole text was stored and compared as it stands,
    // quotes included, and that the table is still there. The request gives no count, so count
    // must stay optional.
    const json top = Ask(player, store, json{{"@rid", 31}, {"@type", "ChampionshipTopRequest"}, {"id", board}}.dump());
    ASSERT_EQ(top["top"].size(), 1u);
    EXPECT_EQ(top["top"][0]["light_data"], "'\"");
    // A board without entries is an empty list, not an error and not null.
    EXPECT_EQ(Ask(player, store, R"({"@rid":32,"@type":"ChampionshipTopRequest","id":"empty"})")["top"], json::array());

    // An empty parameter list is valid, unlike a missing one. The answer then carries little more
    // than the server's time.
    const json time = Ask(player, store, R"({"@rid":33,"@type":"GetGameParamsRequest","params":[]})");
    EXPECT_EQ(time["@status"], 0);
    EXPECT_EQ(time["params"], json::object());
    EXPECT_EQ(time["@timestamp"], 1700000000);
}

TEST(GameServer, KeepsItsStateAcrossARestart) {
    TempFolder folder;
    const std::string database = (folder.path() / "state.sqlite").string();
    // Declared outside the block below because it has to outlive the first store.
    std::string uid;
    {
        // The inner scope closes the first store before the second one opens the same file, so the
        // values read later come from disk. The quotes in the slot text belong to the value and
        // must return unchanged.
        game_server::GameStore store(database);
        store.SetParam("game_version", "5");
        uid = store.CreatePlayer();
        store.SetSlot(uid, "save_data", "\"abc\"");
    }
    game_server::GameStore reopened(database);
    EXPECT_TRUE(reopened.PlayerExists(uid));
    EXPECT_EQ(reopened.GetSlot(uid, "save_data"), "\"abc\"");
    EXPECT_EQ(reopened.GetParam("game_version"), "5");
}

TEST(GameServer, ServesManyClientsAtOnce) {
    TempFolder folder;
    LocalGameServer server((folder.path() / "state.sqlite").string(), 0, {{"game_version", "9"}});
    constexpr int kClients = 24;
    std::mutex mutex;
    std::condition_variable changed;
    int answered = 0;
    std::vector<std::shared_ptr<WebSocketClient>> clients;
    for (int i = 0; i < kClients; ++i) {
        // The callbacks need the client, but the client exists only once Create has taken the
        // callbacks. A shared holder, filled after Create, closes that gap.
        auto client = std::make_shared<std::shared_ptr<WebSocketClient>>();
        WebSocketClient::Callbacks callbacks;
        // Captures by value because client and i end with the loop pass, long before the
        // connection opens. Auth requests use rids 0 to 23 and parameter requests 1000 to 1023, so
        // an answer shows which request it belongs to.
        callbacks.onOpen = [client, i] {
            (*client)->Send(json{{"@rid", i}, {"@type", "AuthRequest"}, {"@service", "auth"}}.dump());
            (*client)->Send(
                json{{"@rid", 1000 + i}, {"@type", "GetGameParamsRequest"}, {"params", {"game_version"}}}.dump());
        };
        // Captures by reference, so it may use just what is declared outside the loop: the mutex,
        // the condition and the counter. A variable of the loop body would be gone by the time a
        // message arrives.
        callbacks.onMessage = [&](std::string text) {
            const json answer = json::parse(text);
            if (answer["@status"] != 0) return;
            // An auth answer counts by its status alone; a parameter answer must also carry the
            // value the server was started with.
            if (answer["@rid"] < 1000 || answer["params"]["game_version"] == "9") {
                std::lock_guard lock(mutex);
                ++answered;
                changed.notify_all();
            }
        };
        *client = WebSocketClient::Create(server.Url(), std::move(callbacks));
        clients.push_back(*client);
    }
    // Connecting starts after the loop above, when the holders are filled, so onOpen finds its
    // client.
    for (auto& client : clients) client->Connect();
    std::unique_lock lock(mutex);
    // Two answers for each of 24 clients make 48. The predicate is checked under the mutex, so an
    // answer that came before the wait is not missed.
    EXPECT_TRUE(changed.wait_for(lock, std::chrono::seconds(5), [&] { return answered == 2 * kClients; }));
    // Released before closing, because onMessage takes the same mutex and a client could be held
    // up by it while it closes.
    lock.unlock();
    for (auto& client : clients) {
        // The callbacks refer to locals of this test, and each onOpen keeps its own client alive
        // through the holder. Dropping them ends both ties.
        client->ClearCallbacks();
        client->Close();
    }
}

TEST(WebSocketUrlTest, ParsesOnlyWebSocketAddresses) {
    auto plain = WebSocketUrl::Parse("ws://127.0.0.1:8080/game");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->secure);
    EXPECT_EQ(plain->port, "8080");
    EXPECT_EQ(plain->target, "/game");
    // With no port or path in the address, the port follows from the scheme and the target becomes
    // "/".
    auto secure = WebSocketUrl::Parse("wss://play.example.org");
    ASSERT_TRUE(secure);
    EXPECT_EQ(secure->port, "443");
    EXPECT_EQ(secure->target, "/");
    auto six = WebSocketUrl::Parse("ws://[::1]:9/");
    ASSERT_TRUE(six);
    // The brackets separate an IPv6 address from the port and are not part of the host.
    EXPECT_EQ(six->host, "::1");
    // In turn: another scheme, no host, a port beyond 65535, a port that is no number, a user
    // part, and a bracket left open.
    for (const char* bad : {"http://x", "ws://", "ws://host:99999/", "ws://host:x/", "ws://user@host/", "ws://[::1"})
        EXPECT_FALSE(WebSocketUrl::Parse(bad)) << bad;
}
