/** @file race_result_context.cpp A standings row as text. */
#include "race/screens/results/race_result_context.h"

std::string RaceResultItem::Line() const {
    std::string line;
    if (IsShowNumber.Get()) line += Place.Get() + "  ";
    line += "Lv " + std::to_string(Level.Get()) + "  " + Name.Get();
    if (!Time.Get().empty()) line += "  " + Time.Get();
    if (IsShowCOG.Get()) line += "  COG " + Cog.Get();
    if (IsShowRatingPrize.Get()) line += "  " + std::string(IsShowCupImage.Get() ? "cups " : "pvp ") + "+" + RatingPrize.Get();
    return line;
}
