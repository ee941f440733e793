/*
 * Formats each event as text and passes it straight to write(), with no buffer in the process, so
 * a finished record survives the process being killed. The frame thread builds its long record in
 * handed_, while Mark builds the short ones on the stack, so both threads can record at once,
 * sharing only the descriptor and the broken_ flag. After a failed write, later records are
 * dropped.
 */
#include "engine/prefs/PrefsTrace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "engine/prefs/PrefsBatch.h"

namespace engine {
namespace {

template <typename Number>
void AppendNumber(std::string& out, Number value) {
  // Room for the longest case: 20 digits for a 64-bit integer, 24 characters for a double.
  char text[32];
  out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Its length, a space and its bytes: any bytes at all, a newline too.
void AppendSized(std::string& out, std::string_view bytes) {
  AppendNumber(out, bytes.size());
  out += ' ';
  out.append(bytes);
}

}  // namespace

std::unique_ptr<PrefsTrace> PrefsTrace::Open(const std::filesystem::path& file,
                                             std::string& error) {
  // O_APPEND puts each write at the current end of the file, whichever thread makes it.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<PrefsTrace>(new PrefsTrace(fd));
}

PrefsTrace::~PrefsTrace() { ::close(fd_); }

void PrefsTrace::Opened(uint64_t frame) { Mark("opened ", frame); }

// A batch up to frame 42 that only sets volume to 7 gives "handed 42 0 1", then "int 6 volume 7"
// on its own line.
void PrefsTrace::Handed(const PrefsBatch& batch) {
  std::string& out = handed_;
  out.clear();
  out += "handed ";
  AppendNumber(out, batch.lastFrame);
  out += batch.wipe ? " 1 " : " 0 ";
  AppendNumber(out, batch.size());
  out += '\n';
  for (size_t i = 0; i < batch.size(); ++i) {
    const PrefsChange change = batch[i];
    switch (change.kind) {
      case PrefsChange::Kind::Int:
        out += "int ";
        AppendSized(out, change.key);
        out += ' ';
        AppendNumber(out, change.intValue);
        break;
      case PrefsChange::Kind::Float:
        out += "float ";
        AppendSized(out, change.key);
        out += ' ';
        // As the file holds it: widened, in the shortest text that reads back as that double.
        AppendNumber(out, static_cast<double>(change.floatValue));
        break;
      case PrefsChange::Kind::Text:
        out += "text ";
        AppendSized(out, change.key);
        out += ' ';
        AppendSized(out, change.text);
        break;
      case PrefsChange::Kind::Erase:
        out += "erase ";
        AppendSized(out, change.key);
        break;
    }
    out += '\n';
  }
  Send(out);
}

void PrefsTrace::Mark(std::string_view what, uint64_t frame) {
  // The name, up to 20 digits and the newline must fit, so `what` may have at most 27 bytes; its
  // trailing space separates it from the number.
  char text[48];
  std::memcpy(text, what.data(), what.size());
  char* end = std::to_chars(text + what.size(), text + sizeof text - 1, frame).ptr;
  *end++ = '\n';
  Send({text, static_cast<size_t>(end - text)});
}

void PrefsTrace::Send(std::string_view record) {
  while (!record.empty() && !broken()) {
    const ssize_t written = ::write(fd_, record.data(), record.size());
    if (written > 0) {
      // A write may take only part of the record; the loop goes on with the rest, and repeats a
      // call interrupted by a signal.
      record.remove_prefix(static_cast<size_t>(written));
    } else if (written == 0 || errno != EINTR) {
      broken_.store(true, std::memory_order_relaxed);
    }
  }
}

}  // namespace engine
