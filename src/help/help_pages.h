#pragma once
// The pages of the help browser, kept as data: a page is its lines, the title
// first, written from row 1 of a cleared screen.

#include <string>
#include <string_view>
#include <vector>

using HelpPage = std::vector<std::string>;

// The menu letters in menu order: Introduction, Examples, Math, Stack and
// memory, Commands, Display, mAcros, macro Keys.
inline constexpr std::string_view kHelpTopicLetters = "IEMSCDAK";

// The pages of the topic of an upper-case menu letter; none for any other
// character. The stack and memory page shows memory_size.
std::vector<HelpPage> help_topic_pages(char letter, int memory_size);

HelpPage introduction_page();
HelpPage examples_page();
std::vector<HelpPage> math_pages();
HelpPage stack_memory_page(int memory_size);
std::vector<HelpPage> command_pages();
HelpPage display_page();
std::vector<HelpPage> macro_pages();
HelpPage macro_keys_page();

// The worked example of the Examples page, which the macro pages show again.
std::vector<std::string> example_expression_lines();

// A name padded with blanks to a column width, then its description: the
// layout of every list of commands in the help.
std::string help_entry(std::string_view name, int width, std::string_view description);
