/** @file cars_list.cpp What the car list shows. */
#include "garage/cars_list.h"

#include "app/global_data.h"
#include "garage/cars_list_controller.h"
#include "profile/user_data.h"

// Writes the player's cars into one text, a line per model, with "> " before the selected one.
// Initialize has to come before Show, which compares against the stored model.
void CarsList::Initialize(CarsListController& dialog) {
    selectedModel = dialog.carModel;
}

void CarsList::Show() {
    shown = true;
    engine::ui::Text* text = label.Get();
    if (!text) return;
    std::string lines;
    if (const auto& profile = GlobalData::UserProfile)
        for (const auto& car : profile->Cars) {
            if (!car || !car->Model) continue;
            lines += (*car->Model == selectedModel ? "> " : "  ") + *car->Model + "\n";
        }
    // Also covers a missing profile.
    text->text = lines.empty() ? "No cars" : lines;
}
