// Where a desktop program keeps its things: its own folder, and the user's folders as the XDG
// base directory rules name them (a variable that is unset, empty or relative is ignored, and
// the folder under $HOME stands in). Nothing here creates a folder.
#pragma once

#include <filesystem>

namespace engine::folders {

// The folder of the running program (empty when the system cannot say).
std::filesystem::path Program();

// $XDG_DATA_HOME or ~/.local/share: what the user made (the save).
std::filesystem::path DataHome();
// $XDG_STATE_HOME or ~/.local/state: what should survive a restart but is not worth a backup
// (the log, the window's place).
std::filesystem::path StateHome();
// $XDG_CONFIG_HOME or ~/.config: settings.
std::filesystem::path ConfigHome();
// The user's pictures folder: $XDG_PICTURES_DIR, else the one user-dirs.dirs names, else
// ~/Pictures.
std::filesystem::path Pictures();

}  // namespace engine::folders
