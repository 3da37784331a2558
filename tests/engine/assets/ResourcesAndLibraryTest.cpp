// Built-in resources by path (files under the roots, baked art with its manifest settings,
// code-registered assets) and the sprite library with its resolver.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/app/Application.h"
#include "engine/assets/ScenePictures.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneModel.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/assets/AssetsFixture.h"

namespace {

using namespace Engine;
namespace fs = std::filesystem;

// Writes a small tree of JSON files, PNG pictures and an art manifest into the test's own folder,
// then loads from it through Resources, the sprite library and the texture cache. The manifest
// ties it together: its names become resource paths under "art/", and its category and label pairs
// fill the default library that a SpriteResolver reads. Each picture has its own size, so tests
// recognise it by its width. Decoding may happen at once or on a worker, and results from the
// worker show up after a Step.
class ResourcesTest : public Testing::AssetsFixture {
 protected:
  // The base set-up must run first, since it creates the folder and resets Resources; a search
  // root added before that reset could be lost. The old data path is saved before it is replaced,
  // because it is global to the application.
  void SetUp() override {
    AssetsFixture::SetUp();
    savedDataPath = Application::DataPath();
    Application::SetDataPath((dir / "data").string());
    fs::create_directories(dir / "data" / "Config");
    fs::create_directories(dir / "baked" / "art" / "parts");
    Write(dir / "data" / "Config" / "Defaults.json", R"({"speed": 2})");
    Write(dir / "data" / "Config" / "Broken.json", R"({"speed": )");
    ImageCodec::EncodePngFile(Image::Filled(40, 20, {255, 0, 0, 255}), (dir / "baked/art/parts/hat_red.png").string());
    ImageCodec::EncodePngFile(Image::Filled(30, 20, {0, 0, 255, 255}), (dir / "baked/art/parts/hat_blue.png").string());
    ImageCodec::EncodePngFile(Image::Filled(16, 8, {0, 255, 0, 255}), (dir / "baked/art/parts/cut.png").string());
    ImageCodec::EncodePngFile(Image::Filled(1, 1, {0, 0, 0, 0}), (dir / "baked/art/parts/blank.png").string());
    // The entries cover different cases: hat_red sets pivot, border and scale, hat_blue leaves
    // them out, cut is a trimmed picture, blank has a zero-size trim, and the last has no name.
    Write(dir / "baked" / "art" / "manifest.json", R"({"sprites": [
      {"name": "parts/hat_red", "file": "parts/hat_red.png", "pivot": [0.5, 0], "border": [4, 3, 2, 1],
       "pixelsPerUnit": 50, "category": "Hats", "label": "red"},
      {"name": "parts/hat_blue", "file": "parts/hat_blue.png", "category": "Hats", "label": "blue"},
      {"name": "parts/cut", "file": "parts/cut.png", "trim": [4, 2, 16, 8, 32, 16]},
      {"name": "parts/blank", "file": "parts/blank.png", "category": "Hats", "label": "clothes0",
       "trim": [0, 0, 0, 0, 32, 16]},
      {"file": "no name here"}]})");
    Resources::AddSearchRoot((dir / "baked").string());
  }
  // The data path is put back before the base class deletes the folder it points into.
  void TearDown() override {
    Application::SetDataPath(savedDataPath);
    AssetsFixture::TearDown();
  }
  // The temporary stream closes at the end of the statement, so the file is complete when this
  // returns. The parent folder must already exist, because a stream does not create it.
  static void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
  std::string savedDataPath;
};

TEST_F(ResourcesTest, FindsTextJsonAndBakedSpritesByPath) {
  auto json = Resources::LoadJson("Config/Defaults");
  ASSERT_TRUE(json);
  EXPECT_EQ((*json)["speed"], 2);
  {
    Testing::LogCapture log;
    EXPECT_FALSE(Resources::LoadJson("Config/Broken"));
    EXPECT_TRUE(log.Contains(LogType::Error, "not valid JSON"));
  }
  // Neither a path climbing out with ".." nor an absolute path is served, so lookups stay under
  // the roots.
  EXPECT_FALSE(Resources::LoadText("../outside"));
  EXPECT_FALSE(Resources::LoadText("/etc/hostname"));
  // Text registered in code wins over the file of the same path, which was readable just above.
  Resources::RegisterText("Config/Defaults", "from code");
  EXPECT_EQ(Resources::LoadText("Config/Defaults"), "from code");

  auto hat = Resources::LoadSprite("art/parts/hat_red");
  ASSERT_TRUE(hat);
  EXPECT_EQ(hat->Pivot(), (Vector2{0.5f, 0}));
  EXPECT_EQ(hat->Border(), (Vector4{4, 3, 2, 1}));
  // The manifest's 50 pixels per unit makes the 40 pixel wide hat 0.8 units wide.
  EXPECT_FLOAT_EQ(hat->WorldSize().x, 40.0f / 50.0f);
  EXPECT_EQ(Resources::LoadSprite("art/parts/hat_red"), hat) << "cached";
  EXPECT_EQ(Resources::ArtManifest().size(), 4u) << "the malformed entry is skipped";
  Testing::LogCapture log;
  // A missing sprite gives null plus a warning that names the path, not an error.
  EXPECT_EQ(Resources::LoadSprite("art/parts/none"), nullptr);
  EXPECT_TRUE(log.Contains(LogType::Warning, "art/parts/none"));
}

TEST_F(ResourcesTest, ResolverShowsTheSpriteOfItsCategoryAndLabel) {
  auto* hat = SceneObject::Create("Hat");
  auto* renderer = hat->AddComponent<SpriteRenderer>();
  auto* resolver = hat->AddComponent<SpriteResolver>();
  resolver->SetCategoryAndLabel("Hats", "red");
  ASSERT_TRUE(renderer->GetSprite());
  EXPECT_EQ(renderer->GetSprite()->GetTexture()->Width(), 40);
  resolver->SetCategoryAndLabel("Hats", "blue");
  EXPECT_EQ(renderer->GetSprite()->GetTexture()->Width(), 40) << "the old look stays while the new one decodes";
  Step();
  EXPECT_EQ(renderer->GetSprite()->GetTexture()->Width(), 30);
  EXPECT_EQ(SpriteLibraryAsset::Default()->GetCategoryLabelNames("Hats"),
            (std::vector<std::string>{"red", "blue", "clothes0"}));

  // A library component above the resolver takes precedence over the default library.
  auto* character = SceneObject::Create("Character");
  hat->GetTransform()->SetParent(character->GetTransform());
  auto own = std::make_shared<SpriteLibraryAsset>();
  own->AddSprite("Hats", "blue", Sprite::Create(Texture::FromImage(Image::Filled(7, 7, {1, 2, 3, 255}))));
  character->AddComponent<SpriteLibrary>()->SetAsset(own);
  EXPECT_EQ(renderer->GetSprite()->GetTexture()->Width(), 7);

  Testing::LogCapture log;
  resolver->SetCategoryAndLabel("Hats", "green");
  EXPECT_EQ(renderer->GetSprite(), nullptr) << "an unknown label shows nothing";
  EXPECT_EQ(resolver->GetLabel(), "green");
  EXPECT_TRUE(log.Contains(LogType::Warning, "(Hats, green)"));
}

TEST_F(ResourcesTest, TrimmedPicturesKeepTheirPlaceOnTheCanvasAndEmptyOnesDrawNothing) {
  // A 16 x 8 cut at (4, 2) of a 32 x 16 canvas whose pivot is its centre: the centre of the
  // canvas is 12 px from the cut's left edge and 2 px above its bottom edge.
  auto cut = Resources::LoadSprite("art/parts/cut");
  ASSERT_TRUE(cut);
  // The canvas centre is at x 16 and the cut starts at 4, which leaves 12 of its 16 pixels.
  // Vertically the centre is 8 down and the cut ends at 2 + 8 = 10, which leaves 2 of 8.
  EXPECT_FLOAT_EQ(cut->Pivot().x, 12.0f / 16.0f);
  EXPECT_FLOAT_EQ(cut->Pivot().y, 2.0f / 8.0f);

  auto blank = Resources::LoadSprite("art/parts/blank");
  ASSERT_TRUE(blank) << "an empty look is a sprite, so a part can show it";
  EXPECT_FALSE(blank->HasVisiblePixels());
  EXPECT_EQ(blank->GetTexture(), nullptr) << "and keeps no picture";
  auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  auto* part = SceneObject::Create("Part")->AddComponent<SpriteRenderer>();
  part->SetSprite(blank);
  EXPECT_FALSE(part->IsVisibleTo(*camera)) << "nothing is sorted or drawn for it";
  part->SetSprite(cut);
  // The same renderer and camera accept the cut sprite, so the earlier refusal came from the blank
  // sprite and not from the placement.
  EXPECT_TRUE(part->IsVisibleTo(*camera));
}

TEST_F(ResourcesTest, APartWhosePictureIsStillLoadingKeepsTheOldLookThenShowsTheNewOne) {
  auto* hat = SceneObject::Create("Hat");
  auto* renderer = hat->AddComponent<SpriteRenderer>();
  auto* resolver = hat->AddComponent<SpriteResolver>();
  resolver->SetCategoryAndLabel("Hats", "red");
  ASSERT_EQ(renderer->GetSprite()->GetTexture()->Width(), 40) << "a first look shows at once";

  // Clears the counters after the first look has loaded, so the totals at the end cover only the
  // label changes below.
  TextureCache::ResetStats();
  TextureCache::HoldDecodes(true);  // the worker's results wait: the picture is "still loading"
  resolver->SetCategoryAndLabel("Hats", "blue");
  Step(3);
  EXPECT_TRUE(resolver->IsWaitingForPicture());
  EXPECT_EQ(renderer->GetSprite()->GetTexture()->Width(), 40);
  EXPECT_EQ(resolver->GetLabel(), "blue") << "the part already answers with its new label";

  // Asked again meanwhile: the newest label wins, whatever arrives first.
  resolver->SetCategoryAndLabel("Hats", "clothes0");
  EXPECT_FALSE(resolver->IsWaitingForPicture()) << "an empty look needs no picture";
  EXPECT_FALSE(renderer->GetSprite()->HasVisiblePixels());
  // Asks for "blue" a second time before the held result is released, so two requests now depend
  // on the same picture.
  resolver->SetCategoryAndLabel("Hats", "blue");
  TextureCache::HoldDecodes(false);
  Step();
  EXPECT_FALSE(resolver->IsWaitingForPicture());
  EXPECT_EQ(renderer->GetSprite()->GetTexture()->Width(), 30);
  EXPECT_EQ(TextureCache::GetStats().mainThreadDecodes, 0);
  // Both requests for "blue" shared one decode, and none of the changes made the main thread
  // decode.
  EXPECT_EQ(TextureCache::GetStats().workerDecodes, 1);
}

TEST_F(ResourcesTest, TheCacheFreesOnlyUnusedPicturesAndReloadsThemOnDemand) {
  // Holding this pointer is what marks the picture as in use; the preloaded one has no holder and
  // may be evicted.
  SpritePtr shown = Resources::LoadSprite("art/parts/hat_red");  // 40 x 20: 3200 bytes
  Resources::Preload({"art/parts/hat_blue"});                    // 30 x 20: 2400 bytes
  Step();
  EXPECT_TRUE(Resources::IsSpriteReady("art/parts/hat_blue")) << "preloaded on the worker";
  // Four bytes per pixel: 40 x 20 x 4 = 3200 and 30 x 20 x 4 = 2400.
  EXPECT_EQ(TextureCache::GetStats().bytes, 3200u + 2400u);

  // Lowering the budget evicts right away. Of 5600 bytes only the unused 2400 can go, so the cache
  // stays at 3200, above its budget, rather than drop a picture in use.
  TextureCache::SetBudgetBytes(1000);  // less than what is shown
  EXPECT_EQ(TextureCache::GetStats().bytes, 3200u) << "the unused picture went, the shown one stays";
  EXPECT_EQ(TextureCache::GetStats().evictions, 1);
  EXPECT_TRUE(Resources::IsSpriteReady("art/parts/hat_red"));
  EXPECT_FALSE(Resources::IsSpriteReady("art/parts/hat_blue"));

  // The counter is cumulative, so the reload is measured as a difference from this value.
  const int decodes = TextureCache::GetStats().mainThreadDecodes;
  SpritePtr again = Resources::LoadSprite("art/parts/hat_blue");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetTexture()->Width(), 30) << "reloaded on demand";
  EXPECT_EQ(TextureCache::GetStats().mainThreadDecodes, decodes + 1);

  shown.reset();
  again.reset();
  // With both pointers released, either picture alone (3200 or 2400 bytes) would still exceed the
  // 1000 byte budget, so both have to go.
  TextureCache::TrimToBudget();
  EXPECT_EQ(TextureCache::GetStats().bytes, 0u) << "nothing shows them any more";
}

TEST_F(ResourcesTest, AnImageAskedForAPictureShowsItOnceTheWorkerHasDecodedItAndTheLatestAskWins) {
  auto* image = SceneObject::CreateRect("Tile")->AddComponent<UiImage>();
  TextureCache::ResetStats();
  image->SetSpriteSource(SpriteSource::FromPath("art/parts/hat_red"));
  EXPECT_TRUE(image->IsWaitingForPicture());
  EXPECT_EQ(image->GetSprite(), nullptr);
  Step();
  EXPECT_FALSE(image->IsWaitingForPicture());
  ASSERT_TRUE(image->GetSprite());
  EXPECT_EQ(image->GetSprite()->GetTexture()->Width(), 40) << "shown in the frame it arrived";

  // A tile bound again before its picture arrives shows the picture it stands for now.
  TextureCache::HoldDecodes(true);
  image->SetSpriteSource(SpriteSource::FromPath("art/parts/hat_blue"));
  EXPECT_TRUE(image->IsWaitingForPicture());
  image->SetSpriteSource(SpriteSource::FromPath("art/parts/hat_red"));
  EXPECT_FALSE(image->IsWaitingForPicture()) << "a decoded picture shows at once";
  TextureCache::HoldDecodes(false);
  Step();
  EXPECT_EQ(image->GetSprite()->GetTexture()->Width(), 40);

  image->SetSpriteSource(SpriteSource::FromPath("art/parts/no_such_picture"));
  EXPECT_EQ(image->GetSprite(), nullptr) << "a missing picture shows nothing";
  SpritePtr code = Sprite::Create(Texture::FromImage(Image::Filled(2, 2, {1, 2, 3, 255})));
  image->SetSpriteSource(code);
  EXPECT_EQ(image->GetSprite(), code);
  EXPECT_EQ(TextureCache::GetStats().mainThreadDecodes, 0);
  EXPECT_EQ(TextureCache::GetStats().workerDecodes, 2);
}

TEST_F(ResourcesTest, AHiddenImageLetsGoOfItsPictureAndShowsItAgainWhenShown) {
  SceneObject* page = SceneObject::CreateRect("Page");
  auto* image = SceneObject::CreateRect("Tile", page->GetTransform())->AddComponent<UiImage>();
  image->SetSpriteSource(SpriteSource::FromPath("art/parts/hat_red"));
  Step();
  ASSERT_TRUE(image->GetSprite());

  page->SetActive(false);
  TextureCache::FreeUnused();
  EXPECT_EQ(TextureCache::GetStats().bytes, 0u) << "a hidden tile holds no picture, so the cache can free it";

  TextureCache::ResetStats();
  page->SetActive(true);
  EXPECT_TRUE(image->IsWaitingForPicture()) << "shown again, it asks the worker, not the main thread";
  Step();
  ASSERT_TRUE(image->GetSprite());
  EXPECT_EQ(image->GetSprite()->GetTexture()->Width(), 40);
  EXPECT_EQ(TextureCache::GetStats().mainThreadDecodes, 0);

  // Whoever reads the picture of a hidden image (a panel copying a tile's picture) gets it.
  page->SetActive(false);
  TextureCache::FreeUnused();
  ASSERT_TRUE(image->GetSprite());
  EXPECT_EQ(image->GetSprite()->GetTexture()->Width(), 40);

  // A picture made in code is not the cache's to free: hiding keeps it.
  SpritePtr code = Sprite::Create(Texture::FromImage(Image::Filled(2, 2, {1, 2, 3, 255})));
  image->SetSprite(code);
  page->SetActive(false);
  page->SetActive(true);
  EXPECT_EQ(image->GetSprite(), code);
}

// The worker hands its decode over as the decoder's own surface (one copy of the pixels, not
// two); the texture is the one a decode on the main thread makes, with or without alpha.
TEST_F(ResourcesTest, APictureDecodedOnTheWorkerIsThePictureTheMainThreadDecodes) {
  Image shaded = Image::Filled(6, 4, {0, 0, 0, 0});
  for (int y = 0; y < shaded.height; ++y)
    for (int x = 0; x < shaded.width; ++x)
      shaded.Set(x, y,
                 {static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(60 * y), 200,
                  static_cast<std::uint8_t>(255 - 30 * x)});
  const std::string withAlpha = (dir / "shaded.png").string();
  ASSERT_TRUE(ImageCodec::EncodePngFile(shaded, withAlpha));
  // No alpha channel: the decoder's surface is converted to RGBA first.
  const std::string opaque = (dir / "opaque.bmp").string();
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_TRUE(rgb);
  for (int i = 0; i < rgb->pitch * rgb->h; ++i)
    static_cast<std::uint8_t*>(rgb->pixels)[i] = static_cast<std::uint8_t>(i * 7);
  ASSERT_EQ(SDL_SaveBMP(rgb, opaque.c_str()), 0);
  SDL_FreeSurface(rgb);

  for (const std::string& file : {withAlpha, opaque}) {
    SCOPED_TRACE(file);
    TextureCache::Request(file);
    TextureCache::WaitFor(file);
    const TexturePtr fromWorker = TextureCache::Find(file);
    const TexturePtr onMainThread = ImageCodec::LoadTexture(file);
    ASSERT_TRUE(fromWorker);
    ASSERT_TRUE(onMainThread);
    EXPECT_EQ(fromWorker->IsOpaque(), onMainThread->IsOpaque());
    EXPECT_EQ(fromWorker->IsOpaque(), file == opaque);
    const Image a = fromWorker->ReadPixels(), b = onMainThread->ReadPixels();
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.rgba, b.rgba);
  }
}

// A panel built with its pictures and hidden before it was ever shown (a list of rewards nobody
// has opened) costs no decode and holds nothing until it is shown.
TEST_F(ResourcesTest, AnImageHiddenBeforeItWasEverShownDecodesNothingUntilShown) {
  const struct {
    const char* how;
    bool inABuild;  // given its picture while the panel was being built, the panel hidden at its end
  } cases[] = {{"under a hidden panel", false}, {"in a build that hides its panel", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Resources::UnloadUnusedAssets();
    TextureCache::ResetStats();
    SceneObject* panel = SceneObject::CreateRect("Panel");
    UiImage* image = nullptr;
    {
      std::optional<ConstructionScope> build;
      if (c.inABuild) build.emplace();
      if (!c.inABuild) panel->SetActive(false);
      image = SceneObject::CreateRect("Piece", panel->GetTransform())->AddComponent<UiImage>();
      image->SetSpriteSource(SpriteSource::FromPath("art/parts/hat_red"));
      if (c.inABuild) panel->SetActive(false);
    }
    Step();
    EXPECT_EQ(TextureCache::PendingCount(), 0);
    EXPECT_EQ(TextureCache::GetStats().workerDecodes + TextureCache::GetStats().mainThreadDecodes, 0);
    EXPECT_EQ(TextureCache::GetStats().bytes, 0u);

    panel->SetActive(true);
    EXPECT_TRUE(image->IsWaitingForPicture()) << "shown, it asks the worker";
    Step();
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->GetTexture()->Width(), 40);
    EXPECT_EQ(TextureCache::GetStats().mainThreadDecodes, 0);
    Destroy(panel);
    Step();
  }
}

TEST_F(ResourcesTest, ASourceHoldsNoPictureSoTheCacheCanFreeItOnceNothingShowsIt) {
  const SpriteSource source = SpriteSource::FromPath("art/parts/hat_red");
  EXPECT_FALSE(source.IsReady());
  SpritePtr shown = source.Load();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(source.IsReady());
  shown.reset();
  Resources::UnloadUnusedAssets();
  EXPECT_EQ(TextureCache::GetStats().bytes, 0u) << "the source kept only its path";
  EXPECT_FALSE(source.IsReady());
}

// A scene's pictures are decoded on the worker while its background load runs, held though
// nothing shows them yet (the budget would free them), and the scene opens only once they are
// there: building it decodes nothing on the main thread.
TEST_F(ResourcesTest, AScenesPicturesAreDecodedOnTheWorkerWhileItLoadsAndHeldUntilItOpens) {
  SpritePtr built;
  SceneManager::Register("Pictured", [&](Scene&) { built = Resources::LoadSprite("art/parts/hat_red"); });
  ScenePictures::Register("Pictured", [] {
    return std::vector<std::string>{"art/parts/hat_red", "art/parts/hat_blue"};
  });
  TextureCache::SetBudgetBytes(0);  // nothing unused may stay
  TextureCache::ResetStats();
  TextureCache::HoldDecodes(true);  // the worker's results wait: "still decoding"
  auto load = SceneManager::LoadSceneAsync("Pictured");
  ASSERT_TRUE(load);
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_FALSE(load->IsDone()) << "the scene waits for its pictures";
  EXPECT_LT(load->Progress(), 0.9f);
  TextureCache::HoldDecodes(false);
  for (int i = 0; i < 5 && !load->IsDone(); ++i) Step();
  ASSERT_TRUE(load->IsDone());
  ASSERT_TRUE(built);
  EXPECT_EQ(built->GetTexture()->Width(), 40);
  EXPECT_EQ(TextureCache::GetStats().mainThreadDecodes, 0);
  EXPECT_EQ(TextureCache::GetStats().workerDecodes, 2);
  EXPECT_EQ(ScenePictures::HeldCount(), 0) << "the open scene holds what it shows, and nothing else is held";
  Step();
  EXPECT_FALSE(Resources::IsSpriteReady("art/parts/hat_blue")) << "what it does not show goes with the budget";

  // A picture that never arrives does not keep the scene from opening.
  TextureCache::HoldDecodes(true);
  TextureCache::SetBudgetBytes(0);
  built.reset();
  TextureCache::TrimToBudget();
  load = SceneManager::LoadSceneAsync("Pictured");
  for (int i = 0; i < AsyncOperation::kMaxHeldFrames + 5 && !load->IsDone(); ++i) Step();
  EXPECT_TRUE(load->IsDone());
  TextureCache::HoldDecodes(false);
  ScenePictures::Register("Pictured", nullptr);
}

// Pictures a screen may need in a hurry (the panel that covers it when the player leaves) are
// decoded without holding up a frame, stay while that screen is open, whatever the budget, and
// go when another screen opens; coming back keeps them ready again.
TEST_F(ResourcesTest, PicturesKeptReadyStayWhileTheirSceneIsOpenAndGoWithIt) {
  const std::vector<std::string> panel{"art/parts/hat_red", "art/parts/hat_blue"};
  SceneManager::Register("Editing", [&](Scene&) { ScenePictures::KeepReadyWhileOpen(panel); });
  SceneManager::Register("Plain", [](Scene&) {});
  TextureCache::SetBudgetBytes(0);  // nothing unused may stay
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit ? "back on the screen" : "first visit");
    TextureCache::ResetStats();
    SceneManager::LoadScene("Editing");
    EXPECT_EQ(TextureCache::PendingCount(), 2);
    for (int i = 0; i < 5 && ScenePictures::KeptReadyCount() < 2; ++i) Step();
    EXPECT_EQ(ScenePictures::KeptReadyCount(), 2);
    Step(3);
    EXPECT_TRUE(Resources::IsSpriteReady("art/parts/hat_red")) << "kept while the screen is open";
    EXPECT_TRUE(Resources::IsSpriteReady("art/parts/hat_blue"));
    EXPECT_EQ(TextureCache::GetStats().mainThreadDecodes, 0);

    SceneManager::LoadScene("Plain");
    EXPECT_EQ(ScenePictures::KeptReadyCount(), 0);
    Step();
    EXPECT_FALSE(Resources::IsSpriteReady("art/parts/hat_red")) << "another screen opened: they go";
  }
}

}  // namespace
