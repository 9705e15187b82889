// Splits a line of a layout file or a script into words.
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class Comments {
  HashWord,   // '#' at the start of a word begins a comment (scripts)
  HashSpace,  // "# " begins a comment, so "#ffffff" is a word (layout files)
};

// Words are separated by spaces or tabs; "quoted text" with \" and \\ escapes is one word.
// Returns false on an unterminated quote.
bool splitWords(const std::string& line, std::vector<std::string>& words, Comments comments);

}  // namespace engine
