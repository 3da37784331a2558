/*
 * Holds one pair of callbacks per question: Ask stores them and points the panel's answers back
 * here, and an answer drops the unused one.
 */
#include "ads/screen/VideoQuestion.h"

#include "engine/scene/SceneObject.h"
#include "widgets/panels/DUSelectPanel.h"

namespace Nimbra::Ads {

void VideoQuestion::Ask(std::function<void()> onYes, std::function<void()> onNo) {
  onYes_ = std::move(onYes);
  onNo_ = std::move(onNo);
  GetSceneObject()->SetActive(true);
  if (auto* panel = GetComponent<DUSelectPanel>()) {
    panel->caller = GetSceneObject();
    panel->UpdateStrings(kQuestionKey);
  }
}

bool VideoQuestion::IsAsking() const { return GetSceneObject()->ActiveInHierarchy(); }

void VideoQuestion::AffirmBtnOnClick() {
  // Both members are settled before the call, so yes may itself Ask again.
  auto yes = std::move(onYes_);
  onNo_ = nullptr;
  if (yes) yes();
}

void VideoQuestion::CancelBtnOnClick() {
  auto no = std::move(onNo_);
  onYes_ = nullptr;
  if (no) no();
}

}  // namespace Nimbra::Ads
