#pragma once
// NewGamePanelABLoader: the downloadable cross-promotion panel. The remote configuration says
// which version of the panel is current ("NewGamePanelVersion"); a newer one is downloaded
// from the content server (settings "contentServerUrl" + "newGamePanelPath"), checked, stored
// as "newgamepanel" in the persistent data folder and loaded at every start from then on. Its
// template "NewGamePanel" replaces the built-in panel in scenes made after it loaded.
//
// The bundle is outside input. Before it is stored or loaded it must pass every check of
// CheckBundleFile: at most kMaxBundleBytes on disk, at most kMaxEntries zip entries, no entry
// above kMaxEntryBytes or kMaxUnpackedBytes in all, no entry name that is absolute, has a
// drive or a backslash, or steps up with "..", a manifest signed (Ed25519) by the key the game
// ships with (setting "newGamePanelPublicKey", 64 hex digits), a checksum for every file, and
// no file in the zip that the manifest does not list. Any failure keeps the built-in panel: a
// failed download leaves the stored bundle and version untouched, and a stored bundle that no
// longer passes is removed (with its version, so the current one is fetched again).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLoader.h"
#include "engine/tasks/Task.h"

class NewGamePanelABLoader {
 public:
  static constexpr const char* kBundleFile = "newgamepanel";
  static constexpr const char* kTemplateAsset = "NewGamePanel";
  static constexpr const char* kVersionKey = "NewGamePanelVersion";
  static constexpr const char* kPublicKeySetting = "newGamePanelPublicKey";
  static constexpr std::size_t kMaxBundleBytes = 4u * 1024u * 1024u;
  static constexpr std::size_t kMaxEntryBytes = 2u * 1024u * 1024u;
  static constexpr std::size_t kMaxUnpackedBytes = 8u * 1024u * 1024u;
  static constexpr int kMaxEntries = 64;

  /// The bundle read from the stored file, or null.
  static inline std::shared_ptr<Engine::AssetBundle> newGamePanelAb;
  /// Its "NewGamePanel" template, or null.
  static inline Engine::TemplatePtr newGamePanelTemplate;

  /// Content server address + the panel's path; "" when the server setting is not a usable
  /// https address (tests may point it at their loopback server).
  static std::string NewGamePanelAbWebUrl();
  /// Persistent data folder / "newgamepanel".
  static std::string BundlePath();

  /// Loads the stored bundle and its template; false when there is none or it fails a check.
  static Engine::Task<bool> LoadNewGamePanelAb();
  /// Downloads and loads a newer bundle when the remote version (or, for isTestWebVersion, the
  /// stored one + 0.1) is above the stored one; true when it did.
  static Engine::Task<bool> CompareAssetBundleVersion(bool isTestWebVersion);
  /// Fetches webUrl, checks it with CheckBundleFile and only then stores it as abName in the
  /// persistent data folder (replacing the old file in one step); false on any failure.
  static Engine::Task<bool> DownloadABFile(std::string webUrl, std::string abName);

  /// Every check a bundle file must pass before use, with the shipped key and the stored
  /// bundle; false with the reason in error.
  static bool CheckBundleFile(const std::string& path, std::string& error);
  /// The same checks with a given trusted key (32 bytes; empty: the signature and checksum
  /// rules are not applied) and the stored bundle it would replace (empty: none). For the
  /// support tool, which must give the game's verdict.
  static bool CheckBundleFile(const std::string& path, const std::vector<std::uint8_t>& key, const std::string& stored,
                              std::string& error);
  /// The shipped public key (32 bytes), empty when the setting is missing or malformed.
  static std::vector<std::uint8_t> TrustedKey();

  /// Forgets the loaded bundle (tests).
  static void Reset();
};
