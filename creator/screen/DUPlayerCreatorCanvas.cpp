/*
 * Handles the undo, suits and random buttons of the character screen. A random press records the
 * present look, then goes by a free turn or a rewarded video to the animation, whose clip calls
 * RandCloth; that pushes the record and dresses the character. The stored count of free turns
 * decides which way a press goes and what CheckLock shows. Messages from the undo stack keep the
 * undo button in step with it.
 */
#include "creator/screen/DUPlayerCreatorCanvas.h"

#include <algorithm>

#include "ads/listeners/DUAdsController.h"
#include "core/prefs/Prefs.h"
#include "core/remote/Analytics.h"
#include "creator/screen/AdsHooks.h"
#include "creator/screen/CreatorCommon.h"
#include "creator/screen/SettingDataManager.h"
#include "engine/anim/Animation.h"
#include "engine/app/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "undo/DURevocationMgr.h"

using Nimbra::Utils::Prefs;

namespace {
constexpr const char* kEmpty = "clothes0";
}

// Adding and removing both call the same refresh, since either can take the stack across zero, the
// one boundary the button shows.
void DUPlayerCreatorCanvas::Awake() {
  SetRevocationState();
  Nimbra::MessagerCenter<>::Register(Nimbra::Messages::OnRevocationRemovePlayerList,
                                     {this, &DUPlayerCreatorCanvas::SetRevocationState});
  Nimbra::MessagerCenter<>::Register(Nimbra::Messages::OnRevocationAddPlayerList,
                                     {this, &DUPlayerCreatorCanvas::SetRevocationState});
  registered_ = true;
}

void DUPlayerCreatorCanvas::OnDisable() {
  // The flag pairs each removal with an earlier registration, so a second disable does nothing.
  if (!registered_) return;
  Nimbra::MessagerCenter<>::UnRegister(Nimbra::Messages::OnRevocationRemovePlayerList,
                                       {this, &DUPlayerCreatorCanvas::SetRevocationState});
  Nimbra::MessagerCenter<>::UnRegister(Nimbra::Messages::OnRevocationAddPlayerList,
                                       {this, &DUPlayerCreatorCanvas::SetRevocationState});
  registered_ = false;
}

void DUPlayerCreatorCanvas::Start() {
  if (Engine::Button* b = suitBtn.Get()) b->onClick.AddListener(this, [this] { SuitOnClick(); });
  if (Engine::Button* b = revocationBtn.Get()) b->onClick.AddListener(this, [this] { RevocationOnClick(); });
  if (Engine::Button* b = randomBtn.Get()) b->onClick.AddListener(this, [this] { RandomOnClick(); });
  CheckLock();
  // Inside a creator scene its character replaces whatever selectPlayer held; elsewhere the field
  // stays as it was set.
  if (PlayerCreatorScene* scene = PlayerCreatorScene::instance()) selectPlayer = scene->selectPlayer;
  SetRevocationState();
}

void DUPlayerCreatorCanvas::SetRevocationState() {
  Engine::Button* button = revocationBtn.Get();
  if (!button) return;
  const bool usable = DURevocationMgr::GetRevocationPlayerListCount() > 0;
  button->SetInteractable(usable);
  Engine::Transform* t = button->GetTransform();
  // Child 0 carries the icon. A button without children has still been switched on or off above,
  // but has no icon to change.
  if (t->ChildCount() == 0) return;
  if (auto* icon = t->GetChild(0)->GetSceneObject()->GetComponent<Engine::UiImage>()) {
    icon->SetColor({1, 1, 1, usable ? 1.0f : 0.5f});
    const Engine::SpritePtr& sprite = usable ? revocationClick : revocationUnClick;
    if (sprite) icon->SetSprite(sprite);
  }
}

void DUPlayerCreatorCanvas::RevocationOnClick() {
  PlaySoundEffect(SoundEffect::Undo);
  DURevocationMgr::RemovePlayerList();
  Creator::BroadcastRefresh();
}

void DUPlayerCreatorCanvas::SuitOnClick() {
  // Stored before the broadcast, so that a listener reading the preference already finds false.
  Prefs::SetBool(kSuitButton, false);
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateRedPoint);
  Nimbra::Utils::Analytics::LogEvent(kSuitEvent);
  Creator::PlayClick();
  if (PlayerCreatorScene* scene = PlayerCreatorScene::instance())
    if (Engine::SceneObject* panel = scene->suitAdsPanel.Get()) panel->SetActive(true);
}

void DUPlayerCreatorCanvas::AddRevocation(std::shared_ptr<IDURevocation> record) {
  DURevocationMgr::AddPlayerList(std::move(record));
}

void DUPlayerCreatorCanvas::RandomOnClick() {
  Nimbra::Utils::Analytics::LogEvent(kRandomEvent);
  // The look is captured at the press because RandCloth runs later, after the animation and
  // perhaps a video. The record waits in duSuitRevocation until RandCloth pushes it, so a press
  // whose video earns no reward adds no undo step.
  DUSelectPlayer* player = selectPlayer ? selectPlayer.Get() : Creator::Player();
  if (player)
    duSuitRevocation =
        std::make_shared<DUSuitRevocation>(Engine::Ref<IDURevocationItem>(this), player->GetSuitBeforeClothes());
  const int used = Prefs::GetInt(kRandClothCount, 0);
  // With 0 or 1 stored the press is free and the count becomes 1 or 2. From 2 on the press asks
  // for a video and the count stays.
  if (used >= kFreeRandomOutfits) {
    Creator::WatchRewardedFor(rewards.Get(), static_cast<IDUAdsLock*>(this));
    Creator::ResetInterstitial();
  } else {
    PlayRandomAnimation();
    Prefs::SetInt(kRandClothCount, used + 1);
    Creator::OfferInterstitial();
  }
  // Runs last so that the badge shows the count just stored.
  CheckLock();
}

// Leaves the stored count alone: an outfit earned by a video uses up no free turn.
void DUPlayerCreatorCanvas::AdsUnLock() { PlayRandomAnimation(); }

void DUPlayerCreatorCanvas::PlayRandomAnimation() {
  PlayerCreatorScene* scene = PlayerCreatorScene::instance();
  Engine::Animation* animation = scene ? scene->randomAnimation.Get() : nullptr;
  // The clip is checked as well as the animation, because without the clip's event nothing would
  // call RandCloth.
  if (animation && animation->GetClip(kRandomClip)) {
    animation->Stop();
    animation->Play(kRandomClip);
  } else {
    RandCloth();  // no animation in this scene: the outfit goes on at once
  }
}

void DUPlayerCreatorCanvas::CheckLock() {
  Engine::Button* button = randomBtn.Get();
  if (!button) return;
  Engine::Transform* t = button->GetTransform();
  // The order of the children matters: child 0 is the video mark and child 1 the free badge, whose
  // own first child holds the number.
  if (t->ChildCount() < 2) return;
  const int used = Prefs::GetInt(kRandClothCount, 0);
  Engine::SceneObject* video = t->GetChild(0)->GetSceneObject();
  Engine::SceneObject* free = t->GetChild(1)->GetSceneObject();
  // The same boundary as used >= kFreeRandomOutfits in RandomOnClick while that constant is 2; the
  // two have to change together.
  if (used > 1) {
    video->SetActive(true);
    free->SetActive(false);
    return;
  }
  video->SetActive(false);
  free->SetActive(true);
  if (free->GetTransform()->ChildCount() > 0)
    if (auto* text = free->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<Engine::Text>())
      text->SetText(std::to_string(kFreeRandomOutfits - used));
}

void DUPlayerCreatorCanvas::RandCloth() {
  DUSelectPlayer* player = selectPlayer ? selectPlayer.Get() : Creator::Player();
  PlayerCreatorScene* scene = PlayerCreatorScene::instance();
  SettingDataManager* data = scene ? scene->settingDataManager.Get() : nullptr;
  // Leaves before the record is pushed, so a call that cannot dress anyone adds no undo step.
  if (!player || !data) return;
  if (duSuitRevocation) DURevocationMgr::AddPlayerList(duSuitRevocation);
  scene->alterPlayer = true;

  using Engine::Random;
  // The catalogues of lists whose tab was never opened are merged here (lists merge theirs
  // when they are first shown).
  auto catalogue = [&](const char* name) {
    // Merge may store nothing, so the second lookup can still be null; pick then returns kEmpty,
    // and the hair and body steps are skipped.
    if (!data->Items(name)) data->Merge(name);
    return data->Items(name);
  };
  // An item of catalogue name, never its last one: [0, Count - 1) — item 0 of a catalogue of one.
  auto pick = [&](const char* name) -> std::string {
    Nimbra::Scriptables::DressUpItems* items = catalogue(name);
    if (!items || items->Count() < 1) return kEmpty;
    return items->GetKey(Random::Range(0, items->Count() - 1));
  };

  // Hair: neither the first nor the last style, never the last colour.
  if (Nimbra::Scriptables::DressUpItems* hair = catalogue("HairItems"); hair && hair->Count() > 2) {
    // With 5 styles this draws 1 to 3. The Count() > 2 condition keeps the range from being empty,
    // as 2 styles would give [1, 1).
    const int style = Random::Range(1, hair->Count() - 1);
    const auto* pictures = hair->GetSprites(style);
    const int colours = pictures ? static_cast<int>(pictures->size()) : 0;
    // A style with 4 pictures gets colour 0 to 2; one with a single picture or none gets 0.
    const int colour = colours > 1 ? Random::Range(0, colours - 1) : 0;
    player->SetHair(hair->GetKey(style), colour);
  }
  player->SetEyebrow(pick("EyebrowItems"));
  player->SetEye(pick("EyeItems"));
  player->SetMouth(pick("MouthItems"));
  player->SetBlush(pick("BlushItems"));
  if (Random::Range(0, 2) != 0) {  // a dress
    // A dress is worn as up clothes, so the vest and down clothes are emptied to keep earlier
    // separates from staying on with it.
    player->SetVest(kEmpty);
    player->SetUpClothes(kEmpty);
    player->SetDownClothes(kEmpty);
    player->SetUpClothes(pick("DressItems"));
  } else {  // separates
    player->SetVest(pick("VestItems"));
    player->SetDownClothes(pick("DownClothesItems"));
    player->SetUpClothes(pick("CoatItems"));
  }
  player->SetSock(pick("SockItems"));
  player->SetShoe(pick("ShoeItems"));
  player->SetShoeSort("64");
  // Half of the outfits get each of these four accessories. The others set kEmpty explicitly,
  // since skipping the call would leave the earlier accessory on.
  player->SetHeadgear(Random::Range(0, 2) == 0 ? pick("HeadgearItems") : kEmpty);
  player->SetEarrings(Random::Range(0, 2) == 0 ? pick("EarringsItems") : kEmpty);
  player->SetFaceAccessories(Random::Range(0, 2) == 0 ? pick("FaceAccessoriesItems") : kEmpty);
  player->SetNecklace(Random::Range(0, 2) == 0 ? pick("NecklaceItems") : kEmpty);
  // Bags, wings and glasses are rarer: only a draw of 0 out of 0 to 4 picks one, a chance of one
  // in five.
  player->SetBags(Random::Range(0, 5) == 0 ? pick("BagsItems") : kEmpty);
  player->SetBackOrnament(Random::Range(0, 5) == 0 ? pick("WingsItems") : kEmpty);
  player->SetGlasses(Random::Range(0, 5) == 0 ? pick("GlassesItems") : kEmpty);
  // Leg accessories stay as they are.
  player->SetEyebrowColor({Random::Value(), Random::Value(), Random::Value(), 1.0f});
  // The body and its skin colour: the index is drawn within both the colour table and the body
  // catalogue, so a table with more entries than the catalogue never reaches past its end.
  const int tableSize = bodyColors ? static_cast<int>(bodyColors->dict.Count()) : 0;
  Nimbra::Scriptables::DressUpItems* bodies = catalogue("BodyItems");
  if (tableSize > 0 && bodies && bodies->Count() > 0) {
    // With 6 colours and 4 bodies the index is 0 to 3. Unlike pick, this can draw the last entry.
    const int bodyIndex = Random::Range(0, std::min(tableSize, bodies->Count()));
    const std::string body = bodies->GetKey(bodyIndex);
    player->SetBody(body);
    // The colour is looked up by the body's label, not by bodyIndex, so the table and the
    // catalogue need not share an order.
    player->SetHandColor(bodyColors->Get(body, DUSelectPlayer::kDefaultHandColor));
  }
  // Sent once after the last setter, so that the controls read the finished outfit.
  Creator::BroadcastRefresh();
}
