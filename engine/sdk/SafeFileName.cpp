/*
 * Turns arbitrary text into a single path component and finds a free path for it. Component does
 * the cleaning, the JPEG and PNG variants add an extension to its result, and Unused then numbers
 * the name if it is taken. IsPlainName stands apart: it only judges a name.
 */
#include "engine/sdk/SafeFileName.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace Engine::SafeFileName {
namespace {
constexpr std::size_t kMaxBytes = 120;

// Bytes from 0x80 up pass, so UTF-8 letters survive whole.
bool Allowed(unsigned char c) {
  return c >= 0x80 || std::isalnum(c) || c == ' ' || c == '-' || c == '_' || c == '.' || c == '(' || c == ')';
}
}  // namespace

bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(),
                      [](unsigned char c) { return c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7F; });
}

std::string Component(std::string_view name, std::string_view fallback) {
  std::string out;
  for (unsigned char c : name) out.push_back(Allowed(c) ? static_cast<char>(c) : '_');
  // Leading dots would hide the file or climb folders; trailing dots and spaces confuse tools.
  const auto first = out.find_first_not_of(". ");
  // " ../a:b. " has become " .._a_b. " by now and leaves as "_a_b".
  out = first == std::string::npos ? std::string() : out.substr(first);
  while (!out.empty() && (out.back() == '.' || out.back() == ' ')) out.pop_back();
  if (out.size() > kMaxBytes) {
    // If a three-byte character fills bytes 119 to 121, cut steps from 120 back to 119 and drops
    // it whole.
    std::size_t cut = kMaxBytes;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    out.resize(cut);
  }
  if (out.empty()) return std::string(fallback);
  return out;
}

std::string JpegName(std::string_view name, std::string_view fallback) {
  std::string out = Component(name, fallback);
  std::string lower = out;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // Added after the length cut, so a result can reach 124 bytes. "A.JPG" stays as it is.
  if (!lower.ends_with(".jpg") && !lower.ends_with(".jpeg")) out += ".jpg";
  return out;
}

std::string PngName(std::string_view name, std::string_view fallback) {
  std::string out = Component(name, fallback);
  std::string lower = out;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (!lower.ends_with(".png")) out += ".png";
  return out;
}

std::string Unused(const std::string& folder, const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::string candidate = folder + "/" + name;
  const fs::path p(name);
  const std::string stem = p.stem().string(), ext = p.extension().string();
  // With "a.jpg" and "a (2).jpg" present this yields "a (3).jpg". A failing exists check counts as
  // free and ends the loop.
  for (int n = 2; fs::exists(candidate, ec); ++n)
    candidate = folder + "/" + stem + " (" + std::to_string(n) + ")" + ext;
  return candidate;
}

}  // namespace Engine::SafeFileName
