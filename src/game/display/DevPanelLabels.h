#pragma once

#include <string>
#include <string_view>

// The labels of the developer panel that the title screen and the battle both draw; the panel's
// font is built from exactly these characters.
namespace dev_panel_labels {

inline constexpr std::string_view kAddTea = "增加茶水99";
inline constexpr std::string_view kOneHitOn = "一击必杀开启中，点我关闭";
inline constexpr std::string_view kOneHitOff = "一击必杀已关闭，点我开启";
inline constexpr std::string_view kAddTickets = "戏票增加99";
inline constexpr std::string_view kClearTea = "茶水归0";

// Every label above, one after another.
inline std::string AllLabels() {
  std::string all;
  for (std::string_view label : {kAddTea, kOneHitOn, kOneHitOff, kAddTickets, kClearTea}) all += label;
  return all;
}

}  // namespace dev_panel_labels
