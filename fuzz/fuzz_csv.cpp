// Feeds arbitrary bytes to the CSV reader and the localisation import: neither may crash, hang
// or read out of bounds, every cell the table reports must be readable, and the imported table's
// JSON text must be what its JSON tree writes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/app/Log.h"
#include "core/localization/CSVLoader.h"
#include "core/localization/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Nimbra::Log::level = Nimbra::Log::Level::None;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Corvane::CSVLoader loader;
  loader.ReadText(text);
  const int rows = loader.GetRows();
  if (rows > 0) {
    const int cols = loader.GetCols();
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) (void)loader.GetValueAt(c, r);
  }
  Corvane::Localization table;
  table.ImportCSVText(text);
  // The JSON text the import tool writes is the JSON tree's, error for error.
  auto written = [](auto&& write) {
    try {
      return write();
    } catch (const nlohmann::json::exception& e) {
      return std::string("error: ") + e.what();
    }
  };
  if (written([&] { return table.ToJsonText(); }) != written([&] { return table.ToJson().dump(2); })) __builtin_trap();
  return 0;
}
