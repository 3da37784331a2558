// The cross-promotion panel: a newer panel is downloaded when the remote configuration
// publishes a higher version, and only a bundle signed by the game's key, with plain relative
// entries within the size caps, is ever stored or loaded; anything else keeps the built-in
// panel. The panel opens by itself from the second start on.
#include <gmock/gmock.h>
#include <sodium.h>
#include <zip.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "composition/main/DUUtil.h"
#include "core/prefs/Prefs.h"
#include "core/remote/RemoteConfig.h"
#include "engine/app/Application.h"
#include "engine/render/Display.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/shared/NewGamePanelTemplate.h"
#include "navigation/AppSettings.h"
#include "navigation/promo/NewGamePanel.h"
#include "navigation/promo/NewGamePanelABLoader.h"
#include "tests/apps/ToolRun.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/navigation/NavigationFixture.h"

namespace {

using namespace Engine;
using Nimbra::Utils::Prefs;
using Nimbra::Utils::RemoteConfig;
using Files = std::vector<std::pair<std::string, std::string>>;
namespace fs = std::filesystem;

// Runs the panel loader against a loopback server that hands out zips built and signed inside the
// test. Bundle makes a sound bundle or one with a single chosen flaw, Serve puts its bytes behind
// this path, and PublishVersion sets the version the loader compares with its stored one. The
// tests then await the loader's task and look at what is left: the stored file, the version in
// Prefs, the template, the request count and the log. Relaunch stands for a new start of the game,
// and MakeHolder builds the scene that shows the panel. Later tests cover the recommend icon,
// remote pictures and links.
constexpr const char* kPath = "/dressup/Tinselle/AssetBundle/Android/newgamepanel";

// Writes two lower-case digits per byte; the buffer has room for them and the terminating zero.
// Used for the hashes in the manifest and for the public key in the settings.
std::string Hex(const unsigned char* d, size_t n) {
  std::string out;
  char buf[3];
  for (size_t i = 0; i < n; ++i) {
    snprintf(buf, sizeof buf, "%02x", d[i]);
    out += buf;
  }
  return out;
}

std::string Sha256(const std::string& bytes) {
  unsigned char d[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(d, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  return Hex(d, sizeof d);
}

// Builds the archive through a temporary file, as libzip is opened on a path here, then reads the
// bytes back and deletes it. The process id in the name keeps test processes running side by side
// from overwriting each other's file.
std::string ZipBytes(const Files& files) {
  const fs::path path = fs::temp_directory_path() / ("nav-zip-" + std::to_string(::getpid()) + ".zip");
  int err = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  for (const auto& [name, bytes] : files) {
    // The last argument of zip_source_buffer gives the buffer to libzip, which releases it with
    // free, so it must come from malloc. The contents are read only in zip_close, after this loop,
    // so pointing at a shorter-lived buffer would not do. The extra byte avoids a zero-sized
    // allocation for an empty file.
    void* copy = malloc(bytes.size() + 1);
    memcpy(copy, bytes.data(), bytes.size());
    // With the overwrite flag a repeated name replaces the earlier entry, so an archive with one
    // name twice cannot be made here; Bundle renames an entry afterwards instead.
    zip_file_add(z, name.c_str(), zip_source_buffer(z, copy, bytes.size(), 1), ZIP_FL_OVERWRITE);
  }
  zip_close(z);
  std::ifstream in(path, std::ios::binary);
  std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  fs::remove(path);
  return out;
}

// A zip holding a zip holding a zip ..., levels deep, each stored as it is (no compression):
// written directly, the checksum of each level combined from the one inside it.
std::string NestedZip(int levels) {
  const std::string name = "inner.zip";
  // Appends the lowest bytes of a number, least significant first, as the zip format stores them:
  // 0x04034b50 in 4 bytes becomes 50 4b 03 04.
  const auto le = [](std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  // The innermost content. From here on crc and size describe everything built so far, which is
  // the single entry of the next level.
  std::string core = "hello";
  std::uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(core.data()), static_cast<uInt>(core.size()));
  std::uint32_t size = static_cast<std::uint32_t>(core.size());
  std::vector<std::string> heads, tails;
  for (int level = 0; level < levels; ++level) {
    std::string head, tail;
    // The local file header, 30 bytes and then the name. Method 0 means stored, so the packed and
    // unpacked sizes are the same number.
    le(head, 0x04034b50, 4), le(head, 20, 2), le(head, 0, 2), le(head, 0, 2), le(head, 0, 2), le(head, 0x21, 2);
    le(head, crc, 4), le(head, size, 4), le(head, size, 4), le(head, name.size(), 2), le(head, 0, 2);
    head += name;
    // The central directory entry, 46 bytes and then the name; it must repeat the checksum and
    // sizes of the local header.
    le(tail, 0x02014b50, 4), le(tail, 20, 2), le(tail, 20, 2), le(tail, 0, 2), le(tail, 0, 2), le(tail, 0, 2);
    le(tail, 0x21, 2), le(tail, crc, 4), le(tail, size, 4), le(tail, size, 4), le(tail, name.size(), 2);
    le(tail, 0, 2), le(tail, 0, 2), le(tail, 0, 2), le(tail, 0, 2), le(tail, 0, 4), le(tail, 0, 4);
    tail += name;
    // Taken before the end record is appended, because that record needs the length of the
    // directory alone: 46 + 9 = 55 bytes.
    const std::uint32_t directory = static_cast<std::uint32_t>(tail.size());
    le(tail, 0x06054b50, 4), le(tail, 0, 2), le(tail, 0, 2), le(tail, 1, 2), le(tail, 1, 2);
    // The directory starts right after the local header and the inner data, hence head size plus
    // the size of the inner level.
    le(tail, directory, 4), le(tail, static_cast<std::uint32_t>(head.size()) + size, 4), le(tail, 0, 2);
    const auto crcOf = [](const std::string& s) {
      return crc32(0, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size()));
    };
    // Gives the checksum of head, inner zip and tail joined together without touching the inner
    // bytes again. Each step takes the checksum of the left part, that of the right part and the
    // right part's length, so the order of the arguments matters.
    crc = crc32_combine(crc32_combine(crcOf(head), crc, size), crcOf(tail), static_cast<z_off_t>(tail.size()));
    // Only now may size grow, as the header and directory above describe the inner level. A level
    // adds 39 + 77 = 116 bytes, so 20,000 levels around "hello" give 2,320,005 bytes.
    size += static_cast<std::uint32_t>(head.size() + tail.size());
    heads.push_back(std::move(head));
    tails.push_back(std::move(tail));
  }
  std::string out;
  out.reserve(size);
  // Headers were collected from the inside out but the file begins with the outermost one, so they
  // are written backwards; the tails follow the core in the order they were made.
  for (auto it = heads.rbegin(); it != heads.rend(); ++it) out += *it;
  out += core;
  for (const auto& tail : tails) out += tail;
  return out;
}

// A small one-coloured picture, used both as the bundle's frame and as the answer for /tab.png.
std::string PngBytes() {
  auto png = ImageCodec::EncodePng(Image::Filled(16, 8, {250, 180, 200, 255}));
  return std::string(png.begin(), png.end());
}

// What a bundle server may serve: how the panel is made, and how it is spoiled.
enum class Spoil {
  None,
  // Changed after signing, so the signature belongs to another text.
  TamperedManifest,
  OtherKey,
  TraversalEntry,
  AbsoluteEntry,
  // In the zip but not in the manifest; the other added entries are listed with their correct
  // hash.
  UnlistedFile,
  OversizeEntry,
  DuplicateName,
  NestedZips
};

// Holds the server, two key pairs and the helpers that make, serve and await bundles. The request
// handler runs on the server's side while the test goes on, so what they share is either atomic or
// guarded by the mutex.
class CrossPromotionTest : public Testing::NavigationFixture {
 protected:
  void SetUp() override {
    NavigationFixture::SetUp();
    // sodium_init returns 0 the first time, 1 when it was already done and -1 on failure. It runs
    // again for every test in the process, so 1 has to pass as well.
    ASSERT_GE(sodium_init(), 0);
    // Fresh pairs for each test: the first plays the game's key, the second signs bundles that
    // must be refused.
    crypto_sign_keypair(publicKey_, secretKey_);
    crypto_sign_keypair(otherPublic_, otherSecret_);
    Tinselle::RegisterNewGamePanelTemplates();
    // Counts a request before answering, so a test can tell "not asked" from "asked and refused".
    // The body is read under the lock because Serve may replace it between requests.
    server_.Http().Get(kPath, [this](const httplib::Request&, httplib::Response& res) {
      ++requests_;
      std::lock_guard lock(mutex_);
      res.set_content(served_, "application/zip");
    });
    server_.Http().Get(
        "/tab.png", [](const httplib::Request&, httplib::Response& res) { res.set_content(PngBytes(), "image/png"); });
    server_.Start();
    // The test server speaks plain http on the local machine, which has to be allowed explicitly.
    Nimbra::Navigation::AllowLoopbackHttpForTests(true);
    Nimbra::Navigation::OverrideSetting("contentServerUrl", server_.Url(""));
    // The loader reads the public key as hex from the settings, so this is what makes bundles
    // signed with secretKey_ acceptable.
    Nimbra::Navigation::OverrideSetting(NewGamePanelABLoader::kPublicKeySetting, Hex(publicKey_, sizeof publicKey_));
    RemoteConfig::Load();
  }

  // The order of the steps decides what is wrong with the result. Extra entries join the manifest
  // before it is turned into text and signed, so they carry a valid signature and fail on their
  // own flaw; tampering comes after signing; the doubled name is made in the finished zip. The
  // version is the manifest's own, separate from the one set by PublishVersion.
  std::string Bundle(Spoil spoil = Spoil::None, int version = 2) {
    const std::string png = PngBytes();
    nlohmann::json manifest = {
        {"name", "newgamepanel"},
        {"version", version},
        {"assets",
         {{{"name", "Frame"}, {"type", "sprite"}, {"file", "pictures/frame.png"}, {"sha256", Sha256(png)}},
          {{"name", "NewGamePanel"},
           {"type", "template"},
           {"kind", "NewGamePanel"},
           {"rect", true},
           {"data", {{"entries", 2}}}}}}};
    Files files = {{"pictures/frame.png", png}};
    // The entry is listed, hashed correctly and signed, so its name is the only thing left to
    // object to.
    if (spoil == Spoil::TraversalEntry || spoil == Spoil::AbsoluteEntry) {
      const std::string name = spoil == Spoil::TraversalEntry ? "pictures/../../evil.png" : "/tmp/evil.png";
      manifest["assets"].push_back({{"name", "Evil"}, {"type", "sprite"}, {"file", name}, {"sha256", Sha256(png)}});
      files.push_back({name, png});
    }
    if (spoil == Spoil::UnlistedFile) files.push_back({"extra/run.sh", "#!/bin/sh\n"});
    // A second file whose name is made equal to the picture's once the zip is written.
    if (spoil == Spoil::DuplicateName) files.push_back({"pictures/frame.pnX", png});
    if (spoil == Spoil::NestedZips) {
      const std::string nested = NestedZip(20000);
      manifest["assets"].push_back(
          {{"name", "Nested"}, {"type", "text"}, {"file", "nested.zip"}, {"sha256", Sha256(nested)}});
      files.push_back({"nested.zip", nested});
    }
    if (spoil == Spoil::OversizeEntry) {
      // One byte above the cap, the smallest size that must be refused.
      const std::string big(NewGamePanelABLoader::kMaxEntryBytes + 1, '\0');
      manifest["assets"].push_back({{"name", "Big"}, {"type", "text"}, {"file", "big.txt"}, {"sha256", Sha256(big)}});
      files.push_back({"big.txt", big});
    }
    // Turned into text once: the signature covers exactly these bytes, and the same string goes
    // into the zip.
    std::string text = manifest.dump();
    unsigned char sig[crypto_sign_BYTES];
    crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                         spoil == Spoil::OtherKey ? otherSecret_ : secretKey_);
    // Both texts are 11 characters long and the result is still valid JSON, so only the signature
    // can reveal the change. The search relies on dump() writing no spaces.
    if (spoil == Spoil::TamperedManifest) text.replace(text.find("\"entries\":2"), 11, "\"entries\":6");
    files.push_back({"manifest.json", text});
    files.push_back({"manifest.sig", std::string(reinterpret_cast<char*>(sig), sizeof sig)});
    std::string zip = ZipBytes(files);
    // The name stands in the local header and again in the central directory, so all places are
    // patched. "pictures/frame.pnX" has 18 characters, which puts the X at offset 17. The new name
    // has the same length and zip checksums cover only the contents, so nothing else needs
    // adjusting.
    for (auto at = zip.find("pictures/frame.pnX"); at != std::string::npos; at = zip.find("pictures/frame.pnX"))
      zip[at + 17] = 'g';
    return zip;
  }

  void Serve(std::string bytes) {
    std::lock_guard lock(mutex_);
    served_ = std::move(bytes);
  }
  // Sets the value in memory as text, as a remote configuration would hold it; the bundle being
  // served does not change with it.
  void PublishVersion(const std::string& version) { RemoteConfig::data()["NewGamePanelVersion"] = version; }

  // Runs frames until the task ends (the download happens on a worker, in real time).
  template <class T>
  T Await(Task<T> task) {
    EXPECT_TRUE(WaitForWork([&] { return task.IsDone(); }));
    // A task that failed gives a default value, so for a bool a failure and a plain false look the
    // same to the caller. Tests that need the reason read the log.
    return task.IsSucceeded() ? task.GetResult() : T{};
  }

  static bool Stored() { return fs::exists(NewGamePanelABLoader::BundlePath()); }
  static std::string ReadBytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // A scene holding the panel the way the title does; returns the holder.
  LoadNewGamePanel* MakeHolder() {
    // Registers a builder and then loads the scene, so each call starts with new objects. The
    // built-in panel is set on the holder first, and the button is tied to the same holder.
    SceneManager::Register("PanelScene", [](Scene&) {
      SceneObject* promo = SceneObject::CreateRect("NewGame");
      auto* holder = promo->AddComponent<LoadNewGamePanel>();
      holder->newGamePanel = Tinselle::CreateBuiltInNewGamePanel(promo->GetTransform());
      SceneObject* button = SceneObject::CreateRect("MoreGamesButton");
      button->AddComponent<Button>();
      button->AddComponent<NewGameButton>()->loadNewGamePanel = holder;
    });
    SceneManager::LoadScene("PanelScene");
    return SceneManager::GetActiveScene().Find("NewGame")->GetComponent<LoadNewGamePanel>();
  }

  NetTesting::LoopbackServer server_;
  // Counts requests for the bundle only; /tab.png has its own handler and is not included.
  std::atomic<int> requests_{0};
  std::mutex mutex_;
  std::string served_;
  unsigned char publicKey_[crypto_sign_PUBLICKEYBYTES], secretKey_[crypto_sign_SECRETKEYBYTES];
  unsigned char otherPublic_[crypto_sign_PUBLICKEYBYTES], otherSecret_[crypto_sign_SECRETKEYBYTES];
};

TEST_F(CrossPromotionTest, ANewerPublishedPanelIsDownloadedOnceAndShownFromTheNextStart) {
  Serve(Bundle());
  // A stored 1.0 against a published 1.1 shows that versions are compared as fractions; whole
  // numbers would make them equal.
  Prefs::SetFloat(NewGamePanelABLoader::kVersionKey, 1.0f);
  PublishVersion("1.1");
  EXPECT_TRUE(Await(NewGamePanelABLoader::CompareAssetBundleVersion(false)));
  EXPECT_EQ(requests_, 1);
  // What is stored is the published version, not the manifest's, which is 2 here.
  EXPECT_FLOAT_EQ(Prefs::GetFloat(NewGamePanelABLoader::kVersionKey, 0), 1.1f);
  EXPECT_FALSE(Await(NewGamePanelABLoader::CompareAssetBundleVersion(false))) << "already current";
  // Still one: the second check ended at the version comparison and did not download again.
  EXPECT_EQ(requests_, 1);

  // The template is asked for after a new start, so it has to come from the file on disk and not
  // from memory left by the download.
  Relaunch();
  EXPECT_TRUE(Await(NewGamePanelABLoader::LoadNewGamePanelAb()));
  ASSERT_TRUE(NewGamePanelABLoader::newGamePanelTemplate);
  LoadNewGamePanel* holder = MakeHolder();
  ASSERT_TRUE(holder->newGamePanel);
  EXPECT_NE(holder->newGamePanel->Name(), "NewGamePanel") << "the downloaded panel replaces the built-in one";
  EXPECT_NE(holder->newGamePanel->GetComponent<NewGame>(), nullptr);
  // The built-in panel stays in the scene, only switched off, and is therefore still found by its
  // path.
  EXPECT_FALSE(SceneManager::GetActiveScene().Find("NewGame/NewGamePanel")->ActiveSelf());
  // The bundle's data asked for two entries: two pages, each with its tab.
  EXPECT_EQ(holder->newGamePanel->GetComponentsInChildren<NewGameShowItem>(true).size(), 2u);
  EXPECT_EQ(holder->newGamePanel->GetComponentsInChildren<NewGameToggleItem>(true).size(), 2u);
}

TEST_F(CrossPromotionTest, NothingIsFetchedWhileNoHigherVersionIsPublished) {
  Serve(Bundle());
  EXPECT_FALSE(Await(NewGamePanelABLoader::CompareAssetBundleVersion(false)));  // missing: 0
  // The stored version defaults to 0 too, and an equal version is not a higher one.
  PublishVersion("0");
  EXPECT_FALSE(Await(NewGamePanelABLoader::CompareAssetBundleVersion(false)));
  EXPECT_EQ(requests_, 0);
  EXPECT_FALSE(Stored());
}

// Each refusal names its real reason, and the support tool, given the game's key, refuses the
// same bundle for the same reason.
TEST_F(CrossPromotionTest, EveryUntrustedOrUnsafeBundleIsRefusedAndTheBuiltInPanelStays) {
  struct Case {
    const char* name;
    Spoil spoil;
    const char* reason;
  };
  // Placed beside the bundle's own path under another name, so writing it does not make Stored()
  // true.
  const std::string bundleFile = fs::path(NewGamePanelABLoader::BundlePath()).parent_path() / "offered.zip";
  const std::string key = Hex(publicKey_, sizeof publicKey_);
  for (const Case c :
       {Case{"tampered manifest", Spoil::TamperedManifest, "the manifest signature does not match"},
        Case{"signed by another key", Spoil::OtherKey, "the manifest signature does not match"},
        Case{"entry climbing out with ..", Spoil::TraversalEntry,
             "the entry name \"pictures/../../evil.png\" is not a plain relative path"},
        Case{"entry with an absolute path", Spoil::AbsoluteEntry,
             "the entry name \"/tmp/evil.png\" is not a plain relative path"},
        Case{"a file the manifest does not list", Spoil::UnlistedFile,
             "the zip holds \"extra/run.sh\", which the manifest does not list"},
        Case{"an entry above the size cap", Spoil::OversizeEntry, "the entry \"big.txt\" is too large"},
        Case{"one name twice", Spoil::DuplicateName, "the zip archive holds \"pictures/frame.png\" twice"},
        Case{"20,000 zips inside one another", Spoil::NestedZips, "the entry \"nested.zip\" is too large"}}) {
    SCOPED_TRACE(c.name);
    // A new capture for every case, so a reason logged by an earlier one cannot satisfy the check.
    Testing::LogCapture log;
    // Built once and used twice: the loader and the tool must judge the very same bytes.
    const std::string bytes = Bundle(c.spoil);
    Serve(bytes);
    // The same version serves all cases because a refusal leaves the stored version at 0, so 3 is
    // higher every time and the bundle is really fetched.
    PublishVersion("3");
    EXPECT_FALSE(Await(NewGamePanelABLoader::CompareAssetBundleVersion(false)));
    EXPECT_FALSE(Stored());
    // The download is written under this name first; a refusal has to remove it as well.
    EXPECT_FALSE(fs::exists(NewGamePanelABLoader::BundlePath() + ".download"));
    EXPECT_FLOAT_EQ(Prefs::GetFloat(NewGamePanelABLoader::kVersionKey, 0), 0.0f);
    EXPECT_FALSE(NewGamePanelABLoader::newGamePanelTemplate);
    EXPECT_TRUE(log.Contains(LogType::Error, std::string("Download Error Info:the download was refused: ") + c.reason));

    { std::ofstream(bundleFile, std::ios::binary | std::ios::trunc) << bytes; }
    const Testing::ToolRun tool = Testing::Tool("bundle check " + bundleFile + " --key " + key);
    EXPECT_EQ(tool.status, 1) << tool.output;
    // Compares the whole output, so the tool may print nothing besides the file and the one
    // reason.
    EXPECT_EQ(tool.output, bundleFile + ": REFUSED: " + c.reason + "\n");
  }
  // The bundle they all spoil passes both.
  { std::ofstream(bundleFile, std::ios::binary | std::ios::trunc) << Bundle(); }
  // The counterpart to the cases: without it, a tool that refused everything would pass. The 2
  // accepted match the two assets in the manifest, the frame and the panel.
  const Testing::ToolRun tool = Testing::Tool("bundle check " + bundleFile + " --key " + key);
  EXPECT_EQ(tool.status, 0) << tool.output;
  EXPECT_NE(tool.output.find("2 accepted, 0 refused"), std::string::npos) << tool.output;
}

TEST_F(CrossPromotionTest, ABundleOverTheSizeCapIsNotEvenKept) {
  // 1024 bytes beyond the cap for the whole bundle. The seed is fixed, so every run serves the
  // same noise.
  std::string noise(NewGamePanelABLoader::kMaxBundleBytes + 1024, '\0');
  std::mt19937 random(7);
  for (char& c : noise) c = static_cast<char>(random());
  Serve(noise);
  PublishVersion("1");
  EXPECT_FALSE(Await(NewGamePanelABLoader::CompareAssetBundleVersion(false)));
  EXPECT_FALSE(Stored());
  EXPECT_FALSE(fs::exists(NewGamePanelABLoader::BundlePath() + ".download"));
}

TEST_F(CrossPromotionTest, ARefusedUpdateKeepsTheGoodPanelAlreadyStored) {
  Serve(Bundle());
  PublishVersion("1");
  // An assertion, because the rest means nothing unless a good panel is stored first.
  ASSERT_TRUE(Await(NewGamePanelABLoader::CompareAssetBundleVersion(false)));
  Serve(Bundle(Spoil::TamperedManifest));
  PublishVersion("2");
  EXPECT_FALSE(Await(NewGamePanelABLoader::CompareAssetBundleVersion(false)));
  EXPECT_FLOAT_EQ(Prefs::GetFloat(NewGamePanelABLoader::kVersionKey, 0), 1.0f);
  // Loading after a new start shows that the stored file is still whole and not merely present.
  Relaunch();
  EXPECT_TRUE(Await(NewGamePanelABLoader::LoadNewGamePanelAb()));
  EXPECT_TRUE(NewGamePanelABLoader::newGamePanelTemplate);
}

TEST_F(CrossPromotionTest, AnOlderSignedBundleDoesNotRollTheStoredPanelBack) {
  // Manifest version 5 under published version 1. The two numbers are independent, which is what
  // the next step relies on.
  Serve(Bundle(Spoil::None, 5));
  PublishVersion("1");
  ASSERT_TRUE(Await(NewGamePanelABLoader::CompareAssetBundleVersion(false)));
  const std::string stored = ReadBytesOf(NewGamePanelABLoader::BundlePath());
  // A validly signed but older bundle, offered as an update.
  Testing::LogCapture log;
  Serve(Bundle(Spoil::None, 2));
  // Published 2 is higher than the stored 1, so the bundle is downloaded; its manifest version 2
  // is then below the stored 5, and that is where it is refused.
  PublishVersion("2");
  EXPECT_FALSE(Await(NewGamePanelABLoader::CompareAssetBundleVersion(false)));
  EXPECT_TRUE(log.Contains(LogType::Error, "older than the stored"));
  EXPECT_EQ(ReadBytesOf(NewGamePanelABLoader::BundlePath()), stored) << "the stored panel stays";
  EXPECT_FLOAT_EQ(Prefs::GetFloat(NewGamePanelABLoader::kVersionKey, 0), 1.0f);
}

TEST_F(CrossPromotionTest, AStoredBundleChangedOnDiskIsRefusedAndRemoved) {
  Serve(Bundle());
  PublishVersion("1");
  ASSERT_TRUE(Await(NewGamePanelABLoader::CompareAssetBundleVersion(false)));
  Relaunch();
  { std::ofstream(NewGamePanelABLoader::BundlePath(), std::ios::binary | std::ios::trunc) << Bundle(Spoil::OtherKey); }
  Testing::LogCapture log;
  // The stored file is checked again on loading, so having passed at download time is not enough.
  EXPECT_FALSE(Await(NewGamePanelABLoader::LoadNewGamePanelAb()));
  EXPECT_FALSE(NewGamePanelABLoader::newGamePanelTemplate);
  EXPECT_FALSE(Stored());
  // The fallback is 1 here, so a 0 can only be a stored value. With 0 stored, the published
  // version 1 counts as newer again.
  EXPECT_FLOAT_EQ(Prefs::GetFloat(NewGamePanelABLoader::kVersionKey, 1), 0.0f) << "the current one is fetched again";
  EXPECT_TRUE(log.Contains(LogType::Error, "refused"));
}

TEST_F(CrossPromotionTest, WithoutTheGamesKeyNoBundleIsTrusted) {
  // The bundle itself is sound; only the setting is unusable, and that must lead to a refusal and
  // not to a skipped signature check.
  Nimbra::Navigation::OverrideSetting(NewGamePanelABLoader::kPublicKeySetting, "not-a-key");
  Serve(Bundle());
  PublishVersion("1");
  EXPECT_FALSE(Await(NewGamePanelABLoader::CompareAssetBundleVersion(false)));
  EXPECT_FALSE(Stored());
}

TEST_F(CrossPromotionTest, AnUnreachableServerWritesNothingAndChecksAgainNextTime) {
  // Port 1 on the local machine, where no server is expected, so the connection fails quickly
  // without leaving the computer.
  Nimbra::Navigation::OverrideSetting("contentServerUrl", "http://127.0.0.1:1");
  PublishVersion("1");
  EXPECT_FALSE(Await(NewGamePanelABLoader::CompareAssetBundleVersion(false)));
  EXPECT_FALSE(Stored());
  // The version must stay at 0; had it been raised, the next check would take the panel for
  // current and never try again.
  EXPECT_FLOAT_EQ(Prefs::GetFloat(NewGamePanelABLoader::kVersionKey, 0), 0.0f);
}

TEST_F(CrossPromotionTest, ADownloadNamedWithAPathIsRefusedBeforeAnythingIsFetched) {
  Serve(Bundle());
  const std::string url = server_.Url(kPath);
  // The place "../escaped" would reach from the data folder. It is removed first, so a file left
  // by an earlier run cannot confuse the last check.
  const fs::path outside = fs::path(Engine::Application::PersistentDataPath()).parent_path() / "escaped";
  fs::remove(outside);
  for (const std::string& name :
       {std::string("../escaped"), outside.string(), std::string("sub/escaped"), std::string("sub\\escaped"),
        std::string(".."), std::string("."), std::string(""), std::string("C:escaped")}) {
    // Both download functions take a file name from the caller, so both have to refuse it.
    // Backslashes and a drive prefix are in the list whatever the platform.
    EXPECT_FALSE(Await(NewGamePanelABLoader::DownloadABFile(url, name))) << name;
    EXPECT_FALSE(Await(DUUtil::DownloadABFile(url, name))) << name;
  }
  // No request at all: the name is judged before the network is used.
  EXPECT_EQ(requests_, 0);
  EXPECT_FALSE(fs::exists(outside));
  // The same address with a plain name works, so the refusals above were due to the names and not
  // to the server.
  EXPECT_TRUE(Await(NewGamePanelABLoader::DownloadABFile(url, "newgamepanel"))) << "a plain name is fetched";
}

TEST_F(CrossPromotionTest, ThePanelOpensByItselfOnlyFromTheSecondStart) {
  LoadNewGamePanel* holder = MakeHolder();
  Step();
  EXPECT_FALSE(holder->newGamePanel->ActiveSelf()) << "first start";
  // Counts as the second start. The scene is built anew, as the old holder belongs to the earlier
  // run.
  Relaunch();
  holder = MakeHolder();
  Step();
  EXPECT_TRUE(holder->newGamePanel->ActiveSelf()) << "second start";
  // Closed first, so that the press below has something to open.
  holder->newGamePanel->GetComponent<NewGame>()->Hide();
  SceneManager::GetActiveScene().Find("MoreGamesButton")->GetComponent<Button>()->Press();
  EXPECT_TRUE(holder->newGamePanel->ActiveSelf());
  EXPECT_EQ(holder->newGamePanel->GetTransform()->LocalScale().x, 1.0f);
}

TEST_F(CrossPromotionTest, TheRecommendIconFollowsItsRemoteFlagsButThePanelStillOpens) {
  // Only the first flag is set. The second is absent, which counts as false and hides its object.
  RemoteConfig::data()["NGRecommend0"] = "true";
  SceneObject* icon = SceneObject::CreateRect("Icon");
  // Starts at scale zero, so the check below shows that the icon was not brought up.
  icon->GetTransform()->SetLocalScale({0, 0, 1});
  SceneObject* shown = SceneObject::Create("Shown");
  SceneObject* hidden = SceneObject::Create("Hidden");
  SceneObject* panelObject = SceneObject::CreateRect("Panel");
  auto* recommend = SceneObject::Create("Recommend")->AddComponent<NewGameRecommend>();
  recommend->iconButton = icon->AddComponent<Button>();
  recommend->newGamePanel = panelObject->GetRectTransform();
  recommend->dic = {{"NGRecommend0", shown}, {"NGRecommend1", hidden}};
  Step();
  EXPECT_EQ(icon->GetTransform()->LocalScale().x, 0.0f) << "\"showNewGameHint\" is false";
  EXPECT_TRUE(shown->ActiveSelf());
  EXPECT_FALSE(hidden->ActiveSelf());
  recommend->CloseNewGamePanel();
  // Closing moves the panel aside to x = 5000 and pressing the icon brings it back to 0; the
  // position tells whether it is open, not the active state.
  EXPECT_EQ(panelObject->GetRectTransform()->AnchoredPosition().x, 5000.0f);
  recommend->iconButton->Press();
  EXPECT_EQ(panelObject->GetRectTransform()->AnchoredPosition().x, 0.0f);

  LoadNewGamePanel* holder = MakeHolder();
  Step();
  SceneManager::GetActiveScene().Find("MoreGamesButton")->GetComponent<Button>()->Press();
  EXPECT_TRUE(holder->newGamePanel->ActiveSelf()) << "the button opens the panel whatever the hint says";
}

TEST_F(CrossPromotionTest, RemotePicturesAndLinksAreUsedOnlyFromSafeAddresses) {
  if (!Display::IsOpen()) {  // pictures become textures, which need a display
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_TRUE(Display::Open({64, 64, true, "navigation tests"}));
  }
  std::vector<std::string> opened;
  // Collects the addresses instead of opening them. The function refers to the local list, so it
  // must be taken out again before the test ends.
  Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  // Plain http passes here only because SetUp allows it for the local machine.
  RemoteConfig::data()["NGToggleTexture0"] = server_.Url("/tab.png");
  RemoteConfig::data()["NGToggleTexture1"] = "file:///etc/passwd";
  RemoteConfig::data()["NGUrl0"] = "javascript:alert(1)";
  RemoteConfig::data()["NGItemName0"] = "Cake";

  SceneObject* page = SceneObject::CreateRect("Page");
  auto* show = SceneObject::CreateRect("Show")->AddComponent<NewGameShowItem>();
  show->m_startButton = show->GetSceneObject()->AddComponent<Button>();
  show->Init(0);
  // The event name is built from the item's remote name: "Newgamelink_" and then "Cake".
  EXPECT_EQ(show->analytics, "Newgamelink_Cake");
  show->m_startButton->Press();
  EXPECT_TRUE(opened.empty()) << "a link that is not https is never opened";

  auto* tab = SceneObject::CreateRect("Tab0")->AddComponent<NewGameToggleItem>();
  tab->m_toggleImage = tab->GetSceneObject()->AddComponent<UiImage>();
  tab->Init(0, page);
  auto* refused = SceneObject::CreateRect("Tab1")->AddComponent<NewGameToggleItem>();
  refused->m_toggleImage = refused->GetSceneObject()->AddComponent<UiImage>();
  refused->Init(1, page);
  // Hidden by scale and not by switching the object off; the scale returns to 1 once the picture
  // is set.
  EXPECT_EQ(tab->GetSceneObject()->GetTransform()->LocalScale().x, 0.0f) << "hidden until its picture arrives";
  EXPECT_TRUE(WaitForWork([&] { return tab->m_toggleImage->GetSprite() != nullptr; }));
  EXPECT_EQ(tab->GetSceneObject()->GetTransform()->LocalScale().x, 1.0f);
  // Checked after the first tab's picture has arrived, so the refused one had its time as well and
  // is still empty and hidden.
  EXPECT_FALSE(refused->m_toggleImage->GetSprite());
  EXPECT_EQ(refused->GetSceneObject()->GetTransform()->LocalScale().x, 0.0f);
  Application::SetUrlOpener(nullptr);
}

}  // namespace
