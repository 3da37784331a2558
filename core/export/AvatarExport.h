#pragma once
// AvatarExport: the character alone as a picture with a transparent background, for the player
// to keep or share. The character (any object tree of sprite renderers) is filmed by a camera of
// its own that sees nothing else, framed on what it draws, at a multiple of the snapshot size
// (512 x 768): twice by default, so 1024 x 1536. The scale is a setting (the encrypted
// preference "AvatarExportScale", 1 to 4). Pictures are PNG files named by the character and the
// time, saved in the pictures folder's album "People" like the game's other pictures.
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace Nimbra {

class AvatarExport {
 public:
  static constexpr int kSnapshotWidth = 512;
  static constexpr int kSnapshotHeight = 768;
  static constexpr int kDefaultScale = 2;
  static constexpr int kMaxScale = 4;
  static constexpr const char* kScaleKey = "AvatarExportScale";
  static constexpr const char* kAlbum = "People";
  /// The layer the character is moved to while it is filmed.
  static constexpr int kExportLayer = 30;

  /// The scale setting (kDefaultScale when unset; out-of-range values are clamped, logged).
  static int Scale();
  static void SetScale(int scale);

  /// Renders what character draws, alone, into a width x height picture with straight
  /// (not premultiplied) alpha; transparent where nothing is drawn. Nothing without a display
  /// or when the character draws nothing.
  static std::optional<Engine::Image> Render(Engine::SceneObject& character, int width, int height);
  static std::optional<Engine::Image> Render(Engine::SceneObject& character) {
    return Render(character, kSnapshotWidth * Scale(), kSnapshotHeight * Scale());
  }

  /// "Tinselle-<character id>-<yyyyMMdd-HHmmss>.png" at local time when; characters outside
  /// letters, digits and "-_" in the id become "_".
  static std::string FileName(const std::string& characterId, std::time_t when);

  using Callback = std::function<void(bool success, const std::string& pathOrError)>;
  /// Saves picture as fileName in the album "People" of the pictures folder; the callback runs
  /// on the main thread with the written path (or the error).
  static void SaveToGallery(Engine::Image picture, const std::string& fileName, Callback callback);
};

}  // namespace Nimbra
