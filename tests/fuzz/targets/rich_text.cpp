// Rich text as labels show it: every character is a Unicode scalar value, sizes are the base size or
// one a tag may set, and the text without tags is the parsed characters.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/render/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  constexpr int kBaseSize = 24;
  const auto chars = engine::ParseRichText(text, engine::Rgba8::White(), kBaseSize);
  if (chars.size() > text.size()) fuzz::Fail("more characters than bytes");
  std::u32string plain;
  for (const engine::StyledChar& c : chars) {
    if (c.codePoint > 0x10FFFF || (c.codePoint >= 0xD800 && c.codePoint <= 0xDFFF))
      fuzz::Fail("a character that is no Unicode scalar value");
    if (c.size != kBaseSize && (c.size <= 0 || c.size > 1000)) fuzz::Fail("a size no tag may set");
    plain.push_back(c.codePoint);
  }
  if (engine::StripRichText(text) != plain) fuzz::Fail("the stripped text differs from the parsed one");
  return 0;
}
