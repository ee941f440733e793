/*
 * Drives systemd by starting its command line tools and waiting for each to exit, so a call blocks
 * for as long as the tool runs. Scheduling builds one argument list per reminder and runs it;
 * cancelling stops every timer that carries the shared name prefix. Nothing is remembered here
 * between calls: the unit names alone link a later run to the timers of an earlier one.
 */
#include "engine/platform/desktop/UserTimers.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

namespace {

// Runs a program found on the PATH with these arguments and waits for it; true when it
// exited with 0. Its output is the program's own (systemd-run is quiet with --quiet).
bool Run(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  // The pointers lead into the strings of `argv`, which must stay unchanged until the program has
  // been started.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t child = 0;
  // The spawn call gives back an error number rather than -1, so anything but 0 means failure.
  if (posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
  }
  // A program ended by a signal has no exit code and counts as failed.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool OnPath(const char* program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  for (std::string_view rest = path; !rest.empty();) {
    const size_t colon = rest.find(':');
    const std::filesystem::path folder(rest.substr(0, colon));
    // An empty entry, as in "/bin::/usr/bin", tests the bare name in the working folder.
    if (access((folder / program).c_str(), X_OK) == 0) return true;
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return false;
}

// The user manager expands "$NAME" in a command's words: "$$" keeps a dollar a dollar.
std::string Literal(std::string_view text) {
  std::string out;
  for (char c : text) {
    // For example, "Win $5" becomes "Win $$5", which the manager turns back into "Win $5".
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

constexpr const char* kUnitPrefix = "shoreline-reminder-";

}  // namespace

bool UserTimers::Available() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return false;
  std::error_code error;
  // The socket of a running user manager is looked for first; the PATH is searched only if it is
  // there.
  return std::filesystem::exists(std::filesystem::path(runtime) / "systemd" / "private", error) &&
         OnPath("systemd-run") && OnPath("notify-send");
}

std::vector<std::string> UserTimers::Command(const Notification& notification, int index,
                                             const std::string& appName,
                                             const std::string& iconFolder) {
  // `--collect` and `RemainAfterElapse=no` let finished units be unloaded, which frees their
  // names. `AccuracySec=1s` narrows systemd's default leeway of a minute. The text of `fireTime`
  // must be a form that systemd's calendar syntax accepts.
  std::vector<std::string> argv{"systemd-run",
                                "--user",
                                "--quiet",
                                "--collect",
                                "--unit=" + std::string(kUnitPrefix) + std::to_string(index),
                                "--on-calendar=" + notification.fireTime.Text(),
                                "--timer-property=AccuracySec=1s",
                                "--timer-property=RemainAfterElapse=no",
                                "--",
                                "notify-send",
                                "--app-name=" + Literal(appName)};
  if (!iconFolder.empty() && !notification.largeIcon.empty())
    argv.push_back("--icon=" + Literal(iconFolder + "/" + notification.largeIcon + ".png"));
  // This second "--" ends notify-send's own options, so a title beginning with a dash is still
  // shown as text.
  argv.insert(argv.end(), {"--", Literal(notification.title), Literal(notification.text)});
  return argv;
}

bool UserTimers::Schedule(const std::vector<Notification>& notifications,
                          const std::string& appName, const std::string& iconFolder) {
  bool all = true;
  // Numbers start at 0 on each call, so timers of an earlier batch must be gone or their names
  // clash. `&=` still runs the remaining commands after one has failed.
  for (size_t i = 0; i < notifications.size(); ++i)
    all &= Run(Command(notifications[i], static_cast<int>(i), appName, iconFolder));
  if (!all) Log("NOTIFY: a reminder timer could not be made (systemd-run failed)");
  return all;
}

void UserTimers::CancelAll() {
  // systemctl itself expands the pattern, as no shell is involved. The result is ignored because
  // having nothing to stop is fine.
  Run({"systemctl", "--user", "--quiet", "stop", std::string(kUnitPrefix) + "*.timer"});
}

}  // namespace engine
