/** @file race_event_message_type.h The kinds of race messages: which line, how long, how updated. */
#pragma once

enum class RaceEventMessageType { Simple = 0, Instant = 1, Money = 2, Counter = 3 };
