/** @file game_store.cpp SQLite statements of the game server's state. */
#include "game_store.h"

#include <sqlite3.h>

#include <random>

namespace game_server {
namespace {

/// One prepared statement, finalised when it goes out of scope.
class Statement {
public:
    // When preparing fails SQLite leaves stmt_ null, so the throw leaks nothing although the
    // destructor does not run.
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw StoreError(std::string("prepare: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    // A copy would finalise the same statement twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Indices start at 1 and match ?1, ?2 in the SQL. Returning the statement lets calls be
    // chained up to Step.
    Statement& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's string may be gone
        // before Step. An empty string is bound as empty text, not NULL, which the NOT NULL
        // columns need.
        Check(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        Check(sqlite3_bind_int64(stmt_, index, value));
        return *this;
    }
    /// True while a row is there to read.
    bool Step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        // An INSERT or upsert gives no rows: its first Step does all the work and returns false.
        if (rc == SQLITE_DONE) return false;
        throw StoreError(std::string("step: ") + sqlite3_errmsg(db_));
    }
    // Columns count from 0, unlike bound values. A NULL column reads as an empty string.
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        // The text is fetched before its length, because sqlite3_column_text may convert the value
        // and so change the byte count.
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }

private:
    void Check(int rc) const {
        if (rc != SQLITE_OK) throw StoreError(std::string("bind: ") + sqlite3_errmsg(db_));
    }
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Runs several statements parted by semicolons and ignores any rows they give.
void Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // SQLite allocated the message, so it is copied into a string and freed before the throw.
        std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw StoreError(text);
    }
}

// The column numbers follow the SELECT list of the two ranked queries, and the braces fill
// BoardEntry in the order of its members. A change to one of the three has to be made in the
// others.
BoardEntry ReadEntry(const Statement& row) {
    return BoardEntry{row.Text(0), row.Int(1), row.Int(2), row.Int(3), row.Text(4), row.Text(5)};
}

std::vector<BoardEntry> ReadEntries(Statement& statement) {
    std::vector<BoardEntry> entries;
    while (statement.Step()) entries.push_back(ReadEntry(statement));
    return entries;
}

// Board order: by value, then by who got there first.
constexpr const char* kRankedDescending =
    "SELECT uid, ROW_NUMBER() OVER (ORDER BY value DESC, seq, uid) AS place, origin, value, light, heavy "
    "FROM entries WHERE board = ?1";
// The smallest value takes place 1. ROW_NUMBER gives equal values different places: 70, 65 and 65
// get places 3, 1 and 2, where the 65 with the lower seq comes first.
constexpr const char* kRankedAscending =
    "SELECT uid, ROW_NUMBER() OVER (ORDER BY value ASC, seq, uid) AS place, origin, value, light, heavy "
    "FROM entries WHERE board = ?1";

}  // namespace

GameStore::GameStore(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        // SQLite usually hands back a handle even when opening fails, and it has to be closed here
        // because the destructor does not run after a throw.
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError("cannot open " + path + ": " + message);
    }
    // Waits up to 2000 ms for a lock held by another connection to the file before a statement
    // fails.
    sqlite3_busy_timeout(db_, 2000);
    // IF NOT EXISTS leaves the tables of an existing file as they are, so changing a column here
    // does not change old files. The ON CONFLICT clauses below name exactly these primary keys and
    // fail to prepare without them.
    Exec(db_,
         "PRAGMA journal_mode = WAL;"
         "PRAGMA synchronous = NORMAL;"
         "CREATE TABLE IF NOT EXISTS players (uid TEXT PRIMARY KEY, created INTEGER NOT NULL);"
         "CREATE TABLE IF NOT EXISTS social (network INTEGER NOT NULL, account TEXT NOT NULL, uid TEXT NOT NULL,"
         " PRIMARY KEY (network, account));"
         "CREATE TABLE IF NOT EXISTS params (name TEXT PRIMARY KEY, value TEXT NOT NULL);"
         "CREATE TABLE IF NOT EXISTS slots (uid TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
         " PRIMARY KEY (uid, key));"
         "CREATE TABLE IF NOT EXISTS entries (board TEXT NOT NULL, uid TEXT NOT NULL, value INTEGER NOT NULL,"
         " origin INTEGER NOT NULL, light TEXT NOT NULL, heavy TEXT NOT NULL, seq INTEGER NOT NULL,"
         " PRIMARY KEY (board, uid));"
         "CREATE INDEX IF NOT EXISTS entries_by_value ON entries (board, value);");
}

GameStore::~GameStore() { sqlite3_close(db_); }

std::string GameStore::CreatePlayer() {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    for (;;) {
        // Two 64-bit numbers at 16 hex digits each make 32 characters, plus the closing zero.
        char uid[33];
        std::snprintf(uid, sizeof uid, "%016llx%016llx", static_cast<unsigned long long>(random()),
                      static_cast<unsigned long long>(random()));
        Statement insert(db_, "INSERT OR IGNORE INTO players (uid, created) VALUES (?1, strftime('%s','now'))");
        insert.Bind(1, std::string(uid)).Step();
        // OR IGNORE turns a uid that is already taken into zero changed rows, and the loop then
        // draws another one.
        if (sqlite3_changes(db_) == 1) return uid;
    }
}

bool GameStore::PlayerExists(const std::string& uid) {
    Statement query(db_, "SELECT 1 FROM players WHERE uid = ?1");
    return query.Bind(1, uid).Step();
}

// Gives nullopt when the pair is not bound. The uid comes from the social table alone and is not
// looked up in players.
std::optional<std::string> GameStore::FindPlayerBySocial(std::int64_t network, const std::string& account) {
    Statement query(db_, "SELECT uid FROM social WHERE network = ?1 AND account = ?2");
    if (!query.Bind(1, network).Bind(2, account).Step()) return std::nullopt;
    return query.Text(0);
}

// An account belongs to one uid at a time: binding it again moves it to the new uid. One uid may
// have several accounts, even on the same network.
void GameStore::BindSocial(const std::string& uid, std::int64_t network, const std::string& account) {
    Statement upsert(db_, "INSERT INTO social (network, account, uid) VALUES (?1, ?2, ?3) "
                          "ON CONFLICT (network, account) DO UPDATE SET uid = excluded.uid");
    upsert.Bind(1, network).Bind(2, account).Bind(3, uid).Step();
}

void GameStore::SetParam(const std::string& name, const std::string& value) {
    Statement upsert(db_, "INSERT INTO params (name, value) VALUES (?1, ?2) "
                          "ON CONFLICT (name) DO UPDATE SET value = excluded.value");
    upsert.Bind(1, name).Bind(2, value).Step();
}

// nullopt means the name was never stored, which differs from a stored empty value.
std::optional<std::string> GameStore::GetParam(const std::string& name) {
    Statement query(db_, "SELECT value FROM params WHERE name = ?1");
    if (!query.Bind(1, name).Step()) return std::nullopt;
    return query.Text(0);
}

// The text is stored as given, without a check that it is JSON, and replaces the slot's earlier
// value.
void GameStore::SetSlot(const std::string& uid, const std::string& key, const std::string& json) {
    Statement upsert(db_, "INSERT INTO slots (uid, key, value) VALUES (?1, ?2, ?3) "
                          "ON CONFLICT (uid, key) DO UPDATE SET value = excluded.value");
    upsert.Bind(1, uid).Bind(2, key).Bind(3, json).Step();
}

std::optional<std::string> GameStore::GetSlot(const std::string& uid, const std::string& key) {
    Statement query(db_, "SELECT value FROM slots WHERE uid = ?1 AND key = ?2");
    if (!query.Bind(1, uid).Bind(2, key).Step()) return std::nullopt;
    return query.Text(0);
}

// The new value replaces the old one even when it is worse; a caller that wants to keep the best
// must compare first.
void GameStore::UpdateEntry(const std::string& board, const std::string& uid, std::int64_t value, std::int64_t origin,
                            const std::string& light, const std::string& heavy) {
    // seq is one more than the highest on any board, and 1 in an empty table. Sending a value
    // again therefore moves the entry behind its equals: if two players hold 50 with seq 1 and 2
    // and the first sends 50 again, it gets seq 3 and, when ranked, falls behind the second.
    Statement upsert(db_,
                     "INSERT INTO entries (board, uid, value, origin, light, heavy, seq) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6, (SELECT COALESCE(MAX(seq), 0) + 1 FROM entries)) "
                     "ON CONFLICT (board, uid) DO UPDATE SET value = excluded.value, origin = excluded.origin, "
                     "light = excluded.light, heavy = excluded.heavy, seq = excluded.seq");
    upsert.Bind(1, board).Bind(2, uid).Bind(3, value).Bind(4, origin).Bind(5, light).Bind(6, heavy).Step();
}

std::vector<BoardEntry> GameStore::Top(const std::string& board, std::int64_t count, bool ascending) {
    // The window function numbers the rows but does not promise their order, so the outer ORDER BY
    // is needed. SQLite takes a negative LIMIT as no limit.
    const std::string sql = std::string(ascending ? kRankedAscending : kRankedDescending) + " ORDER BY place LIMIT ?2";
    Statement query(db_, sql.c_str());
    query.Bind(1, board).Bind(2, count);
    return ReadEntries(query);
}

std::optional<BoardEntry> GameStore::EntryOf(const std::string& board, const std::string& uid, bool ascending) {
    // The uid is filtered outside the ranked query, so the place counts the whole board. Filtered
    // inside, the player would be the only row and always get place 1.
    const std::string sql =
        std::string("SELECT * FROM (") + (ascending ? kRankedAscending : kRankedDescending) + ") WHERE uid = ?2";
    Statement query(db_, sql.c_str());
    if (!query.Bind(1, board).Bind(2, uid).Step()) return std::nullopt;
    return ReadEntry(query);
}

std::vector<BoardEntry> GameStore::Nearest(const std::string& board, std::int64_t value, std::int64_t count,
                                           const std::string& excludeUid) {
    // Places are counted from the highest value, with the excluded player still included. Equal
    // distances go to the better place: for value 100 and entries 110, 105 and 90, the order is
    // 105, 110, 90.
    const std::string sql = std::string("SELECT * FROM (") + kRankedDescending +
                            ") WHERE uid != ?2 ORDER BY ABS(value - ?3), place LIMIT ?4";
    Statement query(db_, sql.c_str());
    query.Bind(1, board).Bind(2, excludeUid).Bind(3, value).Bind(4, count);
    return ReadEntries(query);
}

std::vector<BoardEntry> GameStore::InRange(const std::string& board, std::int64_t minimum, std::int64_t maximum,
                                           std::int64_t count, const std::string& excludeUid) {
    // Both limits are included, and a minimum above the maximum matches nothing. The rows are
    // shuffled before LIMIT cuts them, so with fewer matches than count all of them come back in
    // random order.
    const std::string sql = std::string("SELECT * FROM (") + kRankedDescending +
                            ") WHERE uid != ?2 AND value BETWEEN ?3 AND ?4 ORDER BY RANDOM() LIMIT ?5";
    Statement query(db_, sql.c_str());
    query.Bind(1, board).Bind(2, excludeUid).Bind(3, minimum).Bind(4, maximum).Bind(5, count);
    return ReadEntries(query);
}

}  // namespace game_server
