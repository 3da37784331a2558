// tinselle-tool catalogue NAME: prints a catalogue or configuration asset as the game reads it.
// Catalogues (catalogues/NAME.json with "objects") are listed item by item; anything else
// (colour tables, defaults, settings) is printed as its JSON.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "apps/tinselle-tool/ToolCommand.h"
#include "core/config/ContentAssets.h"
#include "engine/assets/Resources.h"

namespace Tinselle {
namespace {

int PrintItems(const nlohmann::json& json, const std::string& name) {
  std::vector<std::vector<std::string>> paths;
  auto items = Nimbra::Scriptables::ContentAssets::DressUpItemsFromJson(json, false, &paths);
  std::printf("%s: %d items\n", items->name.empty() ? name.c_str() : items->name.c_str(), items->Count());
  for (int i = 0; i < items->Count(); ++i) {
    const auto& item = items->Get(i);
    if (!item) {
      std::printf("  %2d  (empty)\n", i);
      continue;
    }
    std::printf("  %2d  %-16s %s offset (%g, %g) scale (%g, %g, %g)%s%s\n", i, item->key.c_str(),
                item->adsLock ? "[ad lock]" : "         ", item->offset.x, item->offset.y, item->scale.x, item->scale.y,
                item->scale.z, item->eventName.empty() ? "" : "  event ", item->eventName.c_str());
    for (const auto& path : paths[static_cast<size_t>(i)]) std::printf("        %s\n", path.c_str());
  }
  return 0;
}

/// The names the command knows: every JSON file of the catalogue and configuration folders.
std::vector<std::string> KnownNames() {
  std::set<std::string> names;
  for (const std::string& root : Engine::Resources::SearchRoots())
    for (const char* folder : {"catalogues", "config"}) {
      std::error_code ec;
      for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(root) / folder, ec))
        if (entry.path().extension() == ".json") names.insert(entry.path().stem().string());
    }
  return {names.begin(), names.end()};
}

int ListNames(const std::string& why, int status) {
  std::fprintf(stderr, "%s; the names are:\n", why.c_str());
  for (const std::string& name : KnownNames()) std::fprintf(stderr, "  %s\n", name.c_str());
  return status;
}

int RunCatalogue(const std::vector<std::string>& args) {
  if (args.size() != 1) return ListNames("usage: tinselle-tool catalogue NAME", 2);
  const std::string& name = args[0];
  for (const std::string folder : {"catalogues/", "config/", ""}) {
    if (!Engine::Resources::FindFile(folder + name, {".json"})) continue;
    auto json = Engine::Resources::LoadJson(folder + name);
    if (!json) return 1;  // the reason is logged
    if (json->is_object() && json->contains("objects")) return PrintItems(*json, name);
    std::printf("%s\n", json->dump(2).c_str());
    return 0;
  }
  return ListNames("no catalogue or configuration asset named " + name, 1);
}

const ToolCommand::Registrar kCatalogue{
    {"catalogue", "catalogue NAME", "print a catalogue or configuration asset", RunCatalogue}};

}  // namespace
}  // namespace Tinselle
