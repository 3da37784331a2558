#pragma once
// DUSelectPanelInterface: what a component that asks the player a question implements. The
// question panel calls one of the two on the component found on its caller object.

class DUSelectPanelInterface {
 public:
  virtual ~DUSelectPanelInterface() = default;
  /// The player confirmed.
  virtual void AffirmBtnOnClick() = 0;
  /// The player declined.
  virtual void CancelBtnOnClick() = 0;
};
