/*
 * Assembles the suit panel's scene objects from catalogue data, top down. The outer Build makes
 * the backdrop with its DUSuitPanel, the card and the scrolling list; BuildEntry then adds a row
 * per suit and BuildPiece fills that row's picture tiles. The panel component comes before the
 * rows because each DUSuitItem keeps a pointer to it. Rows are placed by arithmetic on the entry
 * height and gap, so the content height must use the same sum.
 */
#include "rewards/suits/SuitKit.h"

#include "ads/listeners/DUAdsController.h"
#include "ads/screen/AdsPanelKit.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "rewards/suits/DUSuitItem.h"
#include "rewards/suits/DUSuitPanel.h"
#include "widgets/kit/GameUi.h"

namespace Nimbra::Ads::SuitKit {
namespace {

using namespace Engine;
namespace Kit = UI::Kit;

constexpr Vector2 kCenter{0.5f, 0.5f};
constexpr float kListWidth = 900.0f;
constexpr float kPiece = 126.0f;

/// A piece: the locked look (the picture as a plum silhouette behind a padlock) and the
/// unlocked one (the picture itself on a tile).
void BuildPiece(Transform* parent, int index, const std::string& picture) {
  // Tiles step by 126 + 16 = 142 units, so index 0 sits at x 0 and index 5 at x 710. Names count
  // from 1: index 0 becomes "Piece1".
  RectTransform* piece = Kit::Node("Piece" + std::to_string(index + 1), parent, {0, 0.5f},
                                   {static_cast<float>(index) * (kPiece + 16.0f), 0}, {kPiece, kPiece});
  // An empty path gives a default SpriteSource, so the tile, its padlock and both looks are still
  // built, just without a picture.
  const SpriteSource sprite = picture.empty() ? SpriteSource() : SpriteSource::FromPath(picture);

  RectTransform* locked = Kit::Fill("Locked", piece);
  Kit::Picture(locked, "ui/item_tile");
  RectTransform* shadow = Kit::Fill("Shape", locked, 18, 18, 18, 18);
  auto* shape = shadow->GetSceneObject()->AddComponent<UiImage>();
  shape->SetSpriteSource(sprite);
  shape->SetPreserveAspect(true);
  shape->SetColor({Kit::kOutline.r, Kit::kOutline.g, Kit::kOutline.b, 0.28f});
  shape->SetRaycastTarget(false);
  Kit::Picture(Kit::Node("Lock", locked, {1, 1}, {10, 10}, {58, 58}), "ui/lock")->SetPreserveAspect(true);

  RectTransform* open = Kit::Fill("Unlocked", piece);
  Kit::Picture(open, "ui/item_tile");
  RectTransform* art = Kit::Fill("Picture", open, 12, 12, 12, 12);
  auto* image = art->GetSceneObject()->AddComponent<UiImage>();
  image->SetSpriteSource(sprite);
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  // Both looks fill the same square, so a new piece starts with only the locked one active.
  open->GetSceneObject()->SetActive(false);
}

DUSuitItem* BuildEntry(Transform* list, int row, const SuitData& suit, DUAdsController* controller,
                       DUSuitPanel* panel) {
  RectTransform* entry =
      Kit::Node("Suit_" + suit.suitName, list, {0.5f, 1}, {0, -static_cast<float>(row) * (kEntryHeight + kEntryGap)},
                {kListWidth, kEntryHeight});
  // With the pivot on the top edge, the y offset places the entry's top: row 2 starts at -2 * (430
  // + 24) = -908.
  entry->SetPivot({0.5f, 1});
  // The entry's own card draws behind everything; the pieces are handed to the entry directly.
  Kit::Picture(Kit::Fill("Card", entry), "ui/item_tile");
  // The width is written out for six tiles and five gaps, 6 * 126 + 5 * 16 = 836, and has to be
  // kept in step with DUSuitItem::kPieces.
  RectTransform* pieces = Kit::Node("Pieces", entry, {0, 0.5f}, {34, 14}, {6 * kPiece + 5 * 16, kPiece});
  // Counts tiles, not pictures: a suit with four pictures gets empty paths for the last tiles, and
  // pictures beyond kPieces are ignored.
  for (int i = 0; i < DUSuitItem::kPieces; ++i)
    BuildPiece(pieces, i, i < static_cast<int>(suit.pieces.size()) ? suit.pieces[static_cast<std::size_t>(i)] : "");

  Kit::LocalizedLabel(Kit::Node("Name", entry, {0, 1}, {40, -26}, {820, 80}), "SuitName_" + suit.suitName,
                      Kit::kHeadingSize - 6, Kit::kInk, TextAnchor::MiddleLeft);

  RectTransform* one = Kit::Node("OneAds", entry, {0, 0}, {40, 34}, {420, 96});
  Kit::LocalizedLabel(one, "SuitTwoVideos", Kit::kSmallSize - 6, Kit::kInk, TextAnchor::MiddleLeft,
                      FontWeight::Regular);
  RectTransform* two = Kit::Node("TwoAds", entry, {0, 0}, {40, 34}, {420, 96});
  Kit::LocalizedLabel(two, "SuitOneVideo", Kit::kSmallSize - 2, Kit::kInk, TextAnchor::MiddleLeft);

  // Shares its rectangle with the two video labels above, so it starts hidden to keep the texts
  // from overlapping.
  RectTransform* visit = Kit::Node("VisitUnlocked", entry, {0, 0}, {40, 34}, {420, 96});
  Kit::LocalizedLabel(visit, "SuitUnlockedForVisit", Kit::kSmallSize - 2, Kit::kInk, TextAnchor::MiddleLeft);
  visit->GetSceneObject()->SetActive(false);

  Button* ads = AdsPanelKit::InkPillButton("AdsButton", entry, {1, 0}, {-30, 26}, {420, 124}, "WatchVideo");
  Kit::Picture(Kit::Node("Video", ads->GetRectTransform(), {0, 0.5f}, {22, 4}, {72, 72}), "ui/video")
      ->SetPreserveAspect(true);
  // The label makes room for the video badge.
  if (Transform* label = ads->GetTransform()->Find("Label")) {
    // Only the left inset changes: 100 clears the badge's offset of 22 plus its width of 72, which
    // is 94. The bottom inset is passed back as it was.
    auto* rt = static_cast<RectTransform*>(label);
    rt->SetOffsetMin({100, rt->OffsetMin().y});
  }
  // Takes the same corner, offset and size as the ads button, so the two cover each other when
  // both are active.
  Button* use = AdsPanelKit::InkPillButton("UseButton", entry, {1, 0}, {-30, 26}, {420, 124}, "Use");

  // The fields are filled after AddComponent returns, so nothing the component runs during that
  // call can rely on them.
  auto* item = entry->GetSceneObject()->AddComponent<DUSuitItem>();
  item->suitName = suit.suitName;
  item->alwaysAvailable = suit.alwaysAvailable;
  item->clothesDic = suit.clothesDic;
  item->colorDic = suit.colorDic;
  if (!suit.clip.empty()) item->clip = AudioClip::Load(suit.clip);
  item->adsBtn = ads;
  item->useBtn = use;
  item->oneAds = one->GetSceneObject();
  item->twoAds = two->GetSceneObject();
  item->visitUnlocked = visit->GetSceneObject();
  item->imageParent = pieces;
  item->controller = controller;
  item->panel = panel;
  return item;
}

}  // namespace

DUSuitPanel* Build(Transform* parent, DUAdsController* controller, const std::vector<SuitData>& suits) {
  RectTransform* root = Kit::Backdrop("SuitPanel", parent);
  auto* panel = root->GetSceneObject()->AddComponent<DUSuitPanel>();
  RectTransform* card = Kit::Node("Card", root, kCenter, {0, -20}, {980, 1580});
  Kit::PanelCard(card);
  panel->card = card;
  Kit::LocalizedLabel(Kit::Node("Title", card, {0.5f, 1}, {0, -50}, {700, 110}), "SuitTitle", Kit::kTitleSize);
  panel->closeBtn = Kit::RoundButton("CloseButton", card, {1, 1}, {28, 28}, "btn_close", Kit::kSmallButtonSize);

  // The list: a masked view that scrolls its entries vertically.
  const Vector2 viewSize{kListWidth + 20, 1370};
  RectTransform* view = Kit::Node("List", card, {0.5f, 1}, {0, -180}, viewSize);
  Kit::Fillet(view, {1, 1, 1, 0}, true);  // takes drags between the entries
  view->GetSceneObject()->AddComponent<RectMask>();
  RectTransform* content = SceneObject::CreateRect("Content", view)->GetRectTransform();
  // Anchored and pivoted at the top centre, the content grows downwards, where the rows' negative
  // offsets lie.
  content->SetAnchors({0.5f, 1}, {0.5f, 1});
  content->SetPivot({0.5f, 1});
  // Each suit counts 430 + 24 = 454 units, with a gap after the last one too. Three suits need
  // 1362, less than the view's 1370, so the view's height is used; four need 1816 and scroll.
  const float height = static_cast<float>(suits.size()) * (kEntryHeight + kEntryGap);
  content->SetSizeDelta({kListWidth, std::max(height, viewSize.y)});
  auto* scroll = view->GetSceneObject()->AddComponent<ScrollRect>();
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  scroll->SetVertical(true);
  scroll->SetScrollSensitivity(60);

  for (std::size_t i = 0; i < suits.size(); ++i) {
    DUSuitItem* item = BuildEntry(content, static_cast<int>(i), suits[i], controller, panel);
    panel->suits.emplace_back(item->GetSceneObject());
  }
  root->GetSceneObject()->SetActive(false);
  return panel;
}

DUSuitPanel* Build(Transform* parent, DUAdsController* controller) {
  return Build(parent, controller, SuitCatalogue::Load());
}

}  // namespace Nimbra::Ads::SuitKit
