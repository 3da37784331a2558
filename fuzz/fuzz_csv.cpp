// Feeds arbitrary bytes to the CSV reader and the localisation import: neither may crash, hang
// or read out of bounds, and every cell the table reports must be readable.
#include <cstddef>
#include <cstdint>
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
  return 0;
}
