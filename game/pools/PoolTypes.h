// Registers the object pools' components.
#pragma once

void RegisterPoolTypes();
