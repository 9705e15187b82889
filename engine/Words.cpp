/*
 * Cuts a line into words in one pass from left to right, dropping blanks and comments.
 */
#include "engine/Words.h"

namespace engine {
namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

bool splitWords(const std::string& line, std::vector<std::string>& words, Comments comments) {
  words.clear();
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (isSpace(c)) {
      ++i;
      continue;
    }
    // Tested only where a word starts, so a#b stays whole.
    if (c == '#' &&
        (comments == Comments::HashWord || i + 1 == line.size() || isSpace(line[i + 1]))) {
      break;
    }
    std::string word;
    if (c == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char d = line[i++];
        // The backslash makes any next character literal; at the very end of the line it is kept,
        // and the quote then counts as unterminated.
        if (d == '\\' && i < line.size()) {
          word += line[i++];
        } else if (d == '"') {
          closed = true;
          break;
        } else {
          word += d;
        }
      }
      if (!closed) return false;
    } else {
      while (i < line.size() && !isSpace(line[i])) word += line[i++];
    }
    words.push_back(word);
  }
  return true;
}

}  // namespace engine
