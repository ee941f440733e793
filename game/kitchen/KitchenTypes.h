// Registers the kitchen's types (chef stations, the serving rail, its plates and seats) and the
// cook's and the dishes' looks.
#pragma once

void RegisterKitchenTypes();
