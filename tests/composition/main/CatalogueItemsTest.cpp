// The main screen's catalogue item views on their own, under stand-in lists: when a background
// or frame item shows itself selected and which presses it hands on, what a sticker item hands
// to its list, and the frame item's own refresh on "UpdateToggle".
#include <string>
#include <utility>
#include <vector>

#include "composition/items/DUMainItems.h"
#include "core/bus/MessagerCenter.h"
#include "core/bus/Messages.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "items/DUToggleCache.h"
#include "tests/support/EngineFixture.h"
#include "widgets/ScrollViewItem.h"

namespace Testing {
namespace {

using Nimbra::Scriptables::DressUpItem;

class StandInBackgroundList : public Engine::Behaviour, public IDUMainBackGroundScrollView {
 public:
  std::string current;
  std::vector<int> chosen;
  int switchedOff = 0;
  void OnToggleTrue(DUAdsLock* item, int index) override {
    chosen.push_back(index);
    if (item) current = item->key;
  }
  void SetDefult() override { ++switchedOff; }
  std::string CurrentKey() const override { return current; }
};

class StandInStickerList : public Engine::Behaviour, public IScrollViewCreated {
 public:
  std::vector<std::pair<DUMainItem*, Engine::TemplatePtr>> pressed;
  void OnClick(DUMainItem& item, const Engine::TemplatePtr& objectTemplate) override {
    pressed.emplace_back(&item, objectTemplate);
  }
};

Nimbra::Scriptables::DressUpItemPtr Entry(const std::string& key) {
  auto item = std::make_shared<DressUpItem>();
  item->key = key;
  return item;
}

class CatalogueItemsTest : public EngineFixture {
 protected:
  /// A list with a content object (with a selection group when grouped) under it.
  Engine::Transform* MakeList(bool grouped, bool allowSwitchOff = false) {
    Engine::SceneObject* view = Engine::SceneObject::Create("List");
    list = view->AddComponent<StandInBackgroundList>();
    Engine::SceneObject* content = Engine::SceneObject::Create("Content", view->GetTransform());
    if (grouped) content->AddComponent<DUToggleGroupCache>()->allowSwitchOff = allowSwitchOff;
    return content->GetTransform();
  }
  /// An item object of a background or frame list bound to key at list index.
  template <class Item>
  Item* MakeItem(Engine::Transform* content, const std::string& key, int index) {
    Engine::SceneObject* object = Engine::SceneObject::Create(key, content);
    object->AddComponent<Nimbra::UI::ScrollViewItem>()->index = index;
    object->AddComponent<Engine::Button>();
    auto* item = object->AddComponent<Item>();
    auto* toggle = object->AddComponent<DUMainToggleCache>();
    toggle->checkImg = Engine::SceneObject::Create("Check", object->GetTransform());
    item->Bind(Entry(key), index, "BackgroundItems");
    return item;
  }
  static bool Marked(DUItemBase* item) { return item->IsOn() && item->Toggle()->checkImg->ActiveSelf(); }

  StandInBackgroundList* list = nullptr;
};

TEST_F(CatalogueItemsTest, BackgroundAndFrameItemsFollowTheScreensKeyAndHandOnlyOtherItemsToTheirToggle) {
  struct Case {
    const char* name;
    bool frames;
  };
  for (const Case c : {Case{"backgrounds", false}, Case{"frames", true}}) {
    SCOPED_TRACE(c.name);
    Engine::Transform* content = MakeList(true, c.frames);
    list->current = "pic_1";
    std::vector<DUBackGroundItem*> items;
    for (int i = 0; i < 3; ++i) {
      const std::string key = "pic_" + std::to_string(i);
      items.push_back(c.frames ? MakeItem<DUBianKuangItem>(content, key, i)
                               : MakeItem<DUBackGroundItem>(content, key, i));
    }
    Step();
    EXPECT_EQ(std::vector<bool>({Marked(items[0]), Marked(items[1]), Marked(items[2])}),
              std::vector<bool>({false, true, false}));

    items[1]->OnClick();  // the current picture: nothing to choose
    EXPECT_TRUE(list->chosen.empty());
    EXPECT_EQ(list->switchedOff, 0);

    items[2]->Toggle()->isMove = true;  // a press that ended a drag of the list
    items[2]->Toggle()->OnClick();
    EXPECT_TRUE(list->chosen.empty());
    items[2]->Toggle()->isMove = false;

    items[2]->OnClick();
    EXPECT_EQ(list->chosen, std::vector<int>{2});
    EXPECT_EQ(list->current, "pic_2");
    EXPECT_EQ(std::vector<bool>({Marked(items[0]), Marked(items[1]), Marked(items[2])}),
              std::vector<bool>({false, false, true}));
    Engine::DestroyImmediate(list->GetSceneObject());
    Step();
  }
}

TEST_F(CatalogueItemsTest, OnlyTheFrameItemRefreshesItsMarkOnUpdateToggleAndOnlyWhileShown) {
  Engine::Transform* content = MakeList(false);  // no group: only the items' own listening counts
  auto* background = MakeItem<DUBackGroundItem>(content, "pic", 0);
  auto* frame = MakeItem<DUBianKuangItem>(content, "pic", 1);
  Step();
  ASSERT_FALSE(Marked(frame));
  list->current = "pic";
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateToggle);
  EXPECT_TRUE(Marked(frame));
  EXPECT_FALSE(Marked(background));

  frame->GetSceneObject()->SetActive(false);  // its list hid with its tab
  list->current = "other";
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateToggle);
  EXPECT_TRUE(frame->IsOn());
  frame->GetSceneObject()->SetActive(true);  // shown again: re-reads its mark
  EXPECT_FALSE(Marked(frame));
}

TEST_F(CatalogueItemsTest, AStickerItemHandsItselfAndItsTemplateToItsListOnAPressThatDidNotMove) {
  Engine::SceneObject* view = Engine::SceneObject::Create("StickerList");
  auto* stickers = view->AddComponent<StandInStickerList>();
  Engine::SceneObject* object = Engine::SceneObject::Create("Tile", view->GetTransform());
  auto* item = object->AddComponent<DUMainItem>();
  item->Bind(Entry("no_such_sticker"), 0, "StickerItems");
  Step(3);
  EXPECT_EQ(item->objectTemplate, nullptr);  // nothing under that key
  auto objectTemplate = std::make_shared<Engine::ObjectTemplate>(Engine::ObjectTemplate{"sticker_1"});
  item->objectTemplate = objectTemplate;

  Engine::PointerEventData press;
  item->isMove = true;
  item->OnPointerClick(press);
  EXPECT_TRUE(stickers->pressed.empty());
  item->isMove = false;
  item->OnPointerClick(press);
  ASSERT_EQ(stickers->pressed.size(), 1u);
  EXPECT_EQ(stickers->pressed[0].first, item);
  EXPECT_EQ(stickers->pressed[0].second, objectTemplate);
  EXPECT_FALSE(item->IsOn());  // no selection mark
}

}  // namespace
}  // namespace Testing
