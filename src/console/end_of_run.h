#pragma once
// The end of the run, as a value. A keyboard throws it when no key will ever
// come (piped input has ended, the terminal hung up or cannot be waited on);
// the shell catches it and ends the program by returning from main. It is not
// derived from std::exception, so that no handler of errors can take it.

struct EndOfRun {
  // The final screen's text stays readable afterwards (see Keyboard::finish).
  bool keep_text = false;
};
