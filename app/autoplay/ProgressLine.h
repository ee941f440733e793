// The line a headless autoplay shows on the terminal: the level, the money, the game time, how
// much faster than real time the game runs, and what the player is about. On a terminal it is
// rewritten in place a few times a second; into a file or a pipe a line is written once a
// minute of game time.
#pragma once

#include <chrono>
#include <cstdio>

class AutoPlayer;

class ProgressLine {
 public:
  explicit ProgressLine(std::FILE* out);
  // After each frame.
  void Update(const AutoPlayer& player);
  // Ends the line in place with the run's totals.
  void Finish(const AutoPlayer& player);

 private:
  void Write(const AutoPlayer& player, bool last);

  using Clock = std::chrono::steady_clock;
  std::FILE* out_;
  bool terminal_;
  Clock::time_point began_ = Clock::now(), written_ = began_;
  double nextGameMinute_ = 60;
};
