// The key-name table rebuilt from its ranges (function keys, letter rows,
// digit row, cursor blocks), checked both ways against the conversions.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "macros/key_names.h"

namespace {

// Gives consecutive codes from first to the names in bases, each with prefix; for example "@" with
// q..p from 0x10 gives @q = 0x10 and @w = 0x11.
void add_run(std::map<std::string, int>& keys, const std::string& prefix,
             const std::vector<std::string>& bases, int first) {
  for (std::size_t i = 0; i < bases.size(); ++i) keys[prefix + bases[i]] = first + static_cast<int>(i);
}

// Builds all 121 names: 48 function keys, 31 letter-row keys, 12 digit-row keys, 20 plain and alt
// cursor keys and 10 ctrl cursor keys.
std::map<std::string, int> expected_keys() {
  std::map<std::string, int> k;
  const std::vector<std::string> f1_10{"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10"};
  add_run(k, "", f1_10, 0x3B);
  add_run(k, "", {"f11", "f12"}, 0x85);
  add_run(k, "#", f1_10, 0x54);
  add_run(k, "#", {"f11", "f12"}, 0x87);
  add_run(k, "^", f1_10, 0x5E);
  add_run(k, "^", {"f11", "f12"}, 0x89);
  add_run(k, "@", f1_10, 0x68);
  add_run(k, "@", {"f11", "f12"}, 0x8B);
  add_run(k, "@", {"q", "w", "e", "r", "t", "y", "u", "i", "o", "p"}, 0x10);
  add_run(k, "@", {"a", "s", "d", "f", "g", "h", "j", "k", "l", ";", "'"}, 0x1E);
  add_run(k, "@", {"z", "x", "c", "v", "b", "n", "m", ",", ".", "/"}, 0x2C);
  // The alt digit row starts at 0x78, so @0 is 0x81, @- is 0x82 and @= is 0x83.
  add_run(k, "@", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "="}, 0x78);
  const std::map<std::string, int> cursor{
      {"home", 0x47}, {"up", 0x48},   {"pageup", 0x49},   {"left", 0x4B},   {"right", 0x4D},
      {"end", 0x4F},  {"down", 0x50}, {"pagedown", 0x51}, {"insert", 0x52}, {"delete", 0x53}};
  // The ctrl cursor codes follow no single offset from the plain ones (left moves by 0x28, up by
  // 0x45), so each is listed.
  const std::map<std::string, int> ctrl{{"left", 0x73},   {"right", 0x74},  {"end", 0x75}, {"pagedown", 0x76},
                                        {"home", 0x77},   {"pageup", 0x84}, {"up", 0x8D},  {"down", 0x91},
                                        {"insert", 0x92}, {"delete", 0x93}};
  // For example home at 0x47 gives @home at 0x97, and delete at 0x53 gives @delete at 0xA3.
  for (const auto& [name, code] : cursor) {
    k[name] = code;
    k["@" + name] = code + 0x50;  // the alt cursor block lies 0x50 above the plain one
  }
  for (const auto& [name, code] : ctrl) k["^" + name] = code;
  return k;
}

// Passes each byte through unsigned char so that toupper never sees a negative value.
std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

TEST(KeyTable, EveryNameGivesItsCodeInEitherCaseAndBack) {
  const auto keys = expected_keys();
  ASSERT_EQ(keys.size(), 121u);
  for (const auto& [name, code] : keys) {
    EXPECT_EQ(KeyNameToCode(name), code) << name;
    // The upper-case spelling, such as "@PAGEDOWN", must give the same code.
    EXPECT_EQ(KeyNameToCode(upper(name)), code) << upper(name);
    // Converting back must give the lower-case spelling used as the map key.
    EXPECT_EQ(KeyCodeToName(static_cast<KeyCode>(code)), name) << std::hex << code;
  }
}

TEST(KeyTable, EveryOtherCodeHasNoName) {
  std::map<int, std::string> by_code;
  for (const auto& [name, code] : expected_keys()) by_code[code] = name;
  // Every code missing from the map, 0 included, must have no name.
  for (int code = 0; code < 256; ++code)
    if (!by_code.count(code)) {
      EXPECT_EQ(KeyCodeToName(static_cast<KeyCode>(code)), "") << std::hex << code;
    }
}

TEST(KeyTable, PrefixesNeverBorrowAnotherBranchsNames) {
  // Stacked prefixes, a prefix on a key it has no entry for, out-of-range function numbers and
  // stray blanks must all give 0.
  const char* no_names[] = {"#home", "#a",    "#@a", "^a",  "^1",  "^;", "@@a", "#^f1", "^#f1",
                            "@f0",   "@f013", "f0",  "f13", "ff1", "a",  "1",   ";",    "@ f1"};
  for (const char* text : no_names) EXPECT_EQ(KeyNameToCode(text), 0) << text;
}

}  // namespace
