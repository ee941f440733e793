/*
 * Prints a session's state as one line of text, at a limited rate while it runs and once more at
 * its end. Update decides whether a line is due, by wall time on a terminal and by game time
 * elsewhere, and Finish skips that check.
 */
#include "app/autoplay/ProgressLine.h"

#include <unistd.h>

#include <string>

#include "app/autoplay/AutoPlayer.h"
#include "engine/core/Time.h"
#include "game/core/CurrentLevel.h"
#include "game/core/MoneyRecource.h"

using namespace engine;

ProgressLine::ProgressLine(std::FILE* out) : out_(out), terminal_(isatty(fileno(out)) != 0) {}

void ProgressLine::Update(const AutoPlayer& player) {
  if (terminal_) {
    auto now = Clock::now();
    if (now - written_ < std::chrono::milliseconds(250)) return;
    written_ = now;
  } else {
    // Moves on by a fixed minute, so a late frame does not shift later lines.
    if (Time::time() < nextGameMinute_) return;
    nextGameMinute_ += 60;
  }
  Write(player, false);
}

void ProgressLine::Finish(const AutoPlayer& player) { Write(player, true); }

void ProgressLine::Write(const AutoPlayer& player, bool last) {
  const double game = Time::time();
  const double wall = std::chrono::duration<double>(Clock::now() - began_).count();
  const int seconds = static_cast<int>(game);
  char line[200];
  std::snprintf(
      line, sizeof line, "level %d  money %d  game %d:%02d:%02d  x%.0f real time  %s",
      int(CurrentLevel::Value), int(MoneyRecource::Value), seconds / 3600, seconds / 60 % 60,
      seconds % 60, wall > 0 ? game / wall : 0.0,
      last && player.Finished() ? "the last level: every station bought" : player.Plan().c_str());
  // Returns to the line's start and erases it, so a shorter text leaves no remains of a longer
  // one.
  if (terminal_)
    std::fprintf(out_, "\r\033[K%s%s", line, last ? "\n" : "");
  else
    std::fprintf(out_, "%s\n", line);
  std::fflush(out_);
}
