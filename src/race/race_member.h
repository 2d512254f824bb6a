/** @file race_member.h One participant of a race: its car, lane, offsets, replay, look and driving parameters. */
#pragma once

#include <memory>
#include <string>

#include "car/drive/race_member_parameters.h"
#include "car/look/car_visual_mode.h"
#include "core/texture2d_source_awaitable.h"
#include "profile/car_data.h"
#include "race/race_member_info.h"
#include "race/race_member_type.h"

/// The car record, card, avatar and parameters are shared with whoever built the member.
class RaceMember {
public:
    /// For the player and generated bots: parameters from the car and the profile's cards, a
    /// generated card.
    RaceMember(std::shared_ptr<DataModel::CarData> carData, RaceMemberType type);
    /// For rivals whose card comes from elsewhere: parameters from the card's upgrade cards.
    RaceMember(std::shared_ptr<DataModel::CarData> carData, RaceMemberType type, std::shared_ptr<RaceMemberInfo> info);

    const std::shared_ptr<DataModel::CarData>& CarData() const { return carData_; }
    void SetCarData(std::shared_ptr<DataModel::CarData> carData) { carData_ = std::move(carData); }

    /// Takes over the other's car, card, parameters and avatar; lane, offsets, replay and flags stay.
    void Replace(const RaceMember& other);
    /// The social picture (and, for a bot, name) when the card names a signed-in account; else
    /// the default avatar for the player or an avatar not yet shown for a bot.
    void LoadAvatar();
    void OnSocialNameLoaded(const std::string& name);
    void OnSocialPicLoaded(std::shared_ptr<engine::Texture2D> texture);

    RaceMemberType MemberType;
    std::shared_ptr<Texture2DSourceAwaitable> Avatar;
    std::shared_ptr<RaceMemberInfo> Info;
    /// In central-trajectory time, added to the start trigger's time.
    float TimeOffset = 0;
    float MetersOffset = 0;
    std::string TrajectoryId;
    std::string Replay;
    bool IsAuto = false;
    bool LoadInRace = true;
    CarVisualMode IsGhost = CarVisualMode::DEFAULT;
    std::shared_ptr<RaceMemberParameters> Parameters;

    /// Everything but the avatar picture, by value.
    bool SameAs(const RaceMember& other) const;

private:
    std::shared_ptr<DataModel::CarData> carData_;
};
