/*
 * Writes a picture as a JPEG on a worker, then passes its path to an opener and reports the
 * outcome. Both picture overloads end in one coroutine, which awaits the worker, runs the replaced
 * opener or else xdg-open, and calls the caller's callback last. The opener is shared state,
 * looked up only once the file is written. Text goes straight to the clipboard.
 */
#include "engine/sdk/NativeShare.h"

#include <spawn.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/app/Application.h"
#include "engine/app/Clipboard.h"
#include "engine/app/Debug.h"
#include "engine/render/Display.h"
#include "engine/render/ImageCodec.h"
#include "engine/sdk/SafeFileName.h"
#include "engine/sdk/SdkEventLog.h"
#include "engine/tasks/Worker.h"

// POSIX leaves this declaration to the program; through it xdg-open inherits the game's
// environment.
extern char** environ;

namespace Engine {
namespace {

NativeShare::Opener& CurrentOpener() {
  static NativeShare::Opener opener;
  return opener;
}

void OpenWithDesktop(const std::string& path) {
  if (!Display::IsOpen() || Display::IsHeadless()) {
    Debug::Log("headless run: not opening " + path);
    return;
  }
  // The path is one argument of xdg-open: no shell sees it.
  const char* argv[] = {"xdg-open", path.c_str(), nullptr};
  pid_t pid = 0;
  // The result is an error number, not -1 with errno, and what xdg-open does after starting is not
  // waited for.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
    Debug::LogWarning("could not start xdg-open to share " + path);
}

struct Written {
  bool success = false;
  std::string pathOrError;
};

// Not a coroutine on purpose: g++ 12 destroys a lambda with captures that is made inside a
// coroutine and passed on by value twice.
Task<Written> EncodeAndWrite(const std::shared_ptr<const Image>& image, const std::string& folder,
                             const std::string& name) {
  // Captures copies because the task can outlive the references; the pixels are shared, not
  // copied.
  return RunOnWorker([image, folder, name] {
    namespace fs = std::filesystem;
    if (image->Empty()) return Written{false, "the picture is empty"};
    const auto jpeg = ImageCodec::EncodeJpg(*image, 92);
    if (jpeg.empty()) return Written{false, "the picture cannot be encoded"};
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::string path = SafeFileName::Unused(folder, name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    out.close();
    // Tested after close, whose flush can still fail, for example on a full disk. A folder that
    // could not be created also ends here, as the open then fails.
    if (!out) return Written{false, "cannot write " + path};
    return Written{true, path};
  });
}

// Parameters are values so that they live in the coroutine's frame across the co_await.
Task<> WriteAndOpen(std::shared_ptr<const Image> image, std::string fileName, NativeShare::Callback callback) {
  const std::string folder = Application::PersistentDataPath() + "/share";
  const std::string name = SafeFileName::JpegName(fileName, "picture");
  Written written;
  try {
    written = co_await EncodeAndWrite(image, folder, name);
  } catch (const std::exception& e) {
    written = {false, e.what()};
  }
  if (written.success) {
    Debug::Log("share: handing " + written.pathOrError + " to the desktop");
    SdkEventLog::Append("share", {{"shared", written.pathOrError}});
    if (CurrentOpener())
      CurrentOpener()(written.pathOrError);
    else
      OpenWithDesktop(written.pathOrError);
  } else {
    Debug::LogWarning("share: " + written.pathOrError);
  }
  // Success means the file was written; failing to start xdg-open only logs a warning.
  if (callback) callback(written.success, written.pathOrError);
}

}  // namespace

void NativeShare::SharePicture(const Texture& texture, const std::string& fileName, Callback callback) {
  SharePicture(texture.ReadPixels(), fileName, std::move(callback));
}

void NativeShare::SharePicture(Image image, const std::string& fileName, Callback callback) {
  WriteAndOpen(std::make_shared<const Image>(std::move(image)), fileName, std::move(callback));
}

void NativeShare::ShareText(const std::string& text) {
  Clipboard::SetText(text);
  Debug::Log("share: text of " + std::to_string(text.size()) + " characters put on the clipboard");
}

void NativeShare::SetOpener(Opener opener) { CurrentOpener() = std::move(opener); }

}  // namespace Engine
