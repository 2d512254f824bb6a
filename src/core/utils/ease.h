/** @file ease.h Easing curves from t in [0, 1]; constants rounded as the animations were tuned with. */
#pragma once

namespace Utils::Ease {

float QuadIn(float t);
float QuadOut(float t);
float QuadInOut(float t);
float CubeIn(float t);
float CubeOut(float t);
float CubeInOut(float t);
float QuartIn(float t);
float QuartOut(float t);
float QuartInOut(float t);
float QuintIn(float t);
float QuintOut(float t);
float QuintInOut(float t);
float SineIn(float t);
float SineOut(float t);
float SineInOut(float t);
float CircIn(float t);
float CircOut(float t);
float CircInOut(float t);
float ExpoIn(float t);
float ExpoOut(float t);
float ExpoInOut(float t);
float BackIn(float t);
float BackOut(float t);
float BackInOut(float t);
float ElasticIn(float t);
float ElasticOut(float t);
float ElasticInOut(float t);
float BounceIn(float t);
float BounceOut(float t);
float BounceInOut(float t);

}  // namespace Utils::Ease
