#include "engine/prefs/PrefsStore.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsFile.h"

namespace engine {
namespace {

nlohmann::json ToJson(int value) { return value; }
nlohmann::json ToJson(const std::string& value) { return value; }

// Widened through its shortest decimal form, so 0.1f dumps as 0.1 and not 0.10000000149011612.
nlohmann::json ToJson(float value) {
  if (!std::isfinite(value)) return value;
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  double wide = 0;
  std::from_chars(text, end, wide);
  return wide;
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::InMemory() {
  return std::unique_ptr<PrefsStore>(new PrefsStore(nullptr));
}

PrefsStore::OpenResult PrefsStore::Open(const std::filesystem::path& folder) {
  PrefsFile::OpenResult opened = PrefsFile::Open(folder);
  if (!opened.file) return {nullptr, std::move(opened.error)};
  std::unique_ptr<PrefsStore> store(new PrefsStore(std::move(opened.file)));
  store->file_->Load([&](std::string_view key, PrefValue value) {
    store->values_.emplace(key, std::move(value));
  });
  return {std::move(store), {}};
}

std::filesystem::path PrefsStore::DefaultFolder() {
  // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base directory rules say.
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') return std::filesystem::path(data) / "shoreline";
  const char* home = std::getenv("HOME");  // only unset in odd sandboxes: then the working folder
  return std::filesystem::path(home ? home : ".") / ".local/share/shoreline";
}

PrefsStore::PrefsStore(std::unique_ptr<PrefsFile> file) : file_(std::move(file)) {}

PrefsStore::~PrefsStore() {
  if (file_ && (wipe_ || !pending_.empty())) {
    Log("PREFS: closing " + file_->path().string() +
        " with changes never committed; they are not saved");
  }
}

template <typename T>
const T* PrefsStore::Find(std::string_view key) const {
  const PrefValue* value = Get(key);
  return value ? std::get_if<T>(value) : nullptr;
}

int PrefsStore::GetInt(std::string_view key, int def) const {
  const int* value = Find<int>(key);
  return value ? *value : def;
}

float PrefsStore::GetFloat(std::string_view key, float def) const {
  const float* value = Find<float>(key);
  return value ? *value : def;
}

std::string_view PrefsStore::GetString(std::string_view key, std::string_view def) const {
  const std::string* value = Find<std::string>(key);
  return value ? std::string_view(*value) : def;
}

bool PrefsStore::HasKey(std::string_view key) const { return values_.contains(key); }

const PrefValue* PrefsStore::Get(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void PrefsStore::SetInt(std::string_view key, int value) { Set(key, value); }

void PrefsStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    Log("PREFS: NaN cannot be saved under \"" + std::string(key) + "\"; the key keeps its value");
    return;
  }
  Set(key, value);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void PrefsStore::DeleteKey(std::string_view key) {
  if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
  // Marked even when missing here: the file may hold a row we skipped as unreadable.
  MarkPending(key);
}

void PrefsStore::CopyKey(std::string_view from, std::string_view to) {
  if (const PrefValue* value = Get(from)) Set(to, *value);
}

void PrefsStore::DeleteAll() {
  values_.clear();
  pending_.clear();
  wipe_ = true;
}

bool PrefsStore::CommitFrame() {
  if (file_ && !WritePending()) return false;
  pending_.clear();
  wipe_ = false;
  return true;
}

void PrefsStore::Checkpoint() {
  if (file_) file_->Checkpoint();
}

void PrefsStore::EndFrame() { CommitFrame(); }

void PrefsStore::OnApplicationPause(bool paused) {
  CommitFrame();
  if (paused) Checkpoint();
}

void PrefsStore::OnApplicationQuit() {
  CommitFrame();
  Checkpoint();
}

nlohmann::json PrefsStore::Dump() const {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    std::visit([&out, &key = key](const auto& v) { out[key] = ToJson(v); }, value);
  }
  return out;
}

void PrefsStore::Set(std::string_view key, PrefValue value) {
  if (const auto it = values_.find(key); it != values_.end()) {
    if (it->second == value) return;  // a setting written every frame costs no disk write
    it->second = std::move(value);
  } else {
    values_.emplace(key, std::move(value));
  }
  MarkPending(key);
}

void PrefsStore::MarkPending(std::string_view key) {
  if (!pending_.contains(key)) pending_.emplace(key);
}

bool PrefsStore::WritePending() {
  if (!wipe_ && pending_.empty()) return true;
  file_->Begin();
  if (wipe_) file_->EraseAll();
  for (const std::string& key : pending_) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
      file_->Erase(key);
    } else {
      file_->Put(key, it->second);
    }
  }
  return file_->Commit();
}

}  // namespace engine
