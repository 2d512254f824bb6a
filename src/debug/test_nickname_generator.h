/** @file test_nickname_generator.h A sample of the rival nicknames, written to the log at start. */
#pragma once

#include "engine/component.h"

class TestNicknameGenerator : public engine::Component {
public:
    static constexpr int kCount = 400;

protected:
    void Start() override;
};
