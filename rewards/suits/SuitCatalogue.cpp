/*
 * Turns the suit catalogue's JSON text into SuitData records. Load fetches the text and hands it
 * to Parse, which checks each field's shape and uses ReadColor for colours. A catalogue of the
 * wrong shape gives an empty list, while a bad entry costs just that entry.
 */
#include "rewards/suits/SuitCatalogue.h"

#include <nlohmann/json.hpp>

#include "core/app/Log.h"
#include "engine/assets/Resources.h"

namespace Nimbra::Ads::SuitCatalogue {
namespace {

// Accepts three or four numbers, with alpha 1 when it is left out: [1, 0.5, 0] becomes (1, 0.5, 0,
// 1). Values are neither scaled nor clamped, and out is untouched on failure.
bool ReadColor(const nlohmann::ordered_json& v, Engine::Color& out) {
  if (!v.is_array() || v.size() < 3 || v.size() > 4) return false;
  float c[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return false;
    c[i] = v[i].get<float>();
  }
  out = Engine::Color(c[0], c[1], c[2], c[3]);
  return true;
}

}  // namespace

std::vector<SuitData> Parse(const std::string& text) {
  std::vector<SuitData> out;
  // Ordered: a suit's operations apply in the order the catalogue lists them.
  auto json = nlohmann::ordered_json::parse(text, nullptr, false);
  // Parsing with exceptions off reports bad text as a discarded value, so that is tested first.
  if (json.is_discarded() || !json.is_object() || !json.contains("suits") || !json["suits"].is_array()) {
    Log::Error("Suits: the catalogue is not an object with a list of suits");
    return out;
  }
  for (const auto& entry : json["suits"]) {
    if (!entry.is_object() || !entry.contains("suitName") || !entry["suitName"].is_string()) {
      Log::Error("Suits: a suit without a name is skipped");
      continue;
    }
    SuitData suit;
    suit.suitName = entry["suitName"].get<std::string>();
    suit.alwaysAvailable = entry.value("alwaysAvailable", false);
    // Values that are not strings are dropped silently here, whereas a bad colour below is logged.
    if (auto it = entry.find("clothesDic"); it != entry.end() && it->is_object())
      for (const auto& [key, value] : it->items())
        if (value.is_string()) suit.clothesDic.emplace_back(key, value.get<std::string>());
    if (auto it = entry.find("colorDic"); it != entry.end() && it->is_object())
      for (const auto& [key, value] : it->items()) {
        Engine::Color color;
        if (ReadColor(value, color))
          suit.colorDic.emplace_back(key, color);
        else
          Log::ErrorFormat("Suits: {0}: {1} is not a colour; skipped", suit.suitName, key);
      }
    // The number of pieces is not checked here.
    if (auto it = entry.find("pieces"); it != entry.end() && it->is_array())
      for (const auto& piece : *it)
        if (piece.is_string()) suit.pieces.push_back(piece.get<std::string>());
    if (auto it = entry.find("clip"); it != entry.end() && it->is_string()) suit.clip = it->get<std::string>();
    out.push_back(std::move(suit));
  }
  return out;
}

std::vector<SuitData> Load() {
  auto text = Engine::Resources::LoadText("catalogues/Suits");
  if (!text) {
    Log::Error("Suits: catalogues/Suits cannot be read; the suit panel is empty");
    return {};
  }
  return Parse(*text);
}

}  // namespace Nimbra::Ads::SuitCatalogue
