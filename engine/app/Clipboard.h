#pragma once
// Clipboard: the system clipboard's text, through SDL. Where SDL has no clipboard to reach (no
// video started, or a driver without one, as in headless runs) the text is kept in the process,
// so copying and pasting within the game work the same everywhere.
#include <string>

namespace Engine {

class Clipboard {
 public:
  /// Puts text on the clipboard.
  static void SetText(const std::string& text);
  /// The clipboard's text ("" when it holds none).
  static std::string GetText();
};

}  // namespace Engine
