/*
 * Saves pictures into the user's pictures folder without encoding or writing on the calling
 * thread. The public save methods all lead to SaveAndReport, which settles the folder and file
 * names, awaits EncodeAndWrite on a worker, then logs the outcome and calls the callback. A
 * picture arrives either as an Image to encode or as finished JPEG bytes, and Write checks the
 * leading bytes in both cases. Failures, including exceptions from the worker, reach the callback
 * as false with a reason.
 */
#include "engine/sdk/NativeGallery.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/app/Debug.h"
#include "engine/render/ImageCodec.h"
#include "engine/sdk/SafeFileName.h"
#include "engine/sdk/SdkEventLog.h"
#include "engine/tasks/Worker.h"

namespace Engine {
namespace {

// Folder set through SetPicturesFolder; while empty, the environment decides.
std::string& Override() {
  static std::string folder;
  return folder;
}

// On success pathOrError holds the path of the saved file, otherwise the reason; the callback
// receives both fields as they are.
struct Outcome {
  bool success = false;
  std::string pathOrError;
};

// Only the leading bytes are compared, so this tells formats apart but does not prove that the
// picture decodes.
bool IsJpeg(const std::vector<std::uint8_t>& b) { return b.size() > 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }
bool IsPng(const std::vector<std::uint8_t>& b) {
  return b.size() > 8 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G';
}

enum class Format { Jpeg, Png };

// Worker side: the folder, a free name and the bytes, written whole or not at all.
Outcome Write(const std::vector<std::uint8_t>& jpeg, Format format, const std::string& root, const std::string& album,
              const std::string& fileName) {
  namespace fs = std::filesystem;
  if (format == Format::Jpeg && !IsJpeg(jpeg)) return {false, "the picture is not a JPEG"};
  if (format == Format::Png && !IsPng(jpeg)) return {false, "the picture is not a PNG"};
  std::error_code ec;
  const std::string folder = album.empty() ? root : root + "/" + album;
  fs::create_directories(folder, ec);
  // The result of create_directories is not used; what counts is whether the folder exists now,
  // whether new or old.
  if (!fs::is_directory(folder, ec)) return {false, "cannot create the album folder " + folder};
  const std::string path = SafeFileName::Unused(folder, fileName);
  // The bytes go to a temporary name first, so a half-written picture never appears under its
  // final one.
  const std::string part = path + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    // Catches a failed open as well, because writing to a stream that did not open also sets its
    // error state.
    if (!out) {
      fs::remove(part, ec);
      return {false, "cannot write " + path};
    }
  }
  // The block above has closed the stream by now, so its buffer is flushed before the file gets
  // its final name.
  fs::rename(part, path, ec);
  if (ec) {
    fs::remove(part, ec);
    return {false, "cannot write " + path};
  }
  return {true, path};
}

// Not a coroutine on purpose: g++ 12 destroys a lambda with captures that is made inside a
// coroutine and passed on by value twice.
Task<Outcome> EncodeAndWrite(const std::shared_ptr<const Image>& image, const std::vector<std::uint8_t>& bytes,
                             Format format, const std::string& root, const std::string& album,
                             const std::string& name) {
  // Everything is captured by value because the worker may run after the caller's references are
  // gone. The image is shared, so only its pointer is copied. The lambda is mutable because
  // encoding replaces jpeg.
  return RunOnWorker([image, jpeg = bytes, format, root, album, name]() mutable {
    // Without an image the bytes are written as given, with no second lossy encoding.
    if (image) {
      if (image->Empty()) return Outcome{false, "the picture is empty"};
      jpeg = format == Format::Png ? ImageCodec::EncodePng(*image) : ImageCodec::EncodeJpg(*image, 92);
    }
    return Write(jpeg, format, root, album, name);
  });
}

// Parameters are taken by value because they must survive the suspension at co_await, when the
// caller's arguments may no longer exist.
Task<> SaveAndReport(std::shared_ptr<const Image> image, std::vector<std::uint8_t> jpeg, Format format,
                     std::string album, std::string fileName, NativeGallery::Callback callback) {
  const std::string root = NativeGallery::PicturesFolder();
  // An empty album stays empty, which makes Write use the pictures folder itself; only a real name
  // is turned into a folder name.
  const std::string safeAlbum = album.empty() ? std::string() : SafeFileName::Component(album, "Album");
  const std::string safeName =
      format == Format::Png ? SafeFileName::PngName(fileName, "picture") : SafeFileName::JpegName(fileName, "picture");
  Outcome outcome;
  try {
    outcome = co_await EncodeAndWrite(image, jpeg, format, root, safeAlbum, safeName);
  } catch (const std::exception& e) {
    outcome = {false, e.what()};
  }
  if (outcome.success) {
    Debug::Log("gallery: saved " + outcome.pathOrError);
    SdkEventLog::Append("gallery", {{"saved", outcome.pathOrError}});
  } else {
    Debug::LogWarning("gallery: could not save the picture: " + outcome.pathOrError);
  }
  if (callback) callback(outcome.success, outcome.pathOrError);
}

}  // namespace

std::string NativeGallery::PicturesFolder() {
  if (!Override().empty()) return Override();
  if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg == '/') return xdg;
  const char* homeEnv = std::getenv("HOME");
  const std::string home = homeEnv && *homeEnv ? homeEnv : "/tmp";
  // The desktop's own setting: XDG_PICTURES_DIR="$HOME/..." in ~/.config/user-dirs.dirs.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::ifstream dirs((config && *config ? std::string(config) : home + "/.config") + "/user-dirs.dirs");
  for (std::string line; std::getline(dirs, line);) {
    const std::string key = "XDG_PICTURES_DIR=\"";
    // The size test ensures that the closing quote is not the opening one: a line that ends right
    // after the key would otherwise pass.
    if (!line.starts_with(key) || line.size() < key.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    // Dropping the five characters of $HOME keeps the slash: with home /home/me, $HOME/Bilder
    // becomes /home/me/Bilder.
    if (value.starts_with("$HOME/")) value = home + value.substr(5);
    // A relative path or one containing ".." is passed over, and the search goes on with the next
    // line. A missing file gives no lines and leads to the default.
    if (value.starts_with('/') && value.find("..") == std::string::npos) return value;
  }
  return home + "/Pictures";
}

void NativeGallery::SetPicturesFolder(std::string folder) { Override() = std::move(folder); }

// The pixels are read here, before any work moves to the worker.
void NativeGallery::SaveImageToGallery(const Texture& texture, const std::string& album, const std::string& fileName,
                                       Callback callback) {
  SaveImageToGallery(texture.ReadPixels(), album, fileName, std::move(callback));
}

void NativeGallery::SaveImageToGallery(Image image, const std::string& album, const std::string& fileName,
                                       Callback callback) {
  SaveAndReport(std::make_shared<const Image>(std::move(image)), {}, Format::Jpeg, album, fileName,
                std::move(callback));
}

void NativeGallery::SavePngToGallery(Image image, const std::string& album, const std::string& fileName,
                                     Callback callback) {
  SaveAndReport(std::make_shared<const Image>(std::move(image)), {}, Format::Png, album, fileName, std::move(callback));
}

void NativeGallery::SaveJpegToGallery(std::vector<std::uint8_t> jpeg, const std::string& album,
                                      const std::string& fileName, Callback callback) {
  // The null image marks the bytes as already encoded; Write still rejects them if they do not
  // start like a JPEG.
  SaveAndReport(nullptr, std::move(jpeg), Format::Jpeg, album, fileName, std::move(callback));
}

}  // namespace Engine
