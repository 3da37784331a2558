#pragma once
// Stand-in for the native share sheet: writes the picture as a JPEG into the "share" folder of
// the persistent data folder and hands that file to the desktop to open (xdg-open, without a
// shell), logged; shared text goes on the clipboard. Headless runs and tests replace the opener and nothing is
// launched.
#include <functional>
#include <string>

#include "engine/render/Texture.h"

namespace Engine {

class NativeShare {
 public:
  using Callback = std::function<void(bool success, const std::string& pathOrError)>;
  using Opener = std::function<void(const std::string& path)>;

  /// Shares the texture's pixels as fileName (made safe, ".jpg" added when missing).
  static void SharePicture(const Texture& texture, const std::string& fileName, Callback callback = {});
  static void SharePicture(Image image, const std::string& fileName, Callback callback = {});
  /// Shares text (a character's code): the platform's share sheet; on the desktop, which has
  /// none, the text goes on the clipboard. Logged.
  static void ShareText(const std::string& text);
  /// Replaces what opening the written file does (null: the desktop, or only a log line when
  /// running headless).
  static void SetOpener(Opener opener);
};

}  // namespace Engine
