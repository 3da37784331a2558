#pragma once
// The suits of the creator, from "catalogues/Suits": per suit its name, whether it is free,
// the label operations in the order they apply ("SetHair" → "label|variant", "SetShoe" →
// label, ...), the colour operations, the six piece pictures and its sound.
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace Nimbra::Ads {

struct SuitData {
  std::string suitName;
  bool alwaysAvailable = false;
  std::vector<std::pair<std::string, std::string>> clothesDic;
  std::vector<std::pair<std::string, Engine::Color>> colorDic;
  std::vector<std::string> pieces;
  std::string clip;
};

namespace SuitCatalogue {

/// Every suit of the catalogue text (a JSON object {"suits": [...]}); malformed entries are
/// skipped with a logged error.
std::vector<SuitData> Parse(const std::string& text);
/// The game's suits; empty (logged) when the catalogue cannot be read.
std::vector<SuitData> Load();

}  // namespace SuitCatalogue
}  // namespace Nimbra::Ads
