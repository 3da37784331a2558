#pragma once
// VideoClip: our movie format, a folder of PNG frames beside a "clip.json" that says how fast
// they play:
//
//   splash.clip/clip.json   {"format": "tinselle-clip", "version": 1, "fps": 24,
//                            "width": 270, "height": 480, "frames": ["0000.png", ...]}
//   splash.clip/0000.png    ...
//
// The build makes clips from drawings (tools/media), so the game needs no video codec. Opening
// checks the description and every frame's PNG header; the pictures themselves are decoded one
// at a time while playing.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

class VideoClip {
 public:
  /// Reads folder/clip.json and checks each frame; nullopt with error set when anything is
  /// missing or malformed.
  static std::optional<VideoClip> Open(const std::string& folder, std::string& error);

  double FrameRate() const { return fps_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  /// Seconds of the whole clip (frames / fps).
  double Length() const { return static_cast<double>(frames_.size()) / fps_; }
  /// Decodes frame index; nullopt with error set when it cannot be read.
  std::optional<Image> DecodeFrame(int index, std::string& error) const;

 private:
  std::string folder_;
  double fps_ = 0.0;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::string> frames_;
};

}  // namespace Engine
