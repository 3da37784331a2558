#pragma once
// The game's redo services (IDURedoServices): bringing back a placed object that undo destroyed
// from its template and saved record, and keeping a redone change as the screens keep the
// player's changes — the main screen stores the object and writes the save file, the creator
// counts the character as changed (it is saved only when the player saves it).
namespace Tinselle {

/// Installs the services and the extras' script commands (idempotent). Call once at start-up.
void InstallRedoServices();

}  // namespace Tinselle
