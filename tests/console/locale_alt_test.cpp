// The form of eighth-bit alt follows the name of the locale: the first
// non-empty of LC_ALL, LC_CTYPE and LANG, read as a name whether or not the
// system has that locale.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "console/locale_alt.h"

namespace {

// Checks that eight_bit_alt_of_locale picks UTF-8 or single-byte alt from a table of LC_ALL,
// LC_CTYPE and LANG settings. The fixture saves the three variables before each test and puts them
// back afterwards, so the changes do not leak into later tests. set writes all three at once, so
// each case starts from a fully defined environment.
class LocaleEnvironment : public ::testing::Test {
 protected:
  // Stores nullopt for an unset variable, so TearDown can tell an absent variable from an empty
  // one.
  void SetUp() override {
    for (const char* name : kNames) {
      const char* v = ::getenv(name);
      saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    }
  }
  // saved_ lines up with kNames because SetUp pushed one entry per name in the same order.
  void TearDown() override {
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
      if (saved_[i])
        ::setenv(kNames[i], saved_[i]->c_str(), 1);
      else
        ::unsetenv(kNames[i]);
    }
  }
  // Null unsets a variable while an empty string sets it empty, which lets the table check that an
  // empty value is skipped.
  static void set(const char* lc_all, const char* lc_ctype, const char* lang) {
    const char* values[] = {lc_all, lc_ctype, lang};
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
      if (values[i])
        ::setenv(kNames[i], values[i], 1);
      else
        ::unsetenv(kNames[i]);
    }
  }
  static constexpr const char* kNames[] = {"LC_ALL", "LC_CTYPE", "LANG"};
  std::vector<std::optional<std::string>> saved_;
};

struct LocaleCase {
  const char* lc_all;
  const char* lc_ctype;
  const char* lang;
  EightBitAlt form;
};

TEST_F(LocaleEnvironment, UnicodeLocalesReadUtf8AndOthersOneByte) {
  // For example, in {nullptr, "C", "C.UTF-8"} the first non-empty name is LC_CTYPE's "C", so
  // LANG's UTF-8 is ignored and the result is single-byte.
  const LocaleCase cases[] = {
      {nullptr, nullptr, nullptr, EightBitAlt::kSingleByte},
      {nullptr, nullptr, "C.UTF-8", EightBitAlt::kUtf8},
      {nullptr, "C.UTF-8", "C", EightBitAlt::kUtf8},
      {nullptr, "C", "C.UTF-8", EightBitAlt::kSingleByte},
      {"C", "C.UTF-8", "C.UTF-8", EightBitAlt::kSingleByte},
      {"C.UTF-8", "C", "C", EightBitAlt::kUtf8},
      {nullptr, nullptr, "no_SUCH.locale", EightBitAlt::kSingleByte},
      // Named, not loaded: locales that few systems have generated.
      {nullptr, nullptr, "en_US.UTF-8", EightBitAlt::kUtf8},
      {nullptr, "de_DE.utf8", nullptr, EightBitAlt::kUtf8},
      {"fr_FR.Utf-8@euro", nullptr, "C", EightBitAlt::kUtf8},
      {nullptr, nullptr, "xx_YY.uTF8", EightBitAlt::kUtf8},
      {nullptr, nullptr, "en_US.ISO-8859-1", EightBitAlt::kSingleByte},
      {nullptr, nullptr, "POSIX", EightBitAlt::kSingleByte},
      {nullptr, nullptr, "en_US.UTF", EightBitAlt::kSingleByte},
      // An empty variable counts as unset.
      {"", "", "en_US.UTF-8", EightBitAlt::kUtf8},
      {"", "C", "en_US.UTF-8", EightBitAlt::kSingleByte},
      {"", nullptr, "", EightBitAlt::kSingleByte},
  };
  // All rows share one test, so the streamed names, with - for unset, show which row failed.
  for (const LocaleCase& c : cases) {
    set(c.lc_all, c.lc_ctype, c.lang);
    EXPECT_EQ(eight_bit_alt_of_locale(), c.form)
        << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_ctype ? c.lc_ctype : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}

}  // namespace
