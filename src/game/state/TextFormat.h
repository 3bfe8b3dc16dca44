#pragma once

#include <string>
#include <string_view>

// Placeholder filling for table texts. Replacement is literal: a "$" or "\" in a value or in the
// text comes through unchanged.

// Replaces every occurrence of `placeholder` in `text`.
std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value);

// The highlight colour of numbers in skill and core descriptions.
std::string BlueValue(std::string_view value);

// n tenths written with exactly one decimal, without the locale: 15 -> "1.5", 20 -> "2.0", -5 -> "-0.5".
std::string FormatTenths(int n);

// A float written without the locale, shortest form that reads back the same ("0.5", "1").
std::string FormatFloat(float value);
