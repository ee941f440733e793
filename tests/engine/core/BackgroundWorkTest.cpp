/*
 * Checks that work handed to a background runner is finished after Wait() or after the runner's
 * end, in threaded and inline mode alike, and that its exceptions surface in Wait().
 */
#include "engine/core/BackgroundWork.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

using namespace engine;

namespace {

TEST(BackgroundWorkTest, WorkIsDoneByWaitOnAThreadOfItsOwnOrInlineBeforeTheStartReturns) {
  using Mode = BackgroundWork::Mode;
  for (Mode mode : {Mode::Thread, Mode::Inline}) {
    std::thread::id ranOn;
    int result = 0;
    BackgroundWork work(
        [&] {
          ranOn = std::this_thread::get_id();
          result = 42;
        },
        mode);
    if (mode == Mode::Inline) {
      EXPECT_EQ(result, 42);  // nothing to overlap without threads
    }
    // In thread mode the plain variables may be read only from here on; an earlier read would race
    // with the work.
    work.Wait();
    EXPECT_EQ(result, 42);
    EXPECT_EQ(ranOn == std::this_thread::get_id(), mode == Mode::Inline);
    work.Wait();  // again: still done, nothing thrown
  }
}

TEST(BackgroundWorkTest, WaitRethrowsWhatTheWorkThrewOnceAndAnUnwaitedEndStillWaits) {
  using Mode = BackgroundWork::Mode;
  for (Mode mode : {Mode::Thread, Mode::Inline}) {
    // Inline work throws during construction, yet the exception has to be kept for Wait():
    // escaping here, it would miss the EXPECT_THROW.
    BackgroundWork failing([] { throw std::runtime_error("no save"); }, mode);
    EXPECT_THROW(failing.Wait(), std::runtime_error);
    EXPECT_NO_THROW(failing.Wait());
  }
  bool done = false;
  {
    BackgroundWork slow([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      done = true;
    });
  }
  EXPECT_TRUE(done);
}

}  // namespace
