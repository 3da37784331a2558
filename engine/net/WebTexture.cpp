/*
 * Downloads a picture and makes a texture of it in two stages. On a worker, Fetch requests the
 * bytes, checks their kind and size and decodes them; WebTexture::Get awaits that, then creates
 * the texture and logs a warning if there is none. Decoded carries the outcome from one stage to
 * the other.
 */
#include "engine/net/WebTexture.h"

#include <memory>

#include "engine/app/Debug.h"
#include "engine/render/ImageCodec.h"
#include "engine/tasks/Worker.h"

namespace Engine {
namespace {

// A null image means failure, even with result at Success: the request may have worked while the
// bytes were no usable picture.
struct Decoded {
  WebResult result = WebResult::ConnectionError;
  long status = 0;
  std::string error;
  std::shared_ptr<Image> image;
};

// The 24-byte minimum covers Fetch's reads of four bytes at 16 and at 20.
bool LooksLikePng(const std::string& b) { return b.size() >= 24 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0; }
bool LooksLikeJpeg(const std::string& b) { return b.size() >= 4 && b.compare(0, 3, "\xff\xd8\xff") == 0; }

// The caller must make sure that four bytes exist from at onwards. Bytes 0, 0, 1, 0 give 256.
std::uint32_t BigEndian32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  // Without the cast, a byte of 0x80 or more could be negative and its sign bits would overwrite
  // the higher bytes.
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// Runs on a worker: only the request and the decoding, no engine objects.
Decoded Fetch(const std::string& url, const WebRequestOptions& options, CancellationToken token) {
  Decoded out;
  const WebResponse response = WebRequest::GetBlocking(url, options, std::move(token));
  out.result = response.result;
  out.status = response.status;
  if (!response.Ok()) {
    out.error = response.error;
    return out;
  }
  const std::string& bytes = response.body;
  const bool png = LooksLikePng(bytes);
  if (!png && !LooksLikeJpeg(bytes)) {
    out.error = "the answer is not a PNG or JPEG picture";
    return out;
  }
  // A PNG says its size up front: refuse a huge one before decoding it.
  if (png && (BigEndian32(bytes, 16) > WebTexture::kMaxSide || BigEndian32(bytes, 20) > WebTexture::kMaxSide)) {
    out.error = "the picture is larger than " + std::to_string(WebTexture::kMaxSide) + " pixels";
    return out;
  }
  auto image = ImageCodec::DecodeMemory(bytes.data(), bytes.size());
  if (!image || image->Empty()) {
    out.error = "the picture cannot be decoded";
    return out;
  }
  // JPEG sizes are checked only here, since the early test reads PNG headers alone.
  if (image->width > WebTexture::kMaxSide || image->height > WebTexture::kMaxSide) {
    out.error = "the picture is larger than " + std::to_string(WebTexture::kMaxSide) + " pixels";
    return out;
  }
  out.image = std::make_shared<Image>(std::move(*image));
  return out;
}

// Not a coroutine on purpose: g++ 12 destroys a lambda with captures that is made inside a
// coroutine and passed on by value twice.
Task<Decoded> FetchOnWorker(const std::string& url, const WebRequestOptions& options, CancellationToken token) {
  // Captured by copy, because the references may no longer be valid when the worker runs.
  return RunOnWorker([url, options](CancellationToken t) { return Fetch(url, options, std::move(t)); }, token);
}

}  // namespace

Task<WebTextureResult> WebTexture::Get(std::string url, WebRequestOptions options, CancellationToken token) {
  // Lowers larger limits to 16 MiB and leaves smaller ones as the caller set them.
  if (options.maxBytes > 16u * 1024u * 1024u) options.maxBytes = 16u * 1024u * 1024u;
  Decoded decoded = co_await FetchOnWorker(url, options, token);
  WebTextureResult result;
  result.result = decoded.result;
  result.status = decoded.status;
  result.error = decoded.error;
  if (decoded.image) {
    result.texture = Texture::FromImage(*decoded.image, url);
    // result.result still says how the request went, so callers must test texture to know whether
    // they have a picture.
    if (!result.texture) result.error = "cannot make a texture (no display)";
  }
  if (!result.texture) Debug::LogWarning("no picture from " + url + ": " + result.error);
  co_return result;
}

}  // namespace Engine
