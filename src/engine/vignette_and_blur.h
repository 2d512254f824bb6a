/** @file vignette_and_blur.h The vignette-and-blur image effect of a camera: its state, no pixels. */
#pragma once

#include "engine/component.h"

namespace engine {

class Camera;

/// Sits on a camera's object. The renderer stand-in draws nothing of it; the values are what a
/// renderer would read.
class VignetteAndBlur : public Component {
public:
    /// 0 no darkening at the edges, 1 full.
    float intensity = 0;
    /// How far the blur samples reach.
    float blurSpread = 0.75f;
    /// 0 sharp corners, 1 fully blurred.
    float blur = 0;
    /// 0 no blur, 1 full blur: the blur as a whole, which a dialog turns off on leaving.
    float BlurSize = 1;
    /// Shader ids (`Shader::PropertyToID` of their names); 0 for none.
    int vignetteShader = 0;
    int separableBlurShader = 0;
    int chromAberrationShader = 0;

    /// True when all three shaders are set; the effect is supported only then.
    bool CheckResources();
    bool IsSupported() const { return supported_; }

    /// The enabled camera on the object named "Main Camera" or tagged "MainCamera"; none without.
    static Camera* MainCamera();

private:
    bool supported_ = false;
};

}  // namespace engine
