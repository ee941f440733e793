/*
 * Mirrors the store's save error into the banner: an empty reason hides it, another one shows it.
 */
#include "game/ui/SaveBanner.h"

#include <cctype>

#include "engine/prefs/Prefs.h"

void SaveBanner::Fields(engine::FieldVisitor& v) {
  v.Field("content", content);
  v.Field("reasonTxt", reasonTxt);
}

// A comparison a frame; the text changes only with the reason.
void SaveBanner::Update() {
  const std::string_view reason = engine::Prefs::SaveError();
  if (reason == shown_) return;
  shown_ = reason;
  if (reasonTxt) {
    reasonTxt->text = shown_;
    if (!shown_.empty()) {
      // The cast to unsigned char matters: std::toupper is undefined for a negative char other
      // than EOF.
      reasonTxt->text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown_[0])));
    }
  }
  if (content) content->SetActive(!shown_.empty());
}
