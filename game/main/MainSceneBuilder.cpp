// "Main": the composition screen. From the back: the chosen background and the decorative
// frame (world-space pictures), the placed objects (stickers, text boxes, characters), then the
// screen canvas: the top bar (settings; undo, camera, empty), the bin shown while dragging, and
// the catalogue panel at the bottom with its tabs (characters, stickers, text, backgrounds,
// frames), its arrow and the active toggle; above everything the question panel and the capture
// view.
#include "game/main/MainSceneBuilder.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "composition/draggable/DUDeleteArea.h"
#include "composition/main/DUBackground.h"
#include "composition/main/DUMainCanvas.h"
#include "composition/main/DUStickerLoad.h"
#include "composition/main/MainCatalogue.h"
#include "composition/main/MainScene.h"
#include "composition/main/MainWheelZoom.h"
#include "composition/panels/DUMainPanel.h"
#include "composition/panels/ShowHideMainBtn.h"
#include "core/config/ContentAssets.h"
#include "core/localization/Localization.h"
#include "core/localization/LocalizationEvent.h"
#include "core/util/SoundController.h"
#include "engine/app/Application.h"
#include "engine/app/ScriptCommands.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/sdk/NativeGallery.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/main/MainSceneParts.h"
#include "game/main/MainScreenExtras.h"
#include "game/main/MainTemplates.h"
#include "game/shared/LoadingPanelTemplate.h"
#include "game/shared/SceneAudio.h"
#include "game/shared/SettingPanelTemplate.h"
#include "game/shared/TouchFeedback.h"
#include "input/NimTouch2D.h"
#include "navigation/settings/DURRatePanel.h"
#include "save/DUReference.h"
#include "widgets/ListView.h"
#include "widgets/kit/GameUi.h"
#include "widgets/panels/DUSelectPanel.h"

namespace Tinselle {

namespace {

using namespace Engine;
namespace Kit = Nimbra::UI::Kit;

/// The picture area: the 1080 x 1920 design screen at 100 units per world unit.
constexpr float kWorldWidth = 10.8f;
constexpr float kWorldHeight = 19.2f;
constexpr float kBackgroundZ = 10.0f;
constexpr float kFrameZ = 9.0f;
constexpr float kCameraZ = -10;
/// The capture camera draws before the world camera.
constexpr float kCaptureDepth = -10;
/// Canvas orders: the background under the frame under the screen canvas.
constexpr int kBackgroundOrder = -20;
constexpr int kFrameOrder = -10;
constexpr int kCanvasOrder = 10;
/// Where removed objects wait for an undo.
constexpr Vector3 kRemovedAt{1000, 0, 0};

/// A world-space canvas holding one full-screen picture.
UiImage* WorldPicture(const char* canvasName, const char* pictureName, float z, int order, SceneObject** pictureOut) {
  RectTransform* canvasRt = SceneObject::CreateRect(canvasName)->GetRectTransform();
  auto* canvas = canvasRt->GetSceneObject()->AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::WorldSpace);
  canvas->SetSortingOrder(order);
  canvasRt->SetSizeDelta({kWorldWidth, kWorldHeight});
  canvasRt->SetPosition({0, 0, z});
  RectTransform* rt = Kit::Fill(pictureName, canvasRt);
  auto* image = rt->GetSceneObject()->AddComponent<UiImage>();
  image->SetRaycastTarget(false);
  *pictureOut = rt->GetSceneObject();
  return image;
}

/// The world camera with the touch engine, and the camera that renders only a taken picture.
Camera* BuildCameras() {
  SceneObject* camObj = SceneObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->GetTransform()->SetPosition({0, 0, kCameraZ});
  auto* cam = camObj->AddComponent<Camera>();
  cam->SetOrthographicSize(kWorldHeight * 0.5f);
  cam->SetBackgroundColor(Kit::kPage);
  auto* touch = camObj->AddComponent<Nimbra::Inputs::NimTouch2D>();
  touch->enableZoomGesture = true;
  touch->disableOverUGUI = true;
  touch->layerMask &= ~LayerMask::GetMask({DUDeleteArea::kLayerName});
  camObj->AddComponent<MainWheelZoom>()->touch = touch;

  SceneObject* captureObj = SceneObject::Create("CaptureCamera");
  captureObj->GetTransform()->SetPosition({0, 0, kCameraZ});
  auto* capture = captureObj->AddComponent<Camera>();
  capture->SetOrthographicSize(kWorldHeight * 0.5f);
  capture->SetBackgroundColor(Kit::kPage);
  capture->SetDepth(kCaptureDepth);
  capture->SetEnabled(false);  // renders only when a picture is taken
  return capture;
}

/// The screen's registry with its sounds, the settings (the top bar's gear) and the rating
/// prompt over the whole screen.
MainScene* BuildRegistry(Camera* capture) {
  SceneObject* registryObj = SceneObject::Create("MainScene");
  auto* scene = registryObj->AddComponent<MainScene>();
  AddSceneAudio(registryObj, SceneMusic::Editing);
  KeepLoadingPanelReady();
  scene->soundController = registryObj;
  scene->captureCamera = capture;
  scene->settingPanel = CreateSettingPanel();
  scene->ratingPanel = CreateRatingPanel();
  registryObj->AddComponent<CheckRatingOnStart>()->ratingPanel = scene->ratingPanel;
  return scene;
}

/// The background and the frame over it; returns the frame's "no frame" picture.
SpritePtr BuildBackgroundAndFrame(MainScene& scene) {
  SceneObject* backgroundObj = nullptr;
  UiImage* backgroundImage =
      WorldPicture("BackgroundCanvas", "Background", kBackgroundZ, kBackgroundOrder, &backgroundObj);
  backgroundImage->SetSprite(Resources::LoadSprite("art/backgrounds/background_1"));
  auto* background = backgroundObj->AddComponent<DUBackground>();
  background->key = "background_1";
  background->image = backgroundImage;
  backgroundObj->AddComponent<DUBackGroundToggle>();
  backgroundObj->AddComponent<BoxCollider2D>()->SetSize({kWorldWidth, kWorldHeight});
  backgroundObj->AddComponent<TouchForwardToBackground>();
  scene.background = backgroundObj;
  scene.backgroundCanvas = backgroundObj->GetTransform()->Parent()->GetSceneObject();

  SceneObject* frameObj = nullptr;
  UiImage* frameImage = WorldPicture("BianKuangCanvas", "BianKuang", kFrameZ, kFrameOrder, &frameObj);
  SpritePtr emptyFrame = Resources::LoadSprite("art/frames/biankuang_0");
  frameImage->SetSprite(emptyFrame);
  auto* frame = frameObj->AddComponent<DUBianKuanBackground>();
  frame->key = DUMainCanvas::kDefaultFrameKey;
  frame->image = frameImage;
  scene.bianKuang = frameObj;
  scene.bianKuangCanvas = frameObj->GetTransform()->Parent()->GetSceneObject();
  return emptyFrame;
}

/// The parents of the placed objects and of the removed ones kept for undo; returns the
/// placed objects' parent.
SceneObject* BuildObjectParents(MainScene& scene) {
  SceneObject* removed = SceneObject::Create("EmptyParent");
  removed->GetTransform()->SetPosition(kRemovedAt);  // out of sight and out of reach
  removed->GetTransform()->SetLocalScale({0, 0, 0});
  removed->AddComponent<DUReference>();
  removed->AddComponent<EmptyParent>();
  SceneObject::Create("Placeholder", removed->GetTransform());
  scene.emptyParent = removed;

  SceneObject* stickers = SceneObject::Create("StickerParent");
  stickers->AddComponent<DUReference>();
  scene.stickerParent = stickers;
  return stickers;
}

void BuildMain(Scene&) {
  RegisterMainTemplates();
  Display::SetClearColor(Kit::kPage);
  MainScene* scene = BuildRegistry(BuildCameras());
  const SpritePtr emptyFrame = BuildBackgroundAndFrame(*scene);
  SceneObject* stickers = BuildObjectParents(*scene);

  RectTransform* canvasRt = Kit::ScreenCanvas("MainCanvas", kCanvasOrder);
  canvasRt->GetSceneObject()->AddComponent<CanvasGroup>();
  scene->mainCanvas = canvasRt->GetSceneObject();
  Main::Parts parts = Main::BuildScreen(*scene, canvasRt, emptyFrame);
  Extras::BuildMainScreenExtras(*scene, canvasRt, parts.bar, parts.topRow);  // redo, shortcuts and their help
  Extras::AddTouchBurst();
  parts.topRow.Layout();

  // The loader runs last: re-created objects find the screen's parts when they wake.
  stickers->AddComponent<DUStickerLoad>();
}

}  // namespace

void RegisterMainScene() {
  SceneManager::Register(MainScene::kSceneName, BuildMain);
  // Headless runs (tests, scripts) keep captured pictures inside their data folder instead of
  // the user's pictures folder, unless a pictures folder is given.
  const char* pictures = std::getenv("XDG_PICTURES_DIR");
  if (Display::IsHeadless() && !(pictures && *pictures))
    NativeGallery::SetPicturesFolder(Application::PersistentDataPath() + "/Pictures");
  ScriptCommands::RegisterInstant(
      "expect-gallery", "expect-gallery ALBUM  (at least one JPEG in that album of the pictures folder)",
      [](const std::vector<std::string>& args) -> std::string {
        if (args.size() != 1) return "usage: expect-gallery ALBUM";
        const std::filesystem::path album = std::filesystem::path(NativeGallery::PicturesFolder()) / args[0];
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(album, ec))
          if (entry.path().extension() == ".jpg") return {};
        return "no JPEG in " + album.string();
      });
}

}  // namespace Tinselle
