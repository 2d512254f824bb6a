/** @file race_result_context.cpp A standings row as text. */
#include "race/screens/results/race_result_context.h"

std::string RaceResultItem::Line() const {
    std::string line;
    if (IsShowNumber.Get()) line += Place.Get() + "  ";
    line += "Lv " + std::to_string(Level.Get()) + "  " + Name.Get();
    if (!Time.Get().empty()) line += "  " + Time.Get();
    if (IsShowCOG.Get()) line += "  COG " + Cog.Get();
    if (IsShowRatingPrize.Get()) {
        // A lost duel reserves a negative amount, which carries its own sign.
        const std::string& amount = RatingPrize.Get();
        const bool signed_ = !amount.empty() && (amount.front() == '-' || amount.front() == '+');
        line += "  " + std::string(IsShowCupImage.Get() ? "cups " : "pvp ") + (signed_ ? "" : "+") + amount;
    }
    return line;
}
