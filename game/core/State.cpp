/*
 * Runs a state's entry, with a flag per state object that lets OnInit through once.
 */
#include "game/core/State.h"

void State::_OnEnter() {
  if (!m_inited) {
    // Set before OnInit, so that an OnInit that leads back here does not run itself again.
    m_inited = true;
    OnInit();
  }
  OnEnter();
}
