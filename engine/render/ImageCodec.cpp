/*
 * Turns image files and buffers into RGBA pixels and back through SDL_image. Every decode passes
 * through AsRgba, which settles the pixel format. The Try functions hand a failure back in error,
 * while the other decoders log it. Encoding wraps the image's own pixels in a temporary surface
 * and writes it to a file, or to a byte vector through a small custom stream. The texture
 * functions are built on these decoders and encoders.
 */
#include "engine/render/ImageCodec.h"

#include <SDL_image.h>

#include <cstring>
#include <filesystem>

#include "engine/app/Debug.h"

namespace Engine {
namespace {

// loaded (taken over) as a plain RGBA surface: converted only when the decoder made another
// format, and without a colour key, so it reads as the same pixels an Image of it holds.
DecodedSurface AsRgba(SDL_Surface* loaded, std::string& error) {
  // The loaders' results come here unchecked, so a failed load is caught at this one place, while
  // SDL_image still holds its message.
  if (!loaded) {
    error = std::string("could not decode: ") + IMG_GetError();
    return nullptr;
  }
  DecodedSurface surface(loaded);
  // A colour key forces the conversion even when the format already matches, so that keyed pixels
  // become transparent through their alpha.
  if (loaded->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(loaded)) {
    // The converted copy is made before reset frees the loaded surface it reads from.
    surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) {
      error = std::string("could not convert: ") + SDL_GetError();
      return nullptr;
    }
  }
  SDL_SetColorKey(surface.get(), SDL_FALSE, 0);
  SDL_SetSurfaceRLE(surface.get(), 0);
  return surface;
}

// Safe on any thread: it logs nothing and reports through error.
std::optional<Image> FromSurfaceQuiet(SDL_Surface* loaded, std::string& error) {
  const DecodedSurface rgba = AsRgba(loaded, error);
  if (!rgba) return std::nullopt;
  Image img;
  img.width = rgba->w;
  img.height = rgba->h;
  img.rgba.resize(static_cast<std::size_t>(img.width) * img.height * 4);
  SDL_LockSurface(rgba.get());
  // Copied row by row because surface rows start pitch bytes apart, which may be more than width *
  // 4, while the image's rows are packed: at width 3, row 2 goes to byte 24.
  for (int y = 0; y < img.height; ++y)
    std::memcpy(&img.rgba[static_cast<std::size_t>(y) * img.width * 4],
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                static_cast<std::size_t>(img.width) * 4);
  SDL_UnlockSurface(rgba.get());
  return img;
}

std::optional<Image> FromSurface(SDL_Surface* loaded, const std::string& what) {
  std::string error;
  auto img = FromSurfaceQuiet(loaded, error);
  if (!img) Debug::LogError(error + " (" + what + ")");
  return img;
}

/// A surface view of an image (valid while the image lives).
SDL_Surface* View(const Image& image) {
  if (image.Empty()) return nullptr;
  // The surface borrows the image's pixels, so freeing it leaves them alone. The cast is there
  // because SDL takes a non-const pointer; the encoders here only read through it.
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                            image.width * 4, SDL_PIXELFORMAT_RGBA32);
}

/// An SDL_RWops that appends everything written to a byte vector.
SDL_RWops* VectorWriter(std::vector<std::uint8_t>* out) {
  // The stream holds just a pointer to the vector, which must outlive it. Closing frees the stream
  // and leaves the vector with its bytes.
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = out;
  rw->hidden.unknown.data2 = nullptr;  // write position stored as a size_t below
  static_assert(sizeof(void*) >= sizeof(std::size_t));
  rw->size = [](SDL_RWops* ctx) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1)->size());
  };
  rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
    auto* v = static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1);
    auto pos = static_cast<Sint64>(reinterpret_cast<std::uintptr_t>(ctx->hidden.unknown.data2));
    if (whence == RW_SEEK_SET)
      pos = offset;
    else if (whence == RW_SEEK_CUR)
      pos += offset;
    else
      pos = static_cast<Sint64>(v->size()) + offset;
    // A position before the start is refused and the old one stays. One past the end is accepted,
    // and the vector grows at the next write.
    if (pos < 0) return -1;
    ctx->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<std::uintptr_t>(pos));
    return pos;
  };
  // Write-only: a read reports that it got nothing.
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* ctx, const void* p, size_t size, size_t num) -> size_t {
    auto* v = static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1);
    auto pos = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(ctx->hidden.unknown.data2));
    const std::size_t n = size * num;
    // Grows only when the write passes the end, so going back overwrites in place. After a seek to
    // 10 in a 4-byte vector, writing 2 bytes makes it 12 long, with bytes 4 to 9 zero.
    if (v->size() < pos + n) v->resize(pos + n);
    // An empty vector may have no storage to point at, so a write of nothing skips the copy.
    if (n) std::memcpy(v->data() + pos, p, n);
    ctx->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<std::uintptr_t>(pos + n));
    // SDL expects the number of objects written, not of bytes.
    return num;
  };
  rw->close = [](SDL_RWops* ctx) -> int {
    SDL_FreeRW(ctx);
    return 0;
  };
  return rw;
}

bool PrepareFolder(const std::string& path) {
  std::error_code ec;
  const auto parent = std::filesystem::path(path).parent_path();
  // A bare file name has no parent and needs no folder. Failure comes back through ec instead of
  // an exception.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  return !ec;
}

bool Encode(const Image& image, const std::string& path, bool png, int quality) {
  SDL_Surface* s = View(image);
  if (!s) {
    Debug::LogError("cannot encode an empty image to " + path);
    return false;
  }
  // The result is not needed: without its folder the save below fails, and that is logged.
  PrepareFolder(path);
  const int rc = png ? IMG_SavePNG(s, path.c_str()) : IMG_SaveJPG(s, path.c_str(), quality);
  SDL_FreeSurface(s);
  if (rc != 0) Debug::LogError("could not write " + path + ": " + IMG_GetError());
  return rc == 0;
}

std::vector<std::uint8_t> EncodeToMemory(const Image& image, bool png, int quality) {
  std::vector<std::uint8_t> out;
  SDL_Surface* s = View(image);
  if (!s) return out;
  SDL_RWops* rw = VectorWriter(&out);
  // The 1 makes SDL_image close the stream, so it is not closed here.
  const int rc = png ? IMG_SavePNG_RW(s, rw, 1) : IMG_SaveJPG_RW(s, rw, 1, quality);
  SDL_FreeSurface(s);
  if (rc != 0) {
    Debug::LogError(std::string("could not encode an image: ") + IMG_GetError());
    // A failed encode may have written some bytes already; callers get an empty vector instead of
    // half a picture.
    out.clear();
  }
  return out;
}

}  // namespace

std::optional<Image> ImageCodec::DecodeFile(const std::string& path) {
  std::error_code ec;
  // With ec a failed lookup just counts as no file, and a folder is turned away here too.
  if (!std::filesystem::is_regular_file(path, ec)) {
    Debug::LogError("no image file at " + path);
    return std::nullopt;
  }
  return FromSurface(IMG_Load(path.c_str()), path);
}

std::optional<Image> ImageCodec::TryDecodeFile(const std::string& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "no image file at " + path;
    return std::nullopt;
  }
  return FromSurfaceQuiet(IMG_Load(path.c_str()), error);
}

DecodedSurface ImageCodec::TryDecodeFileToSurface(const std::string& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "no image file at " + path;
    return nullptr;
  }
  return AsRgba(IMG_Load(path.c_str()), error);
}

std::optional<Image> ImageCodec::DecodeMemory(const void* data, std::size_t size) {
  if (!data || size == 0) {
    Debug::LogError("could not decode an empty image buffer");
    return std::nullopt;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  // The stream reads the caller's bytes where they lie and is closed by the load, so the buffer
  // has to last only for this call.
  return FromSurface(IMG_Load_RW(rw, 1), "an image buffer");
}

// PNG has no use for the quality, so the 0 is never read.
bool ImageCodec::EncodePngFile(const Image& image, const std::string& path) { return Encode(image, path, true, 0); }
bool ImageCodec::EncodeJpgFile(const Image& image, const std::string& path, int quality) {
  return Encode(image, path, false, quality);
}
std::vector<std::uint8_t> ImageCodec::EncodePng(const Image& image) { return EncodeToMemory(image, true, 0); }
std::vector<std::uint8_t> ImageCodec::EncodeJpg(const Image& image, int quality) {
  return EncodeToMemory(image, false, quality);
}

TexturePtr ImageCodec::LoadTexture(const std::string& path) {
  auto img = DecodeFile(path);
  if (!img) return nullptr;
  // The texture is named after the file without folder or extension: art/cat.png gives cat.
  return Texture::FromImage(*img, std::filesystem::path(path).stem().string(), path);
}

TexturePtr ImageCodec::LoadTextureFromMemory(const void* data, std::size_t size, std::string name) {
  auto img = DecodeMemory(data, size);
  if (!img) return nullptr;
  return Texture::FromImage(*img, std::move(name));
}

bool ImageCodec::SaveTexturePng(const Texture& texture, const std::string& path) {
  // If the pixels read back are empty, Encode logs it and this returns false.
  return EncodePngFile(texture.ReadPixels(), path);
}
bool ImageCodec::SaveTextureJpg(const Texture& texture, const std::string& path, int quality) {
  return EncodeJpgFile(texture.ReadPixels(), path, quality);
}

}  // namespace Engine
