#pragma once
// The cross-promotion panel: a button opens a panel of the maker's other games. The panel is
// built into the game (the ...Static entries) unless a downloaded one has loaded
// (NewGamePanelABLoader); the downloaded panel's entries take their pictures, store links and
// names from the remote configuration ("NGShowTexture" + i, "NGButtonTexture" + i,
// "NGToggleTexture" + i, "NGUrl" + i, "NGItemName" + i). Remote addresses are used only when
// they are https; a picture that does not arrive leaves its image (and a tab hidden) as it is.
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"

/// Marks the root of a panel; closing a page hides the nearest one (scale 0).
class NewGame : public Engine::Behaviour {
 public:
  /// Shows the panel (active, scale 1).
  void Show();
  /// Hides it (scale 0, and inactive so it takes no taps).
  void Hide();
};

/// Holds the panel in its scene; swaps in the downloaded panel when one is loaded, and checks
/// in the background whether a newer one is published.
class LoadNewGamePanel : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::SceneObject> newGamePanel;

 protected:
  void Awake() override;
  void Start() override;
};

/// Opens the panel; after the very first start of the game it also opens it at scene start.
class NewGameButton : public Engine::Behaviour {
 public:
  static constexpr const char* kFirstStartKey = "fristLocalNewGame";
  static constexpr const char* kClickEvent = "OnClick_Newgamelink";
  Engine::Ref<LoadNewGamePanel> loadNewGamePanel;

  void OnClick();
  void ShowPanel();

 protected:
  void Start() override;
};

/// A page of the downloaded panel (set up by the panel's template with Init(i)).
class NewGameShowItem : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::UiImage> m_buttonImage, m_showImage;
  Engine::Ref<Engine::Button> m_closeButton, m_startButton;
  Engine::Ref<Engine::Text> m_title;
  std::string m_url;
  std::string analytics;

  void Init(int i);
};

/// A tab of the downloaded panel that shows one page.
class NewGameToggleItem : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::UiImage> m_toggleImage;
  Engine::Ref<Engine::SceneObject> m_target;
  Engine::Ref<Engine::Toggle> m_toggle;
  std::string analytics;

  void Init(int i, Engine::SceneObject* target);

 private:
  void OnChanged(bool on);
};

/// A page of the built-in panel.
class NewGameShowItemStatic : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> m_closeButton, m_startButton;
  Engine::Ref<Engine::SceneObject> panel;
  std::string andrioidUrl;
  std::string m_url;
  std::string analytics;

 protected:
  void Start() override;
};

/// A tab of the built-in panel.
class NewGameToggleItemStatic : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::SceneObject> m_target;
  Engine::Ref<Engine::Toggle> m_toggle;
  std::string analytics;

 protected:
  void Start() override;

 private:
  void OnChanged(bool on);
};

/// A single link button; the remote string under remoteUrl (when https) replaces andUrl.
class NewGameItem : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> button;
  std::string andUrl, url, remoteUrl;

 protected:
  void Start() override;
};

/// An icon that slides a panel in, shown when "showNewGameHint" is true; each object of dic is
/// active exactly when its remote flag (the map key) is true.
class NewGameRecommend : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> iconButton;
  Engine::Ref<Engine::RectTransform> newGamePanel;
  std::map<std::string, Engine::Ref<Engine::SceneObject>> dic;

  void CloseNewGamePanel();

 protected:
  void Start() override;
};

namespace Nimbra::Navigation {
/// Fetches the picture at a remote address into image as a whole-texture sprite (pivot lower
/// left); a refused address or a failed fetch leaves the image unchanged. onArrived runs only
/// when it arrived. Ends with owner.
void FetchRemotePicture(Engine::Component* owner, Engine::Ref<Engine::UiImage> image, const std::string& url,
                        std::function<void()> onArrived = {});
/// Opens a remote store link when it is an https address (logged and ignored otherwise).
void OpenRemoteLink(const std::string& url);
}  // namespace Nimbra::Navigation
