// Asset bundles: a zip with a JSON manifest and pictures, loaded from a file; named assets
// load in a later frame; broken, tampered or unsigned bundles are refused cleanly; unloading
// removes the bundle's templates but keeps what was already made from it.
#include <gtest/gtest.h>
#include <sodium.h>
#include <zip.h>

#include <fstream>
#include <functional>
#include <map>

#include "engine/assets/AssetBundle.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/Templates.h"
#include "tests/engine/assets/AssetsFixture.h"

namespace {

using namespace Engine;
using Files = std::map<std::string, std::string>;

// Builds zip bundles in the fixture's folder and runs them through AssetBundle to see what loads,
// what is refused and which reason is given. Files maps entry names to their bytes. Most tests
// take GoodFiles or SignedFiles, edit the manifest as JSON, dump it back and write the zip with
// WriteZip. Order matters: checksums go in before the manifest is dumped, and the signature is
// made last, over the dumped bytes. Assets are then fetched either through async handles, which
// need Step to settle, or through LoadNow, which answers at once and fills an error text.
void WriteZip(const std::string& path, const Files& files, bool store = false) {
  int err = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  for (const auto& [name, bytes] : files) {
    // The extra byte keeps the request above zero for an empty file, where malloc may return null.
    void* copy = malloc(bytes.size() + 1);
    memcpy(copy, bytes.data(), bytes.size());
    // The last argument hands the buffer to libzip, which frees it with free(). It therefore has
    // to come from malloc and must not be released here.
    zip_source_t* src = zip_source_buffer(z, copy, bytes.size(), 1);
    const zip_int64_t index = zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE);
    ASSERT_GE(index, 0);
    if (store) zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  // libzip reads the sources and writes the archive only now, so most write errors show up here
  // and not in the loop.
  ASSERT_EQ(zip_close(z), 0);
}

// Gives the same bytes on each call, which lets a checksum taken from one call match a file
// written from another. The width of 8 is checked by the loading test.
std::string PngBytes() {
  auto png = ImageCodec::EncodePng(Image::Filled(8, 4, {10, 200, 30, 255}));
  return std::string(png.begin(), png.end());
}

// Binary mode keeps the zip's bytes unchanged on every platform. A file that cannot be opened
// gives an empty string.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Returns two lower-case hex digits per byte, so 10 becomes "0a", and the leading zero keeps the
// length at 64. The buffer's third char holds the terminator.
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
    // The key is set on the class and not on one bundle, so a key left behind would make the next
    // test's unsigned bundles fail.
    AssetBundle::SetTrustedPublicKey({});
    AssetsFixture::TearDown();
  }
  std::string Path(const char* name) const { return (dir / name).string(); }

  // Makes a key pair and trusts its public half.
  void TrustNewKey() {
    // sodium_init returns 1 when the library is already set up, so only a negative result is a
    // failure.
    ASSERT_GE(sodium_init(), 0);
    crypto_sign_keypair(pk, sk);
    AssetBundle::SetTrustedPublicKey(std::vector<std::uint8_t>(pk, pk + sizeof pk));
  }
  // Needs TrustNewKey to have run, because it signs with the fixture's secret key. The result is
  // raw bytes that may hold zeros, which is why the string is built with an explicit length.
  std::string Sign(const std::string& text) const {
    unsigned char sig[crypto_sign_BYTES];
    crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(text.data()), text.size(), sk);
    return std::string(reinterpret_cast<char*>(sig), sizeof sig);
  }
  // GoodFiles with a checksum on every file and a signed manifest (edited first by edit).
  Files SignedFiles(const std::function<void(nlohmann::json&)>& edit = {}) const {
    Files files = GoodFiles();
    auto manifest = nlohmann::json::parse(files["manifest.json"]);
    // Entry 1 is Notes, which GoodFiles leaves without a checksum. Icon already has one, and Panel
    // names no file.
    manifest["assets"][1]["sha256"] = Sha256(files["notes.txt"]);
    // The edit has to come before the dump and the signature. Made afterwards, it would leave a
    // manifest that its signature no longer covers.
    if (edit) edit(manifest);
    files["manifest.json"] = manifest.dump();
    files["manifest.sig"] = Sign(files["manifest.json"]);
    return files;
  }

  unsigned char pk[crypto_sign_PUBLICKEYBYTES]{}, sk[crypto_sign_SECRETKEYBYTES]{};

  // The smallest bundle with a sprite, a text and a template. Tests reach the entries by position,
  // 0 for Icon, 1 for Notes and 2 for Panel, so new entries belong at the end.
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
  // The builder adds one child named after the data's title, which gives the test something to
  // look for in the finished object.
  AssetBundle::RegisterTemplateKind("TestPanel", [](SceneObject& root, const nlohmann::json& data, AssetBundle&) {
    SceneObject::Create(data.value("title", ""), root.GetTransform());
  });
  WriteZip(Path("panel.zip"), GoodFiles());
  auto opening = AssetBundle::LoadFromFileAsync(Path("panel.zip"));
  // The handle must still be pending right after the call, however small the file is. The frames
  // stepped next are what complete it.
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
  // Icon exists but is a sprite, so asking for it as a template has to fail just as an unknown
  // name does.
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
  // Finding a child with the manifest's title proves that the registered builder ran with this
  // asset's data.
  EXPECT_NE(made->GetTransform()->Find("More games"), nullptr);

  bundle->Unload(false);
  EXPECT_FALSE(bundle->IsLoaded());
  EXPECT_FALSE(Templates::Has(panel.Result()->name)) << "the bundle's template goes with it";
  EXPECT_FALSE(made->IsDestroyPending()) << "objects made from it stay";
  EXPECT_EQ(icon.Result()->GetTexture()->Width(), 8) << "handed-out sprites stay usable";
  // A request on an unloaded bundle still returns a handle, and the failure is read from its
  // status a few frames later.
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
  // Each case spoils one thing in an otherwise good bundle. The version 1e300 is a valid JSON
  // number but lies far outside the range of an integer version.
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
    // All cases share one path. Both ways of writing truncate the file first, so nothing of the
    // previous case remains.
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
  // The async call reports a missing file through the handle's status, where the direct call gives
  // null.
  auto absent = AssetBundle::LoadFromFileAsync(Path("absent.zip"));
  Step(2);
  EXPECT_EQ(absent.Status(), AsyncOperationStatus::Failed);
}

TEST_F(AssetBundleTest, MalformedAssetFieldsFailThatAssetOnly) {
  Files files = GoodFiles();
  auto manifest = nlohmann::json::parse(files["manifest.json"]);
  // These braces make the JSON array ["left", 1]. nlohmann builds an object only when every
  // element is itself a pair that starts with a string.
  manifest["assets"][0]["pivot"] = {"left", 1};
  manifest["assets"].push_back(
      {{"name", "Flat"}, {"type", "sprite"}, {"file", "pictures/icon.png"}, {"border", {1, 2, 3, nullptr}}});
  manifest["assets"].push_back(
      {{"name", "Tiny"}, {"type", "sprite"}, {"file", "pictures/icon.png"}, {"pixelsPerUnit", "many"}});
  manifest["assets"].push_back({{"name", "Odd"}, {"type", "template"}, {"kind", 12}});
  files["manifest.json"] = manifest.dump();
  WriteZip(Path("odd.zip"), files);
  auto bundle = AssetBundle::LoadFromFile(Path("odd.zip"));
  // Wrong fields inside one asset do not stop the bundle from opening. They are reported when that
  // asset is asked for.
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
  // The manifest still holds the checksum of the picture without the added bytes. A PNG decoder
  // may ignore what follows the end of the image, so the checksum is what has to catch this.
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
  // These locals hide the fixture's members of the same names, and the sign lambda below uses the
  // local secret key.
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
  // The right key signs the manifest plus one space. The signature is genuine but belongs to other
  // bytes, so it must not pass for this manifest.
  forged["manifest.sig"] = sign(files["manifest.json"] + " ");
  Files signed_ = files;
  signed_["manifest.sig"] = sign(files["manifest.json"]);

  // The three zips carry the same manifest and assets and differ only in manifest.sig, so the
  // signature alone decides the results below.
  WriteZip(Path("unsigned.zip"), unsigned_);
  WriteZip(Path("forged.zip"), forged);
  WriteZip(Path("signed.zip"), signed_);
  EXPECT_EQ(AssetBundle::LoadFromFile(Path("unsigned.zip")), nullptr);
  EXPECT_EQ(AssetBundle::LoadFromFile(Path("forged.zip")), nullptr);
  EXPECT_NE(AssetBundle::LoadFromFile(Path("signed.zip")), nullptr);
}

TEST_F(AssetBundleTest, DeeplyNestedJsonIsRefusedNotRecursedInto) {
  // Template data 20,000 levels deep: the manifest is refused before anything copies it.
  const std::string deep = std::string(20000, '[') + std::string(20000, ']');
  Files files = GoodFiles();
  // Put together as text, so the test itself never has to build or copy a JSON value this deep.
  files["manifest.json"] =
      R"({"assets": [{"name": "Panel", "type": "template", "kind": "TestPanel", "data": {"rows": )" + deep + "}}]}";
  WriteZip(Path("deep.zip"), files);
  {
    Testing::LogCapture log;
    EXPECT_EQ(AssetBundle::LoadFromFile(Path("deep.zip")), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "nested deeper than")) << "the reason is named";
  }
  // A deep JSON asset fails that asset only.
  files = GoodFiles();
  auto manifest = nlohmann::json::parse(files["manifest.json"]);
  manifest["assets"].push_back({{"name", "Deep"}, {"type", "json"}, {"file", "deep.json"}});
  manifest["assets"].push_back({{"name", "Shallow"}, {"type", "json"}, {"file", "shallow.json"}});
  files["manifest.json"] = manifest.dump();
  // The manifest only names this file and stays shallow itself, so the bundle opens and the depth
  // is met when the asset is loaded.
  files["deep.json"] = deep;
  files["shallow.json"] = std::string(64, '[') + std::string(64, ']');
  WriteZip(Path("deep-asset.zip"), files);
  auto bundle = AssetBundle::LoadFromFile(Path("deep-asset.zip"));
  ASSERT_TRUE(bundle);
  std::string error;
  // The requested type is part of the call, and on a null result the reason is left in error.
  EXPECT_EQ(bundle->LoadNow("Deep", typeid(nlohmann::json), error), nullptr);
  EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
  EXPECT_NE(bundle->LoadNow("Shallow", typeid(nlohmann::json), error), nullptr) << "64 levels are allowed";
}

TEST_F(AssetBundleTest, AssetsNamingOneFileShareOneDecodedCopy) {
  Files files = GoodFiles();
  auto manifest = nlohmann::json::parse(files["manifest.json"]);
  for (int i = 0; i < 200; ++i) {
    manifest["assets"].push_back(
        {{"name", "Pic" + std::to_string(i)}, {"type", "sprite"}, {"file", "pictures/icon.png"}});
    manifest["assets"].push_back({{"name", "Txt" + std::to_string(i)}, {"type", "text"}, {"file", "notes.txt"}});
  }
  files["manifest.json"] = manifest.dump();
  WriteZip(Path("many.zip"), files);
  auto bundle = AssetBundle::LoadFromFile(Path("many.zip"));
  ASSERT_TRUE(bundle);
  std::string error;
  // The first pair is the reference that the other 199 sprites and texts are compared with.
  auto first = std::static_pointer_cast<Sprite>(bundle->LoadNow("Pic0", typeid(Sprite), error));
  auto firstText = bundle->LoadNow("Txt0", typeid(TextAsset), error);
  ASSERT_TRUE(first && firstText) << error;
  for (int i = 1; i < 200; ++i) {
    auto sprite = std::static_pointer_cast<Sprite>(bundle->LoadNow("Pic" + std::to_string(i), typeid(Sprite), error));
    ASSERT_TRUE(sprite) << error;
    // Sprites are compared by their texture only, since pivot and border belong to each manifest
    // entry. Texts have no such settings, so the very same object is expected back.
    EXPECT_EQ(sprite->GetTexture(), first->GetTexture());
    EXPECT_EQ(bundle->LoadNow("Txt" + std::to_string(i), typeid(TextAsset), error), firstText);
  }
}

TEST_F(AssetBundleTest, OversizedBundlesAreRefused) {
  // A picture whose header claims 40,000 x 40,000 pixels (6 GiB decoded) in a few bytes.
  std::string huge = PngBytes();
  // Width and height as big-endian 32-bit numbers: 0x9C40 is 40,000.
  const unsigned char dims[8] = {0, 0, 0x9C, 0x40, 0, 0, 0x9C, 0x40};
  // The size starts at byte 16 of a PNG, after the 8-byte signature, the 4-byte chunk length and
  // the 4-byte chunk name. The chunk's CRC is not updated, so the expected message about decoded
  // data also shows that the size is judged before the picture is decoded.
  huge.replace(16, 8, reinterpret_cast<const char*>(dims), 8);
  Files files = GoodFiles();
  auto manifest = nlohmann::json::parse(files["manifest.json"]);
  manifest["assets"].push_back({{"name", "Huge"}, {"type", "sprite"}, {"file", "huge.png"}});
  // Here the declared size is wrong while the file is fine. Notes names the same file without a
  // size.
  manifest["assets"].push_back({{"name", "Sized"}, {"type", "text"}, {"file", "notes.txt"}, {"size", 4}});
  files["manifest.json"] = manifest.dump();
  files["huge.png"] = huge;
  WriteZip(Path("huge.zip"), files);
  auto bundle = AssetBundle::LoadFromFile(Path("huge.zip"));
  ASSERT_TRUE(bundle);
  std::string error;
  EXPECT_EQ(bundle->LoadNow("Huge", typeid(Sprite), error), nullptr);
  EXPECT_NE(error.find("decoded data"), std::string::npos) << error;
  EXPECT_EQ(bundle->LoadNow("Sized", typeid(TextAsset), error), nullptr) << "notes.txt is 5 bytes, not 4";
  EXPECT_NE(error.find("declares"), std::string::npos) << error;
  EXPECT_NE(bundle->LoadNow("Icon", typeid(Sprite), error), nullptr) << "the rest still loads";

  // Files that add up past the cap (they compress to almost nothing) refuse the whole bundle.
  const std::string zeros(30u << 20, '\0');
  Files big = GoodFiles();
  manifest = nlohmann::json::parse(big["manifest.json"]);
  for (const char* name : {"a.bin", "b.bin", "c.bin"}) {
    manifest["assets"].push_back({{"name", name}, {"type", "text"}, {"file", name}});
    big[name] = zeros;
  }
  big["manifest.json"] = manifest.dump();
  WriteZip(Path("big.zip"), big);
  Testing::LogCapture log;
  // The sizes are added up when the bundle is opened, so not even its small assets can be reached.
  EXPECT_EQ(AssetBundle::LoadFromFile(Path("big.zip")), nullptr);
  EXPECT_TRUE(log.Contains(LogType::Error, "add up to more than"));
}

// Parsed JSON holds many times its text: "[[],[],...]" takes about 30 times its size once
// parsed. What it would hold is counted against the cap before anything is parsed, while the
// same bytes as text (held as they are) still load.
TEST_F(AssetBundleTest, JsonIsChargedForWhatItWouldHoldBeforeItIsParsed) {
  // Grows in steps of 3 bytes to just over 6 MiB, about two million empty arrays. At some 30 times
  // its size that would be around 180 MiB once parsed, well past the 128 MiB named in the error.
  // The closing "[]]" avoids a trailing comma, so the text is valid JSON and can only be refused
  // for its size.
  std::string amplified = "[";
  while (amplified.size() < (6u << 20)) amplified += "[],";
  amplified += "[]]";
  Files files = GoodFiles();
  auto manifest = nlohmann::json::parse(files["manifest.json"]);
  manifest["assets"].push_back({{"name", "Amplified"}, {"type", "json"}, {"file", "amplified.json"}});
  // The same file is listed under two types, so only the way it would be held can explain the
  // different results.
  manifest["assets"].push_back({{"name", "AmplifiedText"}, {"type", "text"}, {"file", "amplified.json"}});
  manifest["assets"].push_back({{"name", "Small"}, {"type", "json"}, {"file", "small.json"}});
  files["manifest.json"] = manifest.dump();
  files["amplified.json"] = amplified;
  files["small.json"] = R"({"entries": [1, 2, 3], "title": "More games"})";
  WriteZip(Path("amplified.zip"), files);
  auto bundle = AssetBundle::LoadFromFile(Path("amplified.zip"));
  ASSERT_TRUE(bundle);
  std::string error;
  EXPECT_NE(bundle->LoadNow("Small", typeid(nlohmann::json), error), nullptr) << error;
  EXPECT_EQ(bundle->LoadNow("Amplified", typeid(nlohmann::json), error), nullptr);
  EXPECT_NE(error.find("past 128 MiB of decoded data"), std::string::npos) << error;
  // Loaded after the refusal, which shows that the refused parse did not use up the room under the
  // cap.
  EXPECT_NE(bundle->LoadNow("AmplifiedText", typeid(TextAsset), error), nullptr) << error;

  // Check works from the file and not from the bundle opened above. It accepts the bundle as a
  // whole and gives a separate verdict for each item.
  const auto report = AssetBundle::Check(Path("amplified.zip"));
  ASSERT_TRUE(report.accepted) << report.error;
  for (const auto& item : report.items)
    EXPECT_EQ(item.accepted, item.name != "Amplified") << item.name << ": " << item.detail;
}

TEST_F(AssetBundleTest, EntryInflatingPastItsDeclaredSizeIsRefused) {
  Files files = GoodFiles();
  // A run of one letter deflates to a few bytes, so the real length shows only while the entry is
  // being inflated.
  files["notes.txt"] = std::string(4000, 'n');
  WriteZip(Path("liar.zip"), files);
  // Make the zip's headers claim notes.txt is 40 bytes; the compressed stream still holds 4000.
  std::string zip = ReadBytes(Path("liar.zip"));
  const std::string name = "notes.txt";
  int patched = 0;
  // The name may also turn up elsewhere in the zip. Only a match with a header signature at the
  // right distance before it is patched: 30 bytes for a local header and 46 for a central
  // directory entry, the fixed sizes of the two headers.
  for (std::size_t at = zip.find(name); at != std::string::npos; at = zip.find(name, at + 1)) {
    std::size_t sizeField;
    if (at >= 30 && zip.compare(at - 30, 4, "PK\x03\x04") == 0)
      sizeField = at - 30 + 22;  // local header: uncompressed size
    else if (at >= 46 && zip.compare(at - 46, 4, "PK\x01\x02") == 0)
      sizeField = at - 46 + 24;  // central directory: uncompressed size
    else
      continue;
    // Zip fields are little-endian, so 40 is stored with its low byte first.
    const char forty[4] = {40, 0, 0, 0};
    zip.replace(sizeField, 4, forty, 4);
    ++patched;
  }
  // One local header and one central entry are expected. Any other count would leave the two
  // disagreeing or unpatched, and the refusal below would prove nothing.
  ASSERT_EQ(patched, 2);
  WriteBytes(Path("liar.zip"), zip);
  auto bundle = AssetBundle::LoadFromFile(Path("liar.zip"));
  // Opening goes by the declared sizes, so the false one is not noticed until the entry is read.
  ASSERT_TRUE(bundle);
  std::string error;
  EXPECT_EQ(bundle->LoadNow("Notes", typeid(TextAsset), error), nullptr);
  EXPECT_NE(error.find("more than the size it declares"), std::string::npos) << error;
}

TEST_F(AssetBundleTest, SignedBundlesCloseTheirGaps) {
  // Has to come before the first SignedFiles call, which signs with the key made here.
  TrustNewKey();
  // Checksums in upper case are the same checksums.
  WriteZip(Path("upper.zip"), SignedFiles([](nlohmann::json& m) {
             std::string sum = m["assets"][0]["sha256"];
             // The cast to unsigned char is needed because toupper is undefined for negative
             // values. Digits come through unchanged.
             for (char& c : sum) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             m["assets"][0]["sha256"] = sum;
           }));
  auto upper = AssetBundle::LoadFromFile(Path("upper.zip"));
  ASSERT_TRUE(upper);
  std::string error;
  EXPECT_NE(upper->LoadNow("Icon", typeid(Sprite), error), nullptr) << error;

  // A file the signed manifest does not list cannot be read, even by a template's builder.
  Files extra = SignedFiles();
  // Added after signing. The signature covers the manifest and not the zip's list of entries, so
  // the bundle still opens and the listing check has to stop this file.
  extra["payload.png"] = PngBytes();
  WriteZip(Path("extra.zip"), extra);
  auto withExtra = AssetBundle::LoadFromFile(Path("extra.zip"));
  ASSERT_TRUE(withExtra);
  std::vector<std::uint8_t> bytes;
  EXPECT_FALSE(withExtra->ReadFile("payload.png", bytes, error));
  EXPECT_NE(error.find("not listed"), std::string::npos) << error;
  EXPECT_TRUE(withExtra->ReadFile("notes.txt", bytes, error)) << error;
  EXPECT_TRUE(withExtra->ReadFile("manifest.json", bytes, error)) << "the signed manifest itself stays readable";

  // A declared size must match even when the checksum would too.
  WriteZip(Path("sized.zip"), SignedFiles([](nlohmann::json& m) { m["assets"][1]["size"] = 6; }));
  // notes.txt holds the 5 bytes of "hello" while its entry now declares 6. The checksum is right,
  // so the size alone makes the asset fail.
  auto sized = AssetBundle::LoadFromFile(Path("sized.zip"));
  ASSERT_TRUE(sized);
  EXPECT_EQ(sized->LoadNow("Notes", typeid(TextAsset), error), nullptr);

  // No roll-back: an older signed bundle does not replace the stored one; the same or newer does.
  auto versioned = [&](double version) {
    return SignedFiles([version](nlohmann::json& m) { m["version"] = version; });
  };
  WriteZip(Path("stored.zip"), versioned(1.1));
  WriteZip(Path("older.zip"), versioned(1.0));
  WriteZip(Path("same.zip"), versioned(1.1));
  WriteZip(Path("newer.zip"), versioned(2));
  // The first option is an explicit lowest version and the second is the path of the stored
  // bundle. With 1.1 stored, 1.0 is refused while 1.1 and 2 are accepted.
  const AssetBundle::LoadOptions replacing{std::nullopt, Path("stored.zip")};
  {
    Testing::LogCapture log;
    EXPECT_EQ(AssetBundle::LoadFromFile(Path("older.zip"), replacing), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "older than the stored"));
  }
  EXPECT_NE(AssetBundle::LoadFromFile(Path("same.zip"), replacing), nullptr);
  auto newer = AssetBundle::LoadFromFile(Path("newer.zip"), replacing);
  ASSERT_TRUE(newer);
  EXPECT_DOUBLE_EQ(newer->VersionNumber(), 2.0);
  // No stored bundle is involved here: 1.0 is below the given floor of 1.05.
  EXPECT_EQ(AssetBundle::LoadFromFile(Path("older.zip"), {1.05, ""}), nullptr) << "an explicit floor holds too";
  EXPECT_NE(AssetBundle::LoadFromFile(Path("older.zip"), {std::nullopt, Path("absent.zip")}), nullptr)
      << "nothing stored yet: nothing to roll back";
}

TEST_F(AssetBundleTest, LoadsFromMemoryAndChecksWithoutADisplay) {
  WriteZip(Path("panel.zip"), GoodFiles());
  auto bundle = AssetBundle::LoadFromMemory(ReadBytes(Path("panel.zip")), "downloaded");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Name(), "panel");
  std::string error;
  EXPECT_NE(bundle->LoadNow("Icon", typeid(Sprite), error), nullptr) << error;
  // Bytes that are not a zip give null, the same answer as for a file.
  EXPECT_EQ(AssetBundle::LoadFromMemory("not a zip"), nullptr);

  Files files = GoodFiles();
  // No manifest entry names this file. Check still reports it, under its file name and as not
  // accepted.
  files["stray.txt"] = "x";
  files["pictures/icon.png"] = "not a picture";
  WriteZip(Path("check.zip"), files);
  const auto report = AssetBundle::Check(Path("check.zip"));
  // The bundle is accepted although two of its items are not, so callers have to look at the items
  // as well.
  ASSERT_TRUE(report.accepted) << report.error;
  std::map<std::string, bool> accepted;
  for (const auto& item : report.items) accepted[item.name] = item.accepted;
  EXPECT_EQ(accepted,
            (std::map<std::string, bool>{{"Icon", false}, {"Notes", true}, {"Panel", true}, {"stray.txt", false}}));
  // A file that is not there is reported through the same flag and does not throw.
  EXPECT_FALSE(AssetBundle::Check(Path("absent.zip")).accepted);
}

}  // namespace
