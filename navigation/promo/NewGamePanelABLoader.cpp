/*
 * Fetches, checks and loads a signed zip bundle that holds the promotion panel.
 * CompareAssetBundleVersion drives an update: it compares versions, has DownloadABFile write a
 * temporary file, check it and rename it into place, then calls LoadNewGamePanelAb, which also
 * loads the stored file at start-up. Both steps go through CheckBundleFile, so a bundle is checked
 * after its download and again before it is loaded. The result is kept in two static pointers, the
 * version number in the prefs, and that number has to stay in step with the stored file.
 */
#include "navigation/promo/NewGamePanelABLoader.h"

#include <sodium.h>
#include <zip.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

#include "core/app/Log.h"
#include "core/prefs/Prefs.h"
#include "core/remote/RemoteConfig.h"
#include "engine/app/Application.h"
#include "engine/net/WebRequest.h"
#include "engine/sdk/SafeFileName.h"
#include "engine/tasks/Waits.h"
#include "navigation/AppSettings.h"

namespace fs = std::filesystem;
using Nimbra::Log;
using Nimbra::Utils::Prefs;
using Nimbra::Utils::RemoteConfig;

namespace {

constexpr const char* kManifest = "manifest.json";
constexpr const char* kSignature = "manifest.sig";

// A zip entry name we accept: relative, forward slashes only, no empty, "." or ".." segment.
bool SafeEntryName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find(':') != std::string_view::npos)
    return false;
  size_t start = 0;
  // The test is <= so that the piece after a last slash is looked at too: "img/" ends with an
  // empty piece at position 4 and passes, while "a//b" has an empty piece at 2 and fails.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view segment = name.substr(start, end - start);
    // A trailing slash (a folder entry) leaves one empty last segment; anything else is not allowed.
    if (segment == ".." || segment == "." || (segment.empty() && end != name.size())) return false;
    start = end + 1;
  }
  for (const char c : name)
    if (static_cast<unsigned char>(c) < ' ') return false;
  return true;
}

// Reads the zip's directory and refuses what no panel of ours contains.
bool CheckEntries(const std::string& path, std::set<std::string>& files, std::string& error) {
  int err = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
  if (!archive) {
    error = Engine::AssetBundle::ZipOpenError(path, err);
    return false;
  }
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  bool ok = true;
  if (count < 0 || count > NewGamePanelABLoader::kMaxEntries) {
    error = "the zip holds " + std::to_string(count) + " entries, more than " +
            std::to_string(NewGamePanelABLoader::kMaxEntries);
    ok = false;
  }
  // Cannot overflow: each size added is at most kMaxEntryBytes, and the loop ends once the sum
  // passes kMaxUnpackedBytes.
  std::uint64_t total = 0;
  // Failures end the loop through ok rather than a return, so zip_discard below still closes the
  // archive.
  for (zip_int64_t i = 0; ok && i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
        !(st.valid & ZIP_STAT_SIZE)) {
      error = "a damaged entry";
      ok = false;
      break;
    }
    const std::string name = st.name;
    if (!SafeEntryName(name)) {
      error = "the entry name \"" + name + "\" is not a plain relative path";
      ok = false;
    } else if (st.size > NewGamePanelABLoader::kMaxEntryBytes) {
      error = "the entry \"" + name + "\" is too large";
      ok = false;
    } else if ((total += st.size) > NewGamePanelABLoader::kMaxUnpackedBytes) {
      error = "the entries are too large in all";
      ok = false;
    } else if (name.back() != '/') {
      // Folder entries are left out, so the manifest need not list them.
      files.insert(name);
    }
  }
  zip_discard(archive);
  return ok;
}

// Reads two digits per byte, high half first: "4f" gives 4, then 4 * 16 + 15 = 79. An empty string
// succeeds with no bytes, and a bad digit leaves the earlier bytes in out, so the caller has to
// check both the result and the length.
bool HexToBytes(const std::string& hex, std::vector<std::uint8_t>& out) {
  if (hex.size() % 2) return false;
  out.clear();
  for (size_t i = 0; i < hex.size(); i += 2) {
    int v = 0;
    for (size_t k = i; k < i + 2; ++k) {
      const char c = hex[k];
      v <<= 4;
      if (c >= '0' && c <= '9')
        v |= c - '0';
      else if (c >= 'a' && c <= 'f')
        v |= c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        v |= c - 'A' + 10;
      else
        return false;
    }
    out.push_back(static_cast<std::uint8_t>(v));
  }
  return true;
}

// Drops a stored bundle that no longer passes, and its version, so the next check fetches the
// current panel again instead of keeping a broken one for good.
void DiscardStoredBundle(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
  // With 0 stored, a positive published version counts as newer.
  Prefs::SetFloat(NewGamePanelABLoader::kVersionKey, 0.0f);
}

}  // namespace

std::vector<std::uint8_t> NewGamePanelABLoader::TrustedKey() {
  std::vector<std::uint8_t> key;
  if (!HexToBytes(Nimbra::Navigation::Setting(kPublicKeySetting), key) || key.size() != crypto_sign_PUBLICKEYBYTES)
    key.clear();
  return key;
}

// Stops on an empty key, because the overload below takes one as a request to leave out the
// signature rules.
bool NewGamePanelABLoader::CheckBundleFile(const std::string& path, std::string& error) {
  auto key = TrustedKey();
  if (key.empty()) {
    error = "the game has no valid signing key for the panel (setting " + std::string(kPublicKeySetting) + ")";
    return false;
  }
  return CheckBundleFile(path, key, BundlePath(), error);
}

// Goes from cheap to costly: file size, zip directory, opening with the signature, the two name
// lists, then the content of each file. Keep that order, so that the limits on entry count and
// size have been applied before the bundle is opened and its files are read.
bool NewGamePanelABLoader::CheckBundleFile(const std::string& path, const std::vector<std::uint8_t>& key,
                                           const std::string& stored, std::string& error) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec) {
    error = "no such file";
    return false;
  }
  if (size > kMaxBundleBytes) {
    error = "the bundle is larger than " + std::to_string(kMaxBundleBytes) + " bytes";
    return false;
  }
  std::set<std::string> files;
  if (!CheckEntries(path, files, error)) return false;
  Engine::AssetBundle::SetTrustedPublicKey(key);
  // Opening checks the signature of the manifest and that every file has a checksum, and
  // refuses a download older than the stored panel (no roll-back to an earlier signed bundle).
  auto bundle = Engine::AssetBundle::TryLoadFromFile(path, {std::nullopt, stored}, error);
  if (!bundle) return false;
  std::vector<std::uint8_t> manifestBytes;
  if (!bundle->ReadFile(kManifest, manifestBytes, error)) return false;
  const auto manifest = nlohmann::json::parse(manifestBytes.begin(), manifestBytes.end(), nullptr, false);
  // Seeded with the two files that need not appear among the assets; the next loop would otherwise
  // refuse them as unlisted.
  std::set<std::string> listed = {kManifest, kSignature};
  for (const auto& asset : manifest.value("assets", nlohmann::json::array()))
    if (asset.is_object() && asset.contains("file") && asset["file"].is_string())
      listed.insert(asset["file"].get<std::string>());
  for (const auto& file : files) {
    if (!listed.count(file)) {
      error = "the zip holds \"" + file + "\", which the manifest does not list";
      return false;
    }
  }
  // The reverse comparison: if the zip holds a and the manifest lists a and c, the loop above
  // passes and this one refuses c.
  for (const auto& file : listed) {
    if (file != kSignature && !files.count(file)) {
      error = "the manifest lists \"" + file + "\", which the zip lacks";
      return false;
    }
  }
  // Every listed file is read once so a checksum mismatch is found now, not on first use.
  for (const auto& file : listed) {
    std::vector<std::uint8_t> bytes;
    if (file != kSignature && !bundle->ReadFile(file, bytes, error)) return false;
  }
  bundle->Unload(true);
  return true;
}

std::string NewGamePanelABLoader::NewGamePanelAbWebUrl() {
  const std::string server = Nimbra::Navigation::Setting("contentServerUrl");
  std::string path = Nimbra::Navigation::Setting("newGamePanelPath");
  if (!Nimbra::Navigation::IsFetchableAddress(server)) return {};
  std::string url = server;
  while (!url.empty() && url.back() == '/') url.pop_back();
  if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
  return url + path;
}

std::string NewGamePanelABLoader::BundlePath() {
  return (fs::path(Engine::Application::PersistentDataPath()) / kBundleFile).string();
}

// True means that the bundle loaded, even when its template is absent or failed to load;
// newGamePanelTemplate is then null and has to be tested separately.
Engine::Task<bool> NewGamePanelABLoader::LoadNewGamePanelAb() {
  const std::string path = BundlePath();
  std::error_code ec;
  if (!fs::exists(path, ec)) co_return false;
  std::string error;
  if (!CheckBundleFile(path, error)) {
    Log::Error("the stored cross-promotion panel was refused and removed: " + error);
    DiscardStoredBundle(path);
    co_return false;
  }
  auto bundleLoad = Engine::AssetBundle::LoadFromFileAsync(path);
  auto bundleDone = [bundleLoad] { return bundleLoad.IsDone(); };
  co_await Engine::WaitUntil(bundleDone);
  if (bundleLoad.Status() != Engine::AsyncOperationStatus::Succeeded) co_return false;
  newGamePanelAb = bundleLoad.Result();
  // Cleared before the early return below, so a template from an earlier bundle is not left
  // standing beside the new one.
  newGamePanelTemplate.reset();
  if (!newGamePanelAb->Contains(kTemplateAsset)) co_return true;
  auto templateLoad = newGamePanelAb->LoadAssetAsync<Engine::ObjectTemplate>(kTemplateAsset);
  auto templateDone = [templateLoad] { return templateLoad.IsDone(); };
  co_await Engine::WaitUntil(templateDone);
  if (templateLoad.Status() == Engine::AsyncOperationStatus::Succeeded) newGamePanelTemplate = templateLoad.Result();
  co_return true;
}

Engine::Task<bool> NewGamePanelABLoader::CompareAssetBundleVersion(bool isTestWebVersion) {
  const float local = Prefs::GetFloat(kVersionKey, 0.0f);
  // A stored 1.2 against a published 1.3 goes on to the download; equal numbers, or both missing
  // and read as 0, stop at the next line.
  const float web = isTestWebVersion ? local + 0.1f : RemoteConfig::GetFloat(kVersionKey, 0.0f);
  if (local >= web) co_return false;
  const std::string url = NewGamePanelAbWebUrl();
  if (url.empty()) {
    Log::Warning("the content server setting is not an https address; the panel is not downloaded");
    co_return false;
  }
  if (!co_await DownloadABFile(url, kBundleFile)) co_return false;
  // The old bundle is let go after the new file is in place, so a failed download leaves the
  // loaded panel in use.
  if (newGamePanelAb) {
    newGamePanelAb->Unload(false);
    newGamePanelAb.reset();
  }
  // Written before loading, because a refusal in there resets the version to 0; the other order
  // would put the new number over that reset and hold back a fresh download.
  if (!isTestWebVersion) Prefs::SetFloat(kVersionKey, web);
  co_return co_await LoadNewGamePanelAb();
}

// Takes its strings by value: the coroutine still uses them after its wait, when a caller's
// temporaries could be gone.
Engine::Task<bool> NewGamePanelABLoader::DownloadABFile(std::string webUrl, std::string abName) {
  // Only our own constant reaches here today; still, a name may not lead out of the data folder.
  if (!Engine::SafeFileName::IsPlainName(abName)) {
    Log::Error(abName + " Download Error Info:" + "refused a file name that is not a plain name");
    co_return false;
  }
  const fs::path folder = Engine::Application::PersistentDataPath();
  const std::string target = (folder / abName).string();
  // The download goes beside the target under another name, so the stored bundle stays untouched
  // until the checks have passed.
  const std::string incoming = target + ".download";
  try {
    Engine::WebRequestOptions options;
    options.maxBytes = kMaxBundleBytes;
    options.timeoutSeconds = 60.0;
    const Engine::WebResponse response = co_await Engine::WebRequest::Download(webUrl, incoming, options);
    if (!response.Ok()) {
      Log::Warning(abName + " Download Error Info:" + std::string(Engine::WebResultName(response.result)) + " " +
                   response.error);
      co_return false;
    }
    std::string error;
    if (!CheckBundleFile(incoming, error)) {
      Log::Error(abName + " Download Error Info:" + "the download was refused: " + error);
      std::error_code ec;
      fs::remove(incoming, ec);
      co_return false;
    }
    // This overload throws on failure, which leads to the catch block: the download is removed and
    // false is returned.
    fs::rename(incoming, target);
    co_return true;
  } catch (const std::exception& e) {
    Log::Error(abName + " Download Error Info:" + e.what());
    std::error_code ec;
    fs::remove(incoming, ec);
    co_return false;
  }
}

// Drops the loaded state alone; the stored file and its version stay, so a later
// LoadNewGamePanelAb can bring the panel back.
void NewGamePanelABLoader::Reset() {
  if (newGamePanelAb) newGamePanelAb->Unload(true);
  newGamePanelAb.reset();
  newGamePanelTemplate.reset();
}
