/** @file car_data_extensions_look.cpp Copying a car's look, its digest and the plate text. */
#include "profile/car_data_extensions_look.h"

#include <string_view>

#include "core/hash_md5.h"
#include "profile/serialize_extensions.h"

namespace CarDataExtensions {

namespace {

// Bytes of a multi-byte UTF-8 character match neither test, so accented letters drop out whole.
bool IsPlateCharacter(char c) {
    static constexpr std::string_view kConsonants = "BCDFGHJKLMNPQRSTWXZbcdfghjklmnpqrstwxz";
    return (c >= '0' && c <= '9') || kConsonants.find(c) != std::string_view::npos;
}

}  // namespace

bool IsKnownPartType(DataModel::ExternalPartType type) {
    using T = DataModel::ExternalPartType;
    // There is no default label: a number without an enumerator leaves the switch and reaches the
    // false below. A new enumerator must be listed here, or CopyVisuals will strip its parts.
    switch (type) {
        case T::undefined: case T::pillar: case T::bumperF: case T::bumperR: case T::lightF: case T::lightR:
        case T::interior: case T::mirrors: case T::glass: case T::exhaust: case T::board: case T::disk:
        case T::tyre: case T::brakeF: case T::brakeR: case T::frame: case T::all:
            return true;
    }
    return false;
}

// The nickname, stars and cards of the target stay. So does its cached style, so read GetStyle
// with `updateCache` to count the new vinyls.
void CopyVisuals(DataModel::CarData& target, const DataModel::CarData& source) {
    target.Model = source.Model;
    target.ExternalParts = source.ExternalParts;
    target.Vinyls = source.Vinyls;
    target.Materials = source.Materials;
    target.StanceId = source.StanceId;
    std::erase_if(target.ExternalParts, [](const DataModel::ExternalPartData& p) { return !IsKnownPartType(p.PartType); });
}

// The model is not part of the digest. The order of the pieces is, so rearranging them changes the
// digest of an unchanged car.
std::string GetVisualsMD5Hash(const DataModel::CarData& car) {
    using SerializeExtensions::Serialize;
    return HashMD5::Md5Sum(Serialize(car.ExternalParts) + Serialize(car.Vinyls) + Serialize(car.Materials) +
                           Serialize(car.StanceId) + Serialize(car.Nickname));
}

// "AB-12 cd" becomes "B12cd": the vowel, the dash and the space are skipped and do not count
// towards the nine.
void FixNickname(DataModel::CarData& car) {
    std::string plate;
    if (car.Nickname)
        for (char c : *car.Nickname)
            if (IsPlateCharacter(c) && plate.size() < 9) plate.push_back(c);
    car.Nickname = plate;
}

}  // namespace CarDataExtensions
