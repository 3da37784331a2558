// Asset bundles: a zip with a JSON manifest and pictures, loaded from a file; named assets
// load in a later frame; broken, tampered or unsigned bundles are refused cleanly; unloading
// removes the bundle's templates but keeps what was already made from it.
#include <gtest/gtest.h>
#include <sodium.h>
#include <zip.h>

#include <map>

#include "engine/assets/AssetBundle.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/Templates.h"
#include "tests/engine/assets/AssetsFixture.h"

namespace {

using namespace Engine;
using Files = std::map<std::string, std::string>;

void WriteZip(const std::string& path, const Files& files) {
  int err = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  for (const auto& [name, bytes] : files) {
    void* copy = malloc(bytes.size() + 1);
    memcpy(copy, bytes.data(), bytes.size());
    zip_source_t* src = zip_source_buffer(z, copy, bytes.size(), 1);
    ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE), 0);
  }
  ASSERT_EQ(zip_close(z), 0);
}

std::string PngBytes() {
  auto png = ImageCodec::EncodePng(Image::Filled(8, 4, {10, 200, 30, 255}));
  return std::string(png.begin(), png.end());
}

std::string Sha256(const std::string& bytes) {
  unsigned char d[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(d, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  std::string hex;
  char buf[3];
  for (unsigned char c : d) {
    snprintf(buf, sizeof buf, "%02x", c);
    hex += buf;
  }
  return hex;
}

class AssetBundleTest : public Testing::AssetsFixture {
 protected:
  void TearDown() override {
    AssetBundle::SetTrustedPublicKey({});
    AssetsFixture::TearDown();
  }
  std::string Path(const char* name) const { return (dir / name).string(); }

  Files GoodFiles() const {
    const std::string png = PngBytes();
    nlohmann::json manifest = {
        {"name", "panel"},
        {"version", 3},
        {"assets",
         {{{"name", "Icon"},
           {"type", "sprite"},
           {"file", "pictures/icon.png"},
           {"sha256", Sha256(png)},
           {"pivot", {0, 1}}},
          {{"name", "Notes"}, {"type", "text"}, {"file", "notes.txt"}},
          {{"name", "Panel"}, {"type", "template"}, {"kind", "TestPanel"}, {"data", {{"title", "More games"}}}}}}};
    return {{"manifest.json", manifest.dump()}, {"pictures/icon.png", png}, {"notes.txt", "hello"}};
  }
};

TEST_F(AssetBundleTest, LoadsNamedAssetsInALaterFrame) {
  AssetBundle::RegisterTemplateKind("TestPanel", [](SceneObject& root, const nlohmann::json& data, AssetBundle&) {
    SceneObject::Create(data.value("title", ""), root.GetTransform());
  });
  WriteZip(Path("panel.zip"), GoodFiles());
  auto opening = AssetBundle::LoadFromFileAsync(Path("panel.zip"));
  EXPECT_FALSE(opening.IsDone());
  Step(2);
  ASSERT_EQ(opening.Status(), AsyncOperationStatus::Succeeded);
  auto bundle = opening.Result();
  EXPECT_EQ(bundle->Name(), "panel");
  EXPECT_EQ(bundle->Version(), 3);
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Icon", "Notes", "Panel"}));

  auto icon = bundle->LoadAssetAsync<Sprite>("Icon");
  auto notes = bundle->LoadAssetAsync<TextAsset>("Notes");
  auto panel = bundle->LoadAssetAsync<ObjectTemplate>("Panel");
  auto missing = bundle->LoadAssetAsync<Sprite>("Nope");
  auto wrongType = bundle->LoadAssetAsync<ObjectTemplate>("Icon");
  EXPECT_FALSE(icon.IsDone());
  Step(2);
  ASSERT_EQ(icon.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(icon.Result()->GetTexture()->Width(), 8);
  EXPECT_EQ(icon.Result()->Pivot(), (Vector2{0, 1}));
  ASSERT_EQ(notes.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(notes.Result()->text, "hello");
  EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(wrongType.Status(), AsyncOperationStatus::Failed);
  ASSERT_EQ(panel.Status(), AsyncOperationStatus::Succeeded);

  SceneObject* made = panel.Result()->Instantiate();
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made->GetTransform()->Find("More games"), nullptr);

  bundle->Unload(false);
  EXPECT_FALSE(bundle->IsLoaded());
  EXPECT_FALSE(Templates::Has(panel.Result()->name)) << "the bundle's template goes with it";
  EXPECT_FALSE(made->IsDestroyPending()) << "objects made from it stay";
  EXPECT_EQ(icon.Result()->GetTexture()->Width(), 8) << "handed-out sprites stay usable";
  auto late = bundle->LoadAssetAsync<TextAsset>("Notes");
  Step(2);
  EXPECT_EQ(late.Status(), AsyncOperationStatus::Failed);
}

TEST_F(AssetBundleTest, BrokenBundlesFailCleanly) {
  Files good = GoodFiles();
  Files noManifest = good;
  noManifest.erase("manifest.json");
  Files notJson = good;
  notJson["manifest.json"] = "{\"assets\": [";
  Files noAssets = good;
  noAssets["manifest.json"] = "{\"name\": \"x\"}";
  Files nameless = good;
  nameless["manifest.json"] = R"({"assets": [{"type": "sprite", "file": "a.png"}]})";
  auto withManifest = [&](const char* manifest) {
    Files f = good;
    f["manifest.json"] = manifest;
    return f;
  };
  struct Case {
    const char* name;
    std::optional<Files> files;  // nullopt: the file is not a zip at all
  } cases[] = {{"missing manifest", noManifest},
               {"manifest is not JSON", notJson},
               {"manifest lists no assets", noAssets},
               {"asset without a name", nameless},
               {"bundle name is not text", withManifest(R"({"name": 7, "assets": []})")},
               {"version is text", withManifest(R"({"version": "3", "assets": []})")},
               {"version does not fit", withManifest(R"({"version": 1e300, "assets": []})")},
               {"file is not text", withManifest(R"({"assets": [{"name": "A", "type": "text", "file": 5}]})")},
               {"checksum is not text",
                withManifest(R"({"assets": [{"name": "A", "type": "text", "file": "notes.txt", "sha256": []}]})")},
               {"not a zip", std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Path("broken.zip");
    if (c.files) {
      WriteZip(path, *c.files);
    } else {
      FILE* f = fopen(path.c_str(), "wb");
      fputs("definitely not a zip", f);
      fclose(f);
    }
    Testing::LogCapture log;
    EXPECT_EQ(AssetBundle::LoadFromFile(path), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "cannot load the asset bundle"));
  }
  auto absent = AssetBundle::LoadFromFileAsync(Path("absent.zip"));
  Step(2);
  EXPECT_EQ(absent.Status(), AsyncOperationStatus::Failed);
}

TEST_F(AssetBundleTest, MalformedAssetFieldsFailThatAssetOnly) {
  Files files = GoodFiles();
  auto manifest = nlohmann::json::parse(files["manifest.json"]);
  manifest["assets"][0]["pivot"] = {"left", 1};
  manifest["assets"].push_back(
      {{"name", "Flat"}, {"type", "sprite"}, {"file", "pictures/icon.png"}, {"border", {1, 2, 3, nullptr}}});
  manifest["assets"].push_back(
      {{"name", "Tiny"}, {"type", "sprite"}, {"file", "pictures/icon.png"}, {"pixelsPerUnit", "many"}});
  manifest["assets"].push_back({{"name", "Odd"}, {"type", "template"}, {"kind", 12}});
  files["manifest.json"] = manifest.dump();
  WriteZip(Path("odd.zip"), files);
  auto bundle = AssetBundle::LoadFromFile(Path("odd.zip"));
  ASSERT_TRUE(bundle);
  Testing::LogCapture log;
  auto icon = bundle->LoadAssetAsync<Sprite>("Icon");
  auto flat = bundle->LoadAssetAsync<Sprite>("Flat");
  auto tiny = bundle->LoadAssetAsync<Sprite>("Tiny");
  auto odd = bundle->LoadAssetAsync<ObjectTemplate>("Odd");
  auto notes = bundle->LoadAssetAsync<TextAsset>("Notes");
  Step(2);
  EXPECT_EQ(icon.Status(), AsyncOperationStatus::Failed);
  EXPECT_NE(icon.Error().find("pivot"), std::string::npos) << icon.Error();
  EXPECT_EQ(flat.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(tiny.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(odd.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(notes.Status(), AsyncOperationStatus::Succeeded) << "the sound assets still load";
}

TEST_F(AssetBundleTest, TamperedPictureIsRefused) {
  Files files = GoodFiles();
  files["pictures/icon.png"] = PngBytes() + "extra";
  WriteZip(Path("tampered.zip"), files);
  auto bundle = AssetBundle::LoadFromFile(Path("tampered.zip"));
  ASSERT_TRUE(bundle);
  auto icon = bundle->LoadAssetAsync<Sprite>("Icon");
  Step(2);
  EXPECT_EQ(icon.Status(), AsyncOperationStatus::Failed);
  EXPECT_NE(icon.Error().find("checksum"), std::string::npos) << icon.Error();
}

TEST_F(AssetBundleTest, TrustedKeyRequiresAValidSignature) {
  ASSERT_GE(sodium_init(), 0);
  unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES];
  crypto_sign_keypair(pk, sk);
  AssetBundle::SetTrustedPublicKey(std::vector<std::uint8_t>(pk, pk + sizeof pk));

  Files files = GoodFiles();
  auto manifest = nlohmann::json::parse(files["manifest.json"]);
  manifest["assets"][1]["sha256"] = Sha256(files["notes.txt"]);
  files["manifest.json"] = manifest.dump();
  auto sign = [&](const std::string& text) {
    unsigned char sig[crypto_sign_BYTES];
    crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(text.data()), text.size(), sk);
    return std::string(reinterpret_cast<char*>(sig), sizeof sig);
  };
  Files unsigned_ = files;
  Files forged = files;
  forged["manifest.sig"] = sign(files["manifest.json"] + " ");
  Files signed_ = files;
  signed_["manifest.sig"] = sign(files["manifest.json"]);

  WriteZip(Path("unsigned.zip"), unsigned_);
  WriteZip(Path("forged.zip"), forged);
  WriteZip(Path("signed.zip"), signed_);
  EXPECT_EQ(AssetBundle::LoadFromFile(Path("unsigned.zip")), nullptr);
  EXPECT_EQ(AssetBundle::LoadFromFile(Path("forged.zip")), nullptr);
  EXPECT_NE(AssetBundle::LoadFromFile(Path("signed.zip")), nullptr);
}

}  // namespace
