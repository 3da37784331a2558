#pragma once
// MainScene: the main composition screen's registry, found through instance() while the main
// scene is loaded. It holds the screen's parts that placed objects, lists and buttons reach
// for (the parent of placed objects, the parent that keeps removed objects for undo, the delete
// area, the background, the canvases), whether placed objects take touches now, the selected
// object, and the snapshot pictures in use on this screen.
#include <string>
#include <vector>

#include "core/app/SceneNames.h"
#include "core/singletons/SceneSingleton.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

class DUBoxDraggable;
class DUCreatPlayerScrollView;

class MainScene : public Nimbra::Utils::SceneSingleton<MainScene> {
 public:
  static constexpr const char* kSceneName = Nimbra::SceneNames::kMain;
  /// Preference key of the last scene the player was on.
  static constexpr const char* kLastSceneKey = Nimbra::SceneNames::kLastSceneKey;

  /// Placed objects react to touches only while true (false while the capture view is open).
  bool interactable = true;

  Engine::Ref<Engine::SceneObject> soundController, backgroundCanvas, mainCanvas, mainPanel, deletePanel, background,
      stickerParent, emptyParent, showPeopleUI, deleteButton, ratingPanel, parachuteAdsSuccessTipsPanel, settingPanel,
      adsTipsPanel, adsSuccessTipsPanel, colorPanel, bianKuangCanvas, bianKuang, showBtn, activeToggle, showButton;
  /// Renders the picture (background, frame, placed objects) for the gallery and sharing.
  Engine::Ref<Engine::Camera> captureCamera;
  /// Shared user-interface layer.
  Engine::Ref<Engine::CanvasGroup> commonCanvas;
  /// The selected placed object, or none.
  Engine::Ref<DUBoxDraggable> selectItem;
  Engine::Ref<DUCreatPlayerScrollView> duCreatPlayerScrollView;

  /// Snapshot picture paths in use on this screen.
  const std::vector<std::string>& SpritePaths() const { return spritePaths; }
  /// Appends path unless an equal text is already listed.
  void AddItemToSpritePaths(const std::string& path);
  Engine::SceneObject* AdsTips() const { return adsTipsPanel.Get(); }
  Engine::SceneObject* AdsSuccessTips() const { return adsSuccessTipsPanel.Get(); }
  Engine::SceneObject* ParachuteAdsSuccessTips() const { return nullptr; }

  /// The main camera's view as world units (the picture area).
  static Engine::Rect PictureRect();
  /// Hides the selected object's frame (what a touch on the background or a top button does).
  static void HideSelectedFrame();
  /// A new GUID text: the name (and save key) of a placed object.
  static std::string NewObjectName();
  /// Every placed object saves itself; the removed ones kept for undo go for good.
  void SaveScreen();

 protected:
  /// Registers, starts the list of used pictures and remembers "LastScene" = "Main".
  void OnAwake() override;
  /// Puts the background and frame canvases into the world, behind the placed objects.
  void Start() override;

 private:
  std::vector<std::string> spritePaths;
};
