#pragma once
// Small operations on engine types that several screens share: world rectangles of cameras and
// rectangle transforms, matching one rectangle to another, vector component tricks, walking a
// transform's children, dropdown options, skeletal animations and the two y-position tweens.
#include <functional>
#include <string>

#include "engine/anim/SkeletonView.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Layout.h"

namespace Nimbra::Extensions {

struct CameraExtension {
  /// The world rectangle between the viewport points (0, 0) and (1, 1).
  static Engine::Rect GetScreenWorldRect(const Engine::Camera& camera);
};

struct RectTransformExtension {
  /// The axis-aligned world rectangle spanned by corners 1 and 3.
  static Engine::Rect GetWorldRect(const Engine::RectTransform& rt);
  /// Rebuilds the layout now; the fitter's minimum width in min-size mode, else the preferred.
  static float GetFittingWidth(Engine::RectTransform& rt, const Engine::ContentSizeFitter& fitter);
  /// The centre of from in to's local space, relative to to's centre. Both rectangles are
  /// compared in world space, so the canvases (null: the nearest parent canvas) only need to
  /// share one world, which holds for every canvas mode here.
  static Engine::Vector2 ConvertCenterTo(const Engine::RectTransform& from, const Engine::RectTransform& to,
                                         const Engine::Canvas* fromCanvas = nullptr,
                                         const Engine::Canvas* toCanvas = nullptr);
  /// The same for from's pivot position.
  static Engine::Vector2 ConvertAnchorTo(const Engine::RectTransform& from, const Engine::RectTransform& to,
                                         const Engine::Canvas* fromCanvas = nullptr,
                                         const Engine::Canvas* toCanvas = nullptr);
  /// from's size scaled by from's world scale over to's world scale.
  static Engine::Vector2 ConvertSizeTo(const Engine::RectTransform& from, const Engine::RectTransform& to);
  /// Moves rt so its centre lies on target's centre (through rt's parent).
  static void MakeSameCenterAs(Engine::RectTransform& rt, const Engine::RectTransform& target);
  /// Moves rt so its pivot lies on target's pivot position.
  static void MakeSameAnchorAs(Engine::RectTransform& rt, const Engine::RectTransform& target);
  /// Resizes rt to target's world size.
  static void MakeSameSizeAs(Engine::RectTransform& rt, const Engine::RectTransform& target);
};

struct Vector2Extension {
  static Engine::Vector2 NewX(Engine::Vector2 v, float x) { return {x, v.y}; }
  static Engine::Vector2 NewY(Engine::Vector2 v, float y) { return {v.x, y}; }
  static Engine::Vector2 Multiple(Engine::Vector2 a, Engine::Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Engine::Vector2 Divide(Engine::Vector2 a, Engine::Vector2 b) { return {a.x / b.x, a.y / b.y}; }
  static float AspectRatio(Engine::Vector2 v) { return v.x / v.y; }
  static Engine::Vector2 Max(Engine::Vector2 v, Engine::Vector2 max) { return Engine::Vector2::Max(v, max); }
  /// The rectangle centred on outerRect of size max(outer size − innerSize, 0) per axis; an
  /// outerRect without area stands for Consts::maxRect.
  static Engine::Rect Restriction(Engine::Vector2 innerSize, Engine::Rect outerRect);
};

struct Vector3Extension {
  static Engine::Vector3 NewX(Engine::Vector3 v, float x) { return {x, v.y, v.z}; }
  static Engine::Vector3 NewY(Engine::Vector3 v, float y) { return {v.x, y, v.z}; }
  static Engine::Vector3 NewZ(Engine::Vector3 v, float z) { return {v.x, v.y, z}; }
  static Engine::Vector3 NewXY(Engine::Vector3 v, float x, float y) { return {x, y, v.z}; }
  static Engine::Vector3 NewXZ(Engine::Vector3 v, float x, float z) { return {x, v.y, z}; }
  static Engine::Vector3 OffsetXY(Engine::Vector3 v, float x, float y) { return {v.x + x, v.y + y, v.z}; }
  static Engine::Vector3 OffsetXZ(Engine::Vector3 v, float x, float z) { return {v.x + x, v.y, v.z + z}; }
  static Engine::Vector3 Multiple(Engine::Vector3 a, Engine::Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Engine::Vector3 Divide(Engine::Vector3 a, Engine::Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
  static Engine::Vector2 ToV2(Engine::Vector3 v) { return {v.x, v.y}; }
  /// x and y clamped into the rectangle.
  static Engine::Vector3 ClampXY(Engine::Vector3 v, Engine::Rect range);
  static Engine::Vector3 ClampXY(Engine::Vector3 v, Engine::Vector2 min, Engine::Vector2 max);
  /// x and y clamped into Restriction(innerSize, outerRect).
  static Engine::Vector3 ClampXY(Engine::Vector3 v, Engine::Vector2 innerSize, Engine::Rect outerRect);
  static Engine::Vector3 ClampXZ(Engine::Vector3 v, Engine::Rect range);
  static Engine::Vector3 ClampXZ(Engine::Vector3 v, Engine::Vector2 min, Engine::Vector2 max);
  static Engine::Vector3 ClampXZ(Engine::Vector3 v, Engine::Vector2 innerSize, Engine::Rect outerRect);
};

struct TransformExtension {
  /// doAction on each child in order, then into it: without limit when recursiveDepth < 0,
  /// recursiveDepth − 1 levels deeper when > 0, not at all when 0.
  static void ForEach(Engine::Transform& t, const std::function<void(Engine::Transform&)>& doAction,
                      int recursiveDepth = -1);
};

struct SceneObjectExtension {
  static void DestroySelf(Engine::SceneObject& object);
};

struct DropdownExtenstion {
  static void AddOption(Engine::Dropdown& dropdown, const std::string& option);
};

struct SkeletalAnimationExtension {
  /// Clears every track and plays name on track 0.
  static void PlayAnimation(Engine::SkeletonView& view, const std::string& name, bool loop);
  /// Back to the set-up pose, every track cleared.
  static void StopAnimations(Engine::SkeletonView& view);
};

struct ShortcutExtension {
  static Engine::Tween DoLocalMoveY(Engine::Transform& t, float endValue, float duration, bool snapping = false);
};

struct UIModuleExtension {
  static Engine::Tween DoAnchorPosY(Engine::RectTransform& rt, float endValue, float duration, bool snapping = false);
};

}  // namespace Nimbra::Extensions
