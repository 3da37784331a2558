#pragma once
// DUBackground and DUBianKuanBackground: the main screen's background picture and decorative
// frame. Each shows the picture registered under its `key` in the keyed asset loader on a
// world-space image behind the placed objects, saves the key as its record ("key") under its
// fixed object name, and deselects the selected placed object when touched.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiImage.h"
#include "input/Forwarders.h"
#include "input/TouchHandlers.h"
#include "save/DUObject.h"
#include "undo/IDURevocation.h"
#include "undo/RevocationItems.h"

class DUBoxDraggable;

class DUBackground : public DUObject,
                     public Nimbra::Inputs::ITouchable,
                     public IDURevocationItem,
                     public IDUSpriteKeyRevocationItem {
 public:
  static constexpr const char* kKey = "key";
  /// The catalogue key of the picture shown.
  std::string key;
  /// The image showing the picture (the one on this object when not set).
  Engine::Ref<Engine::UiImage> image;

  /// Shows the picture of newKey (an undo): stores the key, fetches the picture, and saves the
  /// record, so that a restart shows what the player last saw.
  void LoadSprite(const std::string& newKey) override;
  /// For redo: the key shown now.
  std::optional<std::string> CurrentSpriteKey() const override { return key; }
  /// Puts a chosen picture on the image (one not decoded yet shows from the frame it arrives).
  void ShowSprite(const Engine::SpriteSource& sprite);
  /// Hides the selected object's frame.
  void OnBackgroundHideState(DUBoxDraggable* box);
  /// Saves and writes the save file.
  void SaveAndWrite();

  void OnTouchDown(Nimbra::Inputs::TouchDatum& touchDatum) override;
  void OnTouchMove(Nimbra::Inputs::TouchDatum&) override {}
  void OnTouchStationary(Nimbra::Inputs::TouchDatum&) override {}
  void OnTouchUp(Nimbra::Inputs::TouchDatum&) override {}
  void OnZoom(Nimbra::Inputs::ZoomDatum&, Nimbra::Inputs::RotateDatum&) override {}

  /// Passes the record to the main screen's undo stack.
  void AddRevocation(std::shared_ptr<IDURevocation> record) override;

  /// Stores "key" under the object's name.
  void Serialize(Engine::SaveRecord& dict) override;
  void Deserialize(const Engine::SaveRecord& dict) override;

 protected:
  void Start() override;
  /// Asks the loader for the pictures under key and shows them (logging their names when told).
  void Fetch(bool logNames);

 private:
  int fetchGeneration_ = 0;
};

/// The decorative frame: the same as the background, under its own name.
class DUBianKuanBackground : public DUBackground {};

/// The background (or frame) as a toggle: a press hides the selected object's frame.
class DUBackGroundToggle : public Engine::Behaviour {
 public:
  void OnClick();
};

/// Passes touches of the background's collider to its DUBackground.
class TouchForwardToBackground : public Nimbra::Inputs::TouchForwardToComponent<DUBackground> {};
