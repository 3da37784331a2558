#pragma once
// PNG and JPEG coding (SDL2_image) between files or memory and RGBA images or textures.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

/// A decoded picture as an SDL surface, freed with it.
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using DecodedSurface = std::unique_ptr<SDL_Surface, SurfaceFree>;

class ImageCodec {
 public:
  /// Decodes a PNG or JPEG file. nullopt (error logged) when missing or unreadable.
  static std::optional<Image> DecodeFile(const std::string& path);
  /// Decodes a file without logging (safe on a worker thread); error says why on failure.
  static std::optional<Image> TryDecodeFile(const std::string& path, std::string& error);
  /// The same as an RGBA surface (SDL_PIXELFORMAT_RGBA32, no colour key) straight from the
  /// decoder, without the copy an Image takes: for pictures that only become textures.
  static DecodedSurface TryDecodeFileToSurface(const std::string& path, std::string& error);
  /// Decodes PNG or JPEG bytes.
  static std::optional<Image> DecodeMemory(const void* data, std::size_t size);

  static bool EncodePngFile(const Image& image, const std::string& path);
  static bool EncodeJpgFile(const Image& image, const std::string& path, int quality = 90);
  /// Encoded bytes; empty on failure.
  static std::vector<std::uint8_t> EncodePng(const Image& image);
  static std::vector<std::uint8_t> EncodeJpg(const Image& image, int quality = 90);

  /// Decodes a file into a new texture; null (error logged) on failure.
  static TexturePtr LoadTexture(const std::string& path);
  static TexturePtr LoadTextureFromMemory(const void* data, std::size_t size, std::string name = {});
  /// Reads the texture back and encodes it.
  static bool SaveTexturePng(const Texture& texture, const std::string& path);
  static bool SaveTextureJpg(const Texture& texture, const std::string& path, int quality = 90);
};

}  // namespace Engine
