// printf-style formatting of the demo's log lines.
#pragma once

#include <cstdio>
#include <string>

template <class... A>
std::string Format(const char* format, A... args) {
  char line[160];
  std::snprintf(line, sizeof line, format, args...);
  return line;
}
