// Registers the interface's types, the methods its buttons and clips call, and its sprites.
#pragma once

void RegisterUITypes();
