// A virtual X display (Xvfb) of the test program's own, so that window tests run the same on a
// developer's desktop and on a machine with no screen. Xvfb picks a free display number and
// reports it, so test programs running side by side never share one. It is tall enough for a
// phone held upright (720 x 1280). It never resets: an X server that resets when its last
// client leaves turns away whoever connects during the reset, as the next program of a test
// often does on a loaded machine.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

class VirtualDisplay : public ::testing::Environment {
 public:
  void SetUp() override {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    pid_ = fork();
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test program that dies takes its display along
      close(report[0]);
      std::string fd = std::to_string(report[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1280x24", "-nolisten",
             "tcp", "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(report[1]);
    std::string number;
    char c;
    while (read(report[0], &c, 1) == 1 && c != '\n') number += c;
    close(report[0]);
    // Without a display no test of this program can run: they all fail, with this line.
    ASSERT_FALSE(number.empty()) << "Xvfb did not start; scripts/setup installs it (xvfb)";
    setenv("DISPLAY", (":" + number).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    // The programs' user folders (the log, the window's place, screenshots), away from the
    // real ones.
    home_ = "/tmp/shoreline-display-home-" + std::to_string(getpid());
    setenv("XDG_STATE_HOME", (home_ + "/state").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home_ + "/config").c_str(), 1);
    setenv("XDG_PICTURES_DIR", (home_ + "/pictures").c_str(), 1);
  }
  void TearDown() override {
    if (!home_.empty()) std::filesystem::remove_all(home_);
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_ = -1;
  std::string home_;
};

}  // namespace testing_support
