/** @file league_crate_contents.h What both league crate info dialogs show of a crate row: picture, names, silver, cards and guarantee rows. */
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/ui/graphic.h"

namespace engine {
class GameObject;
}
struct LeagueCratesConfig;
struct LeagueConfig;

/// The template parts the contents fill.
struct LeagueCrateContents {
    static constexpr const char* kGuarantyTemplate = "Ui/Elements/CratesLootInfoItem";
    static void RegisterTemplate();

    engine::Handle<engine::ui::Text> title;
    engine::Handle<engine::ui::Text> arena;
    engine::Handle<engine::ui::Image> crateImg;
    engine::Handle<engine::ui::Text> prizeSilver;
    engine::Handle<engine::ui::Text> prizeCards;
    engine::Handle<engine::GameObject> guarantyPanel;
    engine::Handle<engine::GameObject> guarantyParent;
    /// Shown, with the league's name, when the league has no crate of the type.
    engine::Handle<engine::GameObject> noCrate;
    /// What a crate row shows; everything but the league hidden without one.
    engine::Handle<engine::GameObject> contents;

    /// The first row of the type in the league, or none.
    static const LeagueCratesConfig* FindCrate(const std::string& type, int leagueIndex);
    static const LeagueConfig* FindLeague(int index);
    /// Cards are the crate's total times an active card booster's value, rounded up.
    static int Cards(const LeagueCratesConfig& crate);

    void Fill(const LeagueCratesConfig* crate, const LeagueConfig* league) const;
};
