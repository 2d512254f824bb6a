/** @file enum_championship_item_type.h The state of a championship card. */
#pragma once

/// `Complete`: an ended event of the card's slot waits for its prizes; `Current`: an owned car
/// fits the event; `Next`: none does.
enum class EnumChampionshipItemType { Complete = 0, Current = 1, Next = 2 };
