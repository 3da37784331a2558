// "Lists": the scrolling widgets of the game's catalogues — a recycling list of 100 rows that
// keeps only a handful of row objects alive, and a gallery that snaps the nearest card to its
// centre mark and shrinks the others. A status line counts the row objects, so screenshots
// show that the list recycles instead of building a hundred rows.
#include <string>

#include "apps/demo/DemoScenes.h"
#include "apps/demo/DemoUi.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiShapes.h"
#include "widgets/Gallery.h"
#include "widgets/IScrollView.h"
#include "widgets/ListView.h"

namespace Demo {
namespace {

using namespace Engine;
using namespace Demo::Ui;

constexpr const char* kRowTemplate = "Demo/ListRow";
constexpr const char* kCardTemplate = "Demo/GalleryCard";
constexpr int kRows = 100;
constexpr int kCards = 8;

/// A row of the list: a pastel badge with the row number and a caption.
void BuildRow(SceneObject& root) {
  RectTransform* rt = root.GetRectTransform();
  rt->SetSizeDelta({880, 130});
  RectTransform* body = Inset("Body", rt, 8);
  Rounded(body, 30, kAccentSoft);
  RectTransform* badge = Node("Badge", body, {0, 0.5f}, {14, 0}, {96, 96});
  Rounded(badge, 48, kTiles[0], false);
  Label(Fill("Number", badge), "1", 38, kInk, TextAnchor::MiddleCenter, FontWeight::Bold);
  Label(Node("Caption", body, {0, 0.5f}, {140, 0}, {680, 90}), "Row", 40, kInk, TextAnchor::MiddleLeft);
}

/// A card of the gallery: a tall pastel tile with a big number.
void BuildCard(SceneObject& root) {
  RectTransform* rt = root.GetRectTransform();
  rt->SetSizeDelta({300, 380});
  RectTransform* body = Inset("Body", rt, 10);
  Rounded(body, 44, kTiles[0]);
  Label(Fill("Number", body), "1", 120, {1, 1, 1, 0.95f}, TextAnchor::MiddleCenter, FontWeight::Bold);
}

/// Puts the data of each index into the rows and cards, and keeps the status line current.
class ListsScreen : public Behaviour, public Nimbra::UI::IScrollView {
 public:
  Ref<Text> status;
  Ref<Text> centred;
  Ref<Transform> rows;

  void FillItem(SceneObject* target, int index) override {
    Transform* t = target->GetTransform();
    const Color tile = kTiles[index % 6];
    if (Transform* number = t->Find("Body/Badge/Number")) {
      number->GetSceneObject()->GetComponent<Text>()->SetText(std::to_string(index + 1));
      t->Find("Body/Badge")->GetSceneObject()->GetComponent<UiImage>()->SetColor(tile);
      t->Find("Body/Caption")
          ->GetSceneObject()
          ->GetComponent<Text>()
          ->SetText("Catalogue item " + std::to_string(index + 1));
    } else if (Transform* big = t->Find("Body/Number")) {
      big->GetSceneObject()->GetComponent<Text>()->SetText(std::to_string(index + 1));
      t->Find("Body")->GetSceneObject()->GetComponent<UiImage>()->SetColor(
          {tile.r * 0.85f, tile.g * 0.85f, tile.b * 0.85f, 1});
    }
  }

 protected:
  void LateUpdate() override {
    if (!status || !rows) return;
    auto* list = rows->GetSceneObject()->GetComponentInParent<Nimbra::UI::ListView>();
    const int first = list ? list->itemIndexOffset() + 1 : 0;
    status->SetText(std::to_string(kRows) + " rows, " + std::to_string(rows->ChildCount()) +
                    " row objects (first bound: " + std::to_string(first) + ")");
  }
};

RectTransform* Card(const std::string& name, Transform* canvas, float top, float height, const std::string& title) {
  RectTransform* card = Node(name, canvas, {0.5f, 1}, {0, -top}, {980, height});
  Rounded(card, 40, kCard, false);
  Label(Node("Title", card, {0, 1}, {48, -24}, {880, 60}), title, 40, kInk, TextAnchor::MiddleLeft, FontWeight::Bold);
  return card;
}

/// A masked scroll area inside card with a content rectangle anchored to its top left.
RectTransform* ScrollArea(const std::string& name, RectTransform* card, Vector2 pos, Vector2 size, bool horizontal,
                          ScrollRect** scrollOut) {
  RectTransform* view = Node(name, card, {0.5f, 1}, pos, size);
  view->GetSceneObject()->AddComponent<RectMask>();
  RectTransform* content = SceneObject::CreateRect("Content", view)->GetRectTransform();
  content->SetAnchors({0, 1}, {0, 1});
  content->SetPivot({0, 1});
  content->SetSizeDelta(size);
  auto* scroll = view->GetSceneObject()->AddComponent<ScrollRect>();
  scroll->SetContent(content);
  scroll->SetHorizontal(horizontal);
  scroll->SetVertical(!horizontal);
  scroll->SetScrollSensitivity(60);
  *scrollOut = scroll;
  return content;
}

void BuildLists() {
  RectTransform* canvasRt = PhoneCanvas();
  auto* screen = canvasRt->GetSceneObject()->AddComponent<ListsScreen>();

  Label(Node("Heading", canvasRt, {0, 1}, {70, -60}, {900, 90}), "Lists", 72, kInk, TextAnchor::MiddleLeft,
        FontWeight::Bold);
  RectTransform* pill = Node("Status", canvasRt, {0, 1}, {70, -165}, {940, 76});
  Rounded(pill, 38, kAccentSoft, false);
  screen->status = Label(Inset("Text", pill, 24), "", 32, kAccent, TextAnchor::MiddleLeft);

  // The recycling list: 100 rows in a view five rows tall.
  RectTransform* listCard = Card("ListCard", canvasRt, 270, 880, "Recycling list");
  ScrollRect* listScroll = nullptr;
  RectTransform* rows = ScrollArea("List", listCard, {0, -100}, {900, 760}, false, &listScroll);
  auto* column = rows->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
  column->SetChildForceExpandHeight(false);
  column->SetChildForceExpandWidth(false);
  column->SetPadding({10, 10, 0, 0});
  Templates::Instantiate(kRowTemplate, rows);
  auto* list = listScroll->GetSceneObject()->AddComponent<Nimbra::UI::ListView>();
  list->itemCount = kRows;
  screen->rows = Ref<Transform>(rows);

  // The gallery: eight cards, the centred one full size.
  RectTransform* galleryCard = Card("GalleryCard", canvasRt, 1180, 640, "Gallery");
  screen->centred = Label(Node("Centred", galleryCard, {1, 1}, {-48, -24}, {400, 60}), "Centred: 1", 34, kMuted,
                          TextAnchor::MiddleRight);
  ScrollRect* galleryScroll = nullptr;
  RectTransform* cards = ScrollArea("Gallery", galleryCard, {0, -110}, {900, 460}, true, &galleryScroll);
  galleryScroll->SetDecelerationRate(0.05f);
  auto* row = cards->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
  row->SetChildForceExpandHeight(false);
  row->SetChildForceExpandWidth(false);
  row->SetChildAlignment(TextAnchor::MiddleLeft);
  Templates::Instantiate(kCardTemplate, cards);
  // The centre mark: an invisible card-sized rectangle in the middle of the view.
  RectTransform* mark = Node("CentreMark", galleryScroll->GetRectTransform(), {0.5f, 0.5f}, {0, 0}, {300, 460});
  RectTransform* markLine = Node("MarkLine", galleryCard, {0.5f, 0}, {0, 22}, {120, 10});
  Rounded(markLine, 5, kAccent, false);
  auto* gallery = galleryScroll->GetSceneObject()->AddComponent<Nimbra::UI::Gallery>();
  gallery->itemCount = kCards;
  gallery->snapCenter = mark;
  gallery->onCurrentItemChanged.AddListener(screen, [c = screen->centred](int, int now) {
    if (c) c->SetText("Centred: " + std::to_string(now + 1));
  });
}

}  // namespace

void RegisterListsScene() {
  Templates::Register(kRowTemplate, BuildRow, true);
  Templates::Register(kCardTemplate, BuildCard, true);
  SceneManager::Register(kListsScene, [](Scene&) { BuildLists(); });
}

}  // namespace Demo
