// Reading a whole file into memory, for content files and scripts, with a bound on its size: a
// folder, a missing or unreadable file, a name the system refuses and a file (or a device, a
// pipe) longer than the bound each give a reason instead of the text, and nothing throws.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The text of `file`, at most `maxBytes` long; none, with the reason in `error` ("no such
// file", "a folder, not a file", "cannot be read (...)", "larger than 16 MB"), otherwise.
std::optional<std::string> ReadFileText(const std::filesystem::path& file, size_t maxBytes,
                                        std::string& error);

}  // namespace engine
