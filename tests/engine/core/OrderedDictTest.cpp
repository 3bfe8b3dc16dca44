/*
 * Pins the iteration order of OrderedDict under two removal policies: the default closes the gap a
 * removed entry leaves, while ReuseFreedSlots puts new keys into freed slots, the last freed
 * first. It also covers duplicate keys and lookups that miss.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/OrderedDict.h"

namespace {

using engine::DictOrder;
using engine::OrderedDict;

template <class D>
std::string Order(const D& d) {
  std::string s;
  for (const auto& [k, v] : d) s += k;
  return s;
}

TEST(OrderedDict, InsertionModeClosesUpRemovedPlaces) {
  OrderedDict<std::string, int> d;
  d.Add("a", 1);
  d.Add("b", 2);
  d.Add("c", 3);
  EXPECT_TRUE(d.Remove("a"));
  EXPECT_FALSE(d.Remove("a"));
  d.Add("d", 4);
  EXPECT_EQ(Order(d), "bcd");
  EXPECT_EQ(d.at("c"), 3);
  EXPECT_EQ(d.First()->first, "b");
  EXPECT_EQ(d.Count(), 3u);
}

TEST(OrderedDict, ReuseModeFillsTheSlotRemovedLast) {
  OrderedDict<std::string, int, DictOrder::ReuseFreedSlots> d;
  for (const char* k : {"a", "b", "c", "d"}) d.Add(k, 0);
  d.Remove("b");
  d.Remove("c");
  d.Add("x", 0);  // takes c's place, the one freed last
  EXPECT_EQ(Order(d), "axd");
  d.Add("y", 0);  // then b's
  EXPECT_EQ(Order(d), "ayxd");
  d.Add("z", 0);  // no free slot left: the end
  EXPECT_EQ(Order(d), "ayxdz");
}

TEST(OrderedDict, AddRefusesADuplicateKeyAndSetReplacesInPlace) {
  OrderedDict<int, std::string> d;
  d.Add(2, "two");
  d.Add(1, "one");
  EXPECT_THROW(d.Add(2, "again"), std::invalid_argument);
  d.Set(2, "TWO");
  EXPECT_EQ(d.Keys(), (std::vector<int>{2, 1}));
  EXPECT_EQ(d.at(2), "TWO");
  EXPECT_EQ(d.Find(3), nullptr);
  EXPECT_THROW(d.at(3), std::out_of_range);
  // Unlike at and Find, the index operator adds a missing key, at the end and with an empty value,
  // so appending here yields just "x".
  d[3] += "x";
  EXPECT_EQ(d.Values(), (std::vector<std::string>{"TWO", "one", "x"}));
}

}  // namespace
