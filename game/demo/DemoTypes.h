// Registers the component types of the demo harbour.
#pragma once

void RegisterDemoTypes();
