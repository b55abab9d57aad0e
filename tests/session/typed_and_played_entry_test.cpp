// Entry lines that end at an immediate key, typed at the keyboard and played
// from a macro body: both must leave the same stack.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc_state.h"
#include "macro_source.h"
#include "session.h"

namespace {

struct EntryCase {
  const char* keys;            // with ';' for Enter
  std::vector<Complex> stack;  // x first; the rest zero
};

std::ostream& operator<<(std::ostream& os, const EntryCase& c) { return os << c.keys; }

const EntryCase kEntries[] = {
    // i or j alone before an operator is the imaginary unit, in either case.
    {"2;i*", {{0, 2}}},
    {"2;j+", {{2, 1}}},
    {"2;I_", {{2, -1}}},
    {"4;J/", {{0, -4}}},
    {"3;i*i*", {{-3, 0}}},
    // A number before the operator is pushed first; no Enter is needed.
    {"3;4+", {{7, 0}}},
    {"3;4_", {{-1, 0}}},
    {"1,2;3,-1*", {{5, 5}}},
    {"6;3/", {{2, 0}}},
    // "ii" is no unit: it is a word that does nothing, and the operator with it.
    {"5;ii*", {{5, 0}}},
};

std::string typed(const char* keys) {
  std::string out;
  for (const char* k = keys; *k != '\0'; ++k) out += *k == ';' ? std::string("<enter>") : std::string(1, *k);
  return out;
}

class TypedAndPlayed : public ::testing::TestWithParam<EntryCase> {
 protected:
  static void expect_stack(const std::vector<Complex>& want) {
    for (std::size_t i = 0; i < calc.stack.size(); ++i)
      EXPECT_EQ(calc.stack[i], i < want.size() ? want[i] : Complex{}) << "entry " << i;
  }
};

TEST_P(TypedAndPlayed, Typed) {
  Session s;
  s.type(typed(GetParam().keys));
  EXPECT_FALSE(s.run());
  expect_stack(GetParam().stack);
}

TEST_P(TypedAndPlayed, PlayedFast) {
  Session s;
  ASSERT_EQ(add_macro(s.table(), "f1", GetParam().keys), 0);
  s.type("<f1>");
  EXPECT_FALSE(s.run());
  expect_stack(GetParam().stack);
}

TEST_P(TypedAndPlayed, PlayedSlow) {
  Session s;
  ASSERT_EQ(add_macro(s.table(), "f1", GetParam().keys), 0);
  const std::size_t pauses = std::string(GetParam().keys).size() - 1;
  s.type("slowmacro<enter><f1>" + std::string(pauses, ' '));
  EXPECT_FALSE(s.run());
  EXPECT_EQ(s.keys_left(), 0u);
  expect_stack(GetParam().stack);
}

INSTANTIATE_TEST_SUITE_P(Lines, TypedAndPlayed, ::testing::ValuesIn(kEntries));

}  // namespace
