/*
 * Plays named clips on numbered tracks over the object's hierarchy. SetAnimation and AddAnimation
 * turn a registered name into a TrackEntry, and Step, called from UpdateAll while the component is
 * enabled, advances the current entry of each track, poses the object and then raises events.
 * Tracks are applied in index order, so a higher one overwrites whatever values it shares with a
 * lower one. Handlers may change tracks or destroy the view, so Step checks its state again after
 * calling them. The setup pose is a separate snapshot of the child transforms, restored on
 * request.
 */
#include "engine/anim/SkeletonView.h"

#include <cmath>
#include <functional>

#include "engine/anim/AnimationSystem.h"
#include "engine/app/Debug.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

LiveSet<SkeletonView>& Live() {
  static auto* live = new LiveSet<SkeletonView>();  // outlives every component
  return *live;
}

}  // namespace

SkeletonView::SkeletonView() { AnimationSystem::Install(); }
SkeletonView::~SkeletonView() { Live().Remove(this); }

void SkeletonView::Awake() { CaptureSetupPose(); }
void SkeletonView::OnEnable() { Live().Add(this); }
void SkeletonView::OnDisable() { Live().Remove(this); }

// Records every descendant depth first, but not this object's own transform, so restoring the pose
// does not move the object itself.
void SkeletonView::CaptureSetupPose() {
  setupPose_.clear();
  std::function<void(Transform*)> walk = [&](Transform* t) {
    for (Transform* child : t->Children()) {
      setupPose_.push_back({Ref<Transform>(child), child->LocalPosition(), child->LocalRotation(), child->LocalScale(),
                            child->GetSceneObject()->ActiveSelf()});
      walk(child);
    }
  };
  walk(GetTransform());
  setupCaptured_ = true;
}

void SkeletonView::SetToSetupPose() {
  // A call that comes before Awake takes the snapshot now, making the present pose the setup pose.
  if (!setupCaptured_) CaptureSetupPose();
  for (const auto& p : setupPose_) {
    Transform* t = p.bone.Get();
    // Bones destroyed since the capture are skipped.
    if (!t) continue;
    t->SetLocalPosition(p.position);
    t->SetLocalRotation(p.rotation);
    t->SetLocalScale(p.scale);
    if (t->GetSceneObject()->ActiveSelf() != p.active) t->GetSceneObject()->SetActive(p.active);
  }
}

void SkeletonView::AddAnimation(AnimationClipPtr clip, std::string name) {
  if (!clip) return;
  if (name.empty()) name = clip->Name();
  for (auto& a : animations_) {
    if (a.first == name) {
      // Entries already made keep the clip they were given; the replacement reaches only entries
      // made later.
      a.second = std::move(clip);
      return;
    }
  }
  animations_.emplace_back(std::move(name), std::move(clip));
}

bool SkeletonView::HasAnimation(const std::string& name) const {
  for (const auto& a : animations_)
    if (a.first == name) return true;
  return false;
}

std::vector<std::string> SkeletonView::AnimationNames() const {
  std::vector<std::string> names;
  for (const auto& a : animations_) names.push_back(a.first);
  return names;
}

SkeletonView::Track& SkeletonView::TrackAt(int track) {
  // Growing may move the tracks in memory, so a Track reference must not be held across another
  // call.
  if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(static_cast<size_t>(track) + 1);
  return tracks_[static_cast<size_t>(track)];
}

TrackEntryPtr SkeletonView::MakeEntry(int track, const std::string& name, bool loop) {
  for (const auto& a : animations_) {
    if (a.first != name) continue;
    auto entry = std::make_shared<TrackEntry>();
    entry->name_ = name;
    entry->track_ = track;
    entry->loop_ = loop;
    entry->playback_.clip = a.second;
    return entry;
  }
  Debug::LogWarning("Animation not found: " + name + " on " + GetSceneObject()->Name());
  return nullptr;
}

TrackEntryPtr SkeletonView::SetAnimation(int track, const std::string& name, bool loop) {
  if (track < 0) return nullptr;
  // The entry is made before the track is touched, so an unknown name leaves the current animation
  // and its queue as they were.
  TrackEntryPtr entry = MakeEntry(track, name, loop);
  if (!entry) return nullptr;
  Track& t = TrackAt(track);
  t.queue.clear();
  t.current = entry;
  return entry;
}

TrackEntryPtr SkeletonView::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  if (track < 0) return nullptr;
  TrackEntryPtr entry = MakeEntry(track, name, loop);
  if (!entry) return nullptr;
  entry->delay_ = delay > 0.0f ? delay : 0.0f;
  Track& t = TrackAt(track);
  // On an idle track the entry starts at once and its delay is not waited for. Otherwise it queues
  // until the current entry finishes, which a looping entry does not do while it loops.
  if (!t.current && t.queue.empty())
    t.current = entry;
  else
    t.queue.push_back(entry);
  return entry;
}

TrackEntryPtr SkeletonView::GetCurrent(int track) const {
  return track >= 0 && track < static_cast<int>(tracks_.size()) ? tracks_[static_cast<size_t>(track)].current : nullptr;
}

void SkeletonView::ClearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  tracks_[static_cast<size_t>(track)] = Track{};
}

void SkeletonView::ClearTracks() { tracks_.clear(); }

void SkeletonView::Step(float seconds) {
  // Event handlers below may destroy this view; self then turns false and ends the loops before a
  // member is touched.
  Ref<SkeletonView> self(this);
  for (size_t i = 0; i < tracks_.size() && self; ++i) {
    // This shared pointer keeps the entry alive even if a handler clears its track.
    TrackEntryPtr entry = tracks_[i].current;
    if (!entry) continue;
    if (entry->complete_) {
      // A finished entry holds its last frame until something queued is due.
      entry->delay_ -= seconds;
      // The wait uses seconds without timeScale_. A delay of 0.5 with steps of 0.2 leaves 0.3,
      // 0.1, then -0.1, so the switch comes on the third step, and the new entry is advanced in
      // that same step.
      if (!tracks_[i].queue.empty() && entry->delay_ <= 0.0f) {
        tracks_[i].current = tracks_[i].queue.front();
        tracks_[i].queue.erase(tracks_[i].queue.begin());
        entry = tracks_[i].current;
      } else {
        continue;
      }
    }
    const float length = entry->playback_.Length();
    ClipPlayback& playback = entry->playback_;
    playback.wrapMode = entry->loop_ ? WrapMode::Loop : WrapMode::Once;
    // A looping entry told to stop looping finishes the pass it is in.
    if (!entry->loop_ && length > 0.0f && playback.time > length) playback.time = std::fmod(playback.time, length);
    auto result = playback.Advance(seconds * timeScale_);
    if (result.finished) {
      entry->complete_ = true;
      // The finished entry takes over the delay of the next in the queue and counts it down in
      // later steps.
      entry->delay_ = tracks_[i].queue.empty() ? 0.0f : tracks_[i].queue.front()->delay_;
    }
    if (entry->playback_.clip) {
      const float local = entry->complete_ ? length : entry->playback_.LocalTime();
      // The pose is applied before any event is raised, so handlers see the bones where this step
      // put them.
      entry->playback_.clip->SampleAnimation(*GetSceneObject(), local);
    }
    for (const auto& e : result.events) {
      // A handler may have cleared or replaced the track.
      if (!self || i >= tracks_.size() || tracks_[i].current != entry) break;
      EventFired.Invoke(*entry, e);
    }
    // One step can complete several loops, each reported separately: first on the entry, then on
    // the view if it still exists.
    for (int c = 0; c < result.completions && self; ++c) {
      entry->Complete.Invoke(*entry);
      if (self) Complete.Invoke(*entry);
    }
  }
}

void SkeletonView::UpdateAll(float seconds) {
  Live().ForEach([seconds](SkeletonView& v) { v.Step(seconds); });
}

}  // namespace Engine
