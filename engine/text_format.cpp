#include <cstdarg>
#include <cstdio>

#include "engine/ox_system.h"

namespace oxSystem {

// A text that does not fit leaves the buffer empty and answers -1, as the
// checked printf of old did; nothing is ever written past the 32 bytes.
int FormatNumber(char (&buffer)[FormatBufferSize], const char* format, ...) {
  if (format == nullptr) {
    buffer[0] = '\0';
    return -1;
  }
  va_list args;
  va_start(args, format);
  const int length = std::vsnprintf(buffer, FormatBufferSize, format, args);
  va_end(args);
  if (length < 0 || length >= FormatBufferSize) {
    buffer[0] = '\0';
    return -1;
  }
  return length;
}

}  // namespace oxSystem
