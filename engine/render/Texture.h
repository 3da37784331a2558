#pragma once
// Texture: a picture that lives in the display's renderer (an SDL_Texture it owns), with its
// size in pixels. Made from decoded images, from raw RGBA pixels or as a render target
// (RenderTexture). Pixels can be read back to memory for encoding or tests. Textures are
// shared (std::shared_ptr) by the sprites that show parts of them.
//
// A renderer that is closed and opened again, or whose device is reset (a lost context on a
// phone), takes its textures with it. A texture made again afterwards needs nobody's help:
// the first use under the new renderer remakes it from its file (pictures decoded from one) or
// from a copy of its pixels (everything else), and a render target comes back empty (cameras
// draw into it again). Only a texture with neither (adopted SDL textures) stays gone.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Object.h"

namespace Engine {

/// RGBA pixels in memory, 4 bytes per pixel (R, G, B, A), rows top to bottom, no padding.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool Empty() const { return width <= 0 || height <= 0; }
  /// Pixel at (x, y) counted from the top-left; black transparent outside.
  Color32 At(int x, int y) const;
  void Set(int x, int y, Color32 c);
  /// A width x height image filled with one colour.
  static Image Filled(int width, int height, Color32 c);
};

enum class FilterMode { Point, Bilinear };

class Texture : public Object {
 public:
  ~Texture() override;

  /// A texture holding a copy of image. Null (error logged) without a display or on failure.
  /// sourceFile: the file image was decoded from, read again after a renderer reset (else the
  /// texture keeps a copy of the pixels for that).
  static std::shared_ptr<Texture> FromImage(const Image& image, std::string name = {}, std::string sourceFile = {});
  /// A texture of an SDL surface (any format; the surface is not taken over).
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name = {});
  /// The texture FromImage makes of the same pixels, from an RGBA surface decoded from
  /// sourceFile (read again after a renderer reset); the surface is not taken over.
  static std::shared_ptr<Texture> FromDecodedFile(SDL_Surface* rgba, std::string name, std::string sourceFile);
  /// Takes over an existing SDL texture (destroyed with this object).
  static std::shared_ptr<Texture> Adopt(SDL_Texture* texture, std::string name = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  /// The SDL texture, remade first when the renderer was reset since; null without a display
  /// or when it cannot be remade.
  SDL_Texture* Handle() const;
  /// Handle() for a draw: a texture that cannot be drawn says so in the log, once.
  SDL_Texture* HandleForDraw() const;
  /// Identity and content version: changes whenever the pixels may have changed.
  std::uint64_t ContentId() const {
    return (static_cast<std::uint64_t>(static_cast<unsigned>(GetInstanceID())) << 32) | version_;
  }
  /// Called when the pixels changed outside a frame's draw.
  void MarkChanged() const { ++version_; }
  FilterMode GetFilterMode() const { return filter_; }
  /// True when every pixel is fully opaque (known for textures made from images): such a
  /// picture is copied without blending when drawn untinted, which is the same result, faster.
  bool IsOpaque() const { return opaque_; }
  void SetFilterMode(FilterMode mode);

  /// Replaces the pixels (same size only); false when the sizes differ or this is a target.
  bool SetPixels(const Image& image);
  /// Reads the pixels back from the renderer (draws the texture into a scratch target for
  /// static textures). Empty image on failure.
  Image ReadPixels() const;
  virtual bool IsRenderTarget() const { return false; }
  /// The picture halved level times (1 = half size; see HalvedImage), for drawing it at a
  /// fraction of its size; made on first use from the pixels and kept until they change or the
  /// renderer is reset. width/height get its size. Null for level 0, render targets, or when
  /// it cannot be made.
  SDL_Texture* ReducedHandle(int level, int& width, int& height) const;

 protected:
  Texture(SDL_Texture* texture, std::string name);
  /// Makes the SDL texture again under the current renderer; false when it cannot.
  bool Remake() const;
  void TakeHandle(SDL_Texture* texture) const;

  mutable SDL_Texture* texture_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  FilterMode filter_ = FilterMode::Bilinear;
  bool opaque_ = false;
  mutable unsigned generation_ = 0;                        // Display::Generation() when made
  mutable unsigned renderer_ = 0;                          // Display::RendererId() of the renderer that made it
  mutable unsigned reportedMissing_ = 0;                   // generation whose failed draw was logged
  mutable std::uint32_t version_ = 0;                      // of the pixels
  std::uint32_t targetFormat_ = SDL_PIXELFORMAT_ARGB8888;  // of a render target
  std::string sourceFile_;                                 // decoded from this file
  std::shared_ptr<const Image> pixels_;                    // or a copy of the pixels

 private:
  struct Reduced {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };
  void DropReduced() const;
  mutable std::vector<Reduced> reduced_;  // halved copies, level 1 first
  mutable unsigned reducedGeneration_ = 0;
  mutable unsigned reducedRenderer_ = 0;
  mutable std::uint32_t reducedVersion_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A texture that cameras and code can draw into.
class RenderTexture final : public Texture {
 public:
  /// A transparent width x height target in an SDL pixel format (the screen's, for a copy of
  /// it: Display::ScreenPixelFormat); null (error logged) without a display.
  static std::shared_ptr<RenderTexture> Create(int width, int height, std::string name = {},
                                               std::uint32_t format = SDL_PIXELFORMAT_ARGB8888);

  bool IsRenderTarget() const override { return true; }
  /// Fills the whole texture with one colour.
  void Clear(Color color);

 private:
  using Texture::Texture;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// While it lives, the renderer draws into target (null = the screen); the previous target
/// and clip rectangle come back when it ends.
class ScopedRenderTarget {
 public:
  explicit ScopedRenderTarget(const RenderTexture* target);
  ~ScopedRenderTarget();
  ScopedRenderTarget(const ScopedRenderTarget&) = delete;
  ScopedRenderTarget& operator=(const ScopedRenderTarget&) = delete;

 private:
  SDL_Texture* previous_ = nullptr;
  SDL_Rect clip_{};
  bool hadClip_ = false;
};

}  // namespace Engine
