/** @file selected_car_map.h What the car list asks of the map screen it opens on a car. */
#pragma once

#include <string>

/// The map screen, as the car list sees it: the map hub implements it, so the list opens the map
/// by name and turns it to the chosen car.
class ISelectedCarMap {
public:
    virtual ~ISelectedCarMap() = default;
    virtual void OnShowSelectedCar(const std::string& model, bool hideSplash) = 0;
};
