// Reminders after the game has quit, through the desktop's per-user timers (systemd's user
// manager): each becomes a transient timer unit "shoreline-reminder-N" that runs notify-send at
// its moment. Transient units last until the player logs out or the machine restarts. Where the
// desktop has no user manager (or no systemd-run), Available() says so and nothing is made.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Notifications.h"

namespace engine {

class UserTimers {
 public:
  static bool Available();
  // Makes one timer per notification; false when a timer could not be made.
  static bool Schedule(const std::vector<Notification>& notifications, const std::string& appName,
                       const std::string& iconFolder);
  // Stops every reminder timer left by an earlier run.
  static void CancelAll();

  // The systemd-run command that makes the `index`-th timer, as argv (no shell sees it).
  static std::vector<std::string> Command(const Notification& notification, int index,
                                          const std::string& appName,
                                          const std::string& iconFolder);
};

}  // namespace engine
