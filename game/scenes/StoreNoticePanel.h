#pragma once
// The notice that tells the player, once, when a store was in trouble at start (restored from a
// backup, in use by another program, read-only, damaged): a candy card over the screen with the
// localised text and an OK button. Shows the notices of Engine::StoreNotices one after another.

namespace Tinselle {

/// Takes the pending store notices and, when there are any, puts their panel over the screen.
void AddStoreNoticePanel();

}  // namespace Tinselle
