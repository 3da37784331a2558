// "Panels": the shared question panel of the editing screens. Two buttons ask different
// questions through the same panel; the answer goes back to whichever asked last, and the
// question follows the chosen language.
#include <string>

#include "apps/demo/DemoScenes.h"
#include "core/localization/Localization.h"
#include "core/localization/LocalizationEvent.h"
#include "widgets/panels/DUSelectPanel.h"
#include "widgets/panels/DUSelectPanelInterface.h"
#include "engine/assets/Resources.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Demo {
namespace {

using namespace Engine;

// Builds a screen where several buttons share one question panel. Each question button carries an
// Asker; a click makes it show the panel, enter itself as the panel's caller and pass on its text
// key and icon. The answer returns through the Asker's two overrides, which write the status line
// and hide the panel again. The panel sits inside the dimming rectangle, and showing or hiding
// works on that parent, so the nesting must stay. A further button flips the language of both the
// question text and the shared table.
constexpr Color kPage{0.96f, 0.94f, 0.99f, 1};
constexpr Color kInk{0.22f, 0.20f, 0.32f, 1};
constexpr Color kDim{0.10f, 0.08f, 0.18f, 0.55f};

// Sets no anchors or pivot, so pos counts from whatever CreateRect gives by default.
RectTransform* Node(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
  RectTransform* rt = SceneObject::CreateRect(name, parent)->GetRectTransform();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

Text* Label(RectTransform* rt, const std::string& text, int size) {
  auto* t = rt->GetSceneObject()->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor(kInk);
  t->SetAlignment(TextAnchor::MiddleCenter);
  // Keeps the text from catching taps meant for what lies under it.
  t->SetRaycastTarget(false);
  return t;
}

// The art argument is a bare name: "btn_ok" loads "art/ui/btn_ok". The image comes first because
// the button needs it as its target graphic.
Button* IconButton(const std::string& name, Transform* parent, Vector2 pos, const std::string& art) {
  RectTransform* rt = Node(name, parent, pos, {160, 160});
  auto* image = rt->GetSceneObject()->AddComponent<UiImage>();
  image->SetSprite(Resources::LoadSprite("art/ui/" + art));
  auto* button = rt->GetSceneObject()->AddComponent<Button>();
  button->SetTargetGraphic(image);
  return button;
}

/// A button that asks the panel its question and shows the answer it gets.
class Asker final : public Behaviour, public DUSelectPanelInterface {
 public:
  std::string title;
  std::string key;
  std::string icon;
  Ref<DUSelectPanel> panel;
  Ref<Text> status;

  // Needs panel to be set and to have a parent object, since both are used directly.
  void Ask() {
    DUSelectPanel* p = panel.Get();
    // The parent is the dimmer, which starts hidden and is hidden again by each answer. Activating
    // the card alone would leave it invisible under an inactive parent.
    p->GetSceneObject()->GetTransform()->Parent()->GetSceneObject()->SetActive(true);
    p->GetSceneObject()->SetActive(true);
    // Overwritten on each Ask, so the panel knows just the latest asker.
    p->caller = GetSceneObject();
    p->UpdateStrings(key);
    p->UpdateImage(Resources::LoadSprite("art/ui/" + icon));
  }
  void AffirmBtnOnClick() override { Answer("confirmed"); }
  void CancelBtnOnClick() override { Answer("cancelled"); }

 private:
  // Gives a line such as "Delete: confirmed". Hiding the parent takes the dimmer and the card away
  // together and leaves the card's own active flag alone.
  void Answer(const std::string& what) {
    status->SetText(title + ": " + what);
    panel->GetSceneObject()->GetTransform()->Parent()->GetSceneObject()->SetActive(false);
  }
};

void BuildPanels() {
  Display::SetClearColor(kPage);
  RectTransform* canvas = SceneObject::CreateRect("Canvas")->GetRectTransform();
  canvas->GetSceneObject()->AddComponent<Canvas>();
  canvas->GetSceneObject()->AddComponent<CanvasScaler>();
  Text* status = Label(Node("Status", canvas, {0, 700}, {1000, 120}), "Tap a button to ask", 56);

  // The question panel over a dimmed page; hidden until someone asks.
  RectTransform* dim = Node("Dim", canvas, {0, 0}, {1080, 1920});
  dim->GetSceneObject()->AddComponent<UiImage>()->SetColor(kDim);
  // Must be a child of the dimmer, because Ask and Answer reach the dimmer through the card's
  // parent.
  RectTransform* card = Node("SelectPanel", dim, {0, 0}, {880, 760});
  auto* cardImage = card->GetSceneObject()->AddComponent<UiImage>();
  cardImage->SetSprite(Resources::LoadSprite("art/ui/panel"));
  cardImage->SetType(UiImage::Type::Sliced);
  auto* panel = card->GetSceneObject()->AddComponent<DUSelectPanel>();
  auto* icon = Node("Icon", card, {0, 170}, {160, 160})->GetSceneObject()->AddComponent<UiImage>();
  Text* tips = Label(Node("Tips", card, {0, -40}, {760, 200}), "", 52);
  tips->GetSceneObject()->AddComponent<Corvane::LocalizationEvent>()->SetLocalization(Corvane::Localization::Default());
  panel->tips = tips;
  panel->icon = icon;
  panel->affirmBtn = IconButton("Affirm", card, {170, -250}, "btn_ok");
  panel->cancelBtn = IconButton("Cancel", card, {-170, -250}, "btn_close");

  RectTransform* row = Node("Ask", canvas, {0, -700}, {1000, 200});
  // The literals are copied into the Asker's strings; x is the offset within the row, and the slot
  // at 250 is left for the language button.
  struct Question {
    const char* name;
    const char* key;
    const char* art;
    float x;
  };
  for (const Question q : {Question{"Delete", "DeleteCharacterTips", "btn_delete", -250},
                           Question{"Reset", "ResetCharacterTips", "btn_reset", 0}}) {
    Button* button = IconButton(q.name, row, {q.x, 0}, q.art);
    auto* asker = button->GetSceneObject()->AddComponent<Asker>();
    asker->title = q.name;
    asker->key = q.key;
    asker->icon = q.art;
    asker->panel = panel;
    asker->status = status;
    // Captures the pointer by value, because the loop variable is gone by the time a click
    // arrives.
    button->onClick.AddListener(asker, [asker] { asker->Ask(); });
  }
  // Switches the table between English and Simplified Chinese; a shown question follows.
  Button* language = IconButton("Language", row, {250, 0}, "btn_next");
  language->onClick.AddListener(tips, [tips] {
    auto table = Corvane::Localization::Default();
    // Holds the language to switch to, not the current one: from English it is true and picks
    // Chinese, from Chinese it is false and picks English.
    const bool chinese = table->currentLanguage() != SystemLanguage::ChineseSimplified;
    // The label changes before the table, so any refresh that the table change sets off already
    // finds the label in the new language.
    tips->SetLanguage(chinese ? SystemLanguage::ChineseSimplified : SystemLanguage::English);
    table->SetCurrentLanguage(chinese ? SystemLanguage::ChineseSimplified : SystemLanguage::English);
  });
  Corvane::Localization::Default()->SetCurrentLanguage(SystemLanguage::English);
  // Done last, once the card and its children are in place; it hides them all with one flag.
  dim->GetSceneObject()->SetActive(false);
}

}  // namespace

void RegisterPanelsScene() {
  SceneManager::Register(kPanelsScene, [](Scene&) { BuildPanels(); });
}

}  // namespace Demo
