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

/// Whether the screen the still-frame machinery shows (its kept picture copied, the rest drawn)
/// is byte for byte what drawing every draw of the same frame shows: once the screen has come to
/// rest (what moves on it has stopped), a frame is saved as ShotsFolder()/name.png, then drawn
/// again directly and compared.
template <class RunFrame>
bool SameAsDrawnDirectly(const std::string& name, RunFrame frame) {
  for (int guard = 0, still = 0; guard < 600 && still < 10; ++guard) {
    const long before = Engine::Display::StillFrames();
    frame();
    still = Engine::Display::StillFrames() > before ? still + 1 : 0;
  }
  const std::string shown = ShotsFolder() + "/" + name + ".png", direct = ShotsFolder() + "/" + name + "-direct.png";
  Engine::Display::RequestScreenshot(shown);
  frame();
  const bool skipping = Engine::Display::SkipsStillFrames();
  Engine::Display::SetSkipStillFrames(false);
  Engine::Display::RequestScreenshot(direct);
  frame();
  Engine::Display::SetSkipStillFrames(skipping);
  auto a = Engine::ImageCodec::DecodeFile(shown), b = Engine::ImageCodec::DecodeFile(direct);
  const bool same = a && b && a->width == b->width && a->height == b->height && a->rgba == b->rgba;
  if (same) std::filesystem::remove(direct);  // a difference is left to look at
  return same;
}

}  // namespace BenchScreens
