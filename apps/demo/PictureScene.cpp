// "Demo": a picture drawn straight through the display's renderer — a pastel sky, a stage,
// a little figure and twinkling stars — proof that the frame loop, scenes and the display
// work end to end.
#include <cmath>
#include <vector>

#include "apps/demo/DemoScenes.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/Display.h"
#include "engine/render/Draw2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/Time.h"

namespace Demo {
namespace {

using Engine::Color;

// Design space is the 1080 x 1920 portrait screen; everything is scaled to the display.
constexpr float kDesignWidth = 1080.0f;

// Turns shapes given in 1080-wide design coordinates, with y growing downwards, into coloured
// triangles for Draw2D. The scale is read once, in the constructor, so a painter is meant to live
// for one frame; Draw makes a new one each time and so follows a change of display width.
class Painter {
 public:
  // One factor taken from the width serves both axes, so circles stay round. A 540-pixel-wide
  // display gives 0.5, and design height 1920 then ends at pixel 960 whatever the real height is.
  Painter() : s_(static_cast<float>(Engine::Display::Width()) / kDesignWidth) {}

  // The corners run top left, top right, bottom right, bottom left, and the two triangles share
  // the diagonal from corner 0 to corner 2. Colour sits on the vertices, which makes the vertical
  // gradient.
  void Quad(float x0, float y0, float x1, float y1, Color top, Color bottom) {
    const Vertex v[4] = {Vert(x0, y0, top), Vert(x1, y0, top), Vert(x1, y1, bottom), Vert(x0, y1, bottom)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    Engine::Draw2D::Triangles(v, idx);
  }

  // A triangle fan: vertex 0 is the centre and rim point i is stored at index i + 1. The loop runs
  // to i == segments inclusive, repeating the first rim point to close the shape; 48 segments give
  // 50 vertices and 48 triangles.
  void Ellipse(float cx, float cy, float rx, float ry, Color inner, Color outer, int segments = 48) {
    std::vector<Vertex> v{Vert(cx, cy, inner)};
    std::vector<int> idx;
    for (int i = 0; i <= segments; ++i) {
      const float a = 2.0f * Engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
      v.push_back(Vert(cx + std::cos(a) * rx, cy + std::sin(a) * ry, outer));
      // Skipped for i = 0, when only one rim point exists. At i = 1 it adds {0, 1, 2}, the centre
      // and the first two rim points.
      if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
    }
    Engine::Draw2D::Triangles(v, idx);
  }

  void Circle(float cx, float cy, float radius, Color c) { Ellipse(cx, cy, radius, radius, c, c); }

  // The same fan with ten steps of 36 degrees, where even points are tips and odd ones notches at
  // 0.45 of the radius. Using sin for x and -cos for y puts the first tip straight up when turn is
  // 0; turn is in radians.
  void Star(float cx, float cy, float radius, float turn, Color c) {
    std::vector<Vertex> v{Vert(cx, cy, c)};
    std::vector<int> idx;
    for (int i = 0; i <= 10; ++i) {
      const float a = turn + Engine::Mathf::PI * static_cast<float>(i) / 5.0f;
      const float rr = (i % 2 == 0) ? radius : radius * 0.45f;
      v.push_back(Vert(cx + std::sin(a) * rr, cy - std::cos(a) * rr, c));
      if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
    }
    Engine::Draw2D::Triangles(v, idx);
  }

  void Triangle(float x0, float y0, float x1, float y1, float x2, float y2, Color c) {
    const Vertex v[3] = {Vert(x0, y0, c), Vert(x1, y1, c), Vert(x2, y2, c)};
    Engine::Draw2D::Triangles(v);
  }

 private:
  using Vertex = Engine::Draw2D::ColorVertex;
  // Positions are scaled only here, after radii have been added, so callers must pass unscaled
  // design units.
  Vertex Vert(float x, float y, Color c) const { return Vertex{{x * s_, y * s_}, c}; }

  float s_;
};

// Painted back to front, since later shapes cover earlier ones. Parts offset by bob move up to 10
// units either way, while the shadow and feet stay put, so the legs stretch between 45 and 65
// units.
void DrawFigure(Painter& p, float t) {
  const float bob = std::sin(t * 2.0f) * 10.0f;
  const Color outline{0.36f, 0.25f, 0.33f};
  const Color skin{0.99f, 0.88f, 0.82f};
  const Color hair{0.55f, 0.33f, 0.52f};
  const Color dress{1.0f, 0.55f, 0.68f};
  const Color dressShade{0.93f, 0.42f, 0.58f};
  const float cx = 540.0f, headY = 860.0f + bob;

  p.Ellipse(cx, 1590.0f, 250.0f, 38.0f, Color{0.55f, 0.45f, 0.65f, 0.35f}, Color{0.55f, 0.45f, 0.65f, 0.0f});
  // hair behind
  p.Ellipse(cx, headY + 40.0f, 230.0f, 260.0f, hair, hair);
  // dress
  p.Triangle(cx, headY + 180.0f, cx - 230.0f, 1560.0f + bob, cx + 230.0f, 1560.0f + bob, dressShade);
  p.Triangle(cx, headY + 190.0f, cx - 200.0f, 1540.0f + bob, cx + 200.0f, 1540.0f + bob, dress);
  // legs
  p.Quad(cx - 70.0f, 1545.0f + bob, cx - 35.0f, 1600.0f, skin, skin);
  p.Quad(cx + 35.0f, 1545.0f + bob, cx + 70.0f, 1600.0f, skin, skin);
  p.Ellipse(cx - 55.0f, 1600.0f, 42.0f, 18.0f, outline, outline);
  p.Ellipse(cx + 55.0f, 1600.0f, 42.0f, 18.0f, outline, outline);
  // head
  p.Circle(cx, headY, 205.0f, outline);
  // Nine units smaller than the circle beneath, which leaves that much showing as the outline.
  p.Circle(cx, headY, 196.0f, skin);
  // fringe
  p.Ellipse(cx - 70.0f, headY - 130.0f, 150.0f, 90.0f, hair, hair);
  p.Ellipse(cx + 80.0f, headY - 135.0f, 140.0f, 80.0f, hair, hair);
  // eyes, blush, mouth
  for (float side : {-1.0f, 1.0f}) {
    p.Ellipse(cx + side * 75.0f, headY + 20.0f, 26.0f, 36.0f, outline, outline);
    // 67 rather than 75 shifts both highlights 8 units towards the nose, mirrored by side.
    p.Circle(cx + side * 67.0f, headY + 8.0f, 9.0f, Color::white());
    p.Ellipse(cx + side * 120.0f, headY + 80.0f, 38.0f, 20.0f, Color{1.0f, 0.6f, 0.65f, 0.7f},
              Color{1.0f, 0.6f, 0.65f, 0.0f});
  }
  p.Ellipse(cx, headY + 95.0f, 24.0f, 14.0f, Color{0.85f, 0.35f, 0.45f}, Color{0.85f, 0.35f, 0.45f});
  // bow
  p.Triangle(cx + 110.0f, headY - 170.0f, cx + 40.0f, headY - 230.0f, cx + 40.0f, headY - 110.0f, dress);
  p.Triangle(cx + 110.0f, headY - 170.0f, cx + 180.0f, headY - 230.0f, cx + 180.0f, headY - 110.0f, dress);
  p.Circle(cx + 110.0f, headY - 170.0f, 22.0f, dressShade);
}

/// Draws the picture every frame, between the display's clear and present.
class PictureComponent final : public Engine::Behaviour {
 protected:
  void OnEnable() override {
    // The drawer captures this, so it has to be removed through the kept id before the component
    // goes away.
    system_ = Engine::RenderSystem::AddScreenDrawer([this] { Draw(); });
  }
  void OnDisable() override { Engine::RenderSystem::RemoveScreenDrawer(system_); }

 private:
  void Draw() {
    if (!Engine::Display::IsOpen()) return;
    Painter p;
    const float t = static_cast<float>(Engine::Time::GameTime());
    p.Quad(0, 0, 1080, 1920, Color{0.99f, 0.86f, 0.92f}, Color{0.80f, 0.86f, 1.0f});
    p.Quad(0, 1480, 1080, 1920, Color{0.96f, 0.80f, 0.90f}, Color{0.88f, 0.72f, 0.86f});
    for (int i = 0; i < 9; ++i) {
      const float x = 120.0f + 110.0f * static_cast<float>(i);
      const float y = 260.0f + 90.0f * std::sin(static_cast<float>(i) * 1.7f);
      // Swings between 0.2 and 1.0, giving radii from 16.8 to 44; adding i puts neighbouring stars
      // out of step.
      const float twinkle = 0.6f + 0.4f * std::sin(t * 3.0f + static_cast<float>(i));
      p.Star(x, y, 34.0f * twinkle + 10.0f, t * 0.5f + static_cast<float>(i), Color{1.0f, 0.95f, 0.6f, 0.9f});
    }
    DrawFigure(p, t);
  }

  int system_ = 0;
};

}  // namespace

void RegisterPictureScene() {
  Engine::SceneManager::Register(kFirstDemoScene, [](Engine::Scene&) {
    Engine::SceneObject::Create("Picture")->AddComponent<PictureComponent>();
  });
}

}  // namespace Demo
