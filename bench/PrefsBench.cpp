// What the preferences store costs a frame: one read (goal: 50 ns or less, no allocation), one
// write to memory, and the end-of-frame commit of 100 writes to a real file, with the 99th
// percentile (goal: 0.1 ms or less) and the worst of 100,000 frames (goal: under 1 ms).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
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

void BM_FrameCommit(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "shoreline-bench-XXXXXX");
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("cannot make a temp folder");
    return;
  }
  const std::filesystem::path folder = pattern;
  PrefsStore::OpenResult opened = PrefsStore::Open(folder);
  if (!opened.store) {
    state.SkipWithError(opened.error.c_str());
    return;
  }
  PrefsStore& store = *opened.store;
  const std::vector<std::string> keys = MakeKeys();
  std::vector<double> seconds;
  seconds.reserve(state.max_iterations);
  int frame = 0;
  for (auto _ : state) {
    WriteFrame(store, keys, ++frame);
    const auto start = std::chrono::steady_clock::now();
    const bool saved = store.CommitFrame();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!saved) {
      state.SkipWithError("a commit failed");
      break;
    }
    state.SetIterationTime(took.count());
    seconds.push_back(took.count());
  }
  opened.store.reset();
  std::filesystem::remove_all(folder);
  if (seconds.empty()) return;
  std::sort(seconds.begin(), seconds.end());
  const size_t p99 = (seconds.size() * 99 + 99) / 100 - 1;
  state.counters["p99_ms"] = seconds[p99] * 1e3;
  state.counters["max_ms"] = seconds.back() * 1e3;
}
BENCHMARK(BM_FrameCommit)->Iterations(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
