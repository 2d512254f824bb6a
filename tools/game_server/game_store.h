/** @file game_store.h The game server's state in one SQLite file: players, slots, parameters and boards. */
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace game_server {

struct BoardEntry {
    std::string uid;
    std::int64_t place = 0;
    std::int64_t origin = 0;
    std::int64_t value = 0;
    std::string light_data;
    std::string heavy_data;
};

class StoreError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Every statement is prepared with bound values; nothing a client sends becomes SQL text.
/// Not thread-safe: the server uses it from its one I/O thread.
class GameStore {
public:
    /// Opens (or creates) the file; ":memory:" keeps nothing. Throws StoreError.
    explicit GameStore(const std::string& path);
    ~GameStore();
    GameStore(const GameStore&) = delete;
    GameStore& operator=(const GameStore&) = delete;

    std::string CreatePlayer();
    bool PlayerExists(const std::string& uid);
    std::optional<std::string> FindPlayerBySocial(std::int64_t socialNetwork, const std::string& socialId);
    void BindSocial(const std::string& uid, std::int64_t socialNetwork, const std::string& socialId);

    void SetParam(const std::string& name, const std::string& value);
    std::optional<std::string> GetParam(const std::string& name);

    /// Slot values are kept as JSON text.
    void SetSlot(const std::string& uid, const std::string& key, const std::string& json);
    std::optional<std::string> GetSlot(const std::string& uid, const std::string& key);

    void UpdateEntry(const std::string& board, const std::string& uid, std::int64_t value, std::int64_t origin,
                     const std::string& light, const std::string& heavy);
    std::vector<BoardEntry> Top(const std::string& board, std::int64_t count, bool ascending);
    std::optional<BoardEntry> EntryOf(const std::string& board, const std::string& uid, bool ascending);
    /// Entries closest in value, closest first.
    std::vector<BoardEntry> Nearest(const std::string& board, std::int64_t value, std::int64_t count,
                                    const std::string& excludeUid);
    /// A random pick of entries within [minimum, maximum].
    std::vector<BoardEntry> InRange(const std::string& board, std::int64_t minimum, std::int64_t maximum,
                                    std::int64_t count, const std::string& excludeUid);

private:
    sqlite3* db_ = nullptr;
};

}  // namespace game_server
