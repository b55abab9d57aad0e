// The loadmacros and savemacros dialogues and the save question at quit,
// through the real command loop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "macro_source.h"
#include "macros/macro_file_text.h"
#include "scratch_dir.h"
#include "session.h"

namespace {

// The text may appear anywhere in the whole screen text, so a match can run across rows through
// the newlines.
bool shows(const Session& s, const std::string& text) { return s.text().find(text) != std::string::npos; }

int times_shown(const Session& s, const std::string& text) {
  int n = 0;
  const std::string all = s.text();
  // Searching again from at + 1 also counts matches that overlap.
  for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
  return n;
}

class MacroFileDialogue : public ::testing::Test {
 protected:
  // Each test works inside its own scratch folder, so relative names such as m.mac are written
  // there and deleted afterwards.
  ScratchDir dir;
};

// ---- loadmacros

TEST_F(MacroFileDialogue, LoadmacrosAsksForTheFile) {
  Session s;
  // No Enter follows the name, so the run stops at the prompt with the typed name still on the
  // screen.
  s.type("loadmacros<enter>m.mac");
  EXPECT_FALSE(s.run());
  EXPECT_TRUE(shows(s, "Enter the Macro file to load: m.mac")) << s.text();
}

TEST_F(MacroFileDialogue, LoadmacrosLoadsAnExistingFile) {
  write_bytes("m.mac", "f1 1;\n\nf2 2;\n");
  // Each entry is expected to load m.mac: leading blanks and the words after the name make no
  // difference to the file chosen.
  for (const char* typed : {"m.mac", "   m.mac", "m.mac and more"}) {
    SCOPED_TRACE(typed);
    Session s;
    add_macro(s.table(), "@a", "9;");
    // The table starts unsaved, so the final check shows that a load does not mark it saved.
    s.table().saved = false;
    s.type(std::string("loadmacros<enter>") + typed + "<enter>");
    EXPECT_FALSE(s.run());
    // The blank line in the file separates two entries, and the earlier @a macro is expected to be
    // replaced rather than kept.
    EXPECT_EQ(s.table().count, 2);
    EXPECT_EQ(body_of(s.table(), "f2"), "2\n");
    EXPECT_EQ(body_of(s.table(), "@a"), "<none>");
    EXPECT_EQ(s.table().file_name, "m.mac");
    EXPECT_EQ(s.table().saved, false) << "a load saves nothing";
  }
}

TEST_F(MacroFileDialogue, LoadmacrosWithAMissingFileKeepsTheMacros) {
  Session s;
  add_macro(s.table(), "@a", "9;");
  // A file name is set beforehand, so the check can show that a failed load leaves it unchanged.
  s.table().file_name = "old.mac";
  s.type("loadmacros<enter>none.mac<enter>");
  EXPECT_FALSE(s.run());
  EXPECT_TRUE(shows(s, "none.mac does not exist.  Hit any key to continue..")) << s.text();
  EXPECT_EQ(body_of(s.table(), "@a"), "9\n");
  EXPECT_EQ(s.table().file_name, "old.mac");
}

// ---- savemacros

TEST_F(MacroFileDialogue, SavemacrosWithoutADefaultAsksForAName) {
  Session s;
  add_macro(s.table(), "f1", "1+2");
  s.table().saved = false;
  s.type("savemacros<enter>out.mac<enter>");
  EXPECT_FALSE(s.run());
  // With no default the prompt shows no name in brackets, and the run stops at the question about
  // the readable form.
  EXPECT_TRUE(shows(s, "Macro file to save out.mac\n\nSave in more readable form (Y/n)?")) << s.text();

  Session t;
  add_macro(t.table(), "f1", "1+2");
  t.table().saved = false;
  // Answering n to the readable form writes the compact form, one line per macro followed by a
  // blank line.
  t.type("savemacros<enter>out.mac<enter>n");
  EXPECT_FALSE(t.run());
  EXPECT_EQ(read_bytes("out.mac"), "f1 1+2\n\n");
  EXPECT_EQ(t.table().saved, true);
  EXPECT_EQ(t.table().file_name, "out.mac");
}

TEST_F(MacroFileDialogue, SavemacrosEnterTakesTheDefaultWithoutTheOverwriteQuestion) {
  write_bytes("def.mac", "old");
  Session s;
  add_macro(s.table(), "f1", "1+2");
  s.table().file_name = "def.mac";
  // Enter on an empty name takes the default, and no overwrite question follows even though
  // def.mac exists.
  s.type("savemacros<enter><enter>");
  EXPECT_FALSE(s.run());
  EXPECT_TRUE(shows(s, "Macro file to save (def.mac)\n\nSave in more readable form (Y/n)?")) << s.text();
  EXPECT_FALSE(shows(s, "exists"));

  Session t;
  add_macro(t.table(), "f1", "1+2");
  t.table().file_name = "def.mac";
  t.type("savemacros<enter><enter>y");
  EXPECT_FALSE(t.run());
  // Answering y gives the readable form, where the body breaks after the operator and the rest is
  // indented.
  EXPECT_EQ(read_bytes("def.mac"), "f1 1+\n   2\n\n");
}

TEST_F(MacroFileDialogue, SavemacrosAsksBeforeOverwritingAFile) {
  struct OverwriteCase {
    const char* answer;
    bool overwritten;
  };
  // Only y or Y overwrites; n, Enter and an extended key all count as no.
  const OverwriteCase cases[] = {{"y", true}, {"Y", true}, {"n", false}, {"<enter>", false}, {"<f1>", false}};
  write_bytes("def.mac", "old");
  {
    Session s;
    add_macro(s.table(), "f1", "1+2");
    s.table().file_name = "def.mac";
    s.type("savemacros<enter>def.mac<enter>");
    EXPECT_FALSE(s.run());
    EXPECT_TRUE(shows(s, "Macro file to save (def.mac) def.mac\ndef.mac exists, overwrite it (y/N)? :"))
        << s.text();
  }
  for (const OverwriteCase& c : cases) {
    SCOPED_TRACE(c.answer);
    write_bytes("def.mac", "old");
    Session s;
    add_macro(s.table(), "f1", "1+2");
    s.table().file_name = "def.mac";
    // After a refusal the name prompt comes back, which the count of two checks, and the trailing
    // n is typed there; after a yes it answers the readable-form question instead.
    s.type(std::string("savemacros<enter>def.mac<enter>") + c.answer + "n");
    EXPECT_FALSE(s.run());
    if (c.overwritten) {
      EXPECT_EQ(read_bytes("def.mac"), "f1 1+2\n\n");
    } else {
      EXPECT_EQ(read_bytes("def.mac"), "old");
      EXPECT_EQ(times_shown(s, "Macro file to save (def.mac)"), 2) << s.text();
    }
  }
}

TEST_F(MacroFileDialogue, SavemacrosToANewNameReplacesTheDefault) {
  Session s;
  add_macro(s.table(), "f1", "1+2");
  s.table().file_name = "def.mac";
  s.type("savemacros<enter>other.mac<enter>n");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(read_bytes("other.mac"), "f1 1+2\n\n");
  // Saving under another name neither creates nor touches the default file.
  EXPECT_EQ(read_bytes("def.mac"), "<missing>");
  EXPECT_EQ(s.table().file_name, "other.mac");
}

TEST_F(MacroFileDialogue, SavemacrosEditsTheNameInPlace) {
  Session s;
  add_macro(s.table(), "f1", "1");
  s.table().file_name = "def.mac";
  // <bs> removes the b, giving ac.mac, and <f2> is expected to leave the name as it stands.
  s.type("savemacros<enter>ab<bs>c.mac<f2><enter>n");
  EXPECT_FALSE(s.run());
  EXPECT_EQ(read_bytes("ac.mac"), "f1 1\n\n");
}

TEST_F(MacroFileDialogue, SavemacrosThatCannotWriteSaysSoAndSavesNothing) {
  struct FailCase {
    const char* name;
    const char* keys;
    const char* message;
  };
  const FailCase cases[] = {
      {"no such folder", "savemacros<enter>nowhere/x.mac<enter>n",
       "Cannot write nowhere/x.mac.  Hit any key to continue.."},
      {"no name and no default", "savemacros<enter><enter>",
       "No file name, the macros are not saved.  Hit any key to continue.."},
  };
  for (const FailCase& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    add_macro(s.table(), "f1", "1");
    s.table().saved = false;
    s.type(c.keys);
    EXPECT_FALSE(s.run());
    EXPECT_TRUE(shows(s, c.message)) << s.text();
    EXPECT_EQ(s.table().saved, false);
    // A failed save records no file name and leaves the folder empty, so no partial file is left
    // behind.
    EXPECT_EQ(s.table().file_name, "");
    EXPECT_EQ(dir.listing(), "");
  }
}

// ---- the question at quit

TEST_F(MacroFileDialogue, QuitAsksNothingWhenEverythingIsSaved) {
  Session s;
  add_macro(s.table(), "f1", "1");
  // The table is never marked unsaved here, so quitting is expected to ask nothing and to finish
  // the run.
  s.type("q<enter>");
  EXPECT_TRUE(s.run());
  EXPECT_FALSE(shows(s, "save"));
  EXPECT_EQ(s.table().count, 0) << "the table is released at the end";
}

TEST_F(MacroFileDialogue, QuitAsksToSaveUnsavedMacros) {
  struct QuestionCase {
    const char* file_name;
    std::string question;
  };
  const QuestionCase cases[] = {
      {"", "\nThe macros have not been saved.\nDo you want to save them? (Y/n)"},
      {"m.mac", "\nThe Macro File \"m.mac\" has changed.\nDo you want to save it? (Y/n)"},
  };
  for (const QuestionCase& c : cases) {
    SCOPED_TRACE(c.file_name);
    Session s;
    add_macro(s.table(), "f1", "1");
    s.table().saved = false;
    s.table().file_name = c.file_name;
    s.type("q<enter>");
    // false means the program is still waiting at the save question rather than having quit.
    EXPECT_FALSE(s.run());
    EXPECT_TRUE(shows(s, c.question)) << s.text();
  }
}

TEST_F(MacroFileDialogue, QuitQuestionAnswers) {
  struct AnswerCase {
    const char* keys;
    std::string written;  // the contents of out.mac afterwards
  };
  // n or N quits without saving; Enter, y and an extended key lead to the name prompt, where the
  // last key answers the readable-form question.
  const AnswerCase cases[] = {
      {"n", "<missing>"},
      {"N", "<missing>"},
      {"<enter>out.mac<enter>n", "f1 1+2\n\n"},
      {"yout.mac<enter>y", "f1 1+\n   2\n\n"},
      {"<f1>out.mac<enter>n", "f1 1+2\n\n"},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.keys);
    Session s;
    add_macro(s.table(), "f1", "1+2");
    s.table().saved = false;
    s.type(std::string("q<enter>") + c.keys);
    EXPECT_TRUE(s.run());
    EXPECT_EQ(read_bytes("out.mac"), c.written);
    // All cases share the fixture's folder, so out.mac is removed before the next case.
    std::filesystem::remove("out.mac");
  }
}

TEST_F(MacroFileDialogue, QuitSavesToTheLoadedFileOnEnter) {
  write_bytes("m.mac", "old");
  Session s;
  add_macro(s.table(), "f1", "1+2");
  s.table().saved = false;
  s.table().file_name = "m.mac";
  // The first Enter answers yes, the second takes m.mac as the default with no overwrite question,
  // and n picks the compact form.
  s.type("q<enter><enter><enter>n");
  EXPECT_TRUE(s.run());
  EXPECT_EQ(read_bytes("m.mac"), "f1 1+2\n\n");
}

TEST_F(MacroFileDialogue, QuitAsksAgainWhenTheMacrosWereNotSaved) {
  struct RetryCase {
    const char* name;
    const char* keys;
    const char* saved_file;
  };
  // In each case a failed save shows its message, the space dismisses it, and the save question
  // comes back, which is why it is counted twice.
  const RetryCase cases[] = {
      {"failed write, then no", "q<enter><enter>nowhere/x.mac<enter>n n", nullptr},
      {"failed write, then another name", "q<enter><enter>nowhere/x.mac<enter>n <enter>good.mac<enter>n",
       "good.mac"},
      {"no name, then no", "q<enter><enter><enter> n", nullptr},
  };
  for (const RetryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case, so a good.mac written by one case cannot spoil the empty listing
    // another expects.
    ScratchDir case_dir;
    Session s;
    add_macro(s.table(), "f1", "1+2");
    s.table().saved = false;
    s.type(c.keys);
    EXPECT_TRUE(s.run());
    // No keys are left over, so every answer in the script was read before the program quit.
    EXPECT_EQ(s.keys_left(), 0u);
    EXPECT_EQ(times_shown(s, "Do you want to save them? (Y/n)"), 2) << s.text();
    if (c.saved_file) {
      EXPECT_EQ(read_bytes(c.saved_file), "f1 1+2\n\n");
    } else {
      EXPECT_EQ(case_dir.listing(), "");
    }
  }
}

}  // namespace
