#pragma once
// A creator in miniature with the ad layer: the character fixture (a real character, an empty
// save and undo stacks), the simulated network, the creator's ad panels and a reward
// controller on a screen canvas, which the tests hand to the gifts and suits they build.
#include "ads/listeners/DUAdsController.h"
#include "ads/screen/AdsPanelKit.h"
#include "game/GameInfo.h"
#include "tests/ads/AdsFixture.h"
#include "tests/creator/character/CharacterFixture.h"
#include "widgets/kit/GameUi.h"

namespace AdsTesting {

class RewardsFixture : public AdsFixtureOn<Testing::CharacterFixture, true> {
 protected:
  void SetUp() override {
    Tinselle::ConfigureApplication();  // the shipped content (colour tables, catalogues, art)
    AdsFixtureOn::SetUp();
    canvas = Nimbra::UI::Kit::ScreenCanvas("Canvas");
    controller = canvas->GetSceneObject()->AddComponent<DUAdsController>();
    panels = Nimbra::Ads::AdsPanelKit::Build(canvas, Nimbra::Ads::AdsScreen::Creator);
    controller->panels = panels;
    player = MakePlayer();
  }
  static bool Shown(Engine::Component* c) {
    return c && c->GetSceneObject()->ActiveInHierarchy() && c->GetTransform()->LocalScale().x > 0;
  }

  Engine::RectTransform* canvas = nullptr;
  DUAdsController* controller = nullptr;
  Nimbra::Ads::AdsPanels* panels = nullptr;
  DUSelectPlayer* player = nullptr;
};

}  // namespace AdsTesting
