#pragma once
// Puts the process in a locale that writes numbers with a decimal comma, as on a phone set to
// German, and restores the previous one afterwards. The C locale comes from de_DE.UTF-8 when
// installed, or from one generated once with localedef into a temporary folder; the C++ global
// locale always gets a decimal-comma numpunct facet as well.
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <string>

namespace Testing {

class DecimalCommaLocale {
 public:
  DecimalCommaLocale() : previousC_(std::setlocale(LC_NUMERIC, nullptr)) {
    cLocaleActive_ = TrySetCLocale() && Printed(1.5) == "1,5";
    std::locale base = cLocaleActive_ ? std::locale(kName) : std::locale::classic();
    previousCpp_ = std::locale::global(std::locale(base, new CommaPunct()));
    if (cLocaleActive_) std::setlocale(LC_NUMERIC, kName);  // std::locale::global may have reset it
  }
  ~DecimalCommaLocale() {
    std::locale::global(previousCpp_);
    std::setlocale(LC_NUMERIC, previousC_.c_str());
  }
  DecimalCommaLocale(const DecimalCommaLocale&) = delete;
  DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

  /// True when C functions (printf, strtod) also use the decimal comma.
  bool CLocaleActive() const { return cLocaleActive_; }

 private:
  static constexpr const char* kName = "de_DE.UTF-8";

  struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };

  static std::string Printed(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
  }

  static bool TrySetCLocale() {
    if (std::setlocale(LC_NUMERIC, kName)) return true;
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "tinselle-test-locales";
    if (!fs::exists(dir / kName)) {
      // Generate into a private folder, then move it in place, so parallel tests never see half a locale.
      const fs::path scratch = dir.string() + ".tmp" + std::to_string(::getpid());
      fs::create_directories(scratch);
      const std::string command = "localedef -i de_DE -f UTF-8 '" + (scratch / kName).string() + "' >/dev/null 2>&1";
      if (std::system(command.c_str()) == 0) {
        std::error_code ignored;
        fs::create_directories(dir, ignored);
        fs::rename(scratch / kName, dir / kName, ignored);
      }
      std::error_code ignored;
      fs::remove_all(scratch, ignored);
    }
    ::setenv("LOCPATH", dir.c_str(), 1);
    return std::setlocale(LC_NUMERIC, kName) != nullptr;
  }

  std::string previousC_;
  std::locale previousCpp_;
  bool cLocaleActive_ = false;
};

}  // namespace Testing
