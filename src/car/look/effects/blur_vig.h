/** @file blur_vig.h The blur-and-vignette effect of a camera. */
#pragma once

#include "engine/component.h"

class BlurVig : public engine::Component {
public:
    /// 0 no blur, 1 full blur.
    float BlurSize = 1;
};
