#pragma once
// The phasor diagram of a balanced three-phase set, 230 at 0, -120 and 120
// degrees with a fourth entry of zero, in the default display: the screen the
// view draws and the screen the phasor word shows. The rows below are blank.

#include <string>
#include <vector>

inline const std::vector<std::string> kThreePhaseDiagram = {
    "PHASOR DIAGRAM    Hit any key to return to the calculator..",
    "",
    "                    230                      x  230 @ 0 degrees",
    "                     :                       y  230 @ -120 degrees",
    "           z         :                       z  230 @ 120 degrees",
    "            \\        :                       4  0 @ 0 degrees",
    "             \\       :",
    "              \\      :",
    "               \\\\    :",
    "                 \\   :",
    "                  \\  :",
    "                   \\ :",
    "                    \\:",
    " ....................+-------------------x",
    "                    /:",
    "                   / :",
    "                  /  :",
    "                 /   :",
    "               //    :",
    "              /      :",
    "             /       :",
    "            /        :",
    "           y         :",
    "                     :",
};
