// Feeds arbitrary bundles to the asset bundle reader, all in memory: no crash, leak or read out
// of bounds, and every asset a loaded bundle lists loads or fails cleanly. The first byte picks
// the form of the rest: even, the rest is the archive itself (damaged zips, and compressed
// manifests that inflate far past the input's length); odd, the rest is the manifest text,
// packed into a well-formed zip beside a few small files (hostile manifests).
#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/app/Debug.h"
#include "engine/assets/AssetBundle.h"
#include "engine/scene/Templates.h"

namespace {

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
  const zip_int64_t index = zip_file_add(z, name, src, ZIP_FL_OVERWRITE);
  if (index < 0) {
    zip_source_free(src);
    return false;
  }
  // Stored, not deflated: packing costs nothing next to what the reader does with it.
  return zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) == 0;
}

// The manifest and a few files as the bytes of a zip, made in memory.
bool MakeZip(std::string_view manifest, std::string& out) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!buffer) return false;
  zip_t* z = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  zip_error_fini(&error);
  if (!z) {
    zip_source_free(buffer);
    return false;
  }
  zip_source_keep(buffer);  // read back after zip_close
  const bool added = AddFile(z, "manifest.json", manifest) && AddFile(z, "notes.txt", "some notes") &&
                     AddFile(z, "data.json", "{\"a\": [1, 2.5, \"x\"]}") && AddFile(z, "broken.json", "{\"a\":");
  if (!added) zip_discard(z);
  bool ok = added && zip_close(z) == 0;
  if (ok && zip_source_open(buffer) == 0) {
    char chunk[4096];
    zip_int64_t n;
    while ((n = zip_source_read(buffer, chunk, sizeof chunk)) > 0) out.append(chunk, static_cast<std::size_t>(n));
    ok = n == 0;
    zip_source_close(buffer);
  } else {
    ok = false;
  }
  zip_source_free(buffer);
  return ok;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Debug::SetConsoleEnabled(false);
  Engine::AssetBundle::RegisterTemplateKind("Panel",
                                            [](Engine::SceneObject&, const nlohmann::json&, Engine::AssetBundle&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string zipBytes;
  if (data[0] & 1) {
    if (!MakeZip(rest, zipBytes)) return 0;
  } else {
    zipBytes.assign(rest);
  }

  auto bundle = Engine::AssetBundle::LoadFromMemory(std::move(zipBytes), "fuzz");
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
