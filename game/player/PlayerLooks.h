// The player's low-poly model, one mesh per moving part (so that clips can swing limbs), and
// the diving board: registered in the mesh library before any file names them.
#pragma once

void RegisterPlayerLooks();
