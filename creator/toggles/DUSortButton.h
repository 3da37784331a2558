#pragma once
// DUSortButton: the creator's draw-order switch for the open category. For "Shoe" it moves the
// shoes, for "UpClothes" the vest, in front of the down clothes (sorting order 66) or behind
// them (64); each press is one undoable change of the character.
//
// Its state (true: the part is drawn in front of the down clothes) is always derived from the
// character's sorting orders — when a tab initialises it, after every undo and on every
// "UpdateToggle" (a random outfit or a suit) — rather than flipped blindly, so an undo of some
// other change never leaves it showing the wrong way round.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiImage.h"

namespace Corvane {
class LocalizationEvent;
}

class DUSortButton : public Engine::Behaviour {
 public:
  static constexpr const char* kShoe = "Shoe";
  static constexpr const char* kUpClothes = "UpClothes";
  /// Orders sent by a press: behind the down clothes, in front of them.
  static constexpr const char* kBehind = "64";
  static constexpr const char* kInFront = "66";
  /// Texts of the caption under the button, by state.
  static constexpr const char* kFrontKey = "DrawOrderFront";
  static constexpr const char* kBackKey = "DrawOrderBack";

  /// Pictures for the two states: in front, behind.
  Engine::SpritePtr upState;
  Engine::SpritePtr downState;
  Engine::Ref<Engine::UiImage> image;
  /// Optional caption that names the state ("In front" / "Tucked in").
  Engine::Ref<Corvane::LocalizationEvent> caption;

  /// Takes the selection type and shows the state of its part; other types change nothing.
  void Init(const std::string& type);
  /// Click sound; sends the other order through SetClothEvent and shows the new state.
  void OnClick();

  const std::string& SelectType() const { return type_; }
  /// True while the part is drawn in front of the down clothes.
  bool State() const { return state_; }

 protected:
  /// Listens while shown (the button hides with the tabs that do not offer it).
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  /// Re-reads the state from the character (after an undo, a random outfit, a suit).
  void OnRevocationRemovePlayerList();
  bool DeriveState();
  void ShowState();

  std::string type_;
  bool state_ = false;
  bool registered_ = false;
};
