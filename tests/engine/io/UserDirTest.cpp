/*
 * Gives ResolveUserDir a table of command-line values and made-up environments and checks which
 * folder wins. The environment comes in through a lookup function, so the real one is neither read
 * nor changed.
 */
#include "engine/io/UserDir.h"

#include <gtest/gtest.h>

#include <map>

namespace engine {
namespace {

TEST(UserDir, CommandLineThenEnvironmentThenXdgThenHome) {
  struct Case {
    const char* name;
    // nullopt means the option was not given; an empty string is treated the same way.
    std::optional<std::string> cli;
    std::map<std::string, std::string> env;
    std::optional<std::string> expected;
  };
  // The first two sources name the folder itself, while the others are bases to extend: "/xdg"
  // becomes "/xdg/opera-stage".
  const Case cases[] = {
      {"cli wins", "/cli", {{"OPERA_USER_DIR", "/env"}, {"XDG_DATA_HOME", "/xdg"}}, "/cli"},
      {"env over xdg", std::nullopt, {{"OPERA_USER_DIR", "/env"}, {"XDG_DATA_HOME", "/xdg"}}, "/env"},
      {"xdg", std::nullopt, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/xdg/opera-stage"},
      {"relative xdg ignored", std::nullopt, {{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/u"}},
       "/home/u/.local/share/opera-stage"},
      {"empty values ignored", "", {{"OPERA_USER_DIR", ""}, {"HOME", "/home/u"}}, "/home/u/.local/share/opera-stage"},
      {"nothing", std::nullopt, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto lookup = [&](const char* key) -> std::optional<std::string> {
      auto it = c.env.find(key);
      if (it == c.env.end()) return std::nullopt;
      return it->second;
    };
    std::optional<std::filesystem::path> dir = ResolveUserDir(c.cli, lookup);
    // Past this line either both have a value or neither does, so testing dir also guards the use
    // of expected.
    ASSERT_EQ(dir.has_value(), c.expected.has_value());
    if (dir) {
      EXPECT_EQ(dir->string(), *c.expected);
    }
  }
}

}  // namespace
}  // namespace engine
