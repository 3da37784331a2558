/*
 * Runs a notice that closes itself. Show activates the panel, sets the text, replays the pop-in
 * and starts a timer.
 */
#include "ads/listeners/DUAdsTipsPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/tasks/Routines.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

void DUAdsTipsPanel::Start() { WireButtons(); }

void DUAdsTipsPanel::WireButtons() {
  // wired_ stays false until closeBtn exists, so a later call can still attach the listener.
  if (wired_ || !closeBtn) return;
  wired_ = true;
  closeBtn->onClick.AddListener(this, [this] { Close(); });
}

void DUAdsTipsPanel::Show(const std::string& key) {
  Engine::SceneObject* self = GetSceneObject();
  self->SetActive(true);
  WireButtons();  // a notice shown before its first frame already answers its button
  UpdateStrings(key);
  Engine::Transform* target = card ? card.Get() : GetTransform();
  pop_.Kill();
  target->SetLocalScale({0.6f, 0.6f, 1});
  pop_ = Engine::Tweens::Scale(target, 1.0f, kPopSeconds).SetEase(Engine::Ease::OutBack).SetUpdate(true);
  // A second Show 1 s after the first makes showing_ 2; the first timer, holding 1, then does
  // nothing.
  const int generation = ++showing_;
  Engine::CallAfter(
      kShowSeconds,
      [this, generation] {
        if (generation == showing_) Close();
      },
      this);
}

void DUAdsTipsPanel::Close() {
  pop_.Kill();
  ++showing_;
  DUTipsPanel::Close();
}
