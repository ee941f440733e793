// Registers the inventory types that scene and asset files name.
#pragma once

void RegisterInventoryTypes();
