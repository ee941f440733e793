// Registers the tutorial runner and its steps.
#pragma once

void RegisterTutorialTypes();
