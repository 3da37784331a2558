/*
 * Turns a script into numbered lines of words and plays them one at a time. Load reads the file,
 * LoadText splits it, and each Tick starts the next line or carries on with the current one. A
 * line's first word picks an entry from ScriptCommands, whose factory builds the ScriptAction that
 * is ticked until it reports Done or Failed. A failure ends the script and stays recorded until
 * another text is loaded. The rest defines the basic commands, which RegisterBasicScriptCommands
 * must add before a script can use them.
 */
#include "engine/app/host/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/render/Display.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/tasks/Worker.h"

namespace Engine {

namespace {
// Background work a line started (decodes, encodes, file writes, requests) ends before the
// next line starts, so that a script sees the same results however fast or busy the machine
// is. The limit only stops a run that would otherwise hang.
constexpr double kBackgroundWorkLimitSeconds = 120;
}  // namespace

// Splits at spaces and tabs, except inside double quotes, which are dropped: `tap-object "Play
// Button" # start` gives "tap-object" and "Play Button". Quotes may sit inside a word, so a"b c"d
// is the one word "ab cd". A quote left open runs to the end of the line.
std::vector<std::string> SplitScriptWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, inWord = false;
  for (char ch : line) {
    if (quoted) {
      if (ch == '"')
        quoted = false;
      else
        word += ch;
      continue;
    }
    // Reached only outside quotes, so a quoted # is an ordinary character; elsewhere it ends the
    // line even in the middle of a word.
    if (ch == '#') break;
    if (ch == '"') {
      // Setting inWord here lets "" count as an empty word. A carriage return is a separator
      // below, so files with Windows line ends read the same.
      quoted = inWord = true;
    } else if (ch == ' ' || ch == '\t' || ch == '\r') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += ch;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

bool ScriptRunner::Load(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read the script " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  LoadText(text.str(), path);
  return true;
}

void ScriptRunner::LoadText(const std::string& text, const std::string& name) {
  name_ = name;
  lines_.clear();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counts blank and comment lines too, so a failure names the line as an editor shows it.
    ++number;
    auto words = SplitScriptWords(line);
    // Lines without words are dropped, which is why Tick and Fail can read words[0] unchecked.
    if (!words.empty()) lines_.push_back({number, line, std::move(words)});
  }
  next_ = 0;
  // currentLine_ points into lines_, which was just refilled. With no action left over, the next
  // Tick sets the pointer again before using it.
  current_.reset();
  failed_ = finished_ = false;
}

// Builds messages such as "demo.txt:7: wait: usage: wait SECONDS".
void ScriptRunner::Fail(const ScriptLine& line, const std::string& why) {
  failed_ = true;
  failure_ = name_ + ":" + std::to_string(line.number) + ": " + line.words[0] + ": " + why;
  Debug::LogError("script failed: " + failure_);
}

// Returns true while the script goes on, even on the tick that finishes its last command; the
// false for a finished script comes one tick later. A tick starts at most one line, so even an
// instant command takes a tick of its own.
bool ScriptRunner::Tick() {
  if (failed_ || finished_) return false;
  if (!current_) {
    if (next_ >= lines_.size()) {
      finished_ = true;
      return false;
    }
    // Taken before the wait below, so a timeout is reported against the line that could not start.
    currentLine_ = &lines_[next_++];
    if (!WaitForWorkers(kBackgroundWorkLimitSeconds)) {
      Fail(*currentLine_, "the background work of the lines before did not end within " +
                              std::to_string(static_cast<int>(kBackgroundWorkLimitSeconds)) + " s");
      return false;
    }
    const std::string& command = currentLine_->words[0];
    const ScriptCommands::Entry* entry = ScriptCommands::Find(command);
    if (!entry) {
      const std::string needs = ScriptCommands::MissingReason(command);
      Fail(*currentLine_, needs.empty() ? "unknown command" : "not available in this build yet: it needs " + needs);
      return false;
    }
    std::vector<std::string> args(currentLine_->words.begin() + 1, currentLine_->words.end());
    std::string error;
    current_ = entry->factory(args, error);
    if (!current_) {
      // A factory that returns null without an error text means wrong arguments, and the usage
      // alone is shown.
      Fail(*currentLine_, error.empty() ? "usage: " + entry->usage : error + " (usage: " + entry->usage + ")");
      return false;
    }
  }
  // Also runs on the tick that created the action, so a command can finish at once.
  const ScriptResult result = current_->Tick();
  if (result.kind == ScriptResult::Kind::Failed) {
    Fail(*currentLine_, result.message);
    return false;
  }
  if (result.kind == ScriptResult::Kind::Done) current_.reset();
  return true;
}

// ---------------------------------------------------------------- basic commands

namespace {

// The whole text has to be a number: "2.5" passes, while "2s" fails because reading stops before
// the end.
bool ParseNumber(const std::string& text, double& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

class WaitSeconds final : public ScriptAction {
 public:
  explicit WaitSeconds(double seconds) : seconds_(seconds) {}
  ScriptResult Tick() override {
    // The clock starts at the first tick; -1 marks it as not started.
    if (start_ < 0) start_ = Time::GameTime();
    // The small allowance absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999 in
    // doubles, and "wait 1" would otherwise take one more frame.
    return Time::GameTime() - start_ + 1e-9 >= seconds_ ? ScriptResult::Done() : ScriptResult::Running();
  }

 private:
  double seconds_;
  double start_ = -1;
};

class WaitFrames final : public ScriptAction {
 public:
  explicit WaitFrames(int frames) : left_(frames) {}
  // For "frames 3" the ticks report Running, Running, Done. The host runs a frame after each, so
  // three frames pass before the next line starts.
  ScriptResult Tick() override { return --left_ <= 0 ? ScriptResult::Done() : ScriptResult::Running(); }

 private:
  int left_;
};

class ExpectScene final : public ScriptAction {
 public:
  ExpectScene(std::string name, double timeout) : name_(std::move(name)), timeout_(timeout) {}
  ScriptResult Tick() override {
    // Measured in unscaled time, unlike WaitSeconds, which follows game time.
    if (start_ < 0) start_ = Time::UnscaledTime();
    const std::string& open = SceneManager::GetActiveScene().Name();
    // Tested before the time limit, so a scene that is already open passes at once and a timeout
    // of 0 still gets one check.
    if (open == name_) return ScriptResult::Done();
    if (Time::UnscaledTime() - start_ >= timeout_)
      return ScriptResult::Fail("the open scene is '" + open + "', not '" + name_ + "'");
    return ScriptResult::Running();
  }

 private:
  std::string name_;
  double timeout_;
  double start_ = -1;
};

/// "#RRGGBBAA" of the one colour every pixel of image has; nothing when it has two or more.
std::optional<std::string> OnlyColour(const Image& image) {
  const std::vector<std::uint8_t>& px = image.rgba;
  if (px.size() < 4) return std::nullopt;
  // Compares each later pixel's four bytes with the first pixel's and stops at the first
  // difference. An image of one pixel counts as one colour, an empty one as none.
  for (std::size_t i = 4; i + 3 < px.size(); i += 4)
    if (!std::equal(px.begin(), px.begin() + 4, px.begin() + static_cast<std::ptrdiff_t>(i))) return std::nullopt;
  // Room for #, eight hex digits and the terminator; opaque red gives "#FF0000FF".
  char text[10];
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", px[0], px[1], px[2], px[3]);
  return std::string(text);
}

// Works over several ticks: the first requests the picture, later ones wait until the display has
// no screenshot pending, and then the file is read back and checked. A picture of a single colour
// fails the step.
class Shot final : public ScriptAction {
 public:
  explicit Shot(std::string path) : path_(std::move(path)) {}
  ScriptResult Tick() override {
    if (!requested_) {
      if (!Display::IsOpen()) return ScriptResult::Fail("there is no display");
      std::error_code ec;
      // Removes a file left by an earlier run, which would otherwise pass the existence test below
      // even if nothing new was written. The error code is ignored because the file may well not
      // exist.
      std::filesystem::remove(path_, ec);
      Display::RequestScreenshot(path_);
      requested_ = true;
      return ScriptResult::Running();
    }
    if (Display::ScreenshotPending()) return ScriptResult::Running();
    if (!std::filesystem::exists(path_)) return ScriptResult::Fail("could not write " + path_);
    std::string error;
    const std::optional<Image> picture = ImageCodec::TryDecodeFile(path_, error);
    if (!picture) return ScriptResult::Fail("could not read back " + path_ + ": " + error);
    if (const std::optional<std::string> colour = OnlyColour(*picture))
      return ScriptResult::Fail(path_ + " is blank: every pixel is " + *colour + " (nothing was drawn)");
    std::printf("screenshot: %s\n", path_.c_str());
    return ScriptResult::Done();
  }

 private:
  std::string path_;
  bool requested_ = false;
};

}  // namespace

void RegisterBasicScriptCommands(const std::string& shotsDir) {
  ScriptCommands::Register("wait", "wait SECONDS",
                           [](const auto& args, std::string& error) -> std::unique_ptr<ScriptAction> {
                             double s = 0;
                             // Returning null without setting error makes the runner report the
                             // usage text.
                             if (args.size() != 1 || !ParseNumber(args[0], s) || s < 0) return nullptr;
                             (void)error;
                             return std::make_unique<WaitSeconds>(s);
                           });
  ScriptCommands::Register("frames", "frames COUNT",
                           [](const auto& args, std::string&) -> std::unique_ptr<ScriptAction> {
                             double n = 0;
                             if (args.size() != 1 || !ParseNumber(args[0], n) || n < 1) return nullptr;
                             // The count is read as a number with decimals and cut down, so 2.7
                             // waits two frames.
                             return std::make_unique<WaitFrames>(static_cast<int>(n));
                           });
  ScriptCommands::Register("expect-scene", "expect-scene NAME [TIMEOUT_SECONDS=5]",
                           [](const auto& args, std::string&) -> std::unique_ptr<ScriptAction> {
                             double timeout = 5.0;
                             if (args.empty() || args.size() > 2) return nullptr;
                             if (args.size() == 2 && !ParseNumber(args[1], timeout)) return nullptr;
                             return std::make_unique<ExpectScene>(args[0], timeout);
                           });
  ScriptCommands::Register("shot", "shot FILE.png",
                           [shotsDir](const auto& args, std::string&) -> std::unique_ptr<ScriptAction> {
                             if (args.size() != 1) return nullptr;
                             std::filesystem::path p(args[0]);
                             // With "out" as the folder, "menu.png" becomes "out/menu.png"; an
                             // absolute path is kept. The folder is captured by value because the
                             // factory outlives this call.
                             if (p.is_relative() && !shotsDir.empty()) p = std::filesystem::path(shotsDir) / p;
                             return std::make_unique<Shot>(p.string());
                           });
  ScriptCommands::RegisterInstant("load-scene", "load-scene NAME", [](const auto& args) {
    if (args.size() != 1) return std::string("usage: load-scene NAME");
    // An empty text means success; anything else becomes the step's failure message.
    return SceneManager::LoadScene(args[0]) ? std::string() : "no scene named '" + args[0] + "'";
  });
  ScriptCommands::RegisterInstant("quit", "quit", [](const auto&) {
    Application::Quit();
    return std::string();
  });

  // Commands of the script language that engine modules bring along.
  ScriptCommands::Declare("tap", "the input module (engine/input)");
  ScriptCommands::Declare("drag", "the input module (engine/input)");
  ScriptCommands::Declare("pinch", "the input module (engine/input)");
  ScriptCommands::Declare("key", "the input module (engine/input)");
  ScriptCommands::Declare("text", "the input module (engine/input)");
  ScriptCommands::Declare("tap-object", "the user-interface and physics modules (engine/ui, engine/physics)");
}

}  // namespace Engine
