/*
 * Forwards static preference calls to the store of the current world, looked up afresh on each
 * call so that no pointer outlives a change of world. Reads go through Store() and fall back
 * silently, while writes go through WriteTarget(), which logs when there is no store. A write to a
 * single key changes the store first and then raises PrefsChanged().
 */
#include "engine/prefs/Prefs.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefsChanges.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
namespace {

bool g_warned = false;  // the last write found no store and said so

PrefsStore* Store() { return World::HasCurrent() ? World::Current().Get<PrefsStore>() : nullptr; }

// The store a write goes to, or null after saying (once per stretch without one) why not.
PrefsStore* WriteTarget() {
  PrefsStore* store = Store();
  if (!store && !g_warned) Log("PREFS: no preferences store is open; changes are not saved");
  // Finding a store re-arms the message: three writes without one log a single line, and after a
  // write that succeeds in finding one, the next miss logs again. Reads leave the flag alone.
  g_warned = !store;
  return store;
}

}  // namespace

Event<std::string_view>& PrefsChanged() {
  // Built on the first call, so a subscriber running during static initialization still gets a
  // constructed event.
  static Event<std::string_view> changed;
  return changed;
}

int Prefs::GetInt(std::string_view key, int def) {
  const PrefsStore* store = Store();
  return store ? store->GetInt(key, def) : def;
}

float Prefs::GetFloat(std::string_view key, float def) {
  const PrefsStore* store = Store();
  return store ? store->GetFloat(key, def) : def;
}

std::string_view Prefs::GetString(std::string_view key, std::string_view def) {
  const PrefsStore* store = Store();
  return store ? store->GetString(key, def) : def;
}

bool Prefs::HasKey(std::string_view key) {
  const PrefsStore* store = Store();
  return store && store->HasKey(key);
}

const PrefValue* Prefs::Get(std::string_view key) {
  const PrefsStore* store = Store();
  return store ? store->Get(key) : nullptr;
}

std::string_view Prefs::SaveError() {
  const PrefsStore* store = Store();
  return store ? store->SaveError() : std::string_view();
}

void Prefs::SetInt(std::string_view key, int value) {
  if (PrefsStore* store = WriteTarget()) {
    store->SetInt(key, value);
    // Raised even when the value is the same as before, since nothing here compares them.
    PrefsChanged().Raise(key);
  }
}

void Prefs::SetFloat(std::string_view key, float value) {
  if (PrefsStore* store = WriteTarget()) {
    store->SetFloat(key, value);
    PrefsChanged().Raise(key);
  }
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  if (PrefsStore* store = WriteTarget()) {
    store->SetString(key, value);
    PrefsChanged().Raise(key);
  }
}

void Prefs::DeleteKey(std::string_view key) {
  if (PrefsStore* store = WriteTarget()) {
    store->DeleteKey(key);
    PrefsChanged().Raise(key);
  }
}

void Prefs::CopyKey(std::string_view from, std::string_view to) {
  if (PrefsStore* store = WriteTarget()) {
    store->CopyKey(from, to);
    // Only the destination is announced; a listener following the source key hears nothing.
    PrefsChanged().Raise(to);
  }
}

void Prefs::DeleteAll() {
  if (PrefsStore* store = WriteTarget()) store->DeleteAll();
}

}  // namespace engine
