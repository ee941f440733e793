// The cook as the player sees it, one mesh per moving part so that clips can swing them (a
// white jacket, a blue apron, a tall toque), and what it works with: the knife, the pan, the
// cutting board and the crate of fish; the "SleepZ" sprite of a dozing station. Registered in
// the mesh library and the sprite atlas before any file names them.
#pragma once

void RegisterChefLooks();
