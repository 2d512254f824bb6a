/** @file race_member.cpp Building a race member, taking over another, and its avatar. */
#include "race/race_member.h"

#include <algorithm>

#include "config/configurations.h"
#include "core/extensions.h"
#include "core/resources_manager.h"
#include "profile/user_data.h"
#include "services/game_social_account_utils.h"
#include "state/global_data.h"

namespace {

// Builds a race participant from a car and a card, then gives it an avatar, either at once from a
// sprite or later from a social account. Both constructors set Info and Parameters before
// LoadAvatar, which reads the card to choose the source. The picture lands in a shared holder
// whose listeners are told through SourceLoaded. Random bot avatars are checked against the names
// already shown, a list kept in the user profile or, without one, in a static variable.
constexpr const char* kAvatarPath = "Sprites/Avatars/{0}";

std::shared_ptr<engine::Texture2D> LoadAvatarTexture(const std::string& name) {
    return ResourcesManager::Load<engine::Texture2D>(kAvatarPath, {name});
}

// Callers store the picture in Source before this, so a listener can read it during the call.
void RaiseIfListened(const Texture2DSourceAwaitable& avatar) {
    if (avatar.SourceLoaded.size() > 0) avatar.RaiseSourceLoaded();
}

/// Car records compare by their saved form; the cached rating is not part of it.
bool SameCar(const std::shared_ptr<DataModel::CarData>& a, const std::shared_ptr<DataModel::CarData>& b) {
    // Settles the case of two nulls too, so the next test only has to reject a single null.
    if (a == b) return true;
    if (!a || !b) return false;
    SerializeExtensions::Json ja, jb;
    to_json(ja, *a);
    to_json(jb, *b);
    return ja == jb;
}

}  // namespace

RaceMember::RaceMember(std::shared_ptr<DataModel::CarData> carData, RaceMemberType type)
    : MemberType(type), Avatar(std::make_shared<Texture2DSourceAwaitable>()), Info(std::make_shared<RaceMemberInfo>()),
      carData_(std::move(carData)) {
    // Without a car the parameters are default-built, so a new member never has a null Parameters.
    Parameters = carData_ ? std::make_shared<RaceMemberParameters>(*carData_) : std::make_shared<RaceMemberParameters>();
    *Info = type == RaceMemberType::Bot ? RaceMemberInfo::GenerateBot() : RaceMemberInfo::GeneratePlayer();
    LoadAvatar();
}

RaceMember::RaceMember(std::shared_ptr<DataModel::CarData> carData, RaceMemberType type,
                       std::shared_ptr<RaceMemberInfo> info)
    : MemberType(type), Avatar(std::make_shared<Texture2DSourceAwaitable>()), Info(std::make_shared<RaceMemberInfo>()),
      carData_(std::move(carData)) {
    std::vector<DataModel::CarCardData> cards;
    // The cards are copied out before info is moved into the member below. A null info gives no
    // cards and leaves the blank card from the initializer list in place.
    if (info)
        for (const auto& card : info->UpgradeCards) cards.emplace_back(card);
    Parameters = carData_ ? std::make_shared<RaceMemberParameters>(cards, *carData_)
                          : std::make_shared<RaceMemberParameters>();
    if (info) Info = std::move(info);
    LoadAvatar();
}

// Copies pointers only: afterwards both members share these objects, and a change made through one
// shows in the other. MemberType stays, and a picture still on its way for the old card goes to
// the old holder.
void RaceMember::Replace(const RaceMember& other) {
    carData_ = other.carData_;
    Info = other.Info;
    Parameters = other.Parameters;
    Avatar = other.Avatar;
}

void RaceMember::LoadAvatar() {
    // Both pointers are public and may have been reset since construction; the code below
    // dereferences them unchecked.
    if (!Avatar) Avatar = std::make_shared<Texture2DSourceAwaitable>();
    if (!Info) Info = std::make_shared<RaceMemberInfo>();
    if (Info->sn_accounts) {
        const std::optional<std::string> id = GameSocialAccountUtils::GetSecondarySocialId(*Info->sn_accounts);
        if (id && !id->empty()) {
            // The answers go to the shared card and holder, which outlive a moved or copied member.
            auto avatar = Avatar;
            auto onPicture = [avatar](std::shared_ptr<engine::Texture2D> texture) {
                avatar->Source = std::move(texture);
                RaiseIfListened(*avatar);
            };
            if (MemberType == RaceMemberType::Bot) {
                auto info = Info;
                GameSocialAccountUtils::RequestPublicUserDetails(
                    *Info->sn_accounts, [info](const std::string& name) { info->Nickname = name; }, onPicture);
            } else {
                GameSocialAccountUtils::RequestPublicUserPicture(onPicture);
            }
            // The raise is left to onPicture, and falling through would put the default sprite in
            // Source.
            return;
        }
    }
    // An account that yields no usable id gets the default sprite even for a bot; only bots
    // without accounts draw a random one.
    if (Info->sn_accounts || MemberType == RaceMemberType::Player) {
        Avatar->Source = LoadAvatarTexture("avatar_default");
    } else {
        const auto config = GlobalData::Configurations;
        auto user = GlobalData::UserProfile;
        std::vector<std::string> all;
        if (config)
            for (const auto& row : config->Avatars)
                if (row.group == AvatarConfig::AVATAR_GROUP) all.push_back(row.name);
        static std::vector<std::string> noProfileShown;
        // Must stay a reference: the clear and push below have to reach the lasting list, or later
        // bots could repeat an avatar.
        std::vector<std::string>& shown = user ? user->rivalAvatars : noProfileShown;
        std::vector<std::string> candidates;
        for (const auto& name : all)
            if (std::find(shown.begin(), shown.end(), name) == shown.end()) candidates.push_back(name);
        // With A, B and C all shown, the list is cleared and one is drawn, say B; the next bot
        // then chooses between A and C.
        if (candidates.empty()) {
            shown.clear();
            candidates = all;
        }
        if (!candidates.empty()) {
            const std::string name = Extensions::GetRandom(candidates);
            shown.push_back(name);
            Avatar->Source = LoadAvatarTexture(name);
        }
    }
    // Also reached when the configuration offers no avatar; listeners are then called with Source
    // unchanged.
    RaiseIfListened(*Avatar);
}

void RaceMember::OnSocialNameLoaded(const std::string& name) {
    if (Info) Info->Nickname = name;
}

void RaceMember::OnSocialPicLoaded(std::shared_ptr<engine::Texture2D> texture) {
    Avatar->Source = std::move(texture);
    RaiseIfListened(*Avatar);
}

bool RaceMember::SameAs(const RaceMember& other) const {
    // Compares shared objects by content, so separately built but equal cards match; two nulls
    // match and a single null doesn't.
    auto same = [](const auto& a, const auto& b) { return a == b || (a && b && *a == *b); };
    return MemberType == other.MemberType && same(Info, other.Info) && TimeOffset == other.TimeOffset &&
           MetersOffset == other.MetersOffset && TrajectoryId == other.TrajectoryId && Replay == other.Replay &&
           IsAuto == other.IsAuto && LoadInRace == other.LoadInRace && IsGhost == other.IsGhost &&
           same(Parameters, other.Parameters) && SameCar(carData_, other.carData_);
}
