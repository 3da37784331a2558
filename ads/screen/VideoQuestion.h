#pragma once
// VideoQuestion: the question before a rewarded video ("Watch a short video to unlock this?").
// A rewarded advert is something the player opts into, so a tap on a locked item asks first and
// the video starts only on yes. It sits on the screen's question panel (a DUSelectPanel) as the
// asker the panel answers; the back key or a tap beside the card answers no.
#include <functional>

#include "engine/scene/Component.h"
#include "widgets/panels/DUSelectPanelInterface.h"

class DUSelectPanel;

namespace Nimbra::Ads {

class VideoQuestion : public Engine::Behaviour, public DUSelectPanelInterface {
 public:
  /// Text key of the question.
  static constexpr const char* kQuestionKey = "AdsUnlockQuestion";

  /// Shows the question; yes runs onYes, no (or stepping out) runs onNo.
  void Ask(std::function<void()> onYes, std::function<void()> onNo);
  bool IsAsking() const;

  void AffirmBtnOnClick() override;
  void CancelBtnOnClick() override;

 private:
  std::function<void()> onYes_;
  std::function<void()> onNo_;
};

}  // namespace Nimbra::Ads
