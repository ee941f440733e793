/*
 * Converts between WAV bytes and mono float clips. ReadWav loads the whole file, walks its chunks,
 * remembers the format from "fmt " and returns at the first "data" chunk, which Decode turns into
 * samples; the format must therefore come first. WriteWav builds header and samples in memory,
 * then writes them in one go. Numbers pass through the little-endian helpers, so the host's byte
 * order does not matter.
 */
#include "engine/audio/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/FileText.h"

namespace engine {
namespace {

// A sound of the game lasts seconds; a file past this is not one of them.
constexpr size_t kMostWavBytes = size_t(64) << 20;

// The top byte is widened to unsigned before the shift, since a value of 128 or more would not fit
// a signed int.
uint32_t Read32(const unsigned char* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
uint16_t Read16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}
void Put16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v));
  out.push_back(static_cast<char>(v >> 8));
}

// An encoding of 0 means that no format chunk has been read yet; ReadWav tests for it.
struct Format {
  uint16_t encoding = 0;  // 1 PCM, 3 float
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint16_t bits = 0;
};

// The samples of one data chunk, channels averaged; empty with `error` set if unsupported.
std::vector<float> Decode(const Format& f, const unsigned char* data, size_t size,
                          std::string& error) {
  bool pcm16 = f.encoding == 1 && f.bits == 16, float32 = f.encoding == 3 && f.bits == 32;
  if (!pcm16 && !float32) {
    error = "only 16-bit PCM and 32-bit float samples are read (this file: encoding " +
            std::to_string(f.encoding) + ", " + std::to_string(f.bits) + " bits)";
    return {};
  }
  if (f.channels < 1 || f.channels > 2 || f.rate == 0) {
    error = "only mono or stereo sound at a sample rate above 0 is read";
    return {};
  }
  // A frame is one sample for each channel. Division drops an incomplete last frame: 10 bytes of
  // 16-bit stereo, at 4 bytes a frame, give 2 frames.
  const size_t bytes = f.bits / 8, frame = bytes * f.channels, frames = size / frame;
  std::vector<float> samples(frames);
  for (size_t i = 0; i < frames; ++i) {
    float sum = 0;
    for (size_t c = 0; c < f.channels; ++c) {
      const unsigned char* p = data + i * frame + c * bytes;
      if (pcm16) {
        // Dividing by 32768 maps the lowest value, -32768, to exactly -1; the highest lands just
        // below 1.
        sum += static_cast<int16_t>(Read16(p)) / 32768.f;
      } else {
        uint32_t bits = Read32(p);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        sum += value;
      }
    }
    samples[i] = sum / f.channels;
  }
  return samples;
}

}  // namespace

std::shared_ptr<const AudioClip> ReadWav(const std::filesystem::path& file, std::string name,
                                         std::string& error) {
  std::optional<std::string> text = ReadFileText(file, kMostWavBytes, error);
  if (!text) return nullptr;
  const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(text->data()),
                                             text->size());
  // The 12-byte header is "RIFF", a size and "WAVE". The size is not checked; the chunk walk goes
  // by the real length of the file.
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF WAVE file";
    return nullptr;
  }
  Format format;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    std::string_view id(reinterpret_cast<const char*>(bytes.data() + at), 4);
    size_t size = Read32(bytes.data() + at + 4);
    const unsigned char* body = bytes.data() + at + 8;
    if (at + 8 + size > bytes.size()) {
      error = "its \"" + std::string(id) + "\" chunk is cut short";
      return nullptr;
    }
    if (id == "fmt " && size >= 16) {
      // Only the fields needed are taken: encoding at 0, channels at 2, rate at 4 and bits at 14.
      // Any extra bytes of a longer chunk are skipped.
      format = {Read16(body), Read16(body + 2), Read32(body + 4), Read16(body + 14)};
    } else if (id == "data") {
      if (format.encoding == 0) {
        error = "its samples come before their format (\"fmt \" chunk)";
        return nullptr;
      }
      std::vector<float> samples = Decode(format, body, size, error);
      // A data chunk with no samples is valid, so failure is told by `error`, which must be empty
      // on entry.
      if (!error.empty()) return nullptr;
      return std::make_shared<const AudioClip>(std::move(name), static_cast<int>(format.rate),
                                               std::move(samples));
    }
    at += 8 + size + (size & 1);  // chunks are padded to an even size
  }
  error = "it has no samples (\"data\" chunk)";
  return nullptr;
}

bool WriteWav(const std::filesystem::path& file, const AudioClip& clip, std::string& error) {
  const auto dataSize = static_cast<uint32_t>(clip.samples() * 2);
  std::string out = "RIFF";
  // The 36 counts what follows this field besides the samples: 4 for "WAVE", 24 for the format
  // chunk and 8 for the data chunk's header.
  Put32(out, 36 + dataSize);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<uint32_t>(clip.frequency()));
  Put32(out, static_cast<uint32_t>(clip.frequency() * 2));  // bytes per second
  Put16(out, 2);                                            // bytes per frame
  Put16(out, 16);
  out += "data";
  Put32(out, dataSize);
  // Clamping first keeps loud mixes from wrapping round in 16 bits. The scale is 32767, so 1 and
  // -1 become 32767 and -32767.
  for (float s : clip.data())
    Put16(out, static_cast<uint16_t>(
                   static_cast<int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767))));
  std::ofstream f(file, std::ios::binary);
  // Writing to a stream that did not open fails as well, so this one test covers both cases.
  if (!f.write(out.data(), static_cast<std::streamsize>(out.size()))) {
    error = "cannot be written";
    return false;
  }
  return true;
}

}  // namespace engine
