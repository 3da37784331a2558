#pragma once
// VideoPlayer: plays a VideoClip (see VideoClip.h) from its folder path. Prepare opens and
// checks the clip; the outcome arrives on the next frame as prepareCompleted or errorReceived.
// Play prepares first when needed and starts once prepared. Time runs on unscaled frame time;
// at the end of the clip loopPointReached is raised and the player stops (or starts over when
// looping). Frames go to a render texture, to the sprite renderer on the same object, or only
// to Texture() for others to show (a UI raw image). A missing or corrupt clip raises
// errorReceived and leaves the player stopped; it never throws.
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/video/VideoClip.h"

namespace Engine {

enum class VideoRenderMode {
  APIOnly,        ///< frames only in Texture()
  RenderTexture,  ///< frames drawn stretched into TargetTexture()
  Sprite,         ///< frames shown by the SpriteRenderer on the same object
};

class VideoPlayer : public Behaviour {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  /// Folder of the clip; changing it stops and unprepares the player.
  const std::string& Url() const { return url_; }
  void SetUrl(std::string folder);
  bool IsLooping() const { return looping_; }
  void SetLooping(bool looping) { looping_ = looping; }
  /// Plays when the component is first enabled (default true).
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  VideoRenderMode RenderMode() const { return renderMode_; }
  void SetRenderMode(VideoRenderMode mode) { renderMode_ = mode; }
  const RenderTexturePtr& TargetTexture() const { return targetTexture_; }
  void SetTargetTexture(RenderTexturePtr target) { targetTexture_ = std::move(target); }
  /// Pixels per world unit of the sprite made in Sprite mode (default 100).
  void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu > 0.0f ? ppu : 100.0f; }

  /// Opens the clip; prepareCompleted or errorReceived follows on the next frame.
  void Prepare();
  bool IsPrepared() const { return prepared_; }
  /// Starts (or resumes) playing, preparing first when needed.
  void Play();
  void Pause();
  /// Stops and goes back to the start; the clip stays prepared.
  void Stop();
  bool IsPlaying() const { return playing_; }
  bool IsPaused() const { return paused_; }
  /// Seconds played.
  double PlaybackTime() const { return time_; }
  /// Jumps to seconds (clamped to the clip).
  void SetPlaybackTime(double seconds);
  /// Index of the frame showing (-1 before the first).
  long Frame() const { return frame_; }
  long FrameCount() const { return clip_ ? clip_->FrameCount() : 0; }
  double FrameRate() const { return clip_ ? clip_->FrameRate() : 0.0; }
  /// Seconds of the clip (0 until prepared).
  double Length() const { return clip_ ? clip_->Length() : 0.0; }
  /// The texture the frames are shown in (null until a frame was shown with a display open).
  const TexturePtr& Texture() const { return texture_; }
  /// The last error text, or "".
  const std::string& LastError() const { return lastError_; }

  Event<VideoPlayer&> prepareCompleted;
  Event<VideoPlayer&> started;
  Event<VideoPlayer&, const std::string&> errorReceived;
  Event<VideoPlayer&> loopPointReached;

  /// Advances every player (the video module's frame system calls this).
  static void UpdateAll(double seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Step(double seconds);
  void Fail(const std::string& message);
  void ShowFrame(long index);

  std::string url_;
  bool looping_ = false;
  bool playOnAwake_ = true;
  bool awoke_ = false;
  VideoRenderMode renderMode_ = VideoRenderMode::Sprite;
  RenderTexturePtr targetTexture_;
  float pixelsPerUnit_ = 100.0f;

  std::optional<VideoClip> clip_;
  bool preparing_ = false;  // Prepare asked; the outcome is reported next frame
  bool prepared_ = false;
  bool playWhenPrepared_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool justStarted_ = false;
  double time_ = 0.0;
  long frame_ = -1;
  std::string lastError_;
  TexturePtr texture_;
  SpritePtr sprite_;
};

}  // namespace Engine
