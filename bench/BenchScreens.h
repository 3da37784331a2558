#pragma once
// Helpers the benchmarks of the game's screens share: a busy composition on the main screen and
// a check that the frame a benchmark timed really shows a picture.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "composition/main/MainScene.h"
#include "engine/render/Display.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace BenchScreens {

/// build/bench/shots, where the timed screens are saved.
inline std::string ShotsFolder() {
  const auto dir = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "shots";
  std::filesystem::create_directories(dir);
  return dir.string();
}

/// Spreads the placed objects over the picture so they overlap as a busy composition does (an
/// object starts where its record puts it, so this is done once they have started).
inline void SpreadPlaced() {
  Engine::Transform* parent = MainScene::instance()->stickerParent->GetTransform();
  for (int i = 0; i < parent->ChildCount(); ++i) {
    Engine::Transform* placed = parent->GetChild(i);
    const Engine::Vector3 p = placed->Position();
    placed->SetPosition(
        {-2.4f + static_cast<float>((i * 37) % 48) / 10.0f, -3.0f + static_cast<float>((i * 53) % 80) / 10.0f, p.z});
  }
}

/// Saves the next frame as ShotsFolder()/name.png (frame runs it) and says whether it shows a
/// picture rather than one colour: a blank timed frame voids its figure.
template <class RunFrame>
bool ShotIsAPicture(const std::string& name, RunFrame frame) {
  const std::string path = ShotsFolder() + "/" + name + ".png";
  Engine::Display::RequestScreenshot(path);
  frame();
  auto image = Engine::ImageCodec::DecodeFile(path);
  if (!image) return false;
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i + 3 < image->rgba.size() && colours.size() < 16; i += 4 * 97)
    colours.insert(image->rgba[i] | image->rgba[i + 1] << 8 | image->rgba[i + 2] << 16);
  return colours.size() >= 16;
}

}  // namespace BenchScreens
