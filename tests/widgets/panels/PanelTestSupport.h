#pragma once
// Shared bits of the panel tests: a click sound that can be told apart, small pictures and
// rectangles at a height.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/util/AudioPlayer.h"
#include "core/util/SoundController.h"
#include "engine/app/Application.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "tests/support/DataFolder.h"
#include "tests/support/EngineFixture.h"

namespace PanelTesting {

/// A few samples of silent 8-bit mono PCM as a WAV file in memory.
inline Engine::AudioClipPtr SilentClip(const std::string& name) {
  const std::uint32_t samples = 8, rate = 8000;
  std::vector<std::uint8_t> wav;
  auto text = [&](const char* s) { wav.insert(wav.end(), s, s + 4); };
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) wav.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    wav.push_back(static_cast<std::uint8_t>(v));
    wav.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  text("RIFF");
  u32(36 + samples);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate);
  u16(1);
  u16(8);
  text("data");
  u32(samples);
  wav.insert(wav.end(), samples, 128);
  return Engine::AudioClip::FromMemory(std::move(wav), name);
}

/// A scene's SoundController with a click clip named "click".
inline SoundController* MakeSoundController() {
  auto* sound = Engine::SceneObject::Create("SoundController")->AddComponent<SoundController>();
  sound->clickClip = SilentClip("click");
  return sound;
}

/// True when the click sound played since the last call (the throttle memory is forgotten, so
/// every call starts afresh).
inline bool ClickPlayed() {
  auto& moments = Nimbra::Utils::AudioPlayer::playMoments();
  const bool played = moments.count("click") > 0;
  moments.clear();
  return played;
}

/// A plain picture of width x height pixels (native size in canvas units at 100 pixels per unit
/// is the same numbers).
inline Engine::SpritePtr Picture(int width, int height) {
  if (!Engine::Display::IsOpen()) {  // textures need a renderer; a small headless one will do
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    Engine::Display::Open({16, 16, true, "panel tests"});
  }
  return Engine::Sprite::Create(Engine::Texture::FromImage(Engine::Image::Filled(width, height, {200, 40, 40, 255})));
}

/// A new rectangle named name under parent (or at the top), at height y.
inline Engine::RectTransform* Rect(const std::string& name, Engine::Transform* parent = nullptr, float y = 0) {
  auto* rect = Engine::SceneObject::CreateRect(name, parent)->GetRectTransform();
  rect->SetAnchoredPosition({0, y});
  return rect;
}

/// The height a panel part stands at.
inline float Y(const Engine::Ref<Engine::RectTransform>& r) { return r->AnchoredPosition().y; }

/// A headless engine with its own data folder (for the encrypted preferences), fresh audio
/// throttles and a scene SoundController.
class PanelFixture : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    Testing::EngineFixture::SetUp();
    Engine::Application::Configure({"com.ostrin.tinselle", "1.0.0", "Ostrin", "Tinselle"});
    data_.emplace("tinselle-panels");
    Nimbra::Utils::AudioPlayer::Reset();
    MakeSoundController();
  }
  void TearDown() override {
    Nimbra::Utils::AudioPlayer::Reset();
    data_.reset();
    Testing::EngineFixture::TearDown();
  }

  std::optional<Testing::DataFolder> data_;
};

}  // namespace PanelTesting
