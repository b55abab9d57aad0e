#include "help/help_browser.h"

#include "console/ascii.h"
#include "console/console.h"
#include "console/keyboard_helpers.h"
#include "help/help_menu.h"
#include "help/help_pages.h"

namespace {

void show_page(const HelpPage& page) {
  Screen& s = screen();
  s.clear();
  // Each line is placed on its own row, so a line of the full 80 columns
  // cannot push the next one down.
  for (std::size_t i = 0; i < page.size(); ++i) {
    s.move_to(1, static_cast<int>(i) + 1);
    s.write(page[i]);
  }
}

// Shows a topic's pages with the paging prompt between them; false when the
// user left the topic with ESC at a prompt.
bool show_topic(const std::vector<HelpPage>& pages) {
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0 && !wait_next_screen()) return false;
    show_page(pages[i]);
  }
  return true;
}

bool is_topic_letter(int key) {
  return key > 0 && key < 128 && kHelpTopicLetters.find(static_cast<char>(key)) != std::string_view::npos;
}

// Waits for ESC or a topic letter (given in upper case). An extended key never
// chooses: its second byte can equal a letter's code (the left arrow's is
// that of K), so both of its bytes are dropped.
int read_menu_choice() {
  for (;;) {
    int key = keyboard().read_byte();
    if (key == 0) {
      keyboard().read_byte();
      continue;
    }
    if (key == kEsc) return key;
    key = to_upper_ascii(key);
    if (is_topic_letter(key)) return key;
  }
}

}  // namespace

// Keys come straight from the keyboard, never from a playing macro.
void show_help_browser(int memory_size) {
  show_page(introduction_page());
  for (;;) {
    draw_help_menu();
    int choice = read_menu_choice();
    if (choice == kEsc) return;
    if (!show_topic(help_topic_pages(static_cast<char>(choice), memory_size))) show_page(introduction_page());
  }
}
