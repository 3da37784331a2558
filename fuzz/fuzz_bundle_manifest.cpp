// Feeds arbitrary bundles to the asset bundle reader: no crash, leak or read out of bounds, and
// every asset a loaded bundle lists loads or fails cleanly. The first byte picks the form of
// the rest: even, the rest is the archive file itself (damaged zips); odd, the rest is the
// manifest text, packed into a well-formed zip beside a few small files (hostile manifests).
#include <unistd.h>
#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/app/Debug.h"
#include "engine/assets/AssetBundle.h"
#include "engine/scene/Templates.h"

namespace {

const std::string& BundlePath() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("tinselle-fuzz-bundle-" + std::to_string(getpid()) + ".zip")).string();
  return path;
}

void RemoveBundleFile() { std::filesystem::remove(BundlePath()); }

bool AddFile(zip_t* z, const char* name, std::string_view bytes) {
  // libzip frees a buffer it owns only when it is not empty; an empty file needs no copy.
  void* copy = bytes.empty() ? nullptr : std::malloc(bytes.size());
  if (copy) std::memcpy(copy, bytes.data(), bytes.size());
  if (!bytes.empty() && !copy) return false;
  zip_source_t* src = zip_source_buffer(z, copy, bytes.size(), copy ? 1 : 0);
  if (!src) {
    std::free(copy);
    return false;
  }
  if (zip_file_add(z, name, src, ZIP_FL_OVERWRITE) < 0) {
    zip_source_free(src);
    return false;
  }
  return true;
}

bool WriteZip(std::string_view manifest) {
  int err = 0;
  zip_t* z = zip_open(BundlePath().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!z) return false;
  const bool ok = AddFile(z, "manifest.json", manifest) && AddFile(z, "notes.txt", "some notes") &&
                  AddFile(z, "data.json", "{\"a\": [1, 2.5, \"x\"]}") && AddFile(z, "broken.json", "{\"a\":");
  if (!ok) {
    zip_discard(z);
    return false;
  }
  return zip_close(z) == 0;
}

bool WriteRaw(std::string_view bytes) {
  std::ofstream out(BundlePath(), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Debug::SetConsoleEnabled(false);
  Engine::AssetBundle::RegisterTemplateKind("Panel",
                                            [](Engine::SceneObject&, const nlohmann::json&, Engine::AssetBundle&) {});
  (void)BundlePath();  // made before the exit handler is registered, so it outlives it
  std::atexit(RemoveBundleFile);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (!((data[0] & 1) ? WriteZip(rest) : WriteRaw(rest))) return 0;

  auto bundle = Engine::AssetBundle::LoadFromFile(BundlePath());
  if (!bundle) return 0;
  (void)bundle->Name();
  (void)bundle->Version();
  std::string error;
  for (const std::string& name : bundle->GetAllAssetNames()) {
    if (!bundle->Contains(name)) __builtin_trap();
    (void)bundle->LoadNow(name, typeid(Engine::TextAsset), error);
    (void)bundle->LoadNow(name, typeid(nlohmann::json), error);
    (void)bundle->LoadNow(name, typeid(Engine::ObjectTemplate), error);
  }
  bundle->Unload(true);
  return 0;
}
