/** @file generator_support.cpp Faults, draws, lanes, avatars and title case of the configured races. */
#include "race/generation/generator_support.h"

#include "config/configuration_errors.h"
#include "core/console.h"
#include "core/extensions.h"
#include "core/resources_manager.h"
#include "engine/asset.h"
#include "state/global_data.h"

namespace RaceGenerators::Support {

// Helpers for building races from configuration rows. Draw and StartType check a configured value
// and, when it cannot be used, report it through Fault and return an empty optional, so the caller
// must test the result before going on. The lane, traffic and avatar helpers write straight into
// the track or member passed in, and ToUpperText works on UTF-8 bytes without using the locale.
void Fault(const std::string& table, const std::string& row, const std::string& field, const std::string& what) {
    const std::string where = table + " row " + row + " field " + field;
    Console::Error("[RaceGenerators] " + where + ": " + what);
    ConfigurationErrors::ReportNotFound(where + ": " + what);
}

std::optional<std::string> Draw(const std::vector<std::string>& list, const std::string& table, const std::string& row,
                                const std::string& field) {
    // Checked before the draw, since an empty list has no entry to pick.
    if (list.empty()) {
        Fault(table, row, field, "an empty list to draw from");
        return std::nullopt;
    }
    return Extensions::GetRandom(list);
}

void SetLanesAtDensityOne(TrackData& track) {
    track.TrafficLanesData = {{"lane_1", 1.0f}, {"lane_2", 1.0f}, {"lane_3", 1.0f}, {"lane_4", 1.0f}};
}

void SetTrafficOnAllLanes(TrackData& track, std::string set) {
    track.TrafficSet = std::move(set);
    SetLanesAtDensityOne(track);
}

void SetAvatar(RaceMember& member, const std::optional<std::string>& name) {
    if (!name || name->empty()) return;
    // The holder is created only when missing, so whoever already shares it sees the new picture.
    // If the load gives nothing, its current source stays.
    if (!member.Avatar) member.Avatar = std::make_shared<Texture2DSourceAwaitable>();
    if (auto texture = ResourcesManager::Load<engine::Texture2D>("Sprites/Avatars/{0}", {*name}))
        member.Avatar->Source = std::move(texture);
}

std::string ToUpperText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'a' && c <= 'z') {
            out.push_back(static_cast<char>(c - 'a' + 'A'));
            continue;
        }
        // Lead bytes D0 and D1 open the two-byte UTF-8 forms of U+0400 to U+047F; a lead byte at
        // the very end of the text is copied unchanged.
        if ((c == 0xD0 || c == 0xD1) && i + 1 < text.size()) {
            const auto d = static_cast<unsigned char>(text[i + 1]);
            unsigned code = ((c & 0x1Fu) << 6) | (d & 0x3Fu);
            // Both bytes are rebuilt because the lead byte can change: "я" is D1 8F, code 0x44F,
            // which becomes 0x42F and is written as D0 AF. The second range covers letters such as
            // "ё", 0x451 to 0x401.
            if (code >= 0x430 && code <= 0x44F) code -= 0x20;
            else if (code >= 0x450 && code <= 0x45F) code -= 0x50;
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
            // Steps over the second byte, which has already been written.
            ++i;
            continue;
        }
        out.push_back(static_cast<char>(c));
    }
    return out;
}

std::string Lane(int number) { return "lane_" + std::to_string(number); }

std::optional<RaceStartType> StartType(int value, const std::string& table, const std::string& row) {
    // The upper limit follows the last enumerator named here, so a start kind added after it is
    // refused until this line changes.
    if (value < 0 || value > static_cast<int>(RaceStartType::CameraOnTail)) {
        Fault(table, row, "startType", std::to_string(value) + " is no start kind (0, 1 or 2)");
        return std::nullopt;
    }
    return static_cast<RaceStartType>(value);
}

}  // namespace RaceGenerators::Support
