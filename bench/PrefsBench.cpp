// What the preferences store costs a frame: one read (goal: 50 ns or less, no allocation), one
// write to memory, and a frame of 100 writes with its end-of-frame commit to a real file, with
// the 99th percentile (goal: 20 us or less) and the worst of 100,000 frames (goal: under 1 ms),
// on a quiet machine and on a busy one.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PrefsStore.h"

namespace {

thread_local size_t g_allocations = 0;

}  // namespace

// Counted so the read benchmark can show that a read allocates nothing. Not inlined, so the
// compiler does not mistake the malloc/free pair inside them for a new/free mismatch.
[[gnu::noinline]] void* operator new(size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

using engine::PrefsStore;

constexpr int kKeys = 100;

// Names as long as real ones, past the short-string buffer.
std::vector<std::string> MakeKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("kitchen.station." + std::to_string(i) + ".level");
  return keys;
}

// The mix a busy frame might write: mostly ints, some floats, a few strings.
void WriteFrame(PrefsStore& store, const std::vector<std::string>& keys, int frame) {
  for (int i = 0; i < kKeys; ++i) {
    if (i % 10 == 0) {
      store.SetString(keys[i], std::to_string(frame));
    } else if (i % 3 == 0) {
      store.SetFloat(keys[i], frame * 0.5f);
    } else {
      store.SetInt(keys[i], frame + i);
    }
  }
}

void BM_StoreRead(benchmark::State& state) {
  std::unique_ptr<PrefsStore> store = PrefsStore::InMemory();
  const std::vector<std::string> keys = MakeKeys();
  for (int i = 0; i < kKeys; ++i) store->SetInt(keys[i], i);
  store->CommitFrame();
  const std::vector<std::string_view> views(keys.begin(), keys.end());
  size_t next = 0;
  const size_t before = g_allocations;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->GetInt(views[next], -1));
    if (++next == views.size()) next = 0;
  }
  state.counters["allocs_per_read"] = benchmark::Counter(
      static_cast<double>(g_allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StoreRead);

// A frame's worth of writes per 100 iterations, then the (file-less) commit that clears them.
void BM_StoreWrite(benchmark::State& state) {
  std::unique_ptr<PrefsStore> store = PrefsStore::InMemory();
  const std::vector<std::string> keys = MakeKeys();
  const std::vector<std::string_view> views(keys.begin(), keys.end());
  int value = 0;
  size_t next = 0;
  for (auto _ : state) {
    store->SetInt(views[next], ++value);
    if (++next == views.size()) {
      next = 0;
      store->CommitFrame();
    }
  }
}
BENCHMARK(BM_StoreWrite);

struct Switches {
  long voluntary, involuntary;
};

// The calling thread's context switches so far.
Switches ThreadSwitches() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return {usage.ru_nvcsw, usage.ru_nivcsw};
}

// Other work on the machine, for as long as it lives: threads that keep cores busy, and
// threads that write and fsync a file of their own over and over, as a build or a download
// would. An fsync that waits behind theirs is what stalled frames when the commit was theirs.
class MachineLoad {
 public:
  MachineLoad(const std::filesystem::path& folder, int spinners, int syncers) {
    for (int i = 0; i < spinners; ++i) {
      threads_.emplace_back([this] {
        for (volatile uint64_t n = 0; !stop_.load(std::memory_order_relaxed);) n = n + 1;
      });
    }
    for (int i = 0; i < syncers; ++i) {
      threads_.emplace_back([this, file = folder / ("load" + std::to_string(i))] {
        const std::vector<char> block(1 << 20, 'x');
        const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        while (fd >= 0 && !stop_.load(std::memory_order_relaxed)) {
          if (pwrite(fd, block.data(), block.size(), 0) < 0 || fsync(fd) != 0) break;
        }
        if (fd >= 0) close(fd);
      });
    }
  }
  ~MachineLoad() {
    stop_ = true;
    for (std::thread& thread : threads_) thread.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

// The frame thread's cost of saving over 100,000 frames of 100 writes each: the writes and the
// end-of-frame commit, on a real file. Arguments: the store (0: the writer on its own thread;
// 1: the inline writer of the browser, where the frame does the whole transaction; 2: in
// memory, saving nothing, which shows what the machine itself costs the same frames) and the
// load (0: a quiet machine, 1: MachineLoad with 4 busy cores and 2 fsyncing writers). Goals for
// the thread writer: 99th percentile at most 20 us, no frame over 1 ms, loaded or not.
void BM_FrameCommit(benchmark::State& state) {
  const auto writer =
      state.range(0) == 0 ? PrefsStore::WriterMode::Thread : PrefsStore::WriterMode::Inline;
  std::string pattern = (std::filesystem::temp_directory_path() / "shoreline-bench-XXXXXX");
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("cannot make a temp folder");
    return;
  }
  const std::filesystem::path folder = pattern;
  std::optional<MachineLoad> load;
  if (state.range(1) == 1) load.emplace(folder, 4, 2);
  PrefsStore::OpenResult opened = state.range(0) == 2
                                      ? PrefsStore::OpenResult{PrefsStore::InMemory(), {}}
                                      : PrefsStore::Open(folder / "save", writer);
  if (!opened.store) {
    state.SkipWithError(opened.error.c_str());
    return;
  }
  PrefsStore& store = *opened.store;
  const std::vector<std::string> keys = MakeKeys();
  std::vector<double> frames, commits;
  frames.reserve(state.max_iterations);
  commits.reserve(state.max_iterations);
  const bool paced = state.range(2) == 1;
  int frame = 0;
  // A frame whose thread gave up its core of its own accord waited for something (a lock, the
  // disk); one taken off it by the system did not, and the in-memory store shows how often
  // that alone makes a frame slow.
  int waited = 0, preempted = 0;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    const Switches before = ThreadSwitches();
    const Clock::time_point start = Clock::now();
    WriteFrame(store, keys, ++frame);
    const Clock::time_point written = Clock::now();
    store.CommitFrame();
    const Clock::time_point end = Clock::now();
    const Switches after = ThreadSwitches();
    waited += after.voluntary != before.voluntary;
    preempted += after.involuntary != before.involuntary;
    if (paced) store.Flush();
    const std::chrono::duration<double> took = end - start, commit = end - written;
    state.SetIterationTime(took.count());
    frames.push_back(took.count());
    commits.push_back(commit.count());
  }
  const bool saved = store.Flush();
  opened.store.reset();
  load.reset();
  std::filesystem::remove_all(folder);
  if (!saved) {
    state.SkipWithError("a commit failed");
    return;
  }
  const auto percentile99 = [](std::vector<double>& seconds) {
    std::sort(seconds.begin(), seconds.end());
    return seconds[(seconds.size() * 99 + 99) / 100 - 1];
  };
  state.counters["p99_us"] = percentile99(frames) * 1e6;
  state.counters["max_ms"] = frames.back() * 1e3;
  state.counters["over_1ms"] =
      static_cast<double>(frames.end() - std::upper_bound(frames.begin(), frames.end(), 1e-3));
  state.counters["commit_p99_us"] = percentile99(commits) * 1e6;
  state.counters["waited"] = waited;
  state.counters["preempted"] = preempted;
}
BENCHMARK(BM_FrameCommit)
    ->ArgNames({"store", "loaded", "paced"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {0, 1}})
    ->Iterations(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
