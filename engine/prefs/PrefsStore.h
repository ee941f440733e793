// The player's preferences: int, float and string values under string keys, like a phone's
// preferences. The program opens the store and lends it to its world (`world.Lend(store)`), in
// whose table it is the last system; game code reaches it through Prefs (Prefs.h).
//
// Reads and writes touch memory only; reads are one hash lookup and never allocate. Writes are
// remembered as pending, and CommitFrame(), which the world calls as the last step of every
// frame, hands the frame's changes to the writer (PrefsWriter): the frame thread only copies
// them, and the writer's thread writes them to <folder>/prefs.sqlite as ONE SQLite transaction
// and runs the checkpoints. While the writer is still busy with earlier frames, a frame's
// changes wait and go with the next frame's, in one transaction. So a process killed at any
// moment keeps every frame the writer finished and never part of one; pause and quit wait for
// the writer. Where there are no threads (the browser) the same store writes inline.
//
// Durability: the file is in WAL mode with synchronous=NORMAL. A commit is safe against the game
// crashing or being killed, which is what we promise; a power cut may lose the last frames but
// never corrupts the file. Once the log passes about 4 MB the writer folds it into the file and
// empties it, so the log stays that small however much is saved.
//
// A save that fails (a full disk, a file or folder the game may not write) loses nothing: the
// changes stay pending and go again with every frame until they are saved. SaveError() says why
// meanwhile, so the game can tell the player; Dump() marks the values not on disk.
//
// The file also holds the number of the last frame it has saved: the store counts its frames on
// from there, over every run of the save, and TraceTo() records each batch handed to the writer
// and each one saved, so the kill harness can check that a kill loses only frames not yet saved.
//
// One running copy of the game owns a save folder (a flock on <folder>/prefs.lock); a second copy,
// or a second store in the same process, is refused. A file that is damaged (not a database, a
// format or layout of someone else's) is moved aside to prefs.sqlite.corrupt-<date>-<time> and
// the store starts empty; nothing is deleted. A healthy file the game may not write is read,
// never moved aside.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/prefs/PrefValue.h"
#include "engine/prefs/PrefsTrace.h"
#include "engine/prefs/PrefsWriter.h"

namespace engine {

class PrefsFile;

class PrefsStore final : public WorldSystem {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::Store;
  using WriterMode = PrefsWriter::Mode;
#ifdef __EMSCRIPTEN__
  static constexpr WriterMode kDefaultWriter = WriterMode::Inline;
#else
  static constexpr WriterMode kDefaultWriter = WriterMode::Thread;
#endif

  struct OpenResult {
    std::unique_ptr<PrefsStore> store;  // null on failure
    std::string error;                  // why, when there is no store
  };

  // A store without a file, for tests: CommitFrame() just forgets the pending changes.
  static std::unique_ptr<PrefsStore> InMemory();
  // Opens <folder>/prefs.sqlite, creating the folder and the file when missing.
  static OpenResult Open(const std::filesystem::path& folder, WriterMode writer = kDefaultWriter);
  // $XDG_DATA_HOME/shoreline, else $HOME/.local/share/shoreline.
  static std::filesystem::path DefaultFolder();

  // Waits for the writer; changes still pending are lost, and the log says so.
  ~PrefsStore() override;

  // A missing key, or one holding another kind of value, gives `def`.
  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0.f) const;
  // The view stays valid until this key is next written or deleted; copy it to keep it longer.
  std::string_view GetString(std::string_view key, std::string_view def = {}) const;
  bool HasKey(std::string_view key) const;
  // The value under `key` of whichever kind; null when there is none. Valid as GetString's view.
  const PrefValue* Get(std::string_view key) const;

  // A write replaces the key's value whatever its kind. NaN is refused (logged, value kept),
  // since SQLite cannot store it, and so is the key the file keeps its frame number under
  // (PrefsFile::kFrameKey).
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes what `from` holds, of its kind, under `to` too; nothing when `from` is absent.
  void CopyKey(std::string_view from, std::string_view to);

  // Ends a frame: its changes go to the writer, or wait for the next frame while the writer is
  // busy. Never waits.
  void CommitFrame();
  // Waits until every change made so far has been tried; whether all of them are on disk.
  bool Flush();
  // Flush(), then folds the write-ahead log into the file and empties it; for pause and quit.
  bool Checkpoint();

  // Why the last try to save failed, in a few words for the player ("the disk is full"); empty
  // while saving works, and always for an in-memory store. Valid until the next frame ends.
  std::string_view SaveError() const { return saveError_; }
  // How many frames (CommitFrame calls, over every run of the save) are on disk: each one with
  // all before it.
  uint64_t SavedFrames() const;
  // Keys whose value in memory the file does not hold yet (changed or deleted).
  size_t UnsavedCount() const;

  // For the kill harness: appends to `file` the frame the store starts from, every batch handed
  // to the writer and every batch it saved (PrefsTrace.h). Call it before the first frame ends;
  // false, with `error` saying why, when the file cannot be opened or the store has no file.
  bool TraceTo(const std::filesystem::path& file, std::string& error);

  // The world's last step of every frame: CommitFrame().
  void EndFrame() override;
  // Pausing or quitting waits for everything to be saved and the log folded in: the app may
  // not come back.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Every value, key to value, for --dump-prefs. A value the file does not hold yet shows as
  // {"notSaved": value}, a deletion not saved yet as {"notSaved": null}.
  nlohmann::json Dump() const;

 private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  // A key's value, or its deletion until that is saved.
  struct Entry {
    PrefValue value;
    bool present = true;  // false: deleted
    bool pending = false;  // changed since it last went to the writer
    bool handed = false;   // in the batch the writer has, not known to be saved yet
  };
  using Entries = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
  using Node = Entries::value_type;

  PrefsStore(std::unique_ptr<PrefsFile> file, WriterMode writer);
  template <typename T, typename V>
  void Set(std::string_view key, const V& value);
  bool Refused(std::string_view key) const;
  void MarkPending(Node& node);
  bool Unsaved(const Entry& entry) const { return entry.pending || entry.handed; }
  // Hands the pending changes over when the writer is idle, after taking in what it did.
  void Hand(bool checkpoint);
  void TakeOutcome();
  void Record(const PrefsBatch& batch);
  bool Settle(bool checkpoint);
  void ForgetPending();

  // Pointers into entries_ stay valid until their entry is erased (rehashing moves no node).
  Entries entries_;
  std::vector<Node*> pending_;  // the entries marked pending, in no order
  std::vector<Node*> handed_;   // the entries marked handed
  bool wipe_ = false;           // DeleteAll() since the last handing over
  bool awaiting_ = false;       // a batch is with the writer, or its outcome not yet taken
  uint64_t frames_ = 0;         // CommitFrame calls so far, from the frame the file holds
  bool traceBroken_ = false;    // said so in the log
  std::string saveError_;
  std::string checkpointError_;
  std::unique_ptr<PrefsTrace> trace_;    // before the writer, which records into it
  std::unique_ptr<PrefsFile> file_;      // null for an in-memory store
  std::unique_ptr<PrefsWriter> writer_;  // after file_, which it writes, so it ends first
};

}  // namespace engine
