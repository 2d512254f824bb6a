/** @file donuts_data.cpp Mending a donuts record that cannot be played. */
#include "garage/screens/donuts_data.h"

#include <string>

#include "core/console.h"

// Works on its own copy of the record and repairs each field independently, so the caller must use
// the returned value: a toWin of 0 with an unknown type comes back as 1 and OnePoint after two
// warnings.
DonutsData DonutsData::Checked(DonutsData data) {
    if (data.toWin < 1) {
        Console::Warning("[DonutsData] toWin " + std::to_string(data.toWin) +
                         " is below 1: 1 is played");
        data.toWin = 1;
    }
    if (data.type != DonutsType::OnePoint && data.type != DonutsType::TwoPoints) {
        Console::Warning("[DonutsData] unknown type " +
                         std::to_string(static_cast<int>(data.type)) + ": OnePoint is played");
        data.type = DonutsType::OnePoint;
    }
    return data;
}
