// tinselle-tool import-localization CSV OUT: the authoring import of the localisation table.
// Reads the CSV with the game's own reader and writes the Localization asset as JSON; the
// warnings of the import (duplicate keys, short records) are printed as they happen. An import
// that meets an error (a record left open, ...) or reads no language column writes nothing and
// exits with status 1, as does a text that is not valid UTF-8 (JSON cannot hold it).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "apps/tinselle-tool/ToolCommand.h"
#include "core/localization/Localization.h"
#include "engine/app/Debug.h"

namespace Tinselle {
namespace {

int RunImportLocalization(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: tinselle-tool import-localization CSV OUT\n");
    return 2;
  }
  if (ToolCommand::IsFolder(args[0]) || ToolCommand::IsFolder(args[1])) return 1;
  const std::filesystem::path csv = std::filesystem::absolute(args[0]);
  Corvane::Localization asset;
  asset.name = "Localization";
  asset.importCSVPath = csv.string();  // absolute: combining with the data folder keeps it
  int errors = 0;
  const int listener = Engine::Debug::AddListener([&errors](Engine::LogType type, std::string_view) {
    if (type == Engine::LogType::Error || type == Engine::LogType::Exception) ++errors;
  });
  bool whole = false;
  try {
    whole = asset.ImportCSVFile();
  } catch (const std::exception& e) {
    Engine::Debug::RemoveListener(listener);
    std::fprintf(stderr, "cannot import %s: %s\n", args[0].c_str(), e.what());
    return 1;
  }
  Engine::Debug::RemoveListener(listener);
  if (!whole || errors > 0) {
    std::fprintf(stderr, "%s: the import met %d error(s) (printed above); %s not written\n", args[0].c_str(),
                 std::max(errors, 1), args[1].c_str());
    return 1;
  }
  if (asset.dictionary.Count() == 0) {
    std::fprintf(stderr,
                 "%s: no column of the header row names a language (English, ChineseSimplified, ...); %s not "
                 "written\n",
                 args[0].c_str(), args[1].c_str());
    return 1;
  }
  asset.importCSVPath = csv.filename().string();
  const std::string out = args[1];
  std::string json;
  try {
    json = asset.ToJsonText();
  } catch (const nlohmann::json::exception& e) {  // a text that is not UTF-8
    std::fprintf(stderr, "%s: %s; %s not written\n", args[0].c_str(), e.what(), out.c_str());
    return 1;
  }
  const std::string part = out + ".part";
  {
    std::ofstream file(part, std::ios::binary | std::ios::trunc);
    file << json << '\n';
    if (!file) {
      std::fprintf(stderr, "cannot write %s\n", out.c_str());
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::rename(part, out, ec);  // never leaves half an asset behind
  if (ec) {
    std::fprintf(stderr, "cannot write %s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  std::printf("imported %d languages from %s into %s\n", asset.dictionary.Count(), args[0].c_str(), out.c_str());
  return 0;
}

const ToolCommand::Registrar kImportLocalization{{"import-localization", "import-localization CSV OUT",
                                                  "turn the localisation CSV into the localisation asset (JSON)",
                                                  RunImportLocalization}};

}  // namespace
}  // namespace Tinselle
