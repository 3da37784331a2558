/*
 * Turns the two buttons into one yes or no answer for the gift panel found on the call object. The
 * celebration and contents are hidden first, because the gift panel may present its next item on
 * this same panel while answering.
 */
#include "rewards/gifts/DUParachuteAdsSuccessTipsPanel.h"

#include "core/app/Log.h"
#include "widgets/panels/DUSelectPanelInterface.h"

void DUParachuteAdsSuccessTipsPanel::OnClick() { Answer(true); }

void DUParachuteAdsSuccessTipsPanel::OnDeletClick() { Answer(false); }

void DUParachuteAdsSuccessTipsPanel::Answer(bool affirm) {
  if (Engine::SkeletonView* view = celebration.Get()) {
    if (affirm)
      if (Engine::TrackEntryPtr entry = view->GetCurrent(0)) entry->SetLoop(false);
    view->GetTransform()->SetLocalScale({0, 0, 0});
  }
  CancelOpening();
  ShowContents(false);
  Engine::SceneObject* asker = call.Get();
  auto* gift = asker ? asker->GetComponent<DUSelectPanelInterface>() : nullptr;
  if (!gift) {
    Nimbra::Log::Warning("The parachute success panel has no gift panel to answer");
    // With no gift panel to close it, this panel closes itself.
    GetSceneObject()->SetActive(false);
    return;
  }
  if (affirm)
    gift->AffirmBtnOnClick();
  else
    gift->CancelBtnOnClick();
}
