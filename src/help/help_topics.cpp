/*
 * Maps a menu letter to its topic's pages and builds the aligned name-and-description line used
 * across the help.
 */
#include <algorithm>

#include "help/help_pages.h"

std::vector<HelpPage> help_topic_pages(char letter, int memory_size) {
  switch (letter) {
    case 'I': return {introduction_page()};
    case 'E': return {examples_page()};
    case 'M': return math_pages();
    case 'S': return {stack_memory_page(memory_size)};
    case 'C': return command_pages();
    case 'D': return {display_page()};
    case 'A': return macro_pages();
    case 'K': return {macro_keys_page()};
    // Any other letter yields no pages, so nothing is shown.
    default: return {};
  }
}

// Example: name "ab" with width 5 gives "ab   " followed by the description.
std::string help_entry(std::string_view name, int width, std::string_view description) {
  std::string line(name);
  // A name as wide as its column still keeps one blank before the description.
  line.resize(std::max(line.size() + 1, static_cast<std::size_t>(width)), ' ');
  line += description;
  return line;
}
