/*
 * Turns the program's arguments into a GameOptions and supplies the texts printed for help and for
 * errors. The parser walks the arguments once from left to right, filling a local options object
 * that reaches the caller only if every argument is accepted. The first bad one stops the walk
 * with a message in error and an empty result, which main prints together with the usage text.
 * Scene names are not checked here, since main compares them with the registered scenes
 * afterwards.
 */
#include "apps/tinselle/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace Tinselle {
namespace {

template <class T>
bool ParseValue(std::string_view text, T& out) {
  // from_chars skips no leading spaces and stops at the first character that doesn't fit, so the
  // end must be compared too: "12px" stores 12 in out yet returns false. Callers therefore drop
  // the options on failure.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* UsageText() {
  // Ends with a newline because main prints the scene list straight after it.
  return "usage: tinselle [options]\n"
         "  --headless          run without a window or sound device (SDL dummy drivers)\n"
         "  --script FILE       run an automation script; the exit status tells whether it passed\n"
         "  --shots DIR         folder for the script's screenshots (default: current folder)\n"
         "  --data-dir DIR      persistent data folder (saves, pictures, logs)\n"
         "  --fixed-dt SECONDS  advance game time by this much every frame (repeatable runs)\n"
         "  --seed N            seed of the random numbers\n"
         "  --window WxH        window size in pixels (default 540x960)\n"
         "  --frames N          stop after N frames\n"
         "  --touch             the mouse acts as a finger on a touch screen\n"
         "  --scene NAME        open this scene first instead of the game's video splash\n"
         "  --help              print this text\n"
         "In the character creator the save point (the heart under the top-right buttons) saves the\n"
         "character with its picture and opens the main screen; the reset button (under the back\n"
         "button) puts the basic look back after asking. Back offers to save a changed character.\n";
}

std::string SceneListText(const std::vector<std::string>& scenes) {
  std::string text = "scenes for --scene:\n";
  for (const auto& name : scenes) text += "  " + name + "\n";
  return text;
}

std::optional<GameOptions> ParseCommandLine(int argc, char** argv, std::string& error) {
  GameOptions o;
  o.host.title = "Tinselle";
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag(argv[i]);
    // Takes the next argument whatever it looks like, so "--script --headless" makes "--headless"
    // the script path. Advancing the captured i keeps the loop from reading the value as a flag.
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        error = std::string(flag) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string_view v;
    if (flag == "--help" || flag == "-h") {
      // Parsing goes on after this, so a bad flag later on the line still ends in an error instead
      // of the help.
      o.help = true;
    } else if (flag == "--headless") {
      o.host.headless = true;
    } else if (flag == "--touch") {
      o.host.touch = true;
    } else if (flag == "--script") {
      if (!value(v)) return std::nullopt;
      o.host.scriptPath = v;
    } else if (flag == "--shots") {
      if (!value(v)) return std::nullopt;
      o.host.shotsDir = v;
    } else if (flag == "--data-dir") {
      if (!value(v)) return std::nullopt;
      o.host.dataDir = v;
    } else if (flag == "--scene") {
      if (!value(v)) return std::nullopt;
      o.firstScene = v;
    } else if (flag == "--fixed-dt") {
      if (!value(v)) return std::nullopt;
      if (!ParseValue(v, o.host.fixedDt) || o.host.fixedDt <= 0.0 || o.host.fixedDt > 1.0) {
        error = "--fixed-dt needs seconds between 0 and 1, e.g. 0.0166667";
        return std::nullopt;
      }
    } else if (flag == "--seed") {
      if (!value(v)) return std::nullopt;
      // Being unsigned, this makes from_chars refuse a minus sign, so "-1" is an error and does
      // not wrap round.
      std::uint64_t seed = 0;
      if (!ParseValue(v, seed)) {
        error = "--seed needs a whole number";
        return std::nullopt;
      }
      o.host.seed = seed;
    } else if (flag == "--frames") {
      if (!value(v)) return std::nullopt;
      if (!ParseValue(v, o.host.maxFrames) || o.host.maxFrames < 1) {
        error = "--frames needs a positive whole number";
        return std::nullopt;
      }
    } else if (flag == "--window") {
      if (!value(v)) return std::nullopt;
      const size_t x = v.find('x');
      // The npos test must come first, as the substr calls rely on x. "540x960" splits at index 3
      // into 540 and 960, while "540x960x2" fails because "960x2" isn't wholly a number. Both
      // sides may be 16 to 8192 inclusive.
      if (x == std::string_view::npos || !ParseValue(v.substr(0, x), o.host.width) ||
          !ParseValue(v.substr(x + 1), o.host.height) || o.host.width < 16 || o.host.height < 16 ||
          o.host.width > 8192 || o.host.height > 8192) {
        error = "--window needs WIDTHxHEIGHT, e.g. 540x960";
        return std::nullopt;
      }
    } else {
      error = "unknown option " + std::string(flag);
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace Tinselle
