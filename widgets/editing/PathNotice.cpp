/*
 * Builds a card on its own canvas that shows a localized sentence with one argument filled in, and
 * closes from its button or the backdrop. Show stores the key and argument, then prompts the
 * localization event; the listener set up in Build fills the pattern and writes the text. The
 * component sits on the canvas and only the overlay below it is switched, so hiding does not
 * deactivate the component's own object.
 */
#include "widgets/editing/PathNotice.h"

#include <fmt/format.h>

#include "core/localization/Localization.h"
#include "core/localization/LocalizationEvent.h"
#include "engine/ui/Button.h"
#include "widgets/kit/GameUi.h"

namespace Nimbra::UI {
namespace {

namespace Kit = Nimbra::UI::Kit;

// "Saved as {0}" with "a.png" gives "Saved as a.png". The pattern is known only at run time, so a
// bad one such as "{1}" throws here instead of failing to compile.
std::string Fill(const std::string& pattern, const std::string& argument) {
  try {
    return fmt::format(fmt::runtime(pattern), argument);
  } catch (const fmt::format_error&) {
    return pattern;  // a translation without a usable {0}: shown as it is
  }
}

}  // namespace

PathNotice* PathNotice::Build(const std::string& art, int sortOrder) {
  Engine::RectTransform* canvas = Kit::ScreenCanvas("PathNotice", sortOrder);
  auto* notice = canvas->GetSceneObject()->AddComponent<PathNotice>();
  Engine::RectTransform* root = Kit::Fill("Overlay", canvas);
  notice->root_ = root->GetSceneObject();
  Kit::Backdrop("Backdrop", root, [notice] { notice->Hide(); });

  Engine::RectTransform* card = Kit::Node("Card", root, {0.5f, 0.5f}, {0, 0}, {920, 700});
  Kit::PanelCard(card);
  Kit::Picture(Kit::Node("Icon", card, {0.5f, 1}, {0, -60}, {180, 180}), "ui/" + art)->SetPreserveAspect(true);
  Engine::Text* text = Kit::Label(Kit::Node("Tips", card, {0.5f, 0.5f}, {0, 0}, {800, 260}), "", Kit::kSmallSize);
  notice->text_ = text;
  // The key lives on a child without a text of its own, so the pattern comes here and the
  // argument goes in, on every language change too.
  Engine::SceneObject* keyHolder = Engine::SceneObject::Create("Key", text->GetTransform());
  auto* event = keyHolder->AddComponent<Corvane::LocalizationEvent>();
  event->onUpdateString.AddListener(notice, [notice](const std::string& pattern) {
    if (Engine::Text* t = notice->text_.Get()) {
      t->SetText(Fill(pattern, notice->argument_));
      if (auto font = Corvane::Localization::Default()->GetLocalizedFont(notice->key_)) t->SetFontPath(*font);
    }
  });
  event->SetLocalization(Corvane::Localization::Default());
  notice->event_ = event;
  Engine::Button* ok = Kit::RoundButton("OK", card, {0.5f, 0}, {0, 50}, "btn_ok");
  ok->onClick.AddListener([notice] { notice->Hide(); });
  notice->Hide();
  return notice;
}

void PathNotice::Show(const std::string& key, const std::string& argument) {
  // Both are stored before the event is touched, because its listener reads them to fill the
  // pattern and pick the font.
  argument_ = argument;
  key_ = key;
  if (Engine::SceneObject* root = root_.Get()) root->SetActive(true);
  if (Corvane::LocalizationEvent* event = event_.Get()) {
    // The same key may come with a new argument, so the text still has to be rebuilt.
    if (event->key() == key)
      event->Refresh();
    else
      event->SetKey(key);
  }
}

void PathNotice::Hide() {
  if (Engine::SceneObject* root = root_.Get()) root->SetActive(false);
}

bool PathNotice::IsShown() const {
  Engine::SceneObject* root = root_.Get();
  return root && root->ActiveSelf();
}

// Hide does not clear the text, so the last sentence can still be read while the card is hidden.
std::string PathNotice::Shown() const {
  Engine::Text* t = text_.Get();
  return t ? t->GetText() : std::string();
}

}  // namespace Nimbra::UI
