#pragma once
// CircleLayoutGroup: lays its active user-interface children out on an arc around its centre,
// angleDelta degrees apart and centred on the start direction.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

class CircleLayoutGroup : public Engine::Behaviour {
 public:
  float radius = 100.0f;
  /// Degrees between neighbours.
  float angleDelta = 30.0f;
  /// 0 right, 1 up, 2 left, 3 down. Below 2 the children run clockwise (the first one last).
  int startDirection = 0;
  /// Lays out again whenever the number of children changes.
  bool autoRefresh = true;
  /// Gives every laid-out child the size childSize.
  bool controlChildSize = true;
  Engine::Vector2 childSize{100.0f, 100.0f};

  /// Places the active children now.
  void RefreshLayout();

 protected:
  void Start() override;
  void Update() override;

 private:
  int childCount_ = -1;
};
