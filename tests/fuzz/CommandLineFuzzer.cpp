// The program's command line. The input is its arguments, cut at each byte 0.
//
// The promises: a bad line is refused with a reason, and a line taken gives a run that can be
// counted: a step from a microsecond to a second, a frame count that fits, a sane screen size.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args;
  if (size > 0)
    for (std::string_view arg : fuzz::Split(fuzz::Text(data, size), std::string_view("\0", 1), 64))
      args.emplace_back(arg);
  std::string error;
  std::optional<CommandLine> options = CommandLine::Parse(args, error);
  if (!options) {
    if (error.empty()) fuzz::Broken("a refusal without a reason");
    return 0;
  }
  if (!(options->dt >= 1e-6f && options->dt <= 1)) fuzz::Broken("a step out of bounds");
  if (options->seconds && !(std::isfinite(*options->seconds) && *options->seconds >= 0))
    fuzz::Broken("a length that is no length");
  if (options->FrameCount(45) < 0) fuzz::Broken("a frame count below none");
  if (options->width < 0 || options->width > 16384 || options->height < 0 ||
      options->height > 16384)
    fuzz::Broken("a screen size out of bounds");
  return 0;
}
