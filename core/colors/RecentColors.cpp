/*
 * Keeps the list as one comma-separated preference string and holds no copy in memory. Get and Add
 * re-read it through StoredCodes; Add and Clear write it back whole through Store.
 */
#include "core/colors/RecentColors.h"

#include <algorithm>
#include <string>

#include "core/app/Log.h"
#include "core/colors/HexColor.h"
#include "core/prefs/Prefs.h"

namespace Nimbra {
namespace {

std::vector<std::string> StoredCodes() {
  const std::string text = Utils::Prefs::GetString(RecentColors::kPrefsKey, "");
  std::vector<std::string> codes;
  std::size_t start = 0;
  // The emptiness test keeps an unset preference from being read as one bad entry. After a
  // trailing comma, start equals the size and an empty item is logged and dropped.
  while (start <= text.size() && !text.empty()) {
    std::size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(start, end - start);
    if (std::optional<Engine::Color> c = HexColor::Parse(item)) {
      // Rewriting each entry in one form lets "#f80" and "ff8800" count as repeats; the first,
      // newer one stays.
      const std::string code = HexColor::Format(*c);
      if (std::find(codes.begin(), codes.end(), code) == codes.end() && codes.size() < RecentColors::kMax)
        codes.push_back(code);
    } else {
      Log::ErrorFormat("RecentColors: dropped a stored entry that is not a colour: \"{0}\"", item);
    }
    start = end + 1;
  }
  return codes;
}

void Store(const std::vector<std::string>& codes) {
  std::string text;
  for (const std::string& code : codes) {
    if (!text.empty()) text += ',';
    text += code;
  }
  Utils::Prefs::SetString(RecentColors::kPrefsKey, text);
}

}  // namespace

std::vector<Engine::Color> RecentColors::Get() {
  std::vector<Engine::Color> colors;
  // Dereferencing is sound because StoredCodes returns nothing but Format's output, which Parse
  // accepts.
  for (const std::string& code : StoredCodes()) colors.push_back(*HexColor::Parse(code));
  return colors;
}

void RecentColors::Add(Engine::Color color) {
  std::vector<std::string> codes = StoredCodes();
  const std::string code = HexColor::Format(color);
  codes.erase(std::remove(codes.begin(), codes.end(), code), codes.end());
  codes.insert(codes.begin(), code);
  if (codes.size() > kMax) codes.resize(kMax);
  Store(codes);
}

void RecentColors::Clear() { Store({}); }

}  // namespace Nimbra
