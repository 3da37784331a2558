#pragma once
// ProgressText: shows a slider's value as text, formatted with a composite format; the default
// "{0:P0}" shows it as a whole percentage ("50%").
#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Nimbra::UI {

class ProgressText : public Engine::Behaviour {
 public:
  static constexpr const char* kDefaultFormat = "{0:P0}";

  /// The slider shown; the nearest one above when not set.
  Engine::Ref<Engine::Slider> slider;
  std::string format = kDefaultFormat;

  /// Formats value with a composite format: "{0}", "{0:Pn}" (percent, n decimals), "{0:Fn}"
  /// (fixed, n decimals); "{{" and "}}" are literal braces.
  static std::string FormatValue(const std::string& format, float value);
  /// Shows value now.
  void Show(float value);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::Text> _text;
  int listener_ = 0;
};

}  // namespace Nimbra::UI
