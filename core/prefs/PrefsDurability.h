#pragma once
// Which preference changes reach the disk at once. The preference store batches its writes
// (a short while after a change, and at pause and quit); a game killed in that window would
// forget what the player earned or the order of their work. So every change is written before
// the call that makes it returns, except for the few keys whose loss costs the player nothing:
// values no code reads back and a badge that would merely show once more.
#include <string_view>

namespace Nimbra::Utils::PrefsDurability {

/// True when a change of key (the plain key, before enciphering) must be on disk at once.
bool WritesAtOnce(std::string_view key);

}  // namespace Nimbra::Utils::PrefsDurability
