#pragma once
// Canvas: the root of a tree of user-interface objects. It sizes its rectangle to the screen
// (divided by its scale factor), decides where its graphics are drawn and in which order it is
// drawn among the other canvases and the sprites. Screen-space canvases map one canvas unit
// to scaleFactor pixels, with the origin at the display's bottom-left corner.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Component.h"

namespace Engine {

class Graphic;

enum class RenderMode {
  ScreenSpaceOverlay,  ///< drawn over everything, after all cameras
  ScreenSpaceCamera,   ///< fills the screen, sorted with the sprites at planeDistance
  WorldSpace           ///< a rectangle in the world, sorted with the sprites
};

class Canvas : public Behaviour, public IRenderable {
 public:
  RenderMode GetRenderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);
  /// Pixels per canvas unit of a screen-space canvas (set by a CanvasScaler or by hand).
  float ScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);
  /// Order among canvases (and, outside overlay mode, among sprites of the same layer).
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  const std::string& SortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  /// A nested canvas with override sorting is drawn as its own canvas by its sorting order.
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool v) { overrideSorting_ = v; }
  float PlaneDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d) { planeDistance_ = d; }

  /// True when no canvas above this one draws it.
  bool IsRootCanvas() const;
  /// The canvas that draws this one (itself when it is a root or overrides sorting).
  Canvas* RootCanvas() const;
  /// Lays the rectangle of a screen-space root canvas over the display again.
  void UpdateScreenRect();

  /// The graphics this canvas draws, in drawing order (hierarchy order, nested canvases
  /// without override sorting inline). Valid until the hierarchy changes.
  std::vector<Graphic*> CollectGraphics() const;
  /// Every enabled canvas that is drawn on its own, bottom first.
  static std::vector<Canvas*> SortedRootCanvases();
  /// Screen size in pixels used by screen-space canvases (the display's, or one set by tests).
  static Vector2 ScreenSize();
  /// Overrides the screen size (tests without a display); (0,0) goes back to the display's.
  static void SetScreenSizeOverride(Vector2 size);

  // IRenderable: overlay canvases draw over the screen, the others with the sprites.
  RenderSpace Space() const override;
  bool IsVisibleTo(const Camera& camera) const override;
  RenderSortKey SortKey(const Camera* camera) const override;
  void Draw(const RenderContext& context) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Register();
  void Unregister();
  bool registered_ = false;
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  float scaleFactor_ = 1.0f;
  int sortingOrder_ = 0;
  std::string sortingLayerName_ = "Default";
  bool overrideSorting_ = false;
  float planeDistance_ = 100.0f;
};

/// Keeps a canvas's scale factor such that a design resolution fits the screen.
class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode UiScaleMode() const { return mode_; }
  void SetUiScaleMode(ScaleMode m) {
    mode_ = m;
    Apply();
  }
  Vector2 ReferenceResolution() const { return reference_; }
  void SetReferenceResolution(Vector2 r) {
    reference_ = r;
    Apply();
  }
  /// 0 matches the width, 1 the height, between blends them logarithmically.
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m);
  /// The factor for ConstantPixelSize.
  float ConstantScaleFactor() const { return constant_; }
  void SetConstantScaleFactor(float f) {
    constant_ = f;
    Apply();
  }

  /// The scale factor for a screen of this size.
  float ScaleFactorFor(Vector2 screen) const;
  /// Computes the factor for the current screen and gives it to the canvas.
  void Apply();

  /// The game's design size: a portrait phone.
  static constexpr Vector2 kDesignResolution{1080.0f, 1920.0f};

 protected:
  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }

 private:
  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 reference_ = kDesignResolution;
  float match_ = 0.0f;
  float constant_ = 1.0f;
};

}  // namespace Engine
