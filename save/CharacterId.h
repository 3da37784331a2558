#pragma once
// The ID of a new character: the whole seconds since 1970-01-01 00:00 UTC times 1000, as
// decimal text (milliseconds whose last three digits are 0). Two characters begun within one
// second would share it, so an ID that the save file already uses (a record, or an entry of
// "PlayerDictionary") is passed over for the next free second.
#include <cstdint>
#include <string>

namespace CharacterId {

/// A fresh ID from the system clock.
std::string New();
/// A fresh ID for a clock that reads secondsSince1970 (tests).
std::string New(std::int64_t secondsSince1970);

}  // namespace CharacterId
