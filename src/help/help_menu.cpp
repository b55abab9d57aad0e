#include "help/help_menu.h"

#include <string_view>

#include "console/console.h"

namespace {

struct MenuPiece {
  std::string_view text;
  bool bright;
};

// The bright pieces are the keys that choose a topic, and the way out.
constexpr MenuPiece kRow24[] = {
    {"I", true}, {"ntroduction | ", false}, {"E", true}, {"xamples | ", false},
    {"M", true}, {"ath | ", false},         {"S", true}, {"tack and memory | ", false},
    {"C", true}, {"ommands", false},
};
constexpr MenuPiece kRow25[] = {
    {"D", true}, {"isplay | m", false}, {"A", true},     {"cros | ", false},        {"macro ", false},
    {"K", true}, {"eys | ", false},     {"<esc>", true}, {" to leave help", false},
};

template <std::size_t N>
void write_pieces(const MenuPiece (&pieces)[N]) {
  Screen& s = screen();
  for (const MenuPiece& p : pieces) {
    s.set_bright(p.bright);
    s.write(p.text);
    s.set_bright(false);
  }
  // A longer line of the page must not show through after the menu.
  s.clear_to_end_of_line();
}

}  // namespace

void draw_help_menu() {
  screen().move_to(1, 24);
  write_pieces(kRow24);
  screen().write("\r\n");
  write_pieces(kRow25);
}
