// The balance report of a session: a self-contained HTML page (inline SVG plots, no script, no
// outside file) of how the economy and progression felt over time, and the same series as CSV
// beside it (the page's path with ".csv").
#pragma once

#include <string>

#include "app/autoplay/SessionLog.h"

struct ReportRun {
  double wallSeconds = 0;  // how long the run took
  bool autoplay = false;
  uint64_t seed = 1;
};

// The CSV's path for a report at `htmlPath`: its extension replaced (or ".csv" added).
std::string ReportCsvPath(const std::string& htmlPath);
// Writes both files; false, after one log line, when one cannot be written.
bool WriteBalanceReport(const std::string& htmlPath, const SessionLog& log, const ReportRun& run);
