/*
 * Turns image files, render targets and downloads into textures and does the file chores around
 * them. LoadSprite builds on LoadTexture, and CameraCapture on RenderTextureToTexture2D, so the
 * inner call logs the cause and the outer one passes the null on. File system calls take a
 * std::error_code, which reports their errors by value instead of by exception. The delayed call
 * and the download are coroutines that can finish after their caller has moved on.
 */
#include "core/util/Util.h"

#include <filesystem>
#include <system_error>

#include "core/app/Log.h"
#include "engine/net/WebTexture.h"
#include "engine/render/Display.h"
#include "engine/render/ImageCodec.h"
#include "engine/tasks/Combinators.h"
#include "engine/tasks/Waits.h"

namespace Nimbra::Utils {
namespace fs = std::filesystem;
namespace {

// action is taken by value so that the coroutine keeps its own copy through the wait; a reference
// could dangle once Do has returned.
Engine::Task<> DoRoutine(std::function<void()> action, float delay) {
  co_await Engine::Delay(delay);
  if (action) action();
}

}  // namespace

void Util::Do(std::function<void()> action, float delay) { DoRoutine(std::move(action), delay); }

Engine::TexturePtr Util::LoadTexture(const std::string& localFilePath) {
  std::error_code ec;
  // Also false for a folder, so the decoder is given regular files only.
  if (!fs::is_regular_file(localFilePath, ec)) {
    Log::Warning("Cannot find image file: " + localFilePath);
    return nullptr;
  }
  auto image = Engine::ImageCodec::DecodeFile(localFilePath);
  if (!image || image->Empty()) {
    Log::Error("Cannot decode image file: " + localFilePath);
    return nullptr;
  }
  // The texture is named after the file without folder or extension: shots/a.png gives "a".
  return Engine::Texture::FromImage(*image, fs::path(localFilePath).stem().string());
}

Engine::SpritePtr Util::LoadSprite(const std::string& localFilePath) {
  Engine::TexturePtr texture = LoadTexture(localFilePath);
  if (!texture) {
    Log::Warning("Failed to load texture from file: " + localFilePath);
    return nullptr;
  }
  Log::DebugFormat("Loaded texture with [w:{0},h:{1}]", texture->Width(), texture->Height());
  const Engine::Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  return Engine::Sprite::Create(texture, whole, {0.5f, 0.5f});
}

Engine::TexturePtr Util::RenderTextureToTexture2D(const Engine::RenderTexture& texture) {
  const Engine::Image pixels = texture.ReadPixels();
  if (pixels.Empty()) {
    Log::Error("Cannot read the pixels of a render texture");
    return nullptr;
  }
  return Engine::Texture::FromImage(pixels);
}

Engine::TexturePtr Util::CameraCapture(Engine::Camera& cam) {
  const int width = Engine::Display::Width(), height = Engine::Display::Height();
  if (width <= 0 || height <= 0) {
    Log::Error("CameraCapture: there is no screen to capture");
    return nullptr;
  }
  Engine::RenderTexturePtr target = Engine::RenderTexture::Create(width, height, "CameraCapture");
  if (!target) return nullptr;
  // The camera's own target is remembered here and put back below, also when the pixels cannot be
  // read, so later renders go where they went before.
  const Engine::RenderTexturePtr previous = cam.TargetTexture();
  cam.SetTargetTexture(target);
  cam.Render();
  Engine::TexturePtr picture = RenderTextureToTexture2D(*target);
  cam.SetTargetTexture(previous);
  return picture;
}

bool Util::SaveToPng(const std::string& path, const Engine::Texture& tex) {
  try {
    if (Engine::ImageCodec::SaveTexturePng(tex, path)) return true;
    Log::Warning("Failed to save png: could not encode or write " + path);
  } catch (const std::exception& e) {
    Log::Warning(std::string("Failed to save png: ") + e.what());
  }
  return false;
}

bool Util::DeleteFile(const std::string& path) {
  std::error_code ec;
  // remove returns false without setting ec when nothing exists at path, hence the separate
  // message below.
  if (fs::remove(path, ec) && !ec) return true;
  const std::string message = ec ? ec.message() : "no such file";
  Log::Error("Failed to delete file: " + path + " with error: " + message);
  return false;
}

bool Util::CheckFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

void Util::CreatedDirectory(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) Log::Error("Failed to create directory: " + path + " with error: " + ec.message());
}

// The whole name must match, and case counts. For "abcc" and "a*c", the star is first tried as
// empty, then as "b", which matches up to the first c; a character is still left, so the star
// grows to "bc" and the last c ends the match.
bool Util::MatchesPattern(const std::string& name, const std::string& pattern) {
  // Iterative wildcard match: remember the last star and retry from there.
  size_t n = 0, p = 0, star = std::string::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string::npos) {
      // Mismatch after a star: let that star cover one more character and compare again from just
      // behind it. Only the latest star needs retrying.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Trailing stars may stand for nothing, so "ab*" accepts "ab"; any other leftover pattern
  // character fails.
  return p == pattern.size();
}

std::vector<std::string> Util::GetFilesByPath(const std::string& path, const std::string& type) {
  CreatedDirectory(path);
  std::vector<std::string> files;
  std::error_code ec;
  // Does not descend into subfolders. If the folder cannot be opened the list is empty; if reading
  // breaks off, the files found so far are returned.
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && MatchesPattern(it->path().filename().string(), type))
      files.push_back(it->path().string());
  }
  // Directory iteration has no defined order, so sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

Engine::Task<> Util::GetWebTexture(std::string url, std::function<void(Engine::TexturePtr)> callBack) {
  Engine::Task<Engine::WebTextureResult> download = Engine::WebTexture::Get(std::move(url));
  // Waiting through WhenAny reads a failure without a try block around co_await.
  Engine::Task<int> ended = Engine::WhenAny(std::vector<Engine::Task<>>{Engine::Task<>(download)});
  co_await ended;
  if (download.IsFaulted()) {
    try {
      // The stored exception is rethrown only to get at its message for the log.
      std::rethrow_exception(download.Error());
    } catch (const std::exception& e) {
      Log::Error(e.what());
    }
    co_return;
  }
  // A task that ended without fault or success gives neither a log line nor a callback.
  if (!download.IsSucceeded()) co_return;
  Engine::WebTextureResult result = download.GetResult();
  if (result.texture && callBack) callBack(result.texture);
}

}  // namespace Nimbra::Utils
