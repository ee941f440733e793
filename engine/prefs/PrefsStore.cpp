/*
 * Holds each value in a hash map entry whose two flags tell how it stands against the file. A
 * setter changes the entry and puts its node on pending_; Hand copies the pending nodes into the
 * writer's batch and moves them to handed_; TakeOutcome then settles them or, if the save failed,
 * puts them back on pending_. The batch belongs to the writer from Submit until Busy turns false,
 * so the last outcome is taken in before the batch is filled again. Without a file there is no
 * writer, and ending a frame just drops the marks.
 */
#include "engine/prefs/PrefsStore.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/UserFolders.h"
#include "engine/prefs/PrefsFile.h"

namespace engine {
namespace {

nlohmann::json ToJson(int value) { return value; }
nlohmann::json ToJson(const std::string& value) { return value; }

// Widened through its shortest decimal form, so 0.1f dumps as 0.1 and not 0.10000000149011612.
nlohmann::json ToJson(float value) {
  // An infinity can reach this, since SetFloat turns away only NaN; the JSON library prints it as
  // null.
  if (!std::isfinite(value)) return value;
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  double wide = 0;
  std::from_chars(text, end, wide);
  return wide;
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::InMemory() {
  return std::unique_ptr<PrefsStore>(new PrefsStore(nullptr, WriterMode::Inline));
}

PrefsStore::OpenResult PrefsStore::Open(const std::filesystem::path& folder, WriterMode writer) {
  PrefsFile::OpenResult opened = PrefsFile::Open(folder);
  if (!opened.file) return {nullptr, std::move(opened.error)};
  return {std::unique_ptr<PrefsStore>(new PrefsStore(std::move(opened.file), writer)), {}};
}

std::filesystem::path PrefsStore::DefaultFolder() {
  return folders::DataHome() / "shoreline";
}

PrefsStore::PrefsStore(std::unique_ptr<PrefsFile> file, WriterMode writer)
    : file_(std::move(file)) {
  // writer_ stays null too, which is how the other methods tell an in-memory store.
  if (!file_) return;
  // Loaded entries start with both flags false, as they match the file. This runs before the
  // writer exists, so the file is never read here while its thread writes.
  file_->Load([&](std::string_view key, PrefValue value) {
    entries_.emplace(key, Entry{std::move(value)});
  });
  frames_ = file_->savedFrame();
  if (!file_->readOnlyReason().empty()) {
    // Set up front, so the first failed save logs again only if its reason differs from this one.
    saveError_ = file_->readOnlyReason();
    Log("PREFS: cannot write " + file_->path().string() + " (" + saveError_ +
        "); playing on with the save as it is, changes are kept in memory and tried every frame");
  }
  writer_ = std::make_unique<PrefsWriter>(*file_, writer);
}

PrefsStore::~PrefsStore() {
  if (!writer_) return;
  writer_->Wait();
  TakeOutcome();
  // wipe_ is tested as well because DeleteAll leaves no entries to count: an unsaved wipe alone
  // gives 0 values.
  if (const size_t unsaved = UnsavedCount(); unsaved > 0 || wipe_) {
    Log("PREFS: closing " + file_->path().string() + " with changes not saved (" +
        std::to_string(unsaved) + (unsaved == 1 ? " value" : " values") +
        (saveError_.empty() ? "" : ": " + saveError_) + "); they are lost");
  }
}

int PrefsStore::GetInt(std::string_view key, int def) const {
  const PrefValue* value = Get(key);
  const int* held = value ? std::get_if<int>(value) : nullptr;
  return held ? *held : def;
}

float PrefsStore::GetFloat(std::string_view key, float def) const {
  const PrefValue* value = Get(key);
  const float* held = value ? std::get_if<float>(value) : nullptr;
  return held ? *held : def;
}

std::string_view PrefsStore::GetString(std::string_view key, std::string_view def) const {
  const PrefValue* value = Get(key);
  const std::string* held = value ? std::get_if<std::string>(value) : nullptr;
  return held ? std::string_view(*held) : def;
}

bool PrefsStore::HasKey(std::string_view key) const { return Get(key) != nullptr; }

const PrefValue* PrefsStore::Get(std::string_view key) const {
  const auto it = entries_.find(key);
  // A deleted entry stays in the map until its deletion is saved, so being found is not enough.
  return it == entries_.end() || !it->second.present ? nullptr : &it->second.value;
}

void PrefsStore::SetInt(std::string_view key, int value) { Set<int>(key, value); }

void PrefsStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    Log("PREFS: NaN cannot be saved under \"" + std::string(key) + "\"; the key keeps its value");
    return;
  }
  Set<float>(key, value);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
  Set<std::string>(key, value);
}

void PrefsStore::DeleteKey(std::string_view key) {
  if (Refused(key)) return;
  auto it = entries_.find(key);
  // Kept as a deletion even when missing here: the file may hold a row we skipped as unreadable.
  if (it == entries_.end()) it = entries_.emplace(key, Entry{0, false}).first;
  it->second.present = false;
  MarkPending(*it);
}

void PrefsStore::CopyKey(std::string_view from, std::string_view to) {
  if (const PrefValue* value = Get(from)) {
    // Set may add an entry while v still refers into the map; that holds because a rehash moves no
    // node. Copying a key onto itself ends at Set's equality test.
    std::visit([&](const auto& v) { Set<std::decay_t<decltype(v)>>(to, v); }, *value);
  }
}

void PrefsStore::DeleteAll() {
  // The three are cleared together: both lists point at nodes that entries_.clear() frees.
  entries_.clear();
  pending_.clear();
  handed_.clear();  // what the writer has is wiped by the next batch, saved or not
  wipe_ = true;
}

// A value equal to the one held changes nothing, so a setting written every frame costs no disk
// write; a string goes into the room the old one had.
template <typename T, typename V>
void PrefsStore::Set(std::string_view key, const V& value) {
  if (Refused(key)) return;
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    it = entries_.emplace(key, Entry{PrefValue(std::in_place_type<T>, value)}).first;
  } else {
    Entry& entry = it->second;
    T* held = std::get_if<T>(&entry.value);
    // The present test matters because a deleted entry keeps its old value: set 5, delete, set 5
    // again must count as a change.
    if (entry.present && held && *held == value) return;
    if (held) {
      *held = value;
    } else {
      entry.value.template emplace<T>(value);
    }
    entry.present = true;
  }
  MarkPending(*it);
}

bool PrefsStore::Refused(std::string_view key) const {
  if (key != PrefsFile::kFrameKey) return false;
  Log("PREFS: \"" + std::string(key) + "\" is where the store keeps its frame number; not written");
  return true;
}

// The flag keeps a node on pending_ at most once, so a key set ten times in a frame goes out once
// with its last value. A handed entry can be pending as well, when it changed after the handing
// over.
void PrefsStore::MarkPending(Node& node) {
  if (node.second.pending) return;
  node.second.pending = true;
  pending_.push_back(&node);
}

void PrefsStore::CommitFrame() {
  // Counted before handing over, so the batch carries the number of the frame just ended. If the
  // writer is busy at frame 42 and idle at 43, one batch marked 43 holds the changes of both.
  ++frames_;
  if (!writer_) {
    ForgetPending();
  } else if (!writer_->Busy()) {  // else the frame's changes go with the next frame's
    Hand(false);
  }
}

bool PrefsStore::Flush() { return Settle(false); }

bool PrefsStore::Checkpoint() { return Settle(true); }

// The first wait frees the batch for Hand, which also puts a failed batch's changes back and so
// retries them at once. The second wait and TakeOutcome bring in the new result: anything unsaved
// is pending again, so empty means saved. A failed checkpoint is only logged and does not make
// this false.
bool PrefsStore::Settle(bool checkpoint) {
  if (!writer_) {
    ForgetPending();
    return true;
  }
  writer_->Wait();
  Hand(checkpoint);
  writer_->Wait();
  TakeOutcome();
  return pending_.empty() && !wipe_;
}

// An in-memory store has nowhere to save to.
void PrefsStore::ForgetPending() {
  for (Node* node : pending_) {
    node->second.pending = false;
    // The erase leaves a dangling pointer in pending_ until the clear below; as no node is listed
    // twice, it is not followed again.
    if (!node->second.present) entries_.erase(entries_.find(node->first));
  }
  pending_.clear();
  wipe_ = false;
}

uint64_t PrefsStore::SavedFrames() const {
  if (!writer_) return frames_;
  // With nothing outstanding, frames without changes count as saved: after a batch for frame 100
  // and 20 quiet frames this gives 120, while the writer still says 100.
  return awaiting_ || !pending_.empty() || wipe_ ? writer_->savedFrame() : frames_;
}

size_t PrefsStore::UnsavedCount() const {
  if (!file_) return 0;
  size_t count = 0;
  for (const auto& [key, entry] : entries_) count += Unsaved(entry);
  return count;
}

// The writer is idle here: every earlier batch's outcome is taken in first, so handed_ is
// empty before it fills again.
void PrefsStore::Hand(bool checkpoint) {
  TakeOutcome();
  // A quiet frame submits nothing; a checkpoint goes ahead even with no changes.
  if (pending_.empty() && !wipe_ && !checkpoint) return;
  PrefsBatch& batch = writer_->batch();
  batch.Clear();
  batch.wipe = wipe_;
  batch.checkpoint = checkpoint;
  batch.lastFrame = frames_;
  for (Node* node : pending_) {
    Entry& entry = node->second;
    if (entry.present) {
      batch.Put(node->first, entry.value);
    } else {
      batch.Erase(node->first);
    }
    // Cleared before the writer starts, so a later write to the same key is marked afresh and goes
    // with the next batch.
    entry.pending = false;
    entry.handed = true;
    handed_.push_back(node);
  }
  pending_.clear();
  wipe_ = false;
  awaiting_ = true;
  if (trace_) Record(batch);
  writer_->Submit();
  TakeOutcome();  // an inline writer is done already
}

bool PrefsStore::TraceTo(const std::filesystem::path& file, std::string& error) {
  if (!writer_) {
    error = "an in-memory store saves nothing";
    return false;
  }
  // The writer reads its trace pointer without a lock, so it must be idle while the pointer
  // changes.
  writer_->Wait();
  trace_ = PrefsTrace::Open(file, error);
  if (!trace_) return false;
  trace_->Opened(frames_);
  writer_->TraceTo(trace_.get());
  return true;
}

// Before the writer may start on the batch, so a kill never finds a frame saved but not traced.
void PrefsStore::Record(const PrefsBatch& batch) {
  // The writer records no saved or failed for an empty batch, so none is recorded as handed
  // either.
  if (!batch.empty()) trace_->Handed(batch);
  if (trace_->broken() && !traceBroken_) {
    traceBroken_ = true;
    Log("PREFS: the save trace cannot be written; it misses what is saved from now on");
  }
}

void PrefsStore::TakeOutcome() {
  // Safe to call at any time on the frame thread: it acts once per batch, and only after the
  // writer has let go of it.
  if (!awaiting_ || writer_->Busy()) return;
  awaiting_ = false;
  const PrefsBatch& batch = writer_->batch();
  if (batch.saved) {
    for (Node* node : handed_) {
      Entry& entry = node->second;
      entry.handed = false;
      // A deletion on disk is done with, unless the key changed again since.
      if (!entry.present && !entry.pending) entries_.erase(entries_.find(node->first));
    }
    // A batch with no changes (a checkpoint alone) says nothing about whether saving works.
    if (!saveError_.empty() && !batch.empty()) {
      Log("PREFS: saving to " + file_->path().string() + " works again");
      saveError_.clear();
    }
  } else {
    // If 5 was handed and the key has since become 7, the entry is already pending and holds 7, so
    // the retry writes 7 and the older value is dropped.
    for (Node* node : handed_) {
      node->second.handed = false;
      MarkPending(*node);
    }
    wipe_ |= batch.wipe;
    // Retries come every frame, so only a change of reason is logged.
    if (saveError_ != batch.error) {
      saveError_ = batch.error;
      Log("PREFS: could not save to " + file_->path().string() + " (" + saveError_ +
          "); the changes stay in memory and are tried again every frame");
    }
  }
  handed_.clear();
  if (checkpointError_ != batch.checkpointError && !batch.checkpointError.empty()) {
    Log("PREFS: checkpoint of " + file_->path().string() +
        " did not finish: " + batch.checkpointError);
  }
  // An empty message is remembered too, so the same failure is logged again if it returns after a
  // batch without it.
  checkpointError_ = batch.checkpointError;
}

void PrefsStore::EndFrame() { CommitFrame(); }

void PrefsStore::OnApplicationPause(bool paused) {
  if (paused) Checkpoint();
}

void PrefsStore::OnApplicationQuit() { Checkpoint(); }

nlohmann::json PrefsStore::Dump() const {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [key, entry] : entries_) {
    // In memory the pending flag is set between frames as well, but there is no file to differ
    // from.
    const bool unsaved = file_ && Unsaved(entry);
    if (!entry.present && !unsaved) continue;
    nlohmann::json value;  // null for a deletion
    if (entry.present) std::visit([&value](const auto& v) { value = ToJson(v); }, entry.value);
    // Braces around a pair led by a string build a JSON object here, not an array.
    out[key] = unsaved ? nlohmann::json{{"notSaved", std::move(value)}} : std::move(value);
  }
  return out;
}

}  // namespace engine
