// The save folder's store as a crash, a full disk or a meddling hand may leave it. The input is
// the file prefs.sqlite, then, after the marker "SHORELINE-WAL", its write-ahead log.
//
// The promises: opening gives a store (a file that cannot be read is moved aside and the store
// starts afresh) or a reason; every value it holds can be read and dumped; and a frame it
// reports saved is there when the folder is opened again.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace engine;

// On the frame thread, so that a finding repeats exactly; opening and reading are the same.
constexpr PrefsStore::WriterMode kWriter = PrefsStore::WriterMode::Inline;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::Scratch save;
  save.Empty();
  auto parts = fuzz::Split(fuzz::Text(data, size), "SHORELINE-WAL", 2);
  save.Write("prefs.sqlite", parts[0]);
  if (parts.size() > 1) save.Write("prefs.sqlite-wal", parts[1]);
  fuzz::CaughtLog log;
  bool saved = false;
  {
    PrefsStore::OpenResult opened = PrefsStore::Open(save.path(), kWriter);
    if (!opened.store) {
      if (opened.error.empty()) fuzz::Broken("a store refused without a reason");
      return 0;
    }
    PrefsStore& store = *opened.store;
    const nlohmann::json values = store.Dump();
    for (const auto& item : values.items())
      if (!store.Get(item.key())) fuzz::Broken("a dumped key reads as none: " + item.key());
    store.SetString("FuzzKey", "kept");
    store.SetInt("FuzzCount", 7);
    store.CommitFrame();
    saved = store.Flush();
  }
  PrefsStore::OpenResult again = PrefsStore::Open(save.path(), kWriter);
  if (saved && !(again.store && again.store->GetString("FuzzKey") == "kept" &&
                 again.store->GetInt("FuzzCount") == 7))
    fuzz::Broken("a frame reported saved is not there on reopening: " + again.error);
  return 0;
}
