// tinselle-tool bundle check FILE [--key HEX]: puts a downloadable panel bundle through the
// game's own gate (sizes, entry names, listing, signature) and then says what it accepts and
// refuses, asset by asset, for whoever publishes one. With --key (the 32-byte Ed25519 public
// key in hex) the verdict is the game's; without it the signature rules are left out.
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "apps/tinselle-tool/ToolCommand.h"
#include "engine/assets/AssetBundle.h"
#include "navigation/promo/NewGamePanelABLoader.h"

namespace Tinselle {
namespace {

bool ParseHexKey(const std::string& hex, std::vector<std::uint8_t>& out) {
  if (hex.size() != 64) return false;
  out.clear();
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    if (!std::isxdigit(static_cast<unsigned char>(hex[i])) || !std::isxdigit(static_cast<unsigned char>(hex[i + 1])))
      return false;
    out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return true;
}

int RunBundle(const std::vector<std::string>& args) {
  const bool withKey = args.size() == 4 && args[2] == "--key";
  if (args.empty() || args[0] != "check" || (args.size() != 2 && !withKey)) {
    std::fprintf(stderr, "usage: tinselle-tool bundle check FILE [--key HEX]\n");
    return 2;
  }
  std::vector<std::uint8_t> key;
  if (withKey && !ParseHexKey(args[3], key)) {
    std::fprintf(stderr, "the key must be 64 hexadecimal digits (an Ed25519 public key)\n");
    return 2;
  }
  std::string refusal;
  if (!NewGamePanelABLoader::CheckBundleFile(args[1], key, "", refusal)) {
    std::printf("%s: REFUSED: %s\n", args[1].c_str(), refusal.c_str());
    return 1;
  }
  Engine::AssetBundle::SetTrustedPublicKey(key);
  const auto report = Engine::AssetBundle::Check(args[1]);
  if (!report.accepted) {
    std::printf("%s: REFUSED: %s\n", args[1].c_str(), report.error.c_str());
    return 1;
  }
  std::printf("%s: bundle \"%s\", version %g, %s\n", args[1].c_str(), report.name.c_str(), report.version,
              report.signatureChecked ? "signature matches the key" : "no key given: signature not checked");
  int refused = 0;
  for (const auto& item : report.items) {
    if (!item.accepted) ++refused;
    std::printf("  %-8s %-20s %-9s %-28s %s\n", item.accepted ? "ok" : "REFUSED", item.name.c_str(), item.type.c_str(),
                item.file.c_str(), item.detail.c_str());
  }
  std::printf("%zu accepted, %d refused\n", report.items.size() - static_cast<std::size_t>(refused), refused);
  return refused == 0 ? 0 : 1;
}

const ToolCommand::Registrar kBundle{{"bundle", "bundle check FILE [--key HEX]",
                                      "load a downloadable bundle as the game would; list what it accepts and refuses",
                                      RunBundle}};

}  // namespace
}  // namespace Tinselle
