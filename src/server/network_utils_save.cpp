/** @file network_utils_save.cpp The server's save slot: the profile as Base64 JSON under "save_data". */
#include "core/console.h"
#include "engine/time.h"
#include "profile/base64.h"
#include "profile/serialize_extensions.h"
#include "server/network_constants.h"
#include "server/network_utils.h"
#include "server/network_utils_detail.h"
#include "state/global_data.h"

namespace NetworkUtils {

// Stores the loaded profile in the server's save slot and reads it back. Saving serialises the
// profile to text, encodes it as Base64 and queues it; SaveToServer wraps that request in a task
// that ends with true or false. Loading reverses those steps and sorts the outcome into no good
// answer, an empty slot, an unreadable slot or a profile.
std::shared_ptr<RequestHandler> SaveToServerRequest() {
    if (!IsOnline()) return nullptr;
    if (!IsSignedIn()) {
        Console::Log("[NetworkUtils] Save to server request while not authenticated ");
        return nullptr;
    }
    if (!IsConnected()) {
        Console::Log("[NetworkUtils] Save to server request while network is not connected ");
        return nullptr;
    }
    if (!GlobalData::UserProfile) return nullptr;
    // The profile is turned into text at once, so changes made while the request waits are not
    // part of this save.
    const std::string text = SerializeExtensions::Serialize(UserSaveData(*GlobalData::UserProfile));
    nlohmann::json params{{NetworkConstants::PLAYER_PARAM_SAVE, Base64::Encode(text)}};
    return detail::Queue(std::make_shared<RequestSetPlayerParam>(std::move(params)));
}

NetworkTaskPtr<bool> SaveToServer() {
    auto handler = SaveToServerRequest();
    // A save that was never queued ends as false straight away, with no error event, because no
    // server operation failed.
    if (!handler) return NetworkTask<bool>::Completed(false);
    auto task = std::make_shared<NetworkTask<bool>>();
    const double start = engine::Time::RealtimeSinceStartup();
    handler->ContinueWith([task, handler, start] {
        Console::Log("[NetworkUtils] Save request time " + detail::Seconds(start), ConsoleChannelType::Network);
        auto answer = handler->GetResult<Response>();
        // Silence is handled here with its own console line, so CheckStatus below only ever sees
        // an answer and the failure is reported once.
        if (!answer) {
            Console::Log("[NetworkUtils] Server timeout while save game", ConsoleChannelType::Network);
            SendErrorLogAppEvent("SAVE_REQUEST", network_server_error_no_response);
            return task->Complete(false);
        }
        task->Complete(detail::CheckStatus("SAVE_REQUEST", &*answer));
    });
    return task;
}

NetworkTaskPtr<ServerSave> LoadFromServer(const std::string& uid) {
    auto task = std::make_shared<NetworkTask<ServerSave>>();
    const double start = engine::Time::RealtimeSinceStartup();
    std::optional<std::string> whose;
    // An empty uid becomes none, which the request takes to mean the signed-in player.
    if (!uid.empty()) whose = uid;
    auto handler = detail::Queue(std::make_shared<RequestGetPlayerParam>(
        whose, std::vector<std::string>{NetworkConstants::PLAYER_PARAM_SAVE}));
    handler->ContinueWith([task, handler, start] {
        Console::Log("[NetworkUtils] Load request time " + detail::Seconds(start), ConsoleChannelType::Network);
        auto answer = handler->GetResult<ResponseGetPlayerParam>();
        if (!detail::CheckStatus("LOAD_SAVE_REQUEST", answer ? &*answer : nullptr))
            return task->Complete(ServerSave{});
        auto slot = answer->params.find(NetworkConstants::PLAYER_PARAM_SAVE);
        // A good answer without the key means nothing was ever saved: ok is true and unreadable
        // stays false, which tells it apart from damaged content.
        if (slot == answer->params.end()) return task->Complete(ServerSave{true, nullptr, false});

        // Stays empty if any step fails: the value is not a string, the Base64 does not decode, or
        // the text does not deserialise.
        std::optional<UserSaveData> save;
        if (slot->second.is_string())
            if (auto text = Base64::Decode(slot->second.get<std::string>()))
                save = SerializeExtensions::Deserialize<UserSaveData>(*text);
        // A save that parses but has no UserProfileData is treated as corrupted too.
        if (!save || !save->UserProfileData) {
            // The slot is a player's save: its size only.
            const std::size_t size = slot->second.is_string() ? slot->second.get_ref<const std::string&>().size()
                                                              : slot->second.dump().size();
            Console::Log("[NetworkUtils] Save from server didn't load: the slot's " + std::to_string(size) +
                         " bytes are not a save");
            SendErrorLogAppEvent("LOAD_SAVE_REQUEST", network_save_corrupted);
            return task->Complete(ServerSave{true, nullptr, true});
        }
        Console::Log("[NetworkUtils] Save from server successfully loaded");
        // A save without a car list still loads, with an empty garage.
        task->Complete(
            ServerSave{true, std::make_shared<UserData>(save->UserProfileData, save->Cars.value_or(CarList{})), false});
    });
    return task;
}

}  // namespace NetworkUtils
