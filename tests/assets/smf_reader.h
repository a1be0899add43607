/*
 * Parses bytes into SmfFile. The MThd header gives format, track count and division. Each MTrk
 * chunk then becomes a list of SmfEvent with absolute ticks. ReadSmf stops at the first problem
 * and writes a reason and the byte position to error. It also refuses a track without End of
 * Track, events after it, and bytes after the last track. The SmfEvent helpers split a status into
 * kind and channel, and treat a note-on of velocity 0 as a note-off.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A strict little Standard MIDI File reader for checking the generated music:
// header, track chunks, variable-length deltas, running status, meta and
// system-exclusive events.
struct SmfEvent {
  std::uint32_t tick = 0;
  int status = 0;  // 0x80..0xEF for channel events, 0xFF meta, 0xF0/0xF7 sysex
  int data1 = 0, data2 = 0;
  // Stays -1 for channel and sysex events, so testing metaType alone picks out meta events.
  int metaType = -1;
  // Filled only for meta events; sysex bodies are skipped, not kept.
  std::vector<std::uint8_t> metaData;
  int channel() const { return status & 0x0F; }
  int kind() const { return status & 0xF0; }
  bool IsNoteOn() const { return kind() == 0x90 && data2 > 0; }
  bool IsNoteOff() const { return kind() == 0x80 || (kind() == 0x90 && data2 == 0); }
};

struct SmfFile {
  int format = -1;
  int division = 0;
  std::vector<std::vector<SmfEvent>> tracks;
};

inline bool ReadSmf(const std::vector<std::uint8_t>& b, SmfFile* out, std::string* error) {
  std::size_t pos = 0;
  // The reported position is pos at the moment of failure, which is inside the header or the
  // current chunk.
  auto fail = [&](const std::string& why) {
    *error = why + " at byte " + std::to_string(pos);
    return false;
  };
  // Big-endian, as all SMF lengths are.
  auto u32 = [&](std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
  };
  // The header length must be exactly 6; a longer header is refused, not skipped.
  if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || u32(4) != 6) return fail("no MThd");
  out->format = (b[8] << 8) | b[9];
  int trackCount = (b[10] << 8) | b[11];
  out->division = (b[12] << 8) | b[13];
  pos = 14;
  for (int t = 0; t < trackCount; ++t) {
    if (pos + 8 > b.size() || std::string(b.begin() + pos, b.begin() + pos + 4) != "MTrk") return fail("no MTrk");
    std::size_t end = pos + 8 + u32(pos + 4);
    if (end > b.size()) return fail("track runs past the file");
    pos += 8;
    std::vector<SmfEvent> events;
    std::uint32_t tick = 0;
    int running = 0;
    // Seven bits per byte, high bit set on every byte but the last, at most four bytes; for
    // example 0x81 0x00 is 128. It fails if the chunk ends first or the fourth byte still has its
    // high bit set.
    auto vlq = [&](std::uint32_t* value) {
      *value = 0;
      for (int i = 0; i < 4; ++i) {
        if (pos >= end) return false;
        std::uint8_t byte = b[pos++];
        *value = (*value << 7) | (byte & 0x7F);
        if (!(byte & 0x80)) return true;
      }
      return false;
    };
    bool ended = false;
    while (pos < end) {
      // Checked before reading, so End of Track must be the chunk's very last event.
      if (ended) return fail("events after End of Track");
      std::uint32_t delta;
      if (!vlq(&delta)) return fail("bad delta");
      tick += delta;
      if (pos >= end) return fail("event cut off");
      SmfEvent e;
      e.tick = tick;
      std::uint8_t first = b[pos];
      if (first == 0xFF) {
        if (pos + 2 > end) return fail("meta cut off");
        e.status = 0xFF;
        e.metaType = b[pos + 1];
        pos += 2;
        std::uint32_t length;
        if (!vlq(&length) || pos + length > end) return fail("bad meta length");
        e.metaData.assign(b.begin() + pos, b.begin() + pos + length);
        pos += length;
        // Meta type 0x2F is End of Track.
        ended = e.metaType == 0x2F;
      } else if (first == 0xF0 || first == 0xF7) {
        e.status = first;
        ++pos;
        std::uint32_t length;
        if (!vlq(&length) || pos + length > end) return fail("bad sysex length");
        // The sysex event is stored with its status and tick only.
        pos += length;
      } else {
        if (first & 0x80) {
          // Running status is local to each chunk, so it starts unset in every track; meta and
          // sysex events leave it as it was.
          running = first;
          ++pos;
        } else if (running == 0) {
          return fail("data byte without a status");
        }
        e.status = running;
        // Program change and channel pressure take one data byte, every other channel event two.
        int needed = (e.kind() == 0xC0 || e.kind() == 0xD0) ? 1 : 2;
        if (pos + needed > end) return fail("channel event cut off");
        e.data1 = b[pos];
        e.data2 = needed == 2 ? b[pos + 1] : 0;
        // A byte above 127 here is a status byte where a data byte belongs.
        if (e.data1 > 127 || e.data2 > 127) return fail("data byte above 127");
        pos += needed;
      }
      events.push_back(std::move(e));
    }
    if (!ended) return fail("track without End of Track");
    out->tracks.push_back(std::move(events));
  }
  // A track count smaller than the chunks present shows up here as leftover bytes.
  if (pos != b.size()) return fail("bytes after the last track");
  return true;
}
