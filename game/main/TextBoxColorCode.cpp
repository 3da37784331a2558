#include "game/main/TextBoxColorCode.h"

#include "composition/draggable/DUBoxInputDraggable.h"
#include "core/colors/RecentColors.h"
#include "engine/scene/SceneObject.h"
#include "widgets/editing/ColorCodeEntry.h"
#include "widgets/kit/GameUi.h"

namespace Tinselle::Extras {
namespace {

namespace Kit = Nimbra::UI::Kit;

constexpr float kPadding = 24;
/// The card stands this far over the palette's top edge, and is at least this wide.
constexpr float kOverlap = 8;
constexpr float kMinWidth = 1064;

/// Refreshes the entry whenever the palette's canvas opens (it is enabled, not activated).
class OpenWatch : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Canvas> canvas;
  Engine::Ref<Nimbra::UI::ColorCodeEntry> entry;
  Engine::Ref<DUBoxInputDraggable> box;

 protected:
  void Update() override {
    Engine::Canvas* c = canvas.Get();
    const bool open = c && c->Enabled();
    if (open && !wasOpen_)
      if (Nimbra::UI::ColorCodeEntry* e = entry.Get()) {
        e->RefreshRecent();
        if (DUBoxInputDraggable* b = box.Get())
          if (b->inputField && b->inputField->TextComponent()) e->ShowColor(b->inputField->TextComponent()->GetColor());
      }
    wasOpen_ = open;
  }

 private:
  bool wasOpen_ = false;
};

}  // namespace

void AddColorCodeToTextBox(DUBoxInputDraggable& box, Engine::RectTransform* palette) {
  if (!palette) return;
  // Wide enough for every recent colour on one row, so the card stays low above the palette.
  const float width = std::max(palette->SizeDelta().x, kMinWidth);
  const float height = Nimbra::UI::ColorCodeEntry::Height(width - 2 * kPadding) + 2 * kPadding;
  // A card standing on the palette's top edge.
  Engine::RectTransform* card = Kit::Node("ColorCode", palette, {0.5f, 1}, {0, kOverlap}, {width, height});
  card->SetPivot({0.5f, 0});
  card->SetAnchoredPosition({0, kOverlap});
  Kit::PanelCard(card);
  auto* entry = Nimbra::UI::ColorCodeEntry::Build(card, {0.5f, 1}, {0, -kPadding}, width - 2 * kPadding);
  Engine::Ref<DUBoxInputDraggable> boxRef = &box;
  entry->onColorChosen.AddListener(entry, [boxRef](Engine::Color color) {
    if (DUBoxInputDraggable* b = boxRef.Get()) b->ChangeColorByCode(color);
  });
  for (const Engine::Ref<Engine::Toggle>& t : box.toggles) {
    Engine::Toggle* toggle = t.Get();
    auto* event = toggle ? toggle->GetComponent<DUColorToggleEvent>() : nullptr;
    if (!event) continue;
    const Engine::Color color = event->color;
    // A tapped swatch is the colour now: the code field shows it too.
    toggle->onValueChanged.AddListener(entry, [color, e = Engine::Ref<Nimbra::UI::ColorCodeEntry>(entry)](bool on) {
      if (!on) return;
      Nimbra::RecentColors::Add(color);
      if (e) e->ShowColor(color);
    });
  }
  auto* watch = card->GetSceneObject()->AddComponent<OpenWatch>();
  watch->canvas = box.canvas2;
  watch->entry = entry;
  watch->box = boxRef;
}

}  // namespace Tinselle::Extras
