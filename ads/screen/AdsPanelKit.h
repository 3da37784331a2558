#pragma once
// Builds a screen's ad panels in the game's look under its canvas: the "no video yet" notice
// and the success panel that presents an unlocked item. Both start hidden and draw above the
// rest of the screen (their own canvas layer), so a scene builder calls this once, anywhere,
// and hands the result to the screen's reward controller:
//
//   rewards->panels = Nimbra::Ads::AdsPanelKit::Build(canvas, Nimbra::Ads::AdsScreen::Creator);
#include <functional>
#include <string>

#include "ads/screen/AdsPanels.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"

namespace Nimbra::Ads::AdsPanelKit {

/// Sorting order of the panels' layer within the screen's canvas.
inline constexpr int kSortingOrder = 500;

/// Builds the panels of screen under canvas.
AdsPanels* Build(Engine::Transform* canvas, AdsScreen screen);

/// A pill button in the candy pink with its localised label in ink (readable on the pink).
Engine::Button* InkPillButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                              Engine::Vector2 pos, Engine::Vector2 size, const std::string& textKey);

/// The question before a rewarded video (a DUSelectPanel answering a VideoQuestion).
VideoQuestion* BuildVideoQuestion(Engine::Transform* parent);
/// The parts, for screens that place them themselves.
DUAdsTipsPanel* BuildTipsPanel(Engine::Transform* parent);
/// The success panel; make adds the panel component (a DUAdsSuccessTipsPanel by default, or a
/// subclass such as the parachute's) to the panel's root object.
DUAdsSuccessTipsPanel* BuildSuccessPanel(Engine::Transform* parent, const std::string& name = "AdsSuccessTipsPanel",
                                         const std::function<DUAdsSuccessTipsPanel*(Engine::SceneObject*)>& make = {});

}  // namespace Nimbra::Ads::AdsPanelKit
