/** @file tunnel_data_asset.h A road's tunnels for the track tools; nothing in a race reads them. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/asset.h"
#include "engine/ui/geometry.h"

struct TunnelData {
    float startTime = 0;  ///< on the road's trajectory
    float endTime = 1;
    int sectionCount = 10;
    engine::ui::Color color{1, 1, 1, 1};
    std::string material;  ///< the material's name
};

class TunnelDataAsset : public engine::Asset {
public:
    std::string sceneName;
    std::string roadName;
    float tunnelWidth = 10;
    float tunnelHeight = 5;
    std::vector<TunnelData> tunnels;
};
