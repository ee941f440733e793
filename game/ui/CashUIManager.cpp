/*
 * Keeps a text field equal to the cash amount.
 */
#include "game/ui/CashUIManager.h"

#include <string>

#include "game/core/Cash.h"

void CashUIManager::Start() {
  // Fills the text at once; the handler covers later writes.
  Show(Cash::Value);
  Cash::Register(this, &CashUIManager::Show);
}

void CashUIManager::OnDestroy() { Cash::UnRegister(this, &CashUIManager::Show); }

void CashUIManager::Show(int amount) {
  if (amountTxt) amountTxt->text = std::to_string(amount);
}
