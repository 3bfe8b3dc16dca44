/*
 * Checks that bound fields and methods can be looked up by name through a class and its bases, and
 * that a call made through MethodInfo behaves like a virtual call. The screen classes come from
 * the shared fixture and note their calls in a list, which shows what really ran. Invoke also
 * answers whether the argument was accepted, and a refused call must leave that list empty.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/core/TypeRegistry.h"

namespace coretest {
namespace {

using engine::MethodArg;

using BindingTest = WorldTest;

TEST_F(BindingTest, SubclassInheritsFieldsAndMethodsAndCallsRunTheOverride) {
  const engine::ClassInfo* leaf = engine::TypeRegistry::Instance().Find("LeafScreen");
  ASSERT_NE(leaf, nullptr);
  EXPECT_NE(leaf->FindField("Target"), nullptr);   // from BaseScreen
  EXPECT_NE(leaf->FindField("Numbers"), nullptr);  // from ModeScreen
  EXPECT_EQ(leaf->FindField("calls"), nullptr);    // not bound
  EXPECT_TRUE(leaf->IsA("BaseScreen"));
  EXPECT_FALSE(leaf->IsA("Marker"));

  auto* mode = world->CreateNode("MainControll")->AddComponent<ModeScreen>();
  const engine::MethodInfo* wait = mode->Class()->FindMethod("WaitTurnDo");
  ASSERT_NE(wait, nullptr);
  // The empty braces stand for no argument. The lookup goes by name, but the call lands in the
  // ModeScreen override.
  EXPECT_TRUE(wait->Invoke(*mode, {}));
  EXPECT_TRUE(mode->Class()->FindMethod("RemoveObjFn")->Invoke(*mode, {}));
  EXPECT_EQ(mode->calls, (std::vector<std::string>{"Mode.WaitTurnDo", "Base.RemoveObjFn"}));
}

TEST_F(BindingTest, ArgumentsConvertOnlyWhereTheyFit) {
  auto* s = world->CreateNode("S")->AddComponent<BaseScreen>();
  struct Case {
    const char* method;
    MethodArg arg;
    bool accepted;
    const char* call;
  };
  // The one conversion accepted is int to float. A float is not cut down to an int, an int is not
  // taken as a bool, and a missing argument is not replaced by a default.
  const Case cases[] = {
      {"SetLevel", MethodArg{3}, true, "SetLevel 3"},
      {"SetLevel", MethodArg{2.5f}, false, nullptr},
      {"SetSpeed", MethodArg{2}, true, "SetSpeed 2.000000"},  // an int widens to float
      {"SetSpeed", MethodArg{0.5f}, true, "SetSpeed 0.500000"},
      {"SetTitle", MethodArg{std::string("戏台")}, true, "SetTitle 戏台"},
      {"SetTitle", MethodArg{}, false, nullptr},
      {"SetDebug", MethodArg{true}, true, "SetDebug on"},
      {"SetDebug", MethodArg{1}, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    s->calls.clear();
    const engine::MethodInfo* m = s->Class()->FindMethod(c.method);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Invoke(*s, c.arg), c.accepted);
    // Refused cases have a null call text, so the expected string may be built just for the
    // accepted ones.
    if (c.accepted) EXPECT_EQ(s->calls, std::vector<std::string>{c.call});
    else EXPECT_TRUE(s->calls.empty());
  }
}

}  // namespace
}  // namespace coretest
