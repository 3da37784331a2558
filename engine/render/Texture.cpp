/*
 * Makes textures from images and surfaces, reads them back, and brings them back to life after the
 * renderer changes. Each factory ends in TakeHandle(), which stamps the handle with the display's
 * generation; Handle() compares that stamp on later use and goes through Remake() when it is
 * stale. Code that touches texture_ therefore calls Handle() first. A version counter, raised by
 * MarkChanged(), tells ReducedHandle() when its halved copies are out of date. Drawing into a
 * target goes through ScopedRenderTarget, which puts the renderer's target and clip back
 * afterwards.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

#include "engine/app/Debug.h"
#include "engine/render/Display.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/ImageHalving.h"

namespace Engine {

// Pixels are found by row, then column: in an image 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4
// = 36. The cast to size_t comes first so that the product is not computed in int.
Color32 Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// Writes outside the image are dropped, so callers can draw shapes that overlap the edge.
void Image::Set(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

Image Image::Filled(int width, int height, Color32 c) {
  Image img;
  img.width = width;
  img.height = height;
  img.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
    img.rgba[i] = c.r;
    img.rgba[i + 1] = c.g;
    img.rgba[i + 2] = c.b;
    img.rgba[i + 3] = c.a;
  }
  return img;
}

// Leaves the generation and renderer stamps unset; whoever constructs a texture must call
// TakeHandle() next, as Adopt() and RenderTexture::Create() do.
Texture::Texture(SDL_Texture* texture, std::string name) : Object(std::move(name)), texture_(texture) {
  if (texture_) {
    SDL_QueryTexture(texture_, nullptr, nullptr, &width_, &height_);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  }
}

Texture::~Texture() {
  // Comes before the early return because the halved copies carry their own renderer stamp and are
  // released by their own check.
  DropReduced();
  if (!texture_ || !Display::Renderer()) return;
  // Textures belong to the renderer that made them; once it is closed SDL has freed them.
  if (renderer_ == Display::RendererId()) SDL_DestroyTexture(texture_);
}

// Const, with mutable fields, because Handle() remakes textures on const objects. The generation
// says whether the handle is current, the renderer id whether SDL still holds it. The earlier
// handle is not freed here; Remake() does that first.
void Texture::TakeHandle(SDL_Texture* texture) const {
  texture_ = texture;
  generation_ = Display::Generation();
  renderer_ = Display::RendererId();
}

// A failed Remake() leaves the old generation in place, so the next call tries again.
SDL_Texture* Texture::Handle() const {
  if (generation_ == Display::Generation()) return texture_;
  return Remake() ? texture_ : nullptr;
}

SDL_Texture* Texture::HandleForDraw() const {
  SDL_Texture* handle = Handle();
  // Without a renderer nothing is logged. The generation is remembered, so the warning can come
  // again after a further reset.
  if (!handle && Display::Renderer() && reportedMissing_ != Display::Generation()) {
    reportedMissing_ = Display::Generation();
    Debug::LogWarning("cannot draw the picture \"" + Name() + "\": the renderer that held it is gone");
  }
  return handle;
}

bool Texture::Remake() const {
  SDL_Renderer* r = Display::Renderer();
  if (!r) return false;
  SDL_Texture* made = nullptr;
  if (IsRenderTarget()) {
    made = SDL_CreateTexture(r, targetFormat_, SDL_TEXTUREACCESS_TARGET, width_, height_);
  } else {
    std::optional<Image> image;
    std::string error;
    if (!sourceFile_.empty()) image = ImageCodec::TryDecodeFile(sourceFile_, error);
    if (!image && pixels_) image = *pixels_;
    // The size must match, since width_ and height_ stay as they were: if a 64x64 picture's file
    // now decodes to 128x128, the remake fails.
    if (!image || image->width != width_ || image->height != height_) return false;
    // The surface borrows the pixels of image, so it is freed while image is still in scope.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(image->rgba.data(), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (s) made = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
  }
  // The old handle is given up only once the new one exists; a failure up to here changes nothing.
  if (!made) return false;
  // The old handle is freed with its renderer, or here when the same renderer lost its device.
  if (texture_ && renderer_ == Display::RendererId()) SDL_DestroyTexture(texture_);
  TakeHandle(made);
  MarkChanged();
  // A new SDL texture starts with SDL's default modes, so blending and the chosen filter are
  // applied again.
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture_, filter_ == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  // A new target's contents are undefined. Clear() calls Handle(), so this must follow
  // TakeHandle(); with the old stamp it would enter Remake() again.
  if (IsRenderTarget()) const_cast<RenderTexture*>(static_cast<const RenderTexture*>(this))->Clear(Color::clear());
  return true;
}

// The result has neither a file nor a pixel copy; factories that want it to survive a reset add
// one afterwards.
std::shared_ptr<Texture> Texture::Adopt(SDL_Texture* texture, std::string name) {
  if (!texture) return nullptr;
  auto t = std::shared_ptr<Texture>(new Texture(texture, std::move(name)));
  t->TakeHandle(texture);
  return t;
}

namespace {
// A texture of surface, without a copy of its pixels.
std::shared_ptr<Texture> TextureOfSurface(SDL_Surface* surface, std::string name) {
  SDL_Renderer* r = Display::Renderer();
  if (!r) {
    Debug::LogError("cannot make a texture without a display");
    return nullptr;
  }
  if (!surface) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(r, surface);
  if (!tex) {
    Debug::LogError(std::string("could not create a texture: ") + SDL_GetError());
    return nullptr;
  }
  return Texture::Adopt(tex, std::move(name));
}
}  // namespace

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
  auto t = TextureOfSurface(surface, std::move(name));
  if (!t) return t;
  // A copy of the pixels, to make the texture again after a renderer reset.
  if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0)) {
    // If the conversion fails the texture is still returned, but without pixels_ it cannot be
    // remade.
    auto copy = std::make_shared<Image>();
    copy->width = rgba->w;
    copy->height = rgba->h;
    copy->rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface row may be padded and Image rows are not: with width 3
    // and a pitch of 16, row 1 moves from byte 16 to byte 12.
    for (int y = 0; y < rgba->h; ++y)
      std::memcpy(&copy->rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                  static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                  static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    t->pixels_ = std::move(copy);
  }
  return t;
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image, std::string name, std::string sourceFile) {
  // The size of rgba is checked too, because SDL and the alpha scan below read width * height * 4
  // bytes from it.
  if (image.Empty() || image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
    Debug::LogError("cannot make a texture of an empty image");
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                      image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  auto t = TextureOfSurface(s, std::move(name));
  SDL_FreeSurface(s);
  if (t) {
    bool opaque = true;
    const std::size_t n = static_cast<std::size_t>(image.width) * image.height * 4;
    // Looks at the alpha byte of each pixel and stops at the first that is not 255; for a 2x1
    // image it reads bytes 3 and 7.
    for (std::size_t i = 3; opaque && i < n; i += 4) opaque = image.rgba[i] == 255;
    t->opaque_ = opaque;
    // Keeps either the path or a copy, not both: a picture that can be decoded again need not hold
    // its pixels in memory.
    if (!sourceFile.empty())
      t->sourceFile_ = std::move(sourceFile);
    else
      t->pixels_ = std::make_shared<const Image>(image);
  }
  return t;
}

std::shared_ptr<Texture> Texture::FromDecodedFile(SDL_Surface* rgba, std::string name, std::string sourceFile) {
  // The exact format matters because the scan below takes byte 3 of each pixel as alpha. No pixel
  // copy is kept, so a remake depends on sourceFile alone.
  if (!rgba || rgba->w <= 0 || rgba->h <= 0 || rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    Debug::LogError("cannot make a texture of an empty or non-RGBA picture");
    return nullptr;
  }
  auto t = TextureOfSurface(rgba, std::move(name));
  if (!t) return t;
  bool opaque = true;
  SDL_LockSurface(rgba);
  for (int y = 0; opaque && y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; opaque && x < rgba->w; ++x) opaque = row[static_cast<std::size_t>(x) * 4 + 3] == 255;
  }
  SDL_UnlockSurface(rgba);
  t->opaque_ = opaque;
  t->sourceFile_ = std::move(sourceFile);
  return t;
}

void Texture::SetFilterMode(FilterMode mode) {
  // Stored before the handle is asked for, so that a Remake() now or later applies the new mode.
  filter_ = mode;
  if (Handle())
    SDL_SetTextureScaleMode(texture_, mode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

bool Texture::SetPixels(const Image& image) {
  if (!Handle() || IsRenderTarget() || image.width != width_ || image.height != height_) return false;
  // SDL_UpdateTexture expects the texture's own format, which need not be RGBA32, so the pixels
  // are converted first.
  Uint32 format = 0;
  SDL_QueryTexture(texture_, &format, nullptr, nullptr, nullptr);
  std::vector<std::uint8_t> converted(static_cast<std::size_t>(width_) * height_ * 4);
  if (SDL_ConvertPixels(width_, height_, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width_ * 4, format,
                        converted.data(), width_ * 4) != 0)
    return false;
  if (SDL_UpdateTexture(texture_, nullptr, converted.data(), width_ * 4) != 0) return false;
  // The file no longer matches the picture; if its path stayed, a remake would bring the old
  // pixels back.
  sourceFile_.clear();
  pixels_ = std::make_shared<const Image>(image);
  MarkChanged();
  return true;
}

namespace {
// Reads whichever target is bound, so the caller must hold a ScopedRenderTarget around the call.
Image ReadTarget(SDL_Renderer* r, int w, int h) {
  Image img;
  img.width = w;
  img.height = h;
  img.rgba.resize(static_cast<std::size_t>(w) * h * 4);
  SDL_Rect all{0, 0, w, h};
  if (SDL_RenderReadPixels(r, &all, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), w * 4) != 0) {
    Debug::LogError(std::string("could not read pixels back: ") + SDL_GetError());
    return {};
  }
  return img;
}
}  // namespace

Image Texture::ReadPixels() const {
  SDL_Renderer* r = Display::Renderer();
  if (!r || !Handle()) return {};
  if (IsRenderTarget()) {
    ScopedRenderTarget scope(static_cast<const RenderTexture*>(this));
    return ReadTarget(r, width_, height_);
  }
  // Static textures cannot be read directly: copy them unblended into a scratch target.
  auto scratch = RenderTexture::Create(width_, height_);
  if (!scratch) return {};
  // Declared after scratch so that it ends first: the previous target is bound again before the
  // scratch texture is destroyed.
  ScopedRenderTarget scope(scratch.get());
  SDL_BlendMode old;
  SDL_GetTextureBlendMode(texture_, &old);
  Uint8 cr, cg, cb, ca;
  SDL_GetTextureColorMod(texture_, &cr, &cg, &cb);
  SDL_GetTextureAlphaMod(texture_, &ca);
  // Blending, tint and filtering are switched off to get the stored values: blended onto the
  // transparent target, a red of 200 with alpha 128 would read back as about 100.
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture_, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture_, 255);
  SDL_ScaleMode oldScale;
  SDL_GetTextureScaleMode(texture_, &oldScale);
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  SDL_RenderCopy(r, texture_, nullptr, nullptr);
  // These modes belong to the shared texture, so they are put back for its next draw.
  SDL_SetTextureScaleMode(texture_, oldScale);
  SDL_SetTextureBlendMode(texture_, old);
  SDL_SetTextureColorMod(texture_, cr, cg, cb);
  SDL_SetTextureAlphaMod(texture_, ca);
  return ReadTarget(r, width_, height_);
}

void Texture::DropReduced() const {
  // Copies made under a renderer that is gone were freed with it.
  if (Display::Renderer() && reducedRenderer_ == Display::RendererId())
    for (const Reduced& level : reduced_) SDL_DestroyTexture(level.texture);
  reduced_.clear();
}

SDL_Texture* Texture::ReducedHandle(int level, int& width, int& height) const {
  // Handle() runs before the version is compared because a remake raises version_.
  if (level <= 0 || IsRenderTarget() || !Handle()) return nullptr;
  if (reducedGeneration_ != Display::Generation() || reducedVersion_ != version_) {
    // Must run before the stamps are overwritten: it uses the old renderer id to decide whether
    // the copies still need destroying.
    DropReduced();
    reducedGeneration_ = Display::Generation();
    reducedRenderer_ = Display::RendererId();
    reducedVersion_ = version_;
  }
  if (static_cast<int>(reduced_.size()) < level) {
    Image image = ReadPixels();
    // Repeats the halvings already held, so the loop below continues from the last level.
    for (int i = 0; i < static_cast<int>(reduced_.size()); ++i) image = HalvedImage(image);
    // Stops once a side is 1: an 8x8 picture yields 4x4, 2x2 and 1x1, an 8x2 one only 4x1.
    while (static_cast<int>(reduced_.size()) < level && image.width > 1 && image.height > 1) {
      image = HalvedImage(image);
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32,
                                                          image.width * 4, SDL_PIXELFORMAT_RGBA32);
      SDL_Texture* made = s ? SDL_CreateTextureFromSurface(Display::Renderer(), s) : nullptr;
      SDL_FreeSurface(s);
      if (!made) break;
      SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
      reduced_.push_back({made, image.width, image.height});
    }
  }
  if (reduced_.empty()) return nullptr;
  // Level 1 sits at index 0, and a level beyond the last gets the smallest copy: with three
  // copies, level 5 uses index 2.
  const Reduced& r = reduced_[std::min<std::size_t>(reduced_.size(), level) - 1];
  width = r.width;
  height = r.height;
  return r.texture;
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, std::string name, std::uint32_t format) {
  SDL_Renderer* r = Display::Renderer();
  if (!r) {
    Debug::LogError("cannot make a render texture without a display");
    return nullptr;
  }
  if (width <= 0 || height <= 0) {
    Debug::LogError("a render texture needs a positive size");
    return nullptr;
  }
  SDL_Texture* tex = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!tex) {
    Debug::LogError(std::string("could not create a render texture: ") + SDL_GetError());
    return nullptr;
  }
  auto t = std::shared_ptr<RenderTexture>(new RenderTexture(tex, std::move(name)));
  // Kept so that Remake() creates the target in the same format.
  t->targetFormat_ = format;
  t->TakeHandle(tex);
  t->Clear(Color::clear());
  return t;
}

void RenderTexture::Clear(Color color) {
  SDL_Renderer* r = Display::Renderer();
  if (!r || !Handle()) return;
  if (!Display::IsDrawingFrame()) MarkChanged();
  ScopedRenderTarget scope(this);
  const Color32 c = Color32::From(color);
  SDL_BlendMode old;
  SDL_GetRenderDrawBlendMode(r, &old);
  // With blending on, filling with a transparent colour would leave the old pixels in place.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, old);
}

ScopedRenderTarget::ScopedRenderTarget(const RenderTexture* target) {
  SDL_Renderer* r = Display::Renderer();
  if (!r) return;
  // Target and clip are saved before the switch. Handle() below may remake the target and so open
  // a nested scope, which returns to this same state.
  previous_ = SDL_GetRenderTarget(r);
  // What a frame's draw puts in a target is in the frame's fingerprint; anything else is news.
  if (target && !Display::IsDrawingFrame()) target->MarkChanged();
  hadClip_ = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
  if (hadClip_) SDL_RenderGetClipRect(r, &clip_);
  SDL_SetRenderTarget(r, target ? target->Handle() : nullptr);
  SDL_RenderSetClipRect(r, nullptr);
}

ScopedRenderTarget::~ScopedRenderTarget() {
  SDL_Renderer* r = Display::Renderer();
  if (!r) return;
  // The target goes back first, because the clip rectangle is then set for the target that is
  // bound.
  SDL_SetRenderTarget(r, previous_);
  SDL_RenderSetClipRect(r, hadClip_ ? &clip_ : nullptr);
}

}  // namespace Engine
