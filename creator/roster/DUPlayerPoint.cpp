/*
 * Ends a session in the creator: saving the character, leaving with or without a save, and
 * resetting it to its defaults. A button opens the shared question panel with itself as the
 * caller, and the Affirm and Cancel methods act on the answer. Both saving paths meet in
 * SaveCurrentCharacter, which takes the picture shown or renders one, writes it, then stores the
 * record and empties the undo lists. A scene change after Affirm happens only when that returns
 * true; otherwise a notice is shown and the player stays.
 */
#include "creator/roster/DUPlayerPoint.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "ads/listeners/InterstitialAdsController.h"
#include "core/app/Log.h"
#include "core/app/SceneChange.h"
#include "core/bus/MessagerCenter.h"
#include "core/bus/Messages.h"
#include "core/remote/Analytics.h"
#include "core/util/SoundController.h"
#include "core/util/Util.h"
#include "creator/character/DUSelectPlayer.h"
#include "creator/roster/DUGuid.h"
#include "creator/roster/RosterHooks.h"
#include "creator/screen/PlayerCreatorScene.h"
#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneModel.h"
#include "engine/ui/UiImage.h"
#include "save/DUSerialization.h"
#include "save/SavedPicturePath.h"
#include "undo/DURevocationMgr.h"
#include "widgets/panels/DUSelectPanel.h"
#include "widgets/panels/DUTipsPanel.h"

namespace {

void ClickSound() {
  if (SoundController* sound = SoundController::instance()) sound->PlayClickSound();
}

// An empty function goes to the overload without a callback, since calling an empty std::function
// would throw.
void Interstitial(std::function<void()> next) {
  if (next)
    InterstitialAdsController::GetOrCreate()->WatchVideoAds(std::move(next));
  else
    InterstitialAdsController::GetOrCreate()->WatchVideoAds();
}

// Returns false and changes nothing when the panel is missing. A null picture leaves the panel's
// current image as it is.
bool Ask(Engine::SceneObject* asker, const std::string& key, const Engine::SpritePtr& picture) {
  DUSelectPanel* panel = CreatorPanels::selectPanel.Get();
  if (!panel) {
    Nimbra::Log::Warning("The creator has no question panel; nothing asked");
    return false;
  }
  panel->GetSceneObject()->SetActive(true);
  panel->caller = asker;
  panel->UpdateStrings(key);
  if (picture) panel->UpdateImage(picture);
  return true;
}

/// The save failed: nothing was written, the change and its undo stay, and the player is told.
void TellNotSaved(const Engine::Ref<DUTipsPanel>& notice) {
  Nimbra::Log::Error("The character was not saved; the creator stays open with the change");
  DUTipsPanel* panel = notice.Get();
  if (!panel) return;
  panel->GetSceneObject()->SetActive(true);
  panel->GetTransform()->SetAsLastSibling();
  panel->UpdateStrings(DUSnapshot::kSaveFailedTips);
}

DUSelectPlayer* Character() {
  PlayerCreatorScene* scene = PlayerCreatorScene::instance();
  return scene ? scene->selectPlayer.Get() : nullptr;
}

// Null tells the callers that no picture is shown and that they must render one. The pointer is
// borrowed: the image has to keep its texture until the save is done.
const Engine::Texture* TextureOf(const Engine::Ref<Engine::RawImage>& image) {
  return image && image->GetTexture() ? image->GetTexture().get() : nullptr;
}

}  // namespace

// ---- snapshots

std::string DUSnapshot::DataFolder() { return Engine::Application::PersistentDataPath(); }

std::string DUSnapshot::Folder(const std::string& dataFolder) {
  const std::string folder = dataFolder + "/SaveSprite";
  Nimbra::Utils::Util::CreatedDirectory(folder);
  return folder;
}

// Returns the full path, or an empty string on failure, so callers can avoid recording a picture
// that was not written. A render target is first copied into a readable texture, and readable owns
// that copy while source points to it.
std::string DUSnapshot::Write(const Engine::Texture& texture, const std::string& dataFolder) {
  const std::string path = Folder(dataFolder) + "/" + DUGuid::NewGuid() + ".png";
  Engine::TexturePtr readable;
  const Engine::Texture* source = &texture;
  if (texture.IsRenderTarget()) {
    readable = Nimbra::Utils::Util::RenderTextureToTexture2D(static_cast<const Engine::RenderTexture&>(texture));
    source = readable.get();
  }
  if (!source || !Nimbra::Utils::Util::SaveToPng(path, *source)) {
    Nimbra::Log::Error("The snapshot of the character could not be written: " + path);
    return {};
  }
  return path;
}

// Films the character alone: measures its enabled sprites, moves its whole tree to a layer of its
// own, renders once through a temporary camera, then puts the layers back. Returns null when no
// enabled renderer has a sprite or the target cannot be made.
Engine::TexturePtr DUSnapshot::RenderCharacter(DUSelectPlayer& player) {
  // Its own layer for a moment, so a camera can film it without the scene behind it.
  constexpr int kSnapshotLayer = 30;
  Engine::Bounds bounds;
  bool any = false;
  for (Engine::SpriteRenderer* r : player.GetComponentsInChildren<Engine::SpriteRenderer>()) {
    if (!r->GetSprite() || !r->Enabled()) continue;
    const Engine::Bounds b = r->GetBounds();
    // The first sprite sets the box outright; growing the default box instead could stretch the
    // frame towards a place where nothing is drawn.
    if (!any) {
      bounds = b;
      any = true;
    } else {
      bounds.Encapsulate(b.min());
      bounds.Encapsulate(b.max());
    }
  }
  if (!any) return nullptr;
  // Created before any layer is touched, so the early return leaves the character as it was.
  Engine::RenderTexturePtr target = Engine::RenderTexture::Create(kWidth, kHeight, "Snapshot");
  if (!target) return nullptr;
  Engine::SceneObject* character = player.GetSceneObject();
  // Each object's own layer is remembered, because parts of the tree may sit on different layers.
  // The stack visits every descendant without recursion.
  std::vector<std::pair<Engine::Ref<Engine::SceneObject>, int>> saved;
  std::vector<Engine::SceneObject*> stack{character};
  while (!stack.empty()) {
    Engine::SceneObject* o = stack.back();
    stack.pop_back();
    saved.emplace_back(o, o->Layer());
    o->SetLayer(kSnapshotLayer);
    for (Engine::Transform* c : o->GetTransform()->Children()) stack.push_back(c->GetSceneObject());
  }
  Engine::SceneObject* camObj = Engine::SceneObject::Create("SnapshotCamera");
  camObj->GetTransform()->SetPosition({bounds.center.x, bounds.center.y, bounds.center.z - 10});
  auto* cam = camObj->AddComponent<Engine::Camera>();
  const float aspect = static_cast<float>(kWidth) / static_cast<float>(kHeight);
  // Orthographic size is half the visible height. Taking the larger of the height and the width
  // divided by aspect fits both directions, and 1.04 adds a small margin. With an aspect of 0.5, a
  // box 4 wide and 6 high gives max(6, 8) * 0.5 * 1.04 = 4.16.
  cam->SetOrthographicSize(std::max(bounds.size.y, bounds.size.x / aspect) * 0.5f * 1.04f);
  // Alpha 0 keeps the area around the character transparent in the picture.
  cam->SetBackgroundColor({0, 0, 0, 0});
  cam->SetCullingMask(1 << kSnapshotLayer);
  cam->SetTargetTexture(target);
  // Switched off so that it draws just the one frame asked for by Render, not the regular frames
  // too.
  cam->SetEnabled(false);
  cam->Render();
  // Restored through the references, so an object that no longer exists is skipped.
  for (auto& [o, layer] : saved)
    if (Engine::SceneObject* live = o.Get()) live->SetLayer(layer);
  Engine::DestroyImmediate(camObj);
  return Nimbra::Utils::Util::RenderTextureToTexture2D(*target);
}

// The order matters: the picture is written first, and a failure there returns before spritePath,
// the record or the undo lists are touched. spritePath is set before Save so that the record can
// carry the new picture.
bool DUSnapshot::SaveCharacter(DUSelectPlayer& player, const Engine::Texture& texture, const std::string& dataFolder) {
  const std::string path = Write(texture, dataFolder);
  if (path.empty()) return false;
  // The record names the picture inside the data folder, however that folder is spelled.
  player.spritePath = SavedPicturePath::StoredForm(path, dataFolder);
  player.Save();
  DUSerialization::WriteFile();
  DURevocationMgr::ClearAllList();
  return true;
}

// ---- save point

void DUPlayerPoint::Start() {
  if (saveBtn) saveBtn->onClick.AddListener(this, [this] { SaveBtnClick(); });
}

// The interstitial gets no callback here, so the question opens without waiting for it.
void DUPlayerPoint::SaveBtnClick() {
  Interstitial({});
  ClickSound();
  Ask(GetSceneObject(), tipsKey, sprite);
}

// The player stays in the creator; nothing is saved and the undo lists are kept.
void DUPlayerPoint::CancelBtnOnClick() { Interstitial({}); }

void DUPlayerPoint::AffirmBtnOnClick() {
  // The callback may run after this component is gone, so it holds a reference that is checked
  // instead of a bare this.
  Engine::Ref<DUPlayerPoint> self(this);
  Interstitial([self] {
    if (DUPlayerPoint* me = self.Get()) me->LoadScene();
  });
}

void DUPlayerPoint::LoadScene() {
  // Player-made pictures always go to the persistent data folder, never the installed one.
  if (!DUPlayerCreatorBackButton::SaveCurrentCharacter(TextureOf(rawImage))) {
    TellNotSaved(failureNotice);
    return;
  }
  // A copy: changing scene at once destroys this component and its name with it.
  const std::string next = nextScene;
  Nimbra::ChangeScene(next);
}

// ---- back button

void DUPlayerCreatorBackButton::Start() {
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.AddListener(this, [this] { BackOnClick(); });
}

// With no scene, or with alterPlayer unset, there is nothing to ask about and the cancel path
// leaves at once.
void DUPlayerCreatorBackButton::BackOnClick() {
  ClickSound();
  PlayerCreatorScene* scene = PlayerCreatorScene::instance();
  if (!scene || !scene->alterPlayer) {
    CancelBtnOnClick();
    return;
  }
  // Without a question to ask the change is not thrown away: the player stays.
  Ask(GetSceneObject(), tipsKey, icon);
}

// Leaves without saving. The undo lists are emptied so that their steps do not carry over into the
// next session, and the scene change does not wait for the interstitial.
void DUPlayerCreatorBackButton::CancelBtnOnClick() {
  Interstitial({});
  DURevocationMgr::ClearAllList();
  LoadMainScene();
}

// Unlike cancelling, saving and leaving wait for the interstitial's callback.
void DUPlayerCreatorBackButton::AffirmBtnOnClick() {
  Engine::Ref<DUPlayerCreatorBackButton> self(this);
  Interstitial([self] {
    if (DUPlayerCreatorBackButton* me = self.Get()) me->LoadScene();
  });
}

// Writes the picture and points spritePath at it, but does not store the record; that takes a
// separate save. Returns an empty string, with spritePath unchanged, when there is no character,
// no picture or the write fails.
std::string DUPlayerCreatorBackButton::SaveRenderTexture() {
  DUSelectPlayer* player = Character();
  if (!player) return {};
  Engine::TexturePtr rendered;
  const Engine::Texture* texture = TextureOf(rawImg);
  if (!texture) {
    rendered = DUSnapshot::RenderCharacter(*player);
    texture = rendered.get();
  }
  if (!texture) return {};
  const std::string path = DUSnapshot::Write(*texture, DUSnapshot::DataFolder());
  if (!path.empty()) player->spritePath = SavedPicturePath::StoredForm(path, DUSnapshot::DataFolder());
  return path;
}

// A null shown means the character is rendered here. rendered is declared outside the block
// because it owns that texture until SaveCharacter has used it.
bool DUPlayerCreatorBackButton::SaveCurrentCharacter(const Engine::Texture* shown) {
  DUSelectPlayer* player = Character();
  if (!player) return false;
  Engine::TexturePtr rendered;
  if (!shown) {
    rendered = DUSnapshot::RenderCharacter(*player);
    shown = rendered.get();
  }
  if (!shown) {
    Nimbra::Log::Error("The character was not saved: no snapshot could be taken");
    return false;
  }
  return DUSnapshot::SaveCharacter(*player, *shown, DUSnapshot::DataFolder());
}

void DUPlayerCreatorBackButton::LoadScene() {
  if (!SaveCurrentCharacter(TextureOf(rawImg))) {
    TellNotSaved(failureNotice);
    return;
  }
  LoadMainScene();
}

void DUPlayerCreatorBackButton::LoadMainScene() {
  // A copy: changing scene at once destroys this component and its name with it.
  const std::string next = nextScene;
  Nimbra::ChangeScene(next);
}

// ---- reset to defaults

void DUEmptyPlayerButton::Start() {
  // A button assigned beforehand is kept; otherwise the one on this object is used.
  if (!button) button = GetComponent<Engine::Button>();
  if (button) button->onClick.AddListener(this, [this] { EmptyOnClick(); });
  Engine::Ref<DUEmptyPlayerButton> self(this);
  // The first refresh runs a moment after the start, by which time this component may be gone,
  // hence the checked reference.
  Nimbra::Utils::Util::Do(
      [self] {
        if (DUEmptyPlayerButton* me = self.Get()) me->UpdateEmptyBtn();
      },
      0.1f);
  // Both messages lead to the same refresh. OnDestroy has to take back both registrations with the
  // same delegate, or a later broadcast would call into a destroyed component.
  Nimbra::MessagerCenter<>::Register(Nimbra::Messages::UpdateEmptyBtn,
                                     Nimbra::DelegateDef(this, &DUEmptyPlayerButton::UpdateEmptyBtn));
  Nimbra::MessagerCenter<>::Register(Nimbra::Messages::OnRevocationRemovePlayerList,
                                     Nimbra::DelegateDef(this, &DUEmptyPlayerButton::UpdateEmptyBtn));
}

void DUEmptyPlayerButton::OnDestroy() {
  Nimbra::MessagerCenter<>::UnRegister(Nimbra::Messages::UpdateEmptyBtn,
                                       Nimbra::DelegateDef(this, &DUEmptyPlayerButton::UpdateEmptyBtn));
  Nimbra::MessagerCenter<>::UnRegister(Nimbra::Messages::OnRevocationRemovePlayerList,
                                       Nimbra::DelegateDef(this, &DUEmptyPlayerButton::UpdateEmptyBtn));
}

// A label missing from the character's data counts as changed, not as default. Slots without
// checkedByReset are skipped, and the hair colour is compared as text, so "0" matches and "1" does
// not.
bool DUEmptyPlayerButton::IsAtDefaults(const DUSelectPlayer& player) {
  auto is = [&player](const char* key, const char* value) {
    auto it = player.playerLableData.find(key);
    return it != player.playerLableData.end() && it->second == value;
  };
  for (const CharacterSlotInfo& row : kCharacterSlots)
    if (row.checkedByReset && !is(row.labelKey, row.defaultLabel)) return false;
  if (!is(CharacterKeys::kHairIndex, "0")) return false;
  return !DUSelectPlayer::ColorsDiffer(player.eyebrowColor, CharacterDefaults::kEyebrowColor);
}

void DUEmptyPlayerButton::UpdateEmptyBtn() {
  DUSelectPlayer* player = Character();
  // Without a character the button is disabled too, just as when there is nothing to reset.
  const bool usable = player && !IsAtDefaults(*player);
  if (button) button->SetInteractable(usable);
  Engine::Transform* t = GetTransform();
  // The first child, if it has an image, is drawn at half opacity while the button is disabled.
  if (t->ChildCount() > 0)
    if (auto* image = t->GetChild(0)->GetSceneObject()->GetComponent<Engine::UiImage>())
      image->SetColor({1, 1, 1, usable ? 1.0f : 0.5f});
}

void DUEmptyPlayerButton::EmptyOnClick() {
  Nimbra::Utils::Analytics::LogEvent("OnClick_UI_Deletion2");
  ClickSound();
  Ask(GetSceneObject(), tipsKey, sprite);
}

// The defaults go in before the broadcasts, because the listeners read the character again. The
// last message also reaches this button's own UpdateEmptyBtn, which disables it once the character
// is back at its defaults.
void DUEmptyPlayerButton::AffirmBtnOnClick() {
  Nimbra::Utils::Analytics::LogEvent("OnClick_UI_Confirm_Deletion2");
  DURevocationMgr::ClearPlayerList();
  if (DUSelectPlayer* player = Character()) player->DefaultData();
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateToggle);
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateColor);
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateEmptyBtn);
}

// ---- save panel

void DUSavePanel::Start() {
  // Both buttons do the same here: click sound, then close. The loop goes over pointers so that
  // the members themselves are used, and an unset button is skipped.
  for (auto* b : {&affirmBtn, &cancelBtn})
    if (*b)
      (*b)->onClick.AddListener(this, [this] {
        if (SoundController* sound = SoundController::instance()) sound->PlayClickSound();
        Close();
      });
}
