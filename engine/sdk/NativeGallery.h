#pragma once
// Stand-in for the native gallery: saves a picture as a JPEG file (or, for pictures that keep
// their transparency, a PNG file) in an album folder of the
// user's pictures folder ($XDG_PICTURES_DIR, the desktop's user-dirs setting, else ~/Pictures, or a
// folder set by the game).
// Album and file names are made safe (SafeFileName); an existing file is never replaced (a
// number is added instead). Encoding and writing run on a worker; the callback runs on the
// main thread with the outcome and the written path (or the error).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

class NativeGallery {
 public:
  using Callback = std::function<void(bool success, const std::string& pathOrError)>;

  /// Saves the texture's pixels (read back now, on the main thread).
  static void SaveImageToGallery(const Texture& texture, const std::string& album, const std::string& fileName,
                                 Callback callback);
  /// Saves an image.
  static void SaveImageToGallery(Image image, const std::string& album, const std::string& fileName, Callback callback);
  /// Saves an image as a PNG file, transparency kept (the name gets ".png").
  static void SavePngToGallery(Image image, const std::string& album, const std::string& fileName, Callback callback);
  /// Saves JPEG bytes as they are; bytes that are not a JPEG fail.
  static void SaveJpegToGallery(std::vector<std::uint8_t> jpeg, const std::string& album, const std::string& fileName,
                                Callback callback);

  /// The pictures folder in use.
  static std::string PicturesFolder();
  /// Uses folder instead of the user's pictures folder (empty: back to the default).
  static void SetPicturesFolder(std::string folder);
};

}  // namespace Engine
