/*
 * Reads a whole file into a string up to a limit, giving the reason in `error` when it cannot.
 * Missing files and folders are told apart before opening, to give clearer messages.
 */
#include "engine/core/FileText.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

std::string Size(size_t bytes) {
  return bytes >= (1 << 20) ? std::to_string(bytes >> 20) + " MB"
                            : std::to_string(bytes) + " bytes";
}

}  // namespace

std::optional<std::string> ReadFileText(const std::filesystem::path& file, size_t maxBytes,
                                        std::string& error) {
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  // Tested before `ec`, which may be set for a missing file too.
  if (status.type() == std::filesystem::file_type::not_found) {
    error = "no such file";
    return std::nullopt;
  }
  if (ec) {
    error = "cannot be read (" + ec.message() + ")";
    return std::nullopt;
  }
  if (status.type() == std::filesystem::file_type::directory) {
    error = "a folder, not a file";
    return std::nullopt;
  }
  // Cleared so that an older error is not reported as the reason.
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = std::string("cannot be read (") + (errno ? std::strerror(errno) : "refused") + ")";
    return std::nullopt;
  }
  // Read in pieces rather than trusting a size: a device or a pipe has none, and may never end.
  std::string text;
  char piece[1 << 16];
  // The last, partial read fails yet still delivers bytes: 70000 bytes arrive as 65536 and then
  // 4464.
  while (in.read(piece, sizeof piece) || in.gcount() > 0) {
    if (text.size() + size_t(in.gcount()) > maxBytes) {
      error = "larger than " + Size(maxBytes);
      return std::nullopt;
    }
    text.append(piece, size_t(in.gcount()));
  }
  if (in.bad()) {
    error = "cannot be read (a read failed)";
    return std::nullopt;
  }
  return text;
}

}  // namespace engine
