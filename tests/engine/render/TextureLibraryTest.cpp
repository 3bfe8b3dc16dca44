/*
 * Loads images by resource path, without the extension, from a mounted file system into textures
 * and hands out the same texture on repeated requests.
 */
#include "engine/render/TextureLibrary.h"

#include <gtest/gtest.h>

#include "engine/io/TempDir.h"
#include "engine/render/NullRenderer.h"

namespace engine {
namespace {

TEST(TextureLibrary, LoadsSpritesByResourcePathOnceAndGivesNoneOtherwise) {
  TempDir packaged, user;
  // Width and height differ so that swapping them would show.
  Image red{3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 200)};
  std::filesystem::create_directories(packaged.path() / "UI/skillicon");
  ASSERT_TRUE(SavePng(red, (packaged.path() / "UI/skillicon/WarrAttack.png").string()));
  packaged.Put("UI/skillicon/Broken.png", "not a png");
  auto fs = FileSystem::Mount({packaged.path(), user.path()});
  ASSERT_TRUE(fs);

  NullRenderer renderer(100, 100);
  TextureLibrary sprites(renderer);
  auto texture = sprites.Get("UI/skillicon/WarrAttack");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 3);
  EXPECT_EQ(texture->Height(), 2);
  EXPECT_EQ(sprites.Get("UI/skillicon/WarrAttack"), texture);
  LogCapture capture;
  EXPECT_EQ(sprites.Get("UI/skillicon/Nothing"), nullptr);
  // A file that exists but cannot be decoded gives null like a missing one, and the log names the
  // file.
  EXPECT_EQ(sprites.Get("UI/skillicon/Broken"), nullptr);
  EXPECT_TRUE(capture.Contains("Broken.png"));
}

}  // namespace
}  // namespace engine
