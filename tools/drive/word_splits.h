#pragma once

#include <span>
#include <string_view>

namespace drive {

// How many of the places, each counted in characters from the start of the text, fall inside a word of the current
// language, by ICU's dictionary of words: a line that begins at one splits a word. Chinese lines may begin at any
// character, so none splits a word there.
int CountSplitWords(std::string_view text, std::span<const int> places);

} // namespace drive
