// The four fish kinds as the player sees them: low-poly models (a body and a tail that swims on
// a child of its own) in the mesh library, and inventory icons in the sprite atlas, named
// "Fish_<kind>_Body", "Fish_<kind>_Tail" and "Icon_<kind>", and the lock sign
// "FishLock".
#pragma once

void RegisterFishLooks();
