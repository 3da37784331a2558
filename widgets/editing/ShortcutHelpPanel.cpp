/*
 * Builds a shortcut overlay from a list of rows and switches it on and off. The two row lists
 * supply pairs of localisation keys, and Build turns each pair into a key cap and an action label
 * under one overlay object. Show, Hide and IsShown all go through the reference to that overlay,
 * so its active flag is the only record of whether the help is open.
 */
#include "widgets/editing/ShortcutHelpPanel.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "widgets/kit/GameUi.h"

namespace Nimbra::UI {
namespace {

namespace Kit = Nimbra::UI::Kit;
using Engine::Vector2;

constexpr float kCardWidth = 980;
// From the top of one row to the top of the next; rows are 96 tall, which leaves 16 between them.
constexpr float kRowHeight = 112;
constexpr float kKeyCapWidth = 480;

}  // namespace

std::vector<ShortcutHelpPanel::Row> ShortcutHelpPanel::MainScreenRows() {
  return {{"KeysUndo", "ShortcutUndo"},     {"KeysRedo", "ShortcutRedo"},
          {"KeysDelete", "ShortcutDelete"}, {"KeysDuplicate", "ShortcutDuplicate"},
          {"KeysNudge", "ShortcutNudge"},   {"KeysScale", "ShortcutScale"},
          {"KeysTurn", "ShortcutTurn"},     {"KeysFlip", "ShortcutFlip"},
          {"KeysBack", "ShortcutDeselect"}, {"KeysHelp", "ShortcutHelp"}};
}

std::vector<ShortcutHelpPanel::Row> ShortcutHelpPanel::CreatorRows() {
  return {{"KeysUndo", "ShortcutUndo"},
          {"KeysRedo", "ShortcutRedo"},
          {"KeysBack", "ShortcutBack"},
          {"KeysHelp", "ShortcutHelp"}};
}

ShortcutHelpPanel* ShortcutHelpPanel::Build(const std::vector<Row>& rows, int sortOrder) {
  Engine::RectTransform* canvas = Kit::ScreenCanvas("ShortcutHelp", sortOrder);
  auto* panel = canvas->GetSceneObject()->AddComponent<ShortcutHelpPanel>();

  Engine::RectTransform* root = Kit::Fill("Overlay", canvas);
  panel->root_ = root->GetSceneObject();
  Kit::Backdrop("Backdrop", root, [panel] { panel->Hide(); });

  // Ten rows give 300 + 1120 = 1420: the first row starts 200 down, the last at 1208 and ends at
  // 1304, leaving 116 below it.
  const float height = 300 + kRowHeight * static_cast<float>(rows.size());
  Engine::RectTransform* card = Kit::Node("Card", root, {0.5f, 0.5f}, {0, 0}, {kCardWidth, height});
  Kit::PanelCard(card);  // takes the taps so they do not reach the backdrop
  Kit::LocalizedLabel(Kit::Node("Title", card, {0.5f, 1}, {0, -60}, {kCardWidth - 300, 110}), "ShortcutsTitle",
                      Kit::kHeadingSize);
  Engine::Button* close = Kit::RoundButton("Close", card, {1, 1}, {-40, -40}, "btn_close", Kit::kSmallButtonSize);
  close->onClick.AddListener([panel] { panel->Hide(); });

  float y = -200;
  for (const Row& row : rows) {
    Engine::RectTransform* line = Kit::Node("Row_" + row.actionKey, card, {0.5f, 1}, {0, y}, {kCardWidth - 100, 96});
    Engine::RectTransform* cap = Kit::Node("Keys", line, {0, 0.5f}, {0, 0}, {kKeyCapWidth, 92});
    Kit::Picture(cap, "ui/tab_off");
    Kit::LocalizedLabel(Kit::Fill("Label", cap, 18, 18, 6, 10), row.keysKey, Kit::kSmallSize - 8);
    // The label gets what the cap leaves of the row: 980 - 100 - 480 - 36 = 364, with 36 as the
    // gap between them.
    Kit::LocalizedLabel(Kit::Node("Action", line, {1, 0.5f}, {0, 0}, {kCardWidth - 100 - kKeyCapWidth - 36, 92}),
                        row.actionKey, Kit::kSmallSize, Kit::kInk, Engine::TextAnchor::MiddleLeft);
    y -= kRowHeight;
  }
  // Must follow the assignment of root_, which Hide works on. Only the overlay goes inactive; the
  // canvas carrying this component is left as it is.
  panel->Hide();
  return panel;
}

void ShortcutHelpPanel::Show() {
  if (Engine::SceneObject* root = root_.Get()) root->SetActive(true);
}

void ShortcutHelpPanel::Hide() {
  if (Engine::SceneObject* root = root_.Get()) root->SetActive(false);
}

bool ShortcutHelpPanel::IsShown() const {
  Engine::SceneObject* root = root_.Get();
  return root && root->ActiveSelf();
}

}  // namespace Nimbra::UI
