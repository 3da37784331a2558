#pragma once
// Pictures from the web: download an image, check that it is a PNG or JPEG of sensible size,
// decode it on the worker and make the texture on the main thread.
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/render/Texture.h"

namespace Engine {

struct WebTextureResult {
  TexturePtr texture;  ///< null unless everything succeeded
  WebResult result = WebResult::ConnectionError;
  long status = 0;
  std::string error;  ///< why there is no texture
  bool Ok() const { return texture != nullptr; }
};

class WebTexture {
 public:
  /// Largest width or height accepted, in pixels.
  static constexpr int kMaxSide = 4096;

  /// Downloads url and decodes it into a texture named after the address. Failures (request,
  /// not an image, too large) give a result without a texture and a logged warning.
  static Task<WebTextureResult> Get(std::string url, WebRequestOptions options = {}, CancellationToken token = {});
};

}  // namespace Engine
