/*
 * Turns a session log into a CSV of its sampled totals and an HTML page that tabulates and plots
 * the same samples. WriteBalanceReport gathers the fish and station names from the newest totals,
 * hands them to the CSV writer and then to the page builder, so both cover the same kinds in the
 * same order. The page builder reshapes the log's rows into plots, which one function draws as SVG
 * text, and into label and value tables. The last row stands for the end of the session, so
 * SessionLog::Finish, which adds a closing row, has to run first.
 */
#include "app/autoplay/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"

namespace {

using Row = SessionLog::Row;
using Totals = SessionLog::Totals;

// The designer's aim for a player who plays well: the game time each level is reached at.
struct LevelTarget {
  int level;
  double seconds;
};
// Levels in ascending order, times in seconds (3 * 60 is 3:00). They appear only as text in the
// level table: a level without an entry gets no target, and an entry above the level reached is
// listed as "not reached".
constexpr LevelTarget kLevelTargets[] = {{2, 3 * 60}, {3, 8 * 60}, {4, 15 * 60}};

// Taken in turn by a series' place in its plot, starting again after the last one, so a ninth
// series shares the first one's color.
constexpr const char* kColors[] = {"#1f77b4", "#ff7f0e", "#2ca02c", "#d62728",
                                   "#9467bd", "#8c564b", "#e377c2", "#17becf"};

// Works byte by byte; the bytes of a multi-byte UTF-8 character never equal one of these four, so
// such names pass through whole.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Number(double value, int decimals = 0) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Fractions of a second are cut off, not rounded. Hours show only from 3600 s on: 125.9 gives
// "2:05" and 3725 gives "1:02:05".
std::string Clock(double seconds) {
  const int s = static_cast<int>(seconds);
  char text[32];
  if (s >= 3600)
    std::snprintf(text, sizeof text, "%d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
  else
    std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
  return text;
}

// A round step that cuts `range` into about `parts`: 1, 2 or 5 times a power of ten.
double NiceStep(double range, int parts) {
  // Written as a negation so that NaN also ends here; a zero or negative range would have no
  // usable logarithm below.
  if (!(range > 0)) return 1;
  const double raw = range / parts;
  const double power = std::pow(10, std::floor(std::log10(raw)));
  // With a range of 130 in 4 parts, raw is 32.5 and power is 10; 10 and 20 are too small, so the
  // step is 50. A raw of 92.5 is above 5 * 10 and falls through to 10 * power, 100. The step is
  // never below raw, so the axis gets no more than about `parts` steps.
  for (double f : {1.0, 2.0, 5.0})
    if (raw <= f * power) return f * power;
  return 10 * power;
}

struct Series {
  std::string name;
  std::vector<double> values;
};

// Html fills this by position in brace lists, so the order of the fields matters; a new one
// belongs at the end. Each series' values pair up with `x` by index, and `x` must ascend because
// its last entry sets the axis. The two pointers are borrowed and have to stay valid until Svg
// returns; null leaves that layer out.
struct Plot {
  std::string title, unit;
  std::vector<double> x;  // seconds of game time
  std::vector<Series> series;
  bool points = false;                                          // a dot per value instead of a line
  const std::vector<SessionLog::Interval>* bands = nullptr;     // shaded: nothing useful to do
  const std::vector<std::pair<int, double>>* levels = nullptr;  // marked: a level reached
  double xEnd = 0;                                              // the axis spans at least this far
};

// A plot as inline SVG: minutes of game time across, the series' values up, a legend at the
// right.
std::string Svg(const Plot& plot) {
  constexpr double W = 820, H = 260, left = 64, right = 170, top = 28, bottom = 36;
  const double plotW = W - left - right, plotH = H - top - bottom;
  // The floor of one second keeps X from dividing by zero for a session with no rows.
  double xMax = std::max({plot.x.empty() ? 0.0 : plot.x.back(), plot.xEnd, 1.0}), yMax = 0;
  for (const Series& s : plot.series)
    for (double v : s.values) yMax = std::max(yMax, v);
  const double yStep = NiceStep(yMax > 0 ? yMax : 1, 4);
  // Rounds the top of the axis up to a whole step, so the highest grid line is the frame's upper
  // edge: a largest value of 130 with a step of 50 gives 150. If every value is zero the step is
  // 0.5 and so is the top, which keeps Y from dividing by zero.
  yMax = std::max(yStep, std::ceil(yMax / yStep) * yStep);
  // The step is chosen in minutes, as the labels are, and then turned back into seconds: 900 s is
  // 15 minutes, 15 / 8 is 1.875, so there is a label every 2 minutes, or 120 s.
  const double xStep = NiceStep(xMax / 60, 8) * 60;
  auto X = [&](double t) { return left + t / xMax * plotW; };
  // SVG's y grows downwards, hence the subtraction: zero lands at 28 + 196 = 224, the bottom of
  // the frame, and yMax at 28, its top.
  auto Y = [&](double v) { return top + plotH - v / yMax * plotH; };

  std::ostringstream svg;
  svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << W << "' height='" << H
      << "' viewBox='0 0 " << W << " " << H << "' font-family='sans-serif' font-size='11'>"
      << "<text x='" << left << "' y='16' font-size='13' font-weight='bold'>" << Escaped(plot.title)
      << "</text>";
  // SVG paints in document order, so the bands come first and the grid and curves stay visible
  // over them. The least width of half a pixel keeps short moments from vanishing: over an hour,
  // half a pixel of the 586 is about 3 s.
  if (plot.bands)
    for (const auto& band : *plot.bands)
      svg << "<rect x='" << Number(X(band.begin), 1) << "' y='" << top << "' width='"
          << Number(std::max(0.5, X(band.end) - X(band.begin)), 1) << "' height='" << plotH
          << "' fill='#f4c7c3' opacity='0.6'/>";
  // The small margin keeps the topmost line when repeated adding of a fractional step ends a hair
  // above yMax. The loop over the minutes below needs it for the same reason.
  for (double v = 0; v <= yMax + 1e-9; v += yStep)
    svg << "<line x1='" << left << "' x2='" << left + plotW << "' y1='" << Number(Y(v), 1)
        << "' y2='" << Number(Y(v), 1) << "' stroke='#ddd'/><text x='" << left - 6 << "' y='"
        << Number(Y(v) + 4, 1) << "' text-anchor='end'>" << Number(v, yStep < 1 ? 1 : 0)
        << "</text>";
  for (double t = 0; t <= xMax + 1e-9; t += xStep)
    svg << "<text x='" << Number(X(t), 1) << "' y='" << H - bottom + 14 << "' text-anchor='middle'>"
        << Number(t / 60, xStep < 60 ? 1 : 0) << "</text>";
  svg << "<text x='" << left + plotW / 2 << "' y='" << H - 6
      << "' text-anchor='middle'>minutes of game time</text>"
      << "<text x='14' y='" << top + plotH / 2 << "' transform='rotate(-90 14 " << top + plotH / 2
      << ")' text-anchor='middle'>" << Escaped(plot.unit) << "</text>";
  if (plot.levels)
    for (const auto& [level, time] : *plot.levels)
      svg << "<line x1='" << Number(X(time), 1) << "' x2='" << Number(X(time), 1) << "' y1='" << top
          << "' y2='" << top + plotH << "' stroke='#888' stroke-dasharray='3,3'/><text x='"
          << Number(X(time) + 3, 1) << "' y='" << top + 10 << "' fill='#555'>L" << level
          << "</text>";
  svg << "<rect x='" << left << "' y='" << top << "' width='" << plotW << "' height='" << plotH
      << "' fill='none' stroke='#999'/>";
  for (size_t i = 0; i < plot.series.size(); ++i) {
    const Series& s = plot.series[i];
    const char* color = kColors[i % std::size(kColors)];
    if (plot.points) {
      // Stops at the shorter of the two lists, so a series with fewer values than `x` is drawn as
      // far as it goes.
      for (size_t j = 0; j < s.values.size() && j < plot.x.size(); ++j)
        svg << "<circle cx='" << Number(X(plot.x[j]), 1) << "' cy='" << Number(Y(s.values[j]), 1)
            << "' r='2' fill='" << color << "'/>";
    } else {
      svg << "<polyline fill='none' stroke='" << color << "' stroke-width='1.6' points='";
      for (size_t j = 0; j < s.values.size() && j < plot.x.size(); ++j)
        svg << Number(X(plot.x[j]), 1) << "," << Number(Y(s.values[j]), 1) << " ";
      svg << "'/>";
    }
    // Legend rows sit 16 pixels apart from 38 downwards, in the margin that `right` keeps free
    // beside the frame.
    const double ly = top + 10 + 16 * static_cast<double>(i);
    svg << "<rect x='" << left + plotW + 12 << "' y='" << ly - 8
        << "' width='10' height='10' fill='" << color << "'/><text x='" << left + plotW + 26
        << "' y='" << ly << "'>" << Escaped(s.name) << "</text>";
  }
  svg << "</svg>";
  return svg.str();
}

// The kinds of fish and the stations the session met, in name order.
struct Columns {
  std::set<std::string> fish, stations;
  // The log's maps only gain keys, so the newest totals hold every name of the session. Fish from
  // collectors need no pass of their own, since SessionLog counts each of them as caught as well.
  // The sets drop the names that are both caught and delivered.
  explicit Columns(const Totals& last) {
    for (const auto& [k, v] : last.caught) fish.insert(k);
    for (const auto& [k, v] : last.delivered) fish.insert(k);
    for (const auto& [k, v] : last.stationIdle) stations.insert(k);
  }
};

template <class M>
double Of(const M& map, const std::string& key) {
  auto it = map.find(key);
  return it == map.end() ? 0 : static_cast<double>(it->second);
}

// The header and the rows list their columns separately, so a column added to one must go in the
// same place in the other. Binary mode keeps the line ends as plain "\n" on every platform.
bool WriteCsv(const std::string& path, const SessionLog& log, const Columns& columns) {
  std::ofstream out(path, std::ios::binary);
  out << "time_s,level,money_held,money_earned,money_spent,bills_on_pile,dishes_cooked,"
         "dishes_served,customers_paid,customers_waited_s,player_idle_s";
  for (const auto& f : columns.fish) out << ",caught_" << f;
  for (const auto& f : columns.fish) out << ",from_collectors_" << f;
  for (const auto& f : columns.fish) out << ",delivered_" << f;
  for (const auto& s : columns.stations) out << ",station_idle_s_" << s;
  out << ",flamingo_rides,riding_s\n";
  for (const Row& row : log.rows()) {
    const Totals& t = row.totals;
    out << Number(row.time, 2) << "," << t.level << "," << t.money << "," << t.earned << ","
        << t.spent << "," << t.billsOnPile << "," << t.dishesCooked << "," << t.dishesServed << ","
        << t.customersPaid << "," << Number(t.waitedSeconds, 2) << "," << Number(t.idleSeconds, 2);
    for (const auto& f : columns.fish) out << "," << Of(t.caught, f);
    for (const auto& f : columns.fish) out << "," << Of(t.fromCollectors, f);
    for (const auto& f : columns.fish) out << "," << Of(t.delivered, f);
    for (const auto& s : columns.stations) out << "," << Number(Of(t.stationIdle, s), 2);
    out << "," << t.rides << "," << Number(t.ridingSeconds, 2) << "\n";
  }
  // Closing flushes the buffer, so a disk that fills up at the very end still sets the fail state.
  // A file that never opened is already in that state, and the writes above did nothing.
  out.close();
  return !out.fail();
}

// The label is escaped here but the value goes in as it is, so a caller whose value may hold
// markup characters has to escape it first.
std::string Table(const std::vector<std::pair<std::string, std::string>>& rows) {
  std::string html = "<table>";
  for (const auto& [k, v] : rows) html += "<tr><th>" + Escaped(k) + "</th><td>" + v + "</td></tr>";
  return html + "</table>";
}

std::string Html(const SessionLog& log, const ReportRun& run, const Columns& columns,
                 const std::string& csvName) {
  const auto& rows = log.rows();
  // Without a single row the running totals stand in, and the game time is zero.
  const Totals& last = rows.empty() ? log.totals() : rows.back().totals;
  const double gameTime = rows.empty() ? 0 : rows.back().time;
  std::vector<double> x;
  for (const Row& row : rows) x.push_back(row.time);
  // Takes one value from each row, which gives every series the same length and order as `x`. The
  // function is called at once and not kept, so it may refer to the caller's locals.
  auto series = [&](const std::string& name, auto value) {
    Series s{name, {}};
    for (const Row& row : rows) s.values.push_back(value(row.totals));
    return s;
  };

  double longestWait = 0;
  for (const auto& w : log.waits()) longestWait = std::max(longestWait, w.second);
  double longestIdle = 0;
  for (const auto& m : log.idleMoments()) longestIdle = std::max(longestIdle, m.end - m.begin);

  std::ostringstream html;
  html << "<!DOCTYPE html><html><head><meta charset='utf-8'><title>Shoreline Kitchen: balance "
          "report</title><style>body{font-family:sans-serif;margin:24px;color:#222;max-width:"
          "860px}h1{font-size:22px}h2{font-size:16px;margin-top:28px}table{border-collapse:"
          "collapse;margin:8px 0}th,td{padding:3px 10px;border-bottom:1px solid #eee;text-align:"
          "left}th{font-weight:normal;color:#555}td{font-variant-numeric:tabular-nums}.note{"
          "color:#666;font-size:12px}</style></head><body>"
       << "<h1>Shoreline Kitchen: balance report</h1><p class='note'>"
       << (run.autoplay ? "Played by the built-in player" : "A played session") << ", seed "
       << run.seed << ". The series are in <a href='" << Escaped(csvName) << "'>"
       << Escaped(csvName) << "</a>, a row every " << Number(log.sampleSeconds)
       << " s of game time.</p>";

  // Ratios are guarded: no wall time gives a speed of 0, and no paying customer gives a mean wait
  // of 0. An hour of game time run in 40 s shows as 90 times real time.
  std::vector<std::pair<std::string, std::string>> summary = {
      {"game time", Clock(gameTime)},
      {"wall time", Number(run.wallSeconds, 1) + " s (" +
                        Number(run.wallSeconds > 0 ? gameTime / run.wallSeconds : 0) +
                        " times real time)"},
      {"level reached", std::to_string(last.level)},
      {"money earned / spent / held", std::to_string(last.earned) + " / " +
                                          std::to_string(last.spent) + " / " +
                                          std::to_string(last.money)},
      {"dishes cooked / served",
       std::to_string(last.dishesCooked) + " / " + std::to_string(last.dishesServed)},
      {"customers paid at the till", std::to_string(last.customersPaid)},
      {"their wait in the queue, mean / longest",
       Number(last.customersPaid ? last.waitedSeconds / last.customersPaid : 0, 1) + " s / " +
           Number(longestWait, 1) + " s"},
      {"nothing useful to do", Number(last.idleSeconds) + " s in " +
                                   std::to_string(log.idleMoments().size()) +
                                   " moments, the longest " + Number(longestIdle, 1) + " s"},
  };
  html << Table(summary);

  html << "<h2>Time to each level</h2>";
  std::vector<std::pair<std::string, std::string>> levels;
  auto target = [](int level) {
    for (const LevelTarget& t : kLevelTargets)
      if (t.level == level) return " (target about " + Clock(t.seconds) + ")";
    return std::string();
  };
  for (const auto& [level, time] : log.levels())
    levels.push_back({"level " + std::to_string(level), Clock(time) + target(level)});
  // Adds the targets still ahead: a session that ended at level 3 gets one more row, level 4, "not
  // reached (target about 15:00)".
  for (const LevelTarget& t : kLevelTargets)
    if (t.level > last.level)
      levels.push_back({"level " + std::to_string(t.level), "not reached" + target(t.level)});
  html << Table(levels);

  html << "<h2>Money</h2><p class='note'>Shaded: moments when the player had nothing useful to "
          "do. Dashed: a level reached.</p>"
       << Svg({"Money over time",
               "money",
               x,
               {series("held", [](const Totals& t) { return double(t.money); }),
                series("earned", [](const Totals& t) { return double(t.earned); }),
                series("spent", [](const Totals& t) { return double(t.spent); }),
                series("on the pile (bills x 5)",
                       [](const Totals& t) { return 5.0 * t.billsOnPile; })},
               false,
               &log.idleMoments(),
               &log.levels()});

  std::vector<Series> caught, delivered;
  for (const auto& f : columns.fish) {
    caught.push_back(series(f, [&](const Totals& t) { return Of(t.caught, f); }));
    delivered.push_back(series(f, [&](const Totals& t) { return Of(t.delivered, f); }));
  }
  html << "<h2>Fish</h2>" << Svg({"Fish caught, by kind", "fish", x, caught})
       << Svg({"Fish delivered to the stations, by kind", "fish", x, delivered});
  std::vector<std::pair<std::string, std::string>> fishTable;
  // What collectors handed over is part of the caught count, not on top of it.
  for (const auto& f : columns.fish)
    fishTable.push_back({f, Number(Of(last.caught, f)) + " caught (" +
                                Number(Of(last.fromCollectors, f)) + " of them from collectors), " +
                                Number(Of(last.delivered, f)) + " delivered"});
  fishTable.push_back({"flamingo", std::to_string(last.rides) + " rides, " +
                                       Number(last.ridingSeconds / 60, 1) + " min riding"});
  html << Table(fishTable);

  html << "<h2>Dishes and customers</h2>"
       << Svg({"Dishes and customers",
               "count",
               x,
               {series("dishes cooked", [](const Totals& t) { return double(t.dishesCooked); }),
                series("dishes served", [](const Totals& t) { return double(t.dishesServed); }),
                series("customers paid",
                       [](const Totals& t) { return double(t.customersPaid); })}});
  // This plot has its own `x`, the moments of payment, and not the rows' times. They would end the
  // axis at the last payment, so xEnd stretches it to the length the other plots have.
  Plot waits{"Each paying customer's wait in the cashier's queue", "seconds", {}, {{"wait", {}}}};
  waits.points = true;
  for (const auto& [time, wait] : log.waits()) {
    waits.x.push_back(time);
    waits.series[0].values.push_back(wait);
  }
  waits.xEnd = gameTime;  // the axis spans the session
  html << Svg(waits);

  html << "<h2>Stations</h2><p class='note'>A station is idle while it has nothing to cook; the "
          "share is of the time since it opened.</p>";
  std::vector<Series> idle;
  std::vector<std::pair<std::string, std::string>> stationTable;
  for (const auto& s : columns.stations) {
    idle.push_back(series(s, [&](const Totals& t) { return Of(t.stationIdle, s); }));
    // SessionLog enters a station with zero idle time when it first sees it, so the first row that
    // has the name marks the opening, to within one sample. Idle for 150 s, first seen in the row
    // at 300 s of a 900 s session, gives 150 / 600, or 25%. The tiny minimum avoids dividing by
    // zero when only the last row knows the station.
    double opened = gameTime;
    for (const Row& row : rows)
      if (row.totals.stationIdle.count(s)) {
        opened = row.time;
        break;
      }
    double open = std::max(gameTime - opened, 1e-9);
    stationTable.push_back({s, Number(Of(last.stationIdle, s)) + " s idle (" +
                                   Number(100 * Of(last.stationIdle, s) / open) + "%)"});
  }
  html << Svg({"Idle time of each station", "seconds", x, idle}) << Table(stationTable);

  html << "<h2>Nothing useful to do</h2>";
  std::vector<std::pair<std::string, std::string>> moments;
  // The limit counts the moments listed, not those looked at, so short ones use up none of the 40
  // places.
  for (const auto& m : log.idleMoments())
    if (m.end - m.begin >= 2 && moments.size() < 40)
      moments.push_back({Clock(m.begin), Number(m.end - m.begin, 1) + " s"});
  html << (moments.empty() ? std::string("<p>No moment of two seconds or more.</p>")
                           : "<p class='note'>Moments of two seconds or more (the first 40).</p>" +
                                 Table(moments))
       << "</body></html>\n";
  return html.str();
}

}  // namespace

std::string ReportCsvPath(const std::string& htmlPath) {
  std::string csv = std::filesystem::path(htmlPath).replace_extension(".csv").string();
  // A page path that itself ends in ".csv" would come back unchanged and the two files would
  // overwrite each other, so "run.csv" gives "run.csv.csv". Both "run.html" and "run" give
  // "run.csv".
  return csv == htmlPath ? csv + ".csv" : csv;
}

bool WriteBalanceReport(const std::string& htmlPath, const SessionLog& log, const ReportRun& run) {
  const Columns columns(log.rows().empty() ? log.totals() : log.rows().back().totals);
  const std::string csv = ReportCsvPath(htmlPath);
  // A failure here does not stop the page from being written; the two results are joined below, so
  // one log line covers both files.
  bool ok = WriteCsv(csv, log, columns);
  std::ofstream out(htmlPath, std::ios::binary);
  // The link holds only the file name, so it keeps working when both files are moved together.
  out << Html(log, run, columns, std::filesystem::path(csv).filename().string());
  out.close();
  ok &= !out.fail();
  if (!ok) engine::Log("shoreline: cannot write the report " + htmlPath + " or " + csv);
  return ok;
}
