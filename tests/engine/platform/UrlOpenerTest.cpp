/*
 * Checks which addresses IsOpenableUrl accepts, and that OpenUrl refuses a local file and logs it.
 * The accepted addresses go only to the check, not to OpenUrl, so running the tests starts no
 * browser.
 */
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(UrlOpener, OnlyPlainWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool ok;
  };
  // The accepted rows all have http or https and a host; a space, a line break or an empty host is
  // enough to be refused.
  const Case cases[] = {
      {"https://store.example.com/app/123/", true},
      {"http://example.com", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.com/a b", false},
      {"https://example.com/$(reboot)", true},  // harmless: it never reaches a shell
      {"https://example.com/\";rm -rf ~;\"", false},
      {"https://example.com/\nx", false},
      {"https://", false},
      {"https:///path", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(IsOpenableUrl(c.url), c.ok);
  }
  LogCapture capture;
  EXPECT_FALSE(OpenUrl("file:///etc/passwd"));
  EXPECT_TRUE(capture.Contains("refused to open the address \"file:///etc/passwd\""));
}

}  // namespace
}  // namespace engine
