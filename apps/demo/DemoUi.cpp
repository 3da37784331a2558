#include "apps/demo/DemoUi.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiShapes.h"

namespace Demo::Ui {

using namespace Engine;

RectTransform* Node(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  RectTransform* rt = SceneObject::CreateRect(name, parent)->GetRectTransform();
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

RectTransform* Fill(const std::string& name, Transform* parent, float left, float right, float top, float bottom) {
  RectTransform* rt = SceneObject::CreateRect(name, parent)->GetRectTransform();
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetOffsetMin({left, bottom});
  rt->SetOffsetMax({-right, -top});
  return rt;
}

RectTransform* Inset(const std::string& name, Transform* parent, float margin) {
  return Fill(name, parent, margin, margin, margin, margin);
}

UiImage* Rounded(RectTransform* rt, int radius, Color color, bool raycast) {
  auto* img = rt->GetSceneObject()->AddComponent<UiImage>();
  img->SetSprite(UiShapes::RoundedRect(radius));
  img->SetType(UiImage::Type::Sliced);
  img->SetColor(color);
  img->SetRaycastTarget(raycast);
  return img;
}

Text* Label(RectTransform* rt, const std::string& text, int size, Color color, TextAnchor align, FontWeight weight) {
  auto* t = rt->GetSceneObject()->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(align);
  t->SetFontStyle(weight);
  t->SetRaycastTarget(false);
  return t;
}

}  // namespace Demo::Ui
