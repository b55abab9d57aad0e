/*
 * Builds the single Introduction page, shown first when help opens and again after a topic is left
 * with ESC. Its quoted topic names keep the capital of each menu letter, as in "mAcros" and "macro
 * Keys", matching the menu.
 */
#include "help/help_pages.h"

HelpPage introduction_page() {
  // Nineteen lines, well clear of rows 24 and 25, where the menu is drawn.
  return {
      "HELP INTRODUCTION",
      "",
      " pelmora is a reverse polish (RPN) calculator for complex numbers.  Complex",
      " numbers may be entered in cartesian or in polar form, and every value is",
      " shown both ways.  See \"Examples\" for how to type them in.",
      "",
      " There is a stack and a set of memory locations.  Their sizes can be changed",
      " while the program runs, or set when it starts.  See \"Stack and memory\".",
      "",
      " Keyboard macros can be recorded, read from files and stored to files.  A",
      " macro file can be loaded from the command line, with the option to run its",
      " first macro at start-up.  Macro files are ASCII text, so any text editor",
      " can be used to prepare them.  See \"mAcros\" and \"macro Keys\".",
      "",
      " Display options such as the precision and scientific, fixed point or",
      " general notation are described under \"Display\".",
      "",
      " The math functions are listed under \"Math\", and every command under",
      " \"Commands\".",
  };
}
