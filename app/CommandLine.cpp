/*
 * Turns the argument list into a CommandLine value, or into one line saying what was wrong with
 * it. Parse looks each argument up in two tables, one of switches that stand alone and one of
 * options whose setter checks and stores the argument that follows. What depends on two options
 * together is checked after the loop, so their order does not matter. FrameCount relies on the
 * last of those checks, which uses the same Frames formula.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

namespace {

// Succeeds only when the whole text is one number: from_chars takes no leading space or plus sign,
// and ptr == end refuses leftovers. For "12x" `out` already holds 12 by then, so a caller must not
// use it after false.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// The shortest frame step: any default run length in such steps still counts in an int64_t.
constexpr float kShortestStep = 1e-6f;

// The half makes the cast in FrameCount, which drops the fraction, round to the nearest frame: ten
// seconds at the default float step divide to about 599.99997, which would otherwise count as 599
// frames instead of 600.
double Frames(double seconds, float dt) { return seconds / dt + 0.5; }

// "WxH" with both sides from 1 to 16384 pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
  // Splits at the first x, so 720x1280x2 leaves "1280x2" for the height, which ParseNumber
  // refuses.
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int w, h;
  if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
  if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
  width = w;
  height = h;
  return true;
}

}  // namespace

// Kept by hand: nothing ties this text to the tables in Parse or the defaults in the struct, so a
// change there has to be made here too.
const char* CommandLine::Usage() {
  return "usage: shoreline [--headless] [--frames N | --seconds S] [--dt STEP] [--seed N]\n"
         "                 [--save DIR] [--log FILE] [--scene NAME|FILE]\n"
         "                 [--dump-scene FILE] [--dump-prefs FILE] [--input FILE]\n"
         "                 [--screenshot FILE] [--audio-wav FILE] [--size WxH] [--fps N]\n"
         "                 [--fullscreen] [--dev] [--autoplay] [--report FILE]\n"
         "                 [--record FILE] [--save-trace FILE] [--help] [--version]\n"
         "  --headless          run without a window (also the fallback when there is no display)\n"
         "  --frames N          stop after N frames (N >= 0)\n"
         "  --seconds S         stop after S seconds of game time\n"
         "  --dt STEP           fixed frame step in seconds, from 0.000001 to 1: of a headless\n"
         "                      run (default 1/60), or of a window's frames however long each\n"
         "                      takes to draw (default: the wall clock's)\n"
         "  --seed N            seed of the random generator (default 1)\n"
         "  --save DIR          keep the saved game in DIR instead of the user's data folder\n"
         "  --log FILE          write the diagnostic log to FILE alone (by default it goes to\n"
         "                      stderr and to the log file named below)\n"
         "  --scene NAME|FILE   start in this scene: a name under assets/scenes, or a .json file\n"
         "                      (default: Loading, which hands over to the island Level1;\n"
         "                      headless with no scene, script, frames or seconds, a scripted\n"
         "                      finger tours the island and the run says what happens)\n"
         "  --dump-scene FILE   at the end of the run, write every object and component as JSON\n"
         "  --dump-prefs FILE   at the end of the run, write the saved preferences as JSON\n"
         "  --input FILE        scripted pointer and keys, one event a line:\n"
         "                      frame 30 down 360 900 | frame 31 move 360 700 | frame 120 up |\n"
         "                      frame 200 key c | time 1.5 down 100 200 | frame 300 quit\n"
         "  --screenshot FILE   write a PNG of the last frame of a window run (with --frames)\n"
         "  --audio-wav FILE    write the sound mix of a headless run to a WAV file (mono,\n"
         "                      16-bit, 48 kHz) and list the sounds it played\n"
         "  --size WxH          window size (default: the last window's size and place, else\n"
         "                      720x1280), or the screen a headless run has (default 720x1280)\n"
         "  --autoplay          the built-in player plays the game through the screen; headless\n"
         "                      it plays to the last level (or --seconds) with a progress line\n"
         "  --report FILE       at the end, write the balance report (HTML) and its series\n"
         "                      (FILE with .csv) of the run\n"
         "  --record FILE       record a window run's input and frame steps into FILE, which\n"
         "                      --input FILE replays headless frame for frame\n"
         "  --save-trace FILE   append to FILE each batch of changes handed to the save's\n"
         "                      writer and each one it saved (for tools/kill_harness.py)\n"
         "  --fps N             the most frames a second a window draws (1 to 1000, default 60)\n"
         "  --fullscreen        open the window full screen (F11 or Alt+Enter switches)\n"
         "  --dev               developer tools: F3 shows the frame overlay, F12 saves a\n"
         "                      screenshot to the pictures folder, edited content files reload\n"
         "  --help              print this text\n"
         "  --version           print the version\n";
}

// Stops at the first bad argument and drops the half-filled `c`, so a setter may write to it
// before its checks are done. An option given twice keeps its last value.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              std::string& error) {
  CommandLine c;
  using Setter = std::function<bool(const std::string&)>;
  // A setter returns whether the value was good. In `(c.frames = n, true)` the comma stores the
  // value and yields true, and the && before it keeps a refused one out. The lambdas hold `c` by
  // reference and must not outlive this call.
  const std::map<std::string, Setter> valued = {
      {"--frames",
       [&](const std::string& v) {
         int64_t n;
         return ParseNumber(v, n) && n >= 0 && (c.frames = n, true);
       }},
      {"--seconds",
       [&](const std::string& v) {
         double s;
         // from_chars also reads "inf" and "nan"; isfinite keeps both out of the frame arithmetic.
         return ParseNumber(v, s) && std::isfinite(s) && s >= 0 && (c.seconds = s, true);
       }},
      {"--dt",
       [&](const std::string& v) {
         c.dtGiven = true;
         // A NaN fails these comparisons too. The lower bound is compared as a float, so the text
         // 0.000001 is itself accepted.
         return ParseNumber(v, c.dt) && c.dt >= kShortestStep && c.dt <= 1;
       }},
      {"--seed", [&](const std::string& v) { return ParseNumber(v, c.seed); }},
      {"--save", [&](const std::string& v) { return !v.empty() && (c.saveFolder = v, true); }},
      {"--log", [&](const std::string& v) { return !v.empty() && (c.logFile = v, true); }},
      {"--scene", [&](const std::string& v) { return !v.empty() && (c.scene = v, true); }},
      {"--dump-scene", [&](const std::string& v) { return !v.empty() && (c.dumpScene = v, true); }},
      {"--dump-prefs", [&](const std::string& v) { return !v.empty() && (c.dumpPrefs = v, true); }},
      {"--input", [&](const std::string& v) { return !v.empty() && (c.inputScript = v, true); }},
      {"--screenshot",
       [&](const std::string& v) { return !v.empty() && (c.screenshot = v, true); }},
      {"--report", [&](const std::string& v) { return !v.empty() && (c.report = v, true); }},
      {"--record", [&](const std::string& v) { return !v.empty() && (c.record = v, true); }},
      {"--audio-wav", [&](const std::string& v) { return !v.empty() && (c.audioWav = v, true); }},
      {"--save-trace", [&](const std::string& v) { return !v.empty() && (c.saveTrace = v, true); }},
      {"--size", [&](const std::string& v) { return ParseSize(v, c.width, c.height); }},
      {"--fps",
       [&](const std::string& v) { return ParseNumber(v, c.fps) && c.fps >= 1 && c.fps <= 1000; }},
  };
  // Pointers to members let two spellings share a field. --help does not end the parsing: a bad
  // option after it is still an error.
  const std::map<std::string, bool CommandLine::*> flags = {
      {"--help", &CommandLine::help},
      {"-h", &CommandLine::help},
      {"--version", &CommandLine::version},
      {"--headless", &CommandLine::headless},
      {"--fullscreen", &CommandLine::fullscreen},
      {"--dev", &CommandLine::dev},
      {"--autoplay", &CommandLine::autoplay},
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (const auto flag = flags.find(a); flag != flags.end()) {
      c.*(flag->second) = true;
      continue;
    }
    auto it = valued.find(a);
    if (it == valued.end()) {
      error = "unknown option " + a;
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = a + " needs a value";
      return std::nullopt;
    }
    // The ++i steps over the value, so the loop does not take it for an option next; after it
    // args[i] is the value while `a` is still the option.
    if (!it->second(args[++i])) {
      error = "bad value for " + a + ": " + args[i];
      return std::nullopt;
    }
  }
  // This asks whether each was given, not what it holds, so --frames 0 with --seconds 5 is refused
  // too.
  if (c.frames && c.seconds) {
    error = "--frames and --seconds exclude each other";
    return std::nullopt;
  }
  // 2^63, the first frame count an int64_t cannot hold.
  if (c.seconds && !(Frames(*c.seconds, c.dt) < 0x1p63)) {
    char text[96];
    std::snprintf(text, sizeof text, "--seconds %g at --dt %g make more frames than a run counts",
                  *c.seconds, double(c.dt));
    error = text;
    return std::nullopt;
  }
  return c;
}

// A given --frames wins, even as 0. Parse has checked --seconds against the range of int64_t but
// not `defaultSeconds`, so the caller must pass one that fits at the step in use.
int64_t CommandLine::FrameCount(double defaultSeconds) const {
  if (frames) return *frames;
  return static_cast<int64_t>(Frames(seconds.value_or(defaultSeconds), dt));
}
