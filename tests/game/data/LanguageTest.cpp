/*
 * Checks that game texts are looked up by id in the current language, both directly and through
 * the enum helpers, and what comes back when a text, an id or a language is missing.
 */
#include "DataFixture.h"
#include "game/data/EnumExtensions.h"
#include "game/state/BaseData.h"

namespace {

class Language : public DataTest {
 public:
  void SetUp() override {
    DataTest::SetUp();
    // The table holds all languages at once, so the tests switch by setting GameLanguages alone,
    // with no reload.
    _GameUtilTools::Load_GameLanguagesJSON();
  }
};

TEST_F(Language, GetLanguageFollowsTheCurrentCodeWithoutFallback) {
  struct Case {
    const char* code;
    const char* id;
    const char* text;
  };
  // A known id without text in the current language, or an unknown code, gives an empty string; an
  // unknown id gives "error" in either language tried.
  for (const Case& c : {Case{"cn", "role_text1", "白蛇传"}, Case{"en", "role_text1", "The White Snake"},
                        Case{"trcn", "role_text1", "白蛇傳"}, Case{"jp", "role_text1", "白蛇伝"},
                        Case{"jp", "damage_text5", ""},  // the row has no Japanese text
                        Case{"xx", "role_text1", ""}, Case{"cn", "no_such_text", "error"},
                        Case{"en", "no_such_text", "error"}}) {
    BaseData::GameLanguages = c.code;
    EXPECT_EQ(_GameUtilTools::GetLanguage(c.id), c.text) << c.code << " " << c.id;
  }
}

TEST_F(Language, EnumTextsGoThroughTheLanguageTable) {
  BaseData::GameLanguages = "en";
  EXPECT_EQ(EnumExtensions::OpearToChinese(GameBaseOpearEnum::baishezhuan), "The White Snake");
  EXPECT_EQ(EnumExtensions::ToChinese(WarrOneInfoTypeEnum::Resistance), "Resistance");
  EXPECT_EQ(EnumExtensions::ToChinese(DamageTypeEnum::none), "None");
  EXPECT_EQ(EnumExtensions::ToChinese(GameWarrOpearEnum::wushu), "wushu");  // no text id: its own name
  // A value with no enumerator falls back to its number.
  EXPECT_EQ(EnumExtensions::ToChinese(static_cast<DamageTypeEnum>(99)), "99");
  EXPECT_EQ(EnumExtensions::ToChinese(DamageTypeEnum::Poison), "error");  // damage_text19 is not in the fixture
}

}  // namespace
