#pragma once
// The notice that tells the player, once, when a store was in trouble at start (restored from a
// backup, in use by another program, read-only, damaged) or is held by another program during
// play: a candy card over the screen with the localised text, which names the store, and an OK
// button. Shows the notices of Engine::StoreNotices one after another.

namespace Tinselle {

/// Takes the pending store notices and, when there are any, puts their panel over the screen.
void AddStoreNoticePanel();
/// From now on, puts the panel over whatever screen is open when a store turns out to be held
/// by another program during play.
void WatchForStoreNoticesDuringPlay();

}  // namespace Tinselle
