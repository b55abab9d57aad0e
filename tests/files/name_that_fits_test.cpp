// Names made beside a file fit its folder, whatever the length of the file's
// own name, and stay apart for two long names that begin alike.

#include "files/name_that_fits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Keeps what follows the last slash; with no slash, rfind gives npos, and npos + 1 wraps to 0, so
// the whole string comes back.
std::string last_part(const std::string& path) { return path.substr(path.rfind('/') + 1); }

TEST(NameWithEnding, AShortNameTakesTheEndingAsItIs) {
  EXPECT_EQ(name_with_ending("/tmp/session", ".lock"), "/tmp/session.lock");
  EXPECT_EQ(name_with_ending("session", ".damaged.2"), "session.damaged.2");
  // 250 bytes plus the five of ".lock" make 255, the longest last part that still passes through
  // with no cut.
  const std::string fits(250, 'n');
  EXPECT_EQ(name_with_ending("/tmp/" + fits, ".lock"), "/tmp/" + fits + ".lock");
}

TEST(NameWithEnding, ALongNameIsCutToFitAndMarked) {
  // Lengths from one past what fits up to the limit itself, each paired with a short and a long
  // ending; every result must be exactly 255 bytes and still end with its ending.
  for (const std::size_t length : {251u, 252u, 255u}) {
    for (const std::string ending : {".lock", ".damaged.17", ".pelmora-XXXXXX"}) {
      const std::string name(length, 'n');
      const std::string made = name_with_ending("/tmp/" + name, ending);
      EXPECT_EQ(made.substr(0, 5), "/tmp/");
      EXPECT_EQ(last_part(made).size(), 255u) << length << ending;
      EXPECT_TRUE(made.ends_with(ending)) << made;
      EXPECT_EQ(name_with_ending("/tmp/" + name, ending), made) << "the same name every time";
      std::string other = name;
      // Two names equal in every byte but the last must still give different results, so the cut
      // cannot simply drop the differing tail.
      other.back() = 'o';
      EXPECT_NE(name_with_ending("/tmp/" + other, ending), made) << "two names that differ only at the end";
    }
  }
}

TEST(NameWithEnding, NeverCutsInsideACharacter) {
  std::string name;
  while (name.size() < 255) name += "\xc3\xa9";  // é, two bytes
  const std::string made = last_part(name_with_ending("/tmp/" + name.substr(0, 255), ".lock"));
  // The '~' marks the cut. Every character is two bytes starting at offset 0, so an odd offset for
  // the mark would put half a character before it.
  const std::size_t marked = made.find('~');
  ASSERT_NE(marked, std::string::npos) << made;
  EXPECT_EQ(marked % 2, 0u) << "the cut splits a character: " << made;
  EXPECT_LE(made.size(), 255u);
}

}  // namespace
