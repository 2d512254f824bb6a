/** @file recording_car_sound.h A car sound that writes down what the driving asks of it. */
#pragma once

#include <string>
#include <vector>

#include "car/drive/car_sound.h"
#include "engine/component.h"

namespace car_drive_testing {

class RecordingCarSound : public engine::Component, public ICarSound {
public:
    std::vector<std::string> calls;  // each call but the volume and pitch ones, by name
    std::vector<float> tireVolumes;
    std::vector<float> pitches;
    bool tirePlaying = false;
    std::string engineKey;

    void SwitchEngineSound(const std::string& newKey) override {
        engineKey = newKey;
        calls.push_back("SwitchEngineSound " + newKey);
    }
    void SetEnginePitch(float pitch) override { pitches.push_back(pitch); }
    void PlayTire() override {
        tirePlaying = true;
        calls.push_back("PlayTire");
    }
    void StopTire() override {
        tirePlaying = false;
        calls.push_back("StopTire");
    }
    void SetTireVolume(float volume) override { tireVolumes.push_back(volume); }
    void PlayNitro() override { calls.push_back("PlayNitro"); }
    void PlayBorderCrash() override { calls.push_back("PlayBorderCrash"); }
};

}  // namespace car_drive_testing
