/*
 * Makes a file's text fit for one log line. The text is walked one UTF-8 sequence at a time:
 * readable characters are copied, while control characters and malformed bytes become visible
 * escapes, so neither can break the line.
 */
#include "game/data/RecordText.h"

#include <cstdio>
#include "engine/core/Utf8.h"

namespace record_text {

std::size_t CharacterCount(const std::string& text) { return engine::Utf8Count(text); }

namespace {

// Length of the well-formed UTF-8 sequence at text[i], 0 when there is none.
std::size_t Utf8SequenceAt(const std::string& text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = byte(i);
  std::size_t length = 0;
  unsigned int code = 0;
  if (c < 0x80) return 1;
  // Lead bytes 0xC0 and 0xC1 are left out because they could only begin overlong forms.
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
    code = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    code = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    code = c & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is refused before its missing bytes are read.
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E4 BD A0 goes 0x4, 0x13D, 0x4F60.
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  // Overlong forms, surrogates and code points past U+10FFFF are not text.
  if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
      (code >= 0xD800 && code <= 0xDFFF))
    return 0;
  return length;
}

std::string Escaped(unsigned char c) {
  switch (c) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: break;
  }
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\x%02X", c);
  return hex;
}

}  // namespace

std::string LogLineOf(const std::string& text) {
  std::string line;
  std::size_t i = 0;
  while (i < text.size() && i < kLoggedTextBytes) {
    const std::size_t length = Utf8SequenceAt(text, i);
    const auto c = static_cast<unsigned char>(text[i]);
    // A malformed byte is escaped alone and the walk resumes at the next byte, so one bad byte
    // does not hide the good text after it.
    if (length == 0 || (length == 1 && (c < 0x20 || c == 0x7F))) {
      line += Escaped(c);
      ++i;
    } else if (length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      char code[8];  // the C1 controls, U+0080 to U+009F
      // After a lead byte of 0xC2 the code point equals the second byte: C2 85 is U+0085.
      std::snprintf(code, sizeof code, "\\u%04X", static_cast<unsigned char>(text[i + 1]));
      line += code;
      i += 2;
    } else if (i + length > kLoggedTextBytes) {
      break;  // never half a character
    } else {
      line.append(text, i, length);
      i += length;
    }
  }
  if (i < text.size()) line += " ... (" + std::to_string(text.size()) + " bytes in all)";
  return line;
}

}  // namespace record_text
