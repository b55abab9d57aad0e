/*
 * Tests the conversions between key names and key codes in both directions, and FindMacroCall,
 * which reads a key name written in braces. The cases show that names match in either case and may
 * carry a @, ^ or # prefix. They also show that a stray blank, a bare prefix, an unknown name or
 * an unsupported prefix gives 0. The round trip over all 256 codes fixes how many codes have a
 * name.
 */
#include <gtest/gtest.h>

#include <set>

#include "macros/key_names.h"

namespace {

struct NameCase {
  const char* text;
  int code;
};

TEST(KeyNames, NameToCode) {
  const NameCase cases[] = {
      {"f1", 0x3B},
      {"F1", 0x3B},
      {"@F1", 0x68},
      {"@f1", 0x68},
      {"@f", 0x21},
      {"@F", 0x21},
      {"@f12", 0x8C},
      {"@f13", 0},
      {"HOME", 0x47},
      {"Home", 0x47},
      {"home", 0x47},
      {"^PageUp", 0x84},
      {"@Delete", 0xA3},
      {"#f1", 0x54},
      {"#F12", 0x88},
      {"#home", 0},
      {"@", 0},
      {"^", 0},
      {"#", 0},
      {"", 0},
      {"@;", 0x27},
      {"@'", 0x28},
      {"@,", 0x33},
      {"@.", 0x34},
      {"@/", 0x35},
      {"@-", 0x82},
      {"@=", 0x83},
      {"@0", 0x81},
      {" f1", 0},
      {"f1 ", 0},
      {"^a", 0},
      {"f10", 0x44},
      {"f11", 0x85},
      {"^f11", 0x89},
      {"@f11", 0x8B},
      {"^pagedown", 0x76},
      {"@pagedown", 0xA1},
      {"a", 0},
      {"@A", 0x1E},
      {"^F10", 0x67},
  };
  for (const NameCase& c : cases) EXPECT_EQ(KeyNameToCode(c.text), c.code) << '"' << c.text << '"';
}

// Walks every byte code; each named code must convert back to itself, and the set catches two
// codes sharing one name.
TEST(KeyNames, CodeToNameAndBackAreInverseOnExactly121Codes) {
  std::set<std::string> names;
  int named = 0;
  for (int code = 0; code < 256; ++code) {
    std::string name = KeyCodeToName(static_cast<KeyCode>(code));
    if (name.empty()) continue;
    ++named;
    names.insert(name);
    EXPECT_EQ(KeyNameToCode(name), code) << name;
  }
  EXPECT_EQ(named, 121);
  EXPECT_EQ(names.size(), 121u);
  EXPECT_EQ(KeyCodeToName(0x47), "home");
  EXPECT_EQ(KeyCodeToName(0x76), "^pagedown");
  // 0x0E and 0 have no name and give an empty string.
  EXPECT_EQ(KeyCodeToName(0x0E), "");
  EXPECT_EQ(KeyCodeToName(0), "");
}

TEST(KeyNames, FindMacroCall) {
  // "{f1}{f2}" gives the code of f2, while unclosed, nested, blank-padded or over-long names give
  // 0.
  const NameCase cases[] = {
      {"{f1}", 0x3B}, {"3{@k}", 0x25}, {"{f1}{f2}", 0x3C}, {"{f1", 0},
      {"f1}", 0},     {"{}", 0},       {"{ f1}", 0},       {"}{f1", 0},
      {"{f1 }", 0},   {"{{@a}}", 0},   {"{@K}", 0x25},     {"{aaaaaaaaaaaaaaaaaaaa}", 0},
  };
  for (const NameCase& c : cases) EXPECT_EQ(FindMacroCall(c.text), c.code) << c.text;
}

}  // namespace
