/*
 * Fills the roster with an entry for each saved character whose picture is still on disk, and runs
 * the button that creates a new one. Build makes the entries through MakeEntry and then orders
 * them by creation time, while AddEntry puts in a single later one. ApplyThresholds turns the
 * child count into the state of the create entry: shown or hidden, locked or free. The button goes
 * through an advertisement to LoadScene, which picks the new ID, saves and changes scene.
 */
#include "composition/roster/DUCreatPlayerScrollView.h"

#include <charconv>
#include <filesystem>

#include "ads/listeners/InterstitialAdsController.h"
#include "core/app/Log.h"
#include "core/app/SceneChange.h"
#include "core/app/Session.h"
#include "core/remote/Analytics.h"
#include "core/util/SoundController.h"
#include "core/util/Util.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "save/CharacterId.h"
#include "save/DUSerialization.h"
#include "save/SavedPicturePath.h"

void DUCreatPlayerScrollView::Awake() {
  Build();
  Engine::Ref<DUCreatPlayerScrollView> self(this);
  // The children are counted when the delay ends, not now. The Ref lets the callback do nothing if
  // the list has been destroyed by then.
  Nimbra::Utils::Util::Do(
      [self] {
        DUCreatPlayerScrollView* me = self.Get();
        if (!me || !me->content) return;
        me->ApplyThresholds(me->content->ChildCount(), kMaxChildrenForNew, kVideoFromChildren);
      },
      kCheckDelay);
}

double DUCreatPlayerScrollView::ParseCreatedTime(const std::string& id) {
  double value = 0;
  const char* end = id.data() + id.size();
  auto [ptr, ec] = std::from_chars(id.data(), end, value);
  // The whole text has to be a number: "1700" gives 1700, while "1700a" or an empty ID gives 0.
  return ec == std::errc() && ptr == end ? value : 0.0;
}

void DUCreatPlayerScrollView::Build() {
  items.clear();
  if (!content || showPeopleItem.empty()) return;
  if (!DUSerialization::HasBeenSaved(DUSerialization::kPlayerDictionary)) return;
  const DUSerialization::Record list = DUSerialization::GetOrLoadOffSceneDictionary(DUSerialization::kPlayerDictionary);
  struct Made {
    Engine::Ref<Engine::SceneObject> object;
    double createdTime;
  };
  std::vector<Made> made;
  int running = 0;
  for (const auto& [id, value] : list) {
    Engine::SceneObject* entry = MakeEntry(id, running);
    // A skipped record does not use up a number, so the entry names run 0, 1, 2 without gaps.
    if (!entry) continue;
    const double created = ParseCreatedTime(id);
    made.push_back({entry, created});
    items.push_back(entry);
    ++running;
  }
  // Oldest first by adjacent swaps (equal times keep their order), then the one at sorted
  // position i goes to sibling position (count - i): the newest right after the create entry.
  for (size_t pass = 0; pass < made.size(); ++pass)
    for (size_t i = 0; i + 1 < made.size(); ++i)
      if (made[i].createdTime > made[i + 1].createdTime) std::swap(made[i], made[i + 1]);
  // With three entries the oldest goes to position 3, the next to 2 and the newest to 1, which
  // leaves position 0 to the create entry.
  const int count = static_cast<int>(made.size());
  for (int i = 0; i < count; ++i)
    if (Engine::SceneObject* o = made[static_cast<size_t>(i)].object.Get())
      o->GetTransform()->SetSiblingIndex(count - i);
}

Engine::SceneObject* DUCreatPlayerScrollView::MakeEntry(const std::string& id, int index) {
  auto record = DUSerialization::LoadDictionary(id);
  if (!record) return nullptr;
  const std::string path = SavedPicturePath::Resolve(record->Get<std::string>("spritePath").value_or(""));
  std::error_code ec;
  // With the error code, a failed file check does not throw; it counts as a missing picture and
  // the character gets no entry.
  if (path.empty() || !std::filesystem::exists(path, ec)) return nullptr;
  Engine::SceneObject* entry = Engine::Templates::Instantiate(showPeopleItem, content.Get());
  if (!entry) return nullptr;
  entry->SetName(std::to_string(index));
  for (const auto& c : entry->Components())
    if (auto* e = dynamic_cast<IRosterEntry*>(c.get())) e->SetEntry(id, path, ParseCreatedTime(id));
  // Position 1 is right behind the create entry, so an entry added later leads the list without a
  // new sort. Build overrides this position once it has sorted.
  entry->GetTransform()->SetSiblingIndex(1);
  return entry;
}

void DUCreatPlayerScrollView::AddEntry(const std::string& id) {
  if (!content || showPeopleItem.empty()) return;
  Engine::SceneObject* entry = MakeEntry(id, static_cast<int>(items.size()));
  if (!entry) return;
  items.push_back(entry);
  // The new entry is already a child here, so the plain limits apply, unlike in CheckItemNum.
  ApplyThresholds(content->ChildCount(), kMaxChildrenForNew, kVideoFromChildren);
}

// The first limit is inclusive and the second must be exceeded: with maxForNew 10 and videoFrom 5,
// the fifth child leaves the button free, the sixth locks it and the eleventh hides the create
// entry.
void DUCreatPlayerScrollView::ApplyThresholds(int childCount, int maxForNew, int videoFrom) {
  if (Engine::SceneObject* first = firstItem.Get()) {
    first->SetActive(childCount <= maxForNew);
    if (auto* button = first->GetComponentInChildren<DUCreatPlayerButton>(true))
      button->OpenAdsButton(childCount > videoFrom);
  }
}

void DUCreatPlayerScrollView::CheckItemNum() {
  if (!content) return;
  // The removed entry is still a child: one more than after it goes.
  ApplyThresholds(content->ChildCount(), kMaxChildrenForNew + 1, kVideoFromChildren + 1);
}

// ---- create-new button

void DUCreatPlayerButton::Start() {
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.AddListener(this, [this] { OnClick(); });
}

void DUCreatPlayerButton::OpenAdsButton(bool locked) {
  adsLock_ = locked;
  // The lock picture is hidden by a zero scale, so its object stays active.
  if (adsImage) adsImage->GetTransform()->SetLocalScale(locked ? Engine::Vector3::one() : Engine::Vector3{});
}

void DUCreatPlayerButton::OnClick() {
  if (SoundController* sound = SoundController::instance()) sound->PlayClickSound();
  if (adsLock_) {
    Nimbra::Utils::Analytics::LogEvent("Watchvideo_FirstPageCreatPlayer");
    if (DUAdsController* controller = adsController.Get()) {
      controller->WatchVideoAdsFor(this);
      // Nothing is loaded yet on this path; the scene change waits for AdsUnLock.
      return;
    }
    // No reward controller on this screen: the lock cannot be lifted, so it does not hold.
    AdsUnLock();
    return;
  }
  Engine::Ref<DUCreatPlayerButton> self(this);
  // The button may be gone by the time the callback runs, so it is reached through a Ref.
  InterstitialAdsController::GetOrCreate()->WatchVideoAds([self] {
    if (DUCreatPlayerButton* me = self.Get()) me->LoadScene();
  });
}

void DUCreatPlayerButton::AdsUnLock() { LoadScene(); }

void DUCreatPlayerButton::LoadScene() {
  // The new ID is set before the scene changes, so the next scene can find it in the session. The
  // screen is saved before WriteFile so that the file includes what the placed objects recorded.
  Nimbra::Session::Current().currentName = CharacterId::New();
  if (saveScreen) saveScreen();
  DUSerialization::WriteFile();
  // A copy: changing scene at once destroys this component and its name with it.
  const std::string next = nextScene;
  Nimbra::ChangeScene(next);
}
