#pragma once
// Script commands that check what the game's extras leave behind: the exported avatar pictures
// and the recent colours.
//   expect-avatar ALBUM      a PNG in that album of the pictures folder with an alpha channel
//                            and transparent corners
//   expect-recent-colour HEX the colour is among the recent colours
namespace Tinselle::Extras {

void RegisterExtrasScriptCommands();

}  // namespace Tinselle::Extras
