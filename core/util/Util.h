#pragma once
// Util: file, picture and web helpers for the snapshots and downloaded pictures, plus a delayed
// call. Every failure is logged and answered with null / false; nothing throws to the caller.
#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tasks/Task.h"

namespace Nimbra::Utils {

class Util {
 public:
  static inline std::array<std::any, 1> Params1;
  static inline std::array<std::any, 2> Params2;
  static inline std::array<std::any, 3> Params3;
  static inline std::array<std::any, 4> Params4;
  static inline std::array<std::any, 5> Params5;

  /// Calls action after delay seconds of scaled game time; returns at once.
  static void Do(std::function<void()> action, float delay);
  /// A texture decoded from a PNG or JPEG file; null (logged) when missing or undecodable.
  static Engine::TexturePtr LoadTexture(const std::string& localFilePath);
  /// LoadTexture as a sprite over the whole texture, pivot at the centre; null (logged) on failure.
  static Engine::SpritePtr LoadSprite(const std::string& localFilePath);
  /// A new texture with the render texture's pixels; null when it cannot be read.
  static Engine::TexturePtr RenderTextureToTexture2D(const Engine::RenderTexture& texture);
  /// Renders cam once into a screen-sized target and returns the picture; null on failure.
  static Engine::TexturePtr CameraCapture(Engine::Camera& cam);
  /// Writes tex as a PNG at path (replacing it); false with a warning on failure.
  static bool SaveToPng(const std::string& path, const Engine::Texture& tex);
  /// Deletes the file; false with an error logged on failure.
  static bool DeleteFile(const std::string& path);
  static bool CheckFile(const std::string& path);
  /// Creates the folder if missing, then the paths of its files matching type ("*.png"; * and ?).
  static std::vector<std::string> GetFilesByPath(const std::string& path, const std::string& type);
  static void CreatedDirectory(const std::string& path);
  /// Downloads url and hands the decoded picture to callBack; a failed request does nothing.
  static Engine::Task<> GetWebTexture(std::string url, std::function<void(Engine::TexturePtr)> callBack);
  /// Whether name matches a pattern of * and ? (exposed for tests).
  static bool MatchesPattern(const std::string& name, const std::string& pattern);
};

}  // namespace Nimbra::Utils
