/*
 * Holds the process-wide facts about the running program in one state object that the static
 * methods read and write, and works out the rest from build macros and environment variables.
 * Configure has to run before the first PersistentDataPath call, because the default folder is
 * built from the company and product names and then kept. An address to open passes a scheme
 * check, then goes to the installed opener or to xdg-open in a child process. Quit just raises a
 * flag that stays up until ClearQuitRequest.
 */
#include "engine/app/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/app/Debug.h"

extern char** environ;

namespace Engine {
namespace {

struct AppState {
  AppInfo info{"com.nimbra.app", "1.0.0", "Nimbra", "App"};
  std::string persistentDataPath;
  std::string dataPath;
  int targetFrameRate = -1;
  bool runInBackground = false;
  bool focused = true;
  bool quitRequested = false;
  std::function<void(const std::string&)> urlOpener;
};

// Built on the first call, so static initialisers elsewhere can use it whatever order they run in.
AppState& State() {
  static AppState state;
  return state;
}

// A variable that is set but empty counts as unset and gives the fallback.
std::string EnvOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : fallback;
}

void LaunchWithDesktop(const std::string& url) {
  // No shell: the address is one argument of xdg-open, so it cannot run anything else.
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  // posix_spawnp looks the program up in PATH and returns the error number itself, so rc is tested
  // and not errno.
  int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
  if (rc != 0) {
    Debug::LogWarning("could not start xdg-open to open " + url);
    return;
  }
  // Waiting here would block the caller until the child exits, so a detached thread does it, with
  // pid captured by value because this function may return first.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();  // reap it; xdg-open returns quickly
}

}  // namespace

void Application::Configure(const AppInfo& info) { State().info = info; }
const std::string& Application::Identifier() { return State().info.identifier; }
const std::string& Application::Version() { return State().info.version; }
const std::string& Application::CompanyName() { return State().info.companyName; }
const std::string& Application::ProductName() { return State().info.productName; }

RuntimePlatform Application::Platform() {
#if defined(__ANDROID__)
  return RuntimePlatform::Android;
#else
  return RuntimePlatform::LinuxPlayer;
#endif
}

bool Application::IsMobilePlatform() { return Platform() == RuntimePlatform::Android; }

bool Application::IsDevelopmentBuild() {
#if defined(TINSELLE_DEVELOPMENT_BUILD)
  return true;
#else
  return false;
#endif
}

SystemLanguage Application::GetSystemLanguage() {
  for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (!v || !*v) continue;
    std::string_view value(v);
    // LANGUAGE may list several, separated by ':'; the first one wins.
    value = value.substr(0, value.find(':'));
    SystemLanguage lang = SystemLanguageFromLocale(value);
    // An unrecognised value doesn't end the search: if LC_ALL isn't recognised but LANG is, LANG
    // decides.
    if (lang != SystemLanguage::Unknown) return lang;
  }
  return SystemLanguage::Unknown;
}

namespace {
// One spelling of a folder whatever way it was given: absolute, no ".", ".." or repeated
// slashes, no trailing slash. Paths built on it (and compared as text) then agree run to run.
std::string FolderSpelling(const std::string& path) {
  // Empty stays empty, which PersistentDataPath takes as not set, so setting an empty path brings
  // back the default.
  if (path.empty()) return path;
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(path, ec);
  if (ec) p = path;
  // Works on the text alone, so the folder needn't exist and symbolic links aren't resolved:
  // "/data/./a/../b/" ends up as "/data/b".
  std::string text = p.lexically_normal().generic_string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}
}  // namespace

const std::string& Application::PersistentDataPath() {
  AppState& s = State();
  if (s.persistentDataPath.empty()) {
    std::string base = EnvOr("XDG_DATA_HOME", EnvOr("HOME", "/tmp") + "/.local/share");
    s.persistentDataPath = FolderSpelling(base + "/" + s.info.companyName + "/" + s.info.productName);
  }
  std::error_code ec;
  // Runs on every call, so a folder deleted meanwhile is made again; the error_code overload
  // reports failure without throwing, and the path is returned either way.
  std::filesystem::create_directories(s.persistentDataPath, ec);
  return s.persistentDataPath;
}

void Application::SetPersistentDataPath(std::string path) { State().persistentDataPath = FolderSpelling(path); }
const std::string& Application::DataPath() { return State().dataPath; }
void Application::SetDataPath(std::string path) { State().dataPath = std::move(path); }

int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
bool Application::RunInBackground() { return State().runInBackground; }
void Application::SetRunInBackground(bool run) { State().runInBackground = run; }
bool Application::IsFocused() { return State().focused; }
void Application::SetFocused(bool focused) { State().focused = focused; }

void Application::OpenURL(std::string_view url) {
  const std::string address(url);
  const bool allowed =
      address.starts_with("http://") || address.starts_with("https://") || address.starts_with("mailto:");
  if (!allowed) {
    Debug::LogWarning("refused to open an address that is not http, https or mailto: " + address);
    return;
  }
  Debug::Log("open address: " + address);
  AppState& s = State();
  if (s.urlOpener)
    s.urlOpener(address);
  else
    LaunchWithDesktop(address);
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
  // An empty function brings back xdg-open.
  State().urlOpener = std::move(opener);
}

void Application::Quit() { State().quitRequested = true; }
bool Application::IsQuitRequested() { return State().quitRequested; }
void Application::ClearQuitRequest() { State().quitRequested = false; }

}  // namespace Engine
