/*
 * Small builders that put engine components on scene objects and hand back raw pointers, so a
 * showcase screen can adjust the result further.
 */
#include "apps/demo/DemoUi.h"

#include "engine/render/Display.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiShapes.h"

namespace Demo::Ui {

using namespace Engine;

RectTransform* Inset(const std::string& name, Transform* parent, float margin) {
  return Fill(name, parent, margin, margin, margin, margin);
}

// Slicing keeps the corners at the given radius when the rectangle is stretched. Pass raycast =
// false for decoration that must let taps through.
UiImage* Rounded(RectTransform* rt, int radius, Color color, bool raycast) {
  auto* img = rt->GetSceneObject()->AddComponent<UiImage>();
  img->SetSprite(UiShapes::RoundedRect(radius));
  img->SetType(UiImage::Type::Sliced);
  img->SetColor(color);
  img->SetRaycastTarget(raycast);
  return img;
}

Text* Label(RectTransform* rt, const std::string& text, int size, Color color, TextAnchor align, FontWeight weight) {
  return Nimbra::UI::Kit::Label(rt, text, size, color, align, weight);
}

// The page image has the same colour as the cleared screen and ignores the pointer, so it does not
// catch taps on empty areas.
RectTransform* PhoneCanvas() {
  RectTransform* canvasRt = SceneObject::CreateRect("Canvas")->GetRectTransform();
  canvasRt->GetSceneObject()->AddComponent<Canvas>();
  canvasRt->GetSceneObject()->AddComponent<CanvasScaler>();
  Display::SetClearColor(kPage);
  RectTransform* page = Fill("Page", canvasRt);
  UiImage* background = page->GetSceneObject()->AddComponent<UiImage>();
  background->SetColor(kPage);
  background->SetRaycastTarget(false);
  return canvasRt;
}

// Each call creates a new object named Caption at z = 0; sorting order 20 draws it over lower
// orders.
WorldText* WorldCaption(const std::string& text, Vector2 at, int pixelSize, Color color) {
  auto* o = SceneObject::Create("Caption");
  o->GetTransform()->SetPosition({at.x, at.y, 0});
  auto* c = o->AddComponent<WorldText>();
  c->color = color;
  c->sortingOrder = 20;
  c->text = text;
  c->style.pixelSize = pixelSize;
  c->style.weight = FontWeight::Bold;
  c->style.align = TextAlign::Center;
  return c;
}

}  // namespace Demo::Ui
