/*
 * Builds the parachute gift's scene nodes in code and wires them together by reference. Build puts
 * the parachute into the ad panel layer, fills its two pools from the catalogue, hands it the gift
 * panel made by BuildGiftPanel and stores the success panel in AdsPanels. The AdsPanels object
 * must exist first, because its transform is the parent of the pieces and it keeps the success
 * panel for later callers such as RewardsKit. The parachute and the gift panel start at zero
 * scale, and the gift panel is inactive as well.
 */
#include "rewards/gifts/ParachuteKit.h"

#include "ads/listeners/DUAdsController.h"
#include "ads/screen/AdsPanelKit.h"
#include "core/app/Log.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "rewards/gifts/DUParachute.h"
#include "rewards/gifts/DUParachuteAdsSuccessTipsPanel.h"
#include "rewards/gifts/DUParachutePanel.h"
#include "widgets/kit/GameUi.h"

namespace Nimbra::Ads::ParachuteKit {
namespace {

using namespace Engine;
namespace Kit = UI::Kit;

constexpr Vector2 kCenter{0.5f, 0.5f};

// Entries that are not strings are dropped without a log, while order and duplicates are kept:
// ["A", 3, "A"] gives A, A. A missing key or a value that is not a list is logged and gives an
// empty pool.
std::vector<std::string> Names(const nlohmann::json& json, const char* key) {
  std::vector<std::string> out;
  auto it = json.find(key);
  if (it == json.end() || !it->is_array()) {
    Log::ErrorFormat("catalogues/Parachute: {0} is not a list of category names", key);
    return out;
  }
  for (const auto& v : *it)
    if (v.is_string()) out.push_back(v.get<std::string>());
  return out;
}

DUParachutePanel* BuildGiftPanel(Transform* parent, DUAdsController* controller) {
  RectTransform* root = Kit::Backdrop("ParachutePanel", parent);
  auto* panel = root->GetSceneObject()->AddComponent<DUParachutePanel>();
  panel->controller = controller;
  // The callback may outlive the panel, so it holds a Ref and tests it before calling Close.
  Kit::SetDismiss(root, [p = Ref<DUParachutePanel>(panel)] {
    if (p) p->Close();
  });
  RectTransform* card = Kit::Node("Card", root, kCenter, {0, -40}, {920, 1100});
  Kit::PanelCard(card);
  Kit::Picture(Kit::Node("Parachute", card, {0.5f, 1}, {0, 190}, {240, 300}), "ui/parachute")->SetPreserveAspect(true);
  Kit::LocalizedLabel(Kit::Node("Title", card, {0.5f, 1}, {0, -140}, {820, 110}), "ParachuteTitle", Kit::kTitleSize);
  // The tiles sit at x = -270, 0 and 270. At 240 wide they leave gaps of 30 and span 780 of the
  // card's 920.
  for (int i = 0; i < 3; ++i) {
    RectTransform* tile = Kit::Node("Item" + std::to_string(i + 1), card, kCenter,
                                    {(static_cast<float>(i) - 1.0f) * 270.0f, 40}, {240, 240});
    Kit::Picture(tile, "ui/item_tile");
    RectTransform* icon = Kit::Fill("Icon", tile, 24, 24, 24, 24);
    auto* image = icon->GetSceneObject()->AddComponent<UiImage>();
    image->SetPreserveAspect(true);
    image->SetMipmaps(true);
    // The icon takes no taps itself. It gets no picture here; the panel's Init supplies that from
    // the gift's items.
    image->SetRaycastTarget(false);
    panel->m_image[static_cast<std::size_t>(i)] = image;
  }
  Kit::LocalizedLabel(Kit::Node("Tips", card, {0.5f, 0}, {0, 270}, {800, 130}), "ParachuteTips", Kit::kBodySize - 4);
  Button* watch = AdsPanelKit::InkPillButton("WatchButton", card, {0.5f, 0}, {0, 70}, {600, 160}, "WatchVideo");
  // The video badge in front of the label: this button plays a video.
  RectTransform* badge = Kit::Node("Video", watch->GetRectTransform(), {0, 0.5f}, {40, 4}, {96, 96});
  Kit::Picture(badge, "ui/video")->SetPreserveAspect(true);
  // Moves the label's left edge to 130 to make room for the badge and keeps its bottom offset.
  if (Transform* label = watch->GetTransform()->Find("Label")) {
    auto* rt = static_cast<RectTransform*>(label);
    rt->SetOffsetMin({130, rt->OffsetMin().y});
  }
  panel->m_button = watch;
  panel->m_closeButton = Kit::RoundButton("CloseButton", card, {1, 1}, {28, 28}, "btn_close", Kit::kSmallButtonSize);
  root->GetTransform()->SetLocalScale({0, 0, 0});
  root->GetSceneObject()->SetActive(false);
  return panel;
}

}  // namespace

// True means the catalogue was read as an object; a pool can still be empty if its list is
// missing. On failure both vectors are cleared, so names from an earlier load do not linger.
bool LoadPools(std::vector<std::string>& large, std::vector<std::string>& small) {
  auto json = Resources::LoadJson("catalogues/Parachute");
  if (!json || !json->is_object()) {
    Log::Error("catalogues/Parachute cannot be read; no parachute drops");
    large.clear();
    small.clear();
    return false;
  }
  large = Names(*json, "m_parachuteLargeItem");
  small = Names(*json, "m_parachuteSmallItem");
  return true;
}

DUParachute* Build(AdsPanels* panels, DUAdsController* controller) {
  if (!panels) {
    Log::Error("The parachute needs the screen's ad panels; build them first");
    return nullptr;
  }
  Transform* layer = panels->GetTransform();
  // The parachute falls under the panels, over the rest of the screen.
  RectTransform* chute = Kit::Node("Parachute", layer, {0.5f, 1}, {0, DUParachute::kStartY}, {300, 375});
  chute->SetPivot(kCenter);
  // First siblings are drawn first, so the gift panel added to the same layer below covers the
  // parachute.
  chute->SetAsFirstSibling();
  UiImage* picture = Kit::Picture(chute, "ui/parachute", true);
  picture->SetPreserveAspect(true);
  auto* button = chute->GetSceneObject()->AddComponent<Button>();
  button->SetTargetGraphic(picture);
  auto* parachute = chute->GetSceneObject()->AddComponent<DUParachute>();
  parachute->m_button = button;
  parachute->_rectTransform = chute;
  // The result is not needed: after a failed load the pools are empty and the parachute is still
  // built.
  LoadPools(parachute->m_parachuteLargeItem, parachute->m_parachuteSmallItem);
  chute->SetLocalScale({0, 0, 0});
  picture->SetRaycastTarget(false);  // until it drops

  parachute->m_duParachutePanel = BuildGiftPanel(layer, controller);
  // The success panel is not returned but left in AdsPanels, where BuildCreatorRewards picks it up
  // after this call. The lambda chooses the component type that the shared builder attaches.
  panels->parachuteSuccessTipsPanel = AdsPanelKit::BuildSuccessPanel(
      layer, "ParachuteAdsSuccessTipsPanel",
      [](SceneObject* o) -> DUAdsSuccessTipsPanel* { return o->AddComponent<DUParachuteAdsSuccessTipsPanel>(); });
  return parachute;
}

}  // namespace Nimbra::Ads::ParachuteKit
