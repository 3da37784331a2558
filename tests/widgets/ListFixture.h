#pragma once
// Lists on a test canvas: an item template of plain boxes, a filler that records what it was
// asked to show, and builders for a scrolling area with a layout on its content.
#include <map>
#include <string>

#include "engine/scene/Templates.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"
#include "widgets/IScrollView.h"

namespace Testing {

/// Records the index each item object was last filled with.
class RecordingFiller : public Engine::Behaviour, public Nimbra::UI::IScrollView {
 public:
  void FillItem(Engine::SceneObject* target, int index) override {
    shown[target->GetInstanceID()] = index;
    ++fills;
  }
  std::map<int, int> shown;
  int fills = 0;
};

class ListFixture : public UiFixture {
 protected:
  static constexpr const char* kItem = "Tests/ListItem";

  void SetUp() override {
    UiFixture::SetUp();
    made = 0;
    Engine::Templates::Register(
        kItem,
        [this](Engine::SceneObject& root) {
          ++made;
          root.GetRectTransform()->SetSizeDelta(itemSizeForTemplate);
          root.AddComponent<Engine::UiImage>();
        },
        true);
    filler = canvasObject->AddComponent<RecordingFiller>();
  }
  void TearDown() override {
    Engine::Templates::Unregister(kItem);
    UiFixture::TearDown();
  }

  /// A scroll area at centre with a viewport of viewSize; its content (anchored to the top
  /// left, growing right and down) carries layout L and one item made from the template.
  template <class L>
  L* Area(Engine::Vector2 centre, Engine::Vector2 viewSize, bool horizontal, Engine::Transform* parent = nullptr) {
    area = Box("Area", centre, viewSize, parent);
    area->AddComponent<Engine::RectMask>();
    auto* contentObj = Engine::SceneObject::CreateRect("Content", area->GetTransform());
    content = contentObj->GetRectTransform();
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta(viewSize);
    content->SetAnchoredPosition({0, 0});
    auto* layout = contentObj->AddComponent<L>();
    Engine::Templates::Instantiate(kItem, content);
    scroll = area->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(horizontal);
    scroll->SetVertical(!horizontal);
    return layout;
  }

  Engine::Vector2 itemSizeForTemplate{100, 100};
  int made = 0;
  RecordingFiller* filler = nullptr;
  Engine::SceneObject* area = nullptr;
  Engine::RectTransform* content = nullptr;
  Engine::ScrollRect* scroll = nullptr;
};

}  // namespace Testing
