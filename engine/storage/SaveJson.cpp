/*
 * Turns save file and preference contents into indented JSON text. Each overload builds an ordered
 * document in memory, so new keys print in the order the loops insert them. Save values pass
 * through ValueJson, where a visitor picks the shape by kind, and float components go through
 * Number first.
 */
#include "engine/storage/SaveJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace Engine::SaveJson {
namespace {

using Json = nlohmann::ordered_json;

Json Number(float f) {
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
  // The shortest text that reads back as this float, then as a double, prints that same text.
  char buf[32];
  // Casting 0.1f straight to double would print 0.10000000149011612; the detour through the text
  // "0.1" prints 0.1.
  const auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
  *end = '\0';
  return std::strtod(buf, nullptr);
}

// The double braces matter: a single pair around a name and a value would build a two-element
// array instead of an object with one member.
struct ToJson {
  Json operator()(const std::string& s) const { return {{"text", s}}; }
  Json operator()(std::int32_t v) const { return {{"int", v}}; }
  Json operator()(bool v) const { return {{"bool", v}}; }
  Json operator()(const Vector2& v) const { return {{"vector2", {Number(v.x), Number(v.y)}}}; }
  Json operator()(const Vector3& v) const { return {{"vector3", {Number(v.x), Number(v.y), Number(v.z)}}}; }
  Json operator()(const Quaternion& q) const {
    return {{"quaternion", {Number(q.x), Number(q.y), Number(q.z), Number(q.w)}}};
  }
  Json operator()(const Color& c) const { return {{"color", {Number(c.r), Number(c.g), Number(c.b), Number(c.a)}}}; }
};

Json ValueJson(const SaveValue& v) { return std::visit(ToJson{}, v.Raw()); }

}  // namespace

std::string Format(const SaveFileContents& contents) {
  Json root = Json::object();
  for (const auto& [key, entry] : contents.entries) {
    if (const auto* record = std::get_if<SaveRecord>(&entry)) {
      Json fields = Json::object();
      for (const auto& [k, v] : *record) fields[k] = ValueJson(v);
      root[key] = {{"record", std::move(fields)}};
    } else {
      root[key] = ValueJson(std::get<SaveValue>(entry));
    }
  }
  // Replace, not throw, on text that is not UTF-8: the dump must show a damaged text too.
  return root.dump(2, ' ', false, Json::error_handler_t::replace);
}

std::string Format(const PreferenceFileContents& contents) {
  Json root = Json::object();
  // Preference values stand directly under their keys, without a member naming a kind.
  for (const auto& [k, v] : contents.entries) root[k] = v;
  return root.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Engine::SaveJson
