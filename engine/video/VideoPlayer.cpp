/*
 * Steps the enabled video players once per frame from a shared list that constructors join and
 * destructors leave. On an unprepared player, Prepare and Play just set flags; the next Step opens
 * the clip and raises the outcome. Later steps add to the playback time, derive the frame index
 * from it and hand that to ShowFrame. Listeners run inside these calls and may destroy the player,
 * so code that continues after an event first checks a Ref to itself.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/render/Display.h"
#include "engine/render/Draw2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

std::vector<VideoPlayer*>& Players() {
  static auto* players = new std::vector<VideoPlayer*>();  // outlives every component
  return *players;
}

void EnsureFrameSystem() {
  static bool added = false;
  if (added) return;
  added = true;
  // Before the components' Update, so they see this frame's time and events.
  FrameLoop::AddSystem(FramePhase::Input, "video.players", [] { VideoPlayer::UpdateAll(Time::UnscaledDeltaTime()); });
}

}  // namespace

VideoPlayer::VideoPlayer() {
  Players().push_back(this);
  EnsureFrameSystem();
}

VideoPlayer::~VideoPlayer() { std::erase(Players(), this); }

void VideoPlayer::OnEnable() {
  // Only the first enable starts playback; a player disabled and enabled again stays stopped at
  // the start.
  if (playOnAwake_ && !awoke_) Play();
  awoke_ = true;
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::SetUrl(std::string folder) {
  if (folder == url_) return;
  Stop();
  url_ = std::move(folder);
  clip_.reset();
  // This also drops a pending Prepare, so the new folder needs its own Prepare or Play.
  prepared_ = preparing_ = false;
}

void VideoPlayer::Prepare() {
  if (prepared_ || preparing_) return;
  preparing_ = true;
}

void VideoPlayer::Play() {
  if (playing_) return;
  if (!prepared_) {
    playWhenPrepared_ = true;
    Prepare();
    return;
  }
  // Resuming keeps the current frame and does not raise started again.
  const bool resuming = paused_;
  paused_ = false;
  playing_ = true;
  if (!resuming) {
    Ref<VideoPlayer> self(this);
    ShowFrame(std::clamp(static_cast<long>(time_ * FrameRate()), 0L, FrameCount() - 1));
    // A failed decode in ShowFrame clears playing_, and then started is not raised.
    if (self && playing_) started.Invoke(*this);
  }
}

void VideoPlayer::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
}

void VideoPlayer::Stop() {
  playing_ = paused_ = false;
  playWhenPrepared_ = false;
  time_ = 0.0;
  // -1 matches no index, so the next ShowFrame draws even the frame shown last. A pending Prepare
  // is left to finish.
  frame_ = -1;
}

void VideoPlayer::SetPlaybackTime(double seconds) {
  // Length() is 0 until prepared, so an earlier jump ends up at 0.
  time_ = std::clamp(seconds, 0.0, Length());
  if (playing_ || paused_) ShowFrame(std::clamp(static_cast<long>(time_ * FrameRate()), 0L, FrameCount() - 1));
}

void VideoPlayer::Fail(const std::string& message) {
  lastError_ = message;
  // Cleared before the event so that a listener may call Play to try again.
  playing_ = paused_ = playWhenPrepared_ = false;
  Debug::LogWarning("Video " + url_ + ": " + message);
  errorReceived.Invoke(*this, message);
}

void VideoPlayer::ShowFrame(long index) {
  // Several steps can fall on one frame: at 24 fps, 0.50 s and 0.52 s both give index 12, decoded
  // once.
  if (index == frame_ || !clip_) return;
  frame_ = index;
  if (!Display::IsOpen()) return;  // headless without a renderer: timing only
  std::string error;
  auto image = clip_->DecodeFrame(static_cast<int>(index), error);
  if (!image) {
    Fail(error);
    return;
  }
  if (!texture_ || texture_->Width() != image->width || texture_->Height() != image->height ||
      !texture_->SetPixels(*image)) {
    texture_ = Texture::FromImage(*image, "video");
    // The old sprite was made from the replaced texture, so it must be made anew.
    sprite_.reset();
  }
  if (!texture_) return;
  if (renderMode_ == VideoRenderMode::RenderTexture && targetTexture_) {
    ScopedRenderTarget target(targetTexture_.get());
    Quad2D quad;
    quad.texture = texture_.get();
    quad.size = {static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())};
    quad.transform = Affine2D::Scale(static_cast<float>(targetTexture_->Width()) / quad.size.x,
                                     static_cast<float>(targetTexture_->Height()) / quad.size.y);
    Draw2D::Quad(quad);
  } else if (renderMode_ == VideoRenderMode::Sprite) {
    if (!sprite_) sprite_ = Sprite::Create(texture_, {}, {0.5f, 0.5f}, pixelsPerUnit_);
    if (auto* renderer = GetComponent<SpriteRenderer>(); renderer && renderer->GetSprite() != sprite_)
      renderer->SetSprite(sprite_);
  }
}

void VideoPlayer::Step(double seconds) {
  Ref<VideoPlayer> self(this);
  if (preparing_) {
    preparing_ = false;
    std::string error;
    clip_ = VideoClip::Open(url_, error);
    if (!clip_) {
      Fail(error.empty() ? "cannot open clip" : error);
      return;
    }
    prepared_ = true;
    prepareCompleted.Invoke(*this);
    if (self && playWhenPrepared_) {
      playWhenPrepared_ = false;
      Play();
    }
    return;  // playing starts at time 0 this frame
  }
  if (!playing_) return;
  time_ += seconds;
  const double length = Length();
  if (time_ >= length) {
    if (looping_) {
      // The overshoot is kept: 10.25 s in a 10 s clip continues at 0.25 s. A step spanning several
      // loops raises the event once.
      time_ = length > 0.0 ? std::fmod(time_, length) : 0.0;
      frame_ = -1;
    } else {
      time_ = length;
      ShowFrame(FrameCount() - 1);
      if (!self) return;
      playing_ = false;
    }
    loopPointReached.Invoke(*this);
    // The listener may have destroyed, stopped or paused the player.
    if (!self || !playing_) return;
  }
  ShowFrame(std::clamp(static_cast<long>(time_ * FrameRate()), 0L, FrameCount() - 1));
}

void VideoPlayer::UpdateAll(double seconds) {
  // Listeners can create or destroy players during the pass, so it walks a copy and looks each
  // pointer up in the live list before using it. New players wait for the next pass.
  const std::vector<VideoPlayer*> players = Players();
  for (VideoPlayer* p : players) {
    if (std::find(Players().begin(), Players().end(), p) == Players().end()) continue;
    if (p->IsActiveAndEnabled()) p->Step(seconds);
  }
}

}  // namespace Engine
