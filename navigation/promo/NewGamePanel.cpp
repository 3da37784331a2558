/*
 * Runs the cross-promotion panel, from the button that opens it to the store links on its pages.
 * LoadNewGamePanel decides in Awake which panel object the scene uses, and NewGameButton reads
 * that reference each time it opens the panel. Tabs drive their pages through ShowPage, which
 * changes scale and active state together. Entries of the downloaded panel get their index through
 * Init and read the remote configuration; the built-in ones set themselves up in Start from their
 * own fields. Remote pictures and links go through two shared functions that check the address
 * first.
 */
#include "navigation/promo/NewGamePanel.h"

#include <cmath>

#include "core/app/Log.h"
#include "core/prefs/Prefs.h"
#include "core/remote/Analytics.h"
#include "core/remote/RemoteConfig.h"
#include "engine/app/Application.h"
#include "engine/net/WebTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Routines.h"
#include "engine/ui/Toggle.h"
#include "navigation/AppSettings.h"
#include "navigation/Services.h"
#include "navigation/promo/NewGamePanelABLoader.h"

using Nimbra::Utils::Analytics;
using Nimbra::Utils::Prefs;
using Nimbra::Utils::RemoteConfig;

namespace Nimbra::Navigation {
namespace {

Engine::Task<> FetchInto(Engine::Ref<Engine::UiImage> image, std::string url, std::function<void()> onArrived) {
  const Engine::WebTextureResult result = co_await Engine::WebTexture::Get(url);
  // The image may have been destroyed during the download, so its Ref is tested after the wait.
  // Leaving here also skips onArrived.
  if (!result.Ok() || !image) co_return;
  const auto& tex = result.texture;
  image->SetSprite(Engine::Sprite::Create(
      tex, Engine::Rect(0, 0, static_cast<float>(tex->Width()), static_cast<float>(tex->Height())), {0.0f, 0.0f}));
  if (onArrived) onArrived();
}

}  // namespace

void FetchRemotePicture(Engine::Component* owner, Engine::Ref<Engine::UiImage> image, const std::string& url,
                        std::function<void()> onArrived) {
  if (url.empty()) return;
  if (!IsFetchableAddress(url)) {
    Log::Warning("cross-promotion picture refused (not an https address): " + url);
    return;
  }
  Engine::StartRoutine(owner, FetchInto(std::move(image), url, std::move(onArrived)));
}

void OpenRemoteLink(const std::string& url) {
  if (!IsHttpsAddress(url)) {
    Log::Warning("cross-promotion link refused (not an https address): " + url);
    return;
  }
  Engine::Application::OpenURL(url);
}

}  // namespace Nimbra::Navigation

namespace {

// Pages show slightly enlarged, as the panel's layout expects.
constexpr float kPageScale = 1.2f;

void SetScale(Engine::SceneObject* object, float scale) {
  if (object) object->GetTransform()->SetLocalScale({scale, scale, 1.0f});
}

// A page is hidden by scale 0, as the panels' layouts expect, and made inactive too so that its
// buttons cannot take the taps meant for the page shown in its place.
void ShowPage(Engine::SceneObject* page, bool show) {
  if (!page) return;
  SetScale(page, show ? kPageScale : 0.0f);
  page->SetActive(show);
}

// A missing object counts as hidden. The scale is compared with a small tolerance: 0 passes, while
// the shown 1.2 does not.
bool Hidden(Engine::SceneObject* object) {
  return !object || std::fabs(object->GetTransform()->LocalScale().x) < 1e-5f;
}

}  // namespace

// ---- NewGame

void NewGame::Show() {
  GetSceneObject()->SetActive(true);
  SetScale(GetSceneObject(), 1.0f);
}

void NewGame::Hide() {
  SetScale(GetSceneObject(), 0.0f);
  GetSceneObject()->SetActive(false);
}

// ---- LoadNewGamePanel, NewGameButton

void LoadNewGamePanel::Awake() {
  const auto& downloaded = NewGamePanelABLoader::newGamePanelTemplate;
  if (!downloaded) return;
  Engine::SceneObject* panel = downloaded->Instantiate(GetSceneObject()->GetTransform());
  if (!panel) return;
  if (!panel->GetComponent<NewGame>()) {
    // The bundle's template made no panel: keep the built-in one.
    Engine::Destroy(panel);
    return;
  }
  // The new panel takes over the old one's open or closed state; with no built-in panel it starts
  // closed.
  const bool wasActive = newGamePanel && newGamePanel->ActiveSelf();
  if (newGamePanel) newGamePanel->SetActive(false);
  panel->SetActive(wasActive);
  newGamePanel = panel;
}

void LoadNewGamePanel::Start() {
  // Not awaited: a newer panel shows from the next scene that holds a panel.
  NewGamePanelABLoader::CompareAssetBundleVersion(false);
}

void NewGameButton::Start() {
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.AddListener(this, [this] { OnClick(); });
  // Read before the next line sets it: the first run reads false and stays closed, the second
  // reads true and opens.
  if (Prefs::GetBool(kFirstStartKey, false)) ShowPanel();
  Prefs::SetBool(kFirstStartKey, true);
}

void NewGameButton::OnClick() {
  Nimbra::Navigation::PlayClickSound();
  Analytics::LogEvent(kClickEvent);
  ShowPanel();
}

void NewGameButton::ShowPanel() {
  if (!loadNewGamePanel || !loadNewGamePanel->newGamePanel) return;
  Engine::SceneObject* panel = loadNewGamePanel->newGamePanel.Get();
  // A panel without a NewGame root gets the same two changes by hand, since one left at scale 0
  // would stay invisible if it were only activated.
  if (auto* root = panel->GetComponent<NewGame>())
    root->Show();
  else
    panel->SetActive(true), SetScale(panel, 1.0f);
}

// ---- downloaded entries

void NewGameShowItem::Init(int i) {
  // For i = 2 the keys read below are NGShowTexture2, NGButtonTexture2, NGUrl2 and NGItemName2.
  const std::string n = std::to_string(i);
  if (m_closeButton)
    m_closeButton->onClick.AddListener(this, [this] {
      if (auto* root = GetComponentInParent<NewGame>(true)) root->Hide();
    });
  if (m_startButton)
    m_startButton->onClick.AddListener(this, [this] {
      // The lambda reads analytics and m_url at click time, so both may be filled in after the
      // listener is added.
      Analytics::LogEvent(analytics);
      Nimbra::Navigation::OpenRemoteLink(m_url);
    });
  Nimbra::Navigation::FetchRemotePicture(this, m_showImage, RemoteConfig::GetString("NGShowTexture" + n, ""));
  Nimbra::Navigation::FetchRemotePicture(this, m_buttonImage, RemoteConfig::GetString("NGButtonTexture" + n, ""));
  m_url = RemoteConfig::GetString("NGUrl" + n, "");
  analytics = "Newgamelink_" + RemoteConfig::GetString("NGItemName" + n, "");
}

void NewGameToggleItem::Init(int i, Engine::SceneObject* target) {
  const std::string n = std::to_string(i);
  m_target = target;
  // The tab stays at scale 0 until its picture arrives, when the callback at the end restores
  // scale 1.
  SetScale(GetSceneObject(), 0.0f);
  if (m_toggle) {
    if (auto* group = GetComponentInParent<Engine::ToggleGroup>(true)) m_toggle->SetGroup(group);
    // Switched off silently and before the listener is attached, so this step logs no view event.
    m_toggle->SetIsOnWithoutNotify(false);
    m_toggle->onValueChanged.AddListener(this, [this](bool on) { OnChanged(on); });
  }
  ShowPage(m_target.Get(), m_toggle && m_toggle->IsOn());
  analytics = "Newgameview_" + RemoteConfig::GetString("NGItemName" + n, "");
  Nimbra::Navigation::FetchRemotePicture(this, m_toggleImage, RemoteConfig::GetString("NGToggleTexture" + n, ""),
                                         [this] { SetScale(GetSceneObject(), 1.0f); });
}

void NewGameToggleItem::OnChanged(bool on) {
  if (on) Analytics::LogEvent(analytics);
  ShowPage(m_target.Get(), on);
}

// ---- built-in entries

void NewGameShowItemStatic::Start() {
  m_url = andrioidUrl;
  if (m_closeButton)
    m_closeButton->onClick.AddListener(this, [this] {
      Nimbra::Navigation::PlayClickSound();
      if (panel) {
        if (auto* root = panel->GetComponent<NewGame>())
          root->Hide();
        else
          panel->SetActive(false);
      }
    });
  if (m_startButton)
    m_startButton->onClick.AddListener(this, [this] {
      Nimbra::Navigation::PlayClickSound();
      Analytics::LogEvent("Newgamelink_" + analytics);
      Engine::Application::OpenURL(m_url);
    });
}

void NewGameToggleItemStatic::Start() {
  Analytics::LogEvent("Newgameshow_" + analytics);
  if (!m_toggle) return;
  if (auto* group = GetComponentInParent<Engine::ToggleGroup>(true)) m_toggle->SetGroup(group);
  // The page is matched to the toggle's initial state before listening starts, so a page that
  // begins open plays no click sound and logs no view.
  ShowPage(m_target.Get(), m_toggle->IsOn());
  m_toggle->onValueChanged.AddListener(this, [this](bool on) { OnChanged(on); });
}

void NewGameToggleItemStatic::OnChanged(bool on) {
  if (!on) {
    ShowPage(m_target.Get(), false);
    return;
  }
  Nimbra::Navigation::PlayClickSound();
  // Tested before ShowPage changes the scale: a repeated "on" for a page already at 1.2 plays the
  // sound but logs no second view.
  if (Hidden(m_target.Get())) Analytics::LogEvent("Newgameview_" + analytics);
  ShowPage(m_target.Get(), true);
}

// ---- single link, recommend icon

void NewGameItem::Start() {
  url = andUrl;
  // With no key name the configuration is not asked at all; an empty answer likewise keeps andUrl.
  const std::string remote = remoteUrl.empty() ? "" : RemoteConfig::GetString(remoteUrl, "");
  if (!remote.empty()) url = remote;
  if (button) button->onClick.AddListener(this, [this] { Nimbra::Navigation::OpenRemoteLink(url); });
}

void NewGameRecommend::Start() {
  // Without the flag the icon keeps the scale the scene gave it; nothing here hides it.
  if (iconButton && RemoteConfig::GetBool("showNewGameHint", false)) SetScale(iconButton->GetSceneObject(), 1.0f);
  for (auto& [key, object] : dic)
    if (object) object->SetActive(RemoteConfig::GetBool(key, false));
  if (iconButton)
    iconButton->onClick.AddListener(this, [this] {
      if (newGamePanel) newGamePanel->SetAnchoredPosition({0, 0});
    });
}

void NewGameRecommend::CloseNewGamePanel() {
  // Opening and closing only move the panel: (0, 0) brings it in, (5000, 5000) puts it away while
  // its active state stays as it was.
  if (newGamePanel) newGamePanel->SetAnchoredPosition({5000, 5000});
}
