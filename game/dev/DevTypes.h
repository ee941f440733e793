// Registers the developer-only components: benches for trying the input and the sounds by hand.
#pragma once

void RegisterDevTypes();
