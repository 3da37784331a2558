/*
 * Implements stateless shortcuts for engine types: rectangle geometry, clamping, child walks,
 * skeletal animation and tweens. Rectangle matching goes through world space, where a centre or
 * pivot is taken and then either converted into the other rectangle's local space or applied as a
 * position. The clamps that take an inner size shrink the outer rectangle with Restriction before
 * using the plain rectangle clamp.
 */
#include "core/util/Extensions.h"

#include <algorithm>

#include "core/app/Consts.h"
#include "engine/scene/SceneModel.h"
#include "engine/tween/Tweens.h"

namespace Nimbra::Extensions {
namespace {

Engine::Vector3 WorldCenter(const Engine::RectTransform& rt) {
  Engine::Vector3 c[4];
  rt.GetWorldCorners(c);
  // Corners 0 and 2 are diagonally opposite, so their midpoint is the centre even for a rotated
  // rectangle.
  return (c[0] + c[2]) * 0.5f;
}

Engine::Vector3 WorldPivot(const Engine::RectTransform& rt) { return rt.Position(); }

// A world point in to's local space, relative to to's own centre.
Engine::Vector2 RelativeToCenter(Engine::Vector3 world, const Engine::RectTransform& to) {
  const Engine::Vector3 local = to.InverseTransformPoint(world);
  const Engine::Vector2 center = to.GetRect().center();
  // Local coordinates start at the pivot, so the rectangle's centre is subtracted. For a rectangle
  // 100 wide with its pivot on the left edge, the centre is at x 50 and a point at local x 70
  // becomes 20.
  return {local.x - center.x, local.y - center.y};
}

// When lo is above hi the result is lo, whereas std::clamp would be undefined for such a range.
float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }

}  // namespace

Engine::Rect CameraExtension::GetScreenWorldRect(const Engine::Camera& camera) {
  const Engine::Vector3 lo = camera.ViewportToWorldPoint({0, 0, 0});
  const Engine::Vector3 hi = camera.ViewportToWorldPoint({1, 1, 0});
  // Two opposite corners describe the view only while the camera is not rolled around its viewing
  // axis.
  return Engine::Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

Engine::Rect RectTransformExtension::GetWorldRect(const Engine::RectTransform& rt) {
  Engine::Vector3 c[4];
  rt.GetWorldCorners(c);
  // Minimum and maximum keep the size positive when a negative scale or a half turn swaps the
  // corners. The result bounds the whole rectangle only at right-angle rotations, since the other
  // two corners are not looked at.
  return Engine::Rect::MinMax(std::min(c[1].x, c[3].x), std::min(c[1].y, c[3].y), std::max(c[1].x, c[3].x),
                              std::max(c[1].y, c[3].y));
}

float RectTransformExtension::GetFittingWidth(Engine::RectTransform& rt, const Engine::ContentSizeFitter& fitter) {
  // The rebuild must come before the query, so that the sizes reflect the current content. Any fit
  // mode other than MinSize takes the preferred width.
  Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(&rt);
  return fitter.HorizontalFit() == Engine::ContentSizeFitter::FitMode::MinSize
             ? Engine::LayoutUtility::GetMinSize(&rt, 0)
             : Engine::LayoutUtility::GetPreferredSize(&rt, 0);
}

Engine::Vector2 RectTransformExtension::ConvertCenterTo(const Engine::RectTransform& from,
                                                        const Engine::RectTransform& to, const Engine::Canvas*,
                                                        const Engine::Canvas*) {
  return RelativeToCenter(WorldCenter(from), to);
}

Engine::Vector2 RectTransformExtension::ConvertAnchorTo(const Engine::RectTransform& from,
                                                        const Engine::RectTransform& to, const Engine::Canvas*,
                                                        const Engine::Canvas*) {
  return RelativeToCenter(WorldPivot(from), to);
}

Engine::Vector2 RectTransformExtension::ConvertSizeTo(const Engine::RectTransform& from,
                                                      const Engine::RectTransform& to) {
  const Engine::Vector3 fs = from.LossyScale();
  const Engine::Vector3 ts = to.LossyScale();
  const Engine::Vector2 size = from.GetRect().size();
  // A width of 100 at world scale 2 becomes 400 for a rectangle at scale 0.5. A zero target scale
  // on an axis returns the unscaled size instead of dividing by zero.
  return {ts.x != 0 ? size.x * fs.x / ts.x : size.x, ts.y != 0 ? size.y * fs.y / ts.y : size.y};
}

void RectTransformExtension::MakeSameCenterAs(Engine::RectTransform& rt, const Engine::RectTransform& target) {
  // The position is the pivot, so it is shifted by the difference between the centres; assigning
  // the target's centre directly would put the pivot there.
  const Engine::Vector3 offset = WorldCenter(target) - WorldCenter(rt);
  rt.SetPosition(rt.Position() + offset);
}

void RectTransformExtension::MakeSameAnchorAs(Engine::RectTransform& rt, const Engine::RectTransform& target) {
  rt.SetPosition(WorldPivot(target));
}

void RectTransformExtension::MakeSameSizeAs(Engine::RectTransform& rt, const Engine::RectTransform& target) {
  // Here target is the rectangle converted from and rt the one converted to, so the size comes out
  // in rt's own units.
  const Engine::Vector2 size = ConvertSizeTo(target, rt);
  rt.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, size.x);
  rt.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, size.y);
}

Engine::Rect Vector2Extension::Restriction(Engine::Vector2 innerSize, Engine::Rect outerRect) {
  if (outerRect.width <= 0 || outerRect.height <= 0) outerRect = Consts::maxRect;
  // The result is the range open to the inner box's centre. An outer 10 by 6 at the origin with an
  // inner 4 by 8 gives 6 by 0: x may run from -3 to 3, while y is pinned to the centre because the
  // inner box is too tall.
  const Engine::Vector2 size{std::max(outerRect.width - innerSize.x, 0.0f),
                             std::max(outerRect.height - innerSize.y, 0.0f)};
  const Engine::Vector2 center = outerRect.center();
  return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

Engine::Vector3 Vector3Extension::ClampXY(Engine::Vector3 v, Engine::Rect r) {
  return {Clamp(v.x, r.xMin(), r.xMax()), Clamp(v.y, r.yMin(), r.yMax()), v.z};
}
Engine::Vector3 Vector3Extension::ClampXY(Engine::Vector3 v, Engine::Vector2 min, Engine::Vector2 max) {
  return {Clamp(v.x, min.x, max.x), Clamp(v.y, min.y, max.y), v.z};
}
Engine::Vector3 Vector3Extension::ClampXY(Engine::Vector3 v, Engine::Vector2 innerSize, Engine::Rect outerRect) {
  // v is treated as the inner box's centre. With an outer x range of 0 to 10 and an inner width of
  // 4, the range is 2 to 8, so 9 becomes 8 and the box ends exactly at 10.
  return ClampXY(v, Vector2Extension::Restriction(innerSize, outerRect));
}
Engine::Vector3 Vector3Extension::ClampXZ(Engine::Vector3 v, Engine::Rect r) {
  // The rectangle's y range limits z here, and the height v.y passes through unchanged.
  return {Clamp(v.x, r.xMin(), r.xMax()), v.y, Clamp(v.z, r.yMin(), r.yMax())};
}
Engine::Vector3 Vector3Extension::ClampXZ(Engine::Vector3 v, Engine::Vector2 min, Engine::Vector2 max) {
  return {Clamp(v.x, min.x, max.x), v.y, Clamp(v.z, min.y, max.y)};
}
Engine::Vector3 Vector3Extension::ClampXZ(Engine::Vector3 v, Engine::Vector2 innerSize, Engine::Rect outerRect) {
  return ClampXZ(v, Vector2Extension::Restriction(innerSize, outerRect));
}

void TransformExtension::ForEach(Engine::Transform& t, const std::function<void(Engine::Transform&)>& doAction,
                                 int recursiveDepth) {
  // The copy holds plain pointers, so the action must not free a later sibling before the walk
  // reaches it.
  const std::vector<Engine::Transform*> children = t.Children();  // the action may re-parent
  for (Engine::Transform* child : children) {
    if (!child) continue;
    doAction(*child);
    // The child's own children are read after the action has run, so any it adds are visited too.
    // A negative depth is passed on unchanged and never runs out; a depth of 1 visits children and
    // grandchildren, and 0 stops at the children.
    if (recursiveDepth < 0)
      ForEach(*child, doAction, recursiveDepth);
    else if (recursiveDepth > 0)
      ForEach(*child, doAction, recursiveDepth - 1);
  }
}

void SceneObjectExtension::DestroySelf(Engine::SceneObject& object) { Engine::Destroy(&object); }

void DropdownExtenstion::AddOption(Engine::Dropdown& dropdown, const std::string& option) {
  dropdown.AddOptions(std::vector<std::string>{option});
}

void SkeletalAnimationExtension::PlayAnimation(Engine::SkeletonView& view, const std::string& name, bool loop) {
  // SetAnimation replaces track 0 only, so animations left on other tracks would keep playing over
  // the new one.
  view.ClearTracks();
  view.SetAnimation(0, name, loop);
}

void SkeletalAnimationExtension::StopAnimations(Engine::SkeletonView& view) {
  // Both steps are needed: clearing the tracks alone would leave the skeleton frozen in its last
  // animated pose.
  view.SetToSetupPose();
  view.ClearTracks();
}

Engine::Tween ShortcutExtension::DoLocalMoveY(Engine::Transform& t, float endValue, float duration, bool snapping) {
  return Engine::Tweens::LocalMoveY(&t, endValue, duration, snapping);
}

Engine::Tween UIModuleExtension::DoAnchorPosY(Engine::RectTransform& rt, float endValue, float duration,
                                              bool snapping) {
  // Animates the anchored position, so endValue is measured from the anchors and not from the
  // parent's origin as in DoLocalMoveY.
  return Engine::Tweens::AnchorPosY(&rt, endValue, duration, snapping);
}

}  // namespace Nimbra::Extensions
