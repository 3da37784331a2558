#pragma once
// DUDeleteArea: the bin shown while a placed object is dragged. Dropping an object with the
// finger over it (or a little to its right, see DropHit) removes the object. While it shows,
// the screen's buttons do not take the finger (the main canvas stops hit-testing); once it is
// hidden again, the touch engine ignores touches that start over the buttons.
//
// The bin is a picture on the screen canvas; the part the drop test sees is a 2D collider on
// the physics layer "TransparentFX", kept in the world under the picture.
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "input/NimTouch2D.h"

class DUDeleteArea : public Engine::Behaviour {
 public:
  /// Physics layer of the bin's collider.
  static constexpr const char* kLayerName = "TransparentFX";
  /// The drop test: a ray from the finger towards -x, this long.
  static constexpr float kProbeDistance = 10.0f;

  Engine::SpriteSource staySprite;
  Engine::SpriteSource defaultSprite;
  bool isShow = true;
  bool initialized = false;
  /// The collider the drop test hits (set by the scene; placed under the picture on Show).
  Engine::Ref<Engine::BoxCollider2D> zone;

  /// Scale 1, buttons stop taking the finger, touches over the buttons reach the objects.
  void Show();
  /// Scale 0, buttons take the finger again, the touch engine ignores touches over them.
  void Hide();
  void SetStaySprite();
  void SetDefaultSprite();

  /// True when a drop at worldPoint (x, y) is a drop on the bin.
  static bool DropHit(Engine::Vector2 worldPoint);

 protected:
  void Start() override;

 private:
  void Initialize();
  void PlaceZone();
  Engine::Ref<Nimbra::Inputs::NimTouch2D> touch_;
  Engine::Ref<Engine::CanvasGroup> hitTester_;
  Engine::Ref<Engine::UiImage> image_;
};
