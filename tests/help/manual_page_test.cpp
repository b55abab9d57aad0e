// The installed manual page, configured from doc/pelmora.1.in, must keep up
// with the program's options and say where the files and keys are described.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string manual_page() {
  std::ifstream in(std::string(PELMORA_BINARY_DIR) + "/pelmora.1");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ManualPage, HasTheUsualSectionsAndEveryOption) {
  const std::string page = manual_page();
  ASSERT_FALSE(page.empty()) << "pelmora.1, made from doc/pelmora.1.in, is missing";
  for (const char* needed :
       {".TH PELMORA 1", ".SH NAME", ".SH SYNOPSIS", ".SH OPTIONS", ".SH KEYS", ".SH FILES", ".SH EXAMPLES",
        ".SH EXIT STATUS", "\n.BI \\-a", "\n.BI \\-s", "\n.BI \\-m", "\n.BI \\-e", "\n.B \\-\\-help"}) {
    EXPECT_NE(page.find(needed), std::string::npos) << needed;
  }
}

}  // namespace
