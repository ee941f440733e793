// The player's preferences: int, float and string values under string keys, like a phone's
// preferences. The program opens the store and lends it to its world (`world.Lend(store)`), in
// whose table it is the last system; game code reaches it through Prefs (Prefs.h).
//
// Reads and writes touch memory only; reads are one hash lookup and never allocate. Writes are
// remembered as pending, and CommitFrame(), which the world calls as the last step of every
// frame and at app pause and quit (and the app once more when the world has ended), writes the
// frame's changes to <folder>/prefs.sqlite as ONE SQLite transaction through statements
// prepared once. A process killed at any moment so keeps
// every finished frame and never part of one; changes not committed yet are simply not saved.
//
// Durability: the file is in WAL mode with synchronous=NORMAL. A commit is safe against the game
// crashing or being killed, which is what we promise; a power cut may lose the last frames but
// never corrupts the file. SQLite's automatic checkpoint is off, so no frame ever stalls on one:
// once the log passes about 4 MB a background thread with its own connection runs a PASSIVE
// checkpoint, and Checkpoint(), called at app pause and quit, folds the log in and empties it.
// The one fsync left on the frame thread is SQLite's sync of the log header when the first
// commit after a checkpoint starts the log over: once per 4 MB written.
//
// One running copy of the game owns a save folder (a flock on <folder>/prefs.lock); a second copy,
// or a second store in the same process, is refused. A file that cannot be read is moved aside to
// prefs.sqlite.corrupt-<date>-<time> and the store starts empty; nothing is deleted.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/WorldSystem.h"
#include "engine/prefs/PrefValue.h"

namespace engine {

class PrefsFile;

class PrefsStore final : public WorldSystem {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::Store;

  struct OpenResult {
    std::unique_ptr<PrefsStore> store;  // null on failure
    std::string error;                  // why, when there is no store
  };

  // A store without a file, for tests: CommitFrame() just forgets the pending changes.
  static std::unique_ptr<PrefsStore> InMemory();
  // Opens <folder>/prefs.sqlite, creating the folder and the file when missing.
  static OpenResult Open(const std::filesystem::path& folder);
  // $XDG_DATA_HOME/shoreline, else $HOME/.local/share/shoreline.
  static std::filesystem::path DefaultFolder();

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
  // since SQLite cannot store it.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes what `from` holds, of its kind, under `to` too; nothing when `from` is absent.
  void CopyKey(std::string_view from, std::string_view to);

  // Writes this frame's changes as one transaction. On failure (a full disk) the changes stay
  // pending and go with the next frame's; returns whether they were saved.
  bool CommitFrame();
  // Folds the write-ahead log into the file; for app pause and quit.
  void Checkpoint();

  // The world's last step of every frame: CommitFrame().
  void EndFrame() override;
  // A commit, then (when pausing or quitting) a checkpoint: the app may not come back.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Every value, key to value, for --dump-prefs.
  nlohmann::json Dump() const;

 private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  template <typename T>
  using KeyMap = std::unordered_map<std::string, T, KeyHash, std::equal_to<>>;
  using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

  explicit PrefsStore(std::unique_ptr<PrefsFile> file);
  template <typename T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, PrefValue value);
  void MarkPending(std::string_view key);
  bool WritePending();

  std::unique_ptr<PrefsFile> file_;  // null for an in-memory store
  KeyMap<PrefValue> values_;
  KeySet pending_;     // keys changed since the last commit; each one's last value is in values_
  bool wipe_ = false;  // DeleteAll() since the last commit
};

}  // namespace engine
