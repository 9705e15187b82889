/*
 * Turns the text of .layout files into symbols, line by line, and then checks them as a whole. A
 * child may name a symbol defined further down or in another file, so such names are looked up
 * only in validate, which has to run after the last file is loaded. Mistakes are gathered in one
 * list instead of stopping at the first, and validate throws them together. A child state given by
 * label becomes a number only there.
 */
#include "engine/Layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Words.h"

namespace engine {
namespace {

// A finite number: "nan" and "inf" would poison every position and size computed from them.
bool toFloat(const std::string& s, float& out) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// The whole string must be a decimal integer that fits an int. On failure out may still have been
// written: "3x" leaves 3 in it.
bool toInt(const std::string& s, int& out) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// "1", "2-5", "1,3,6-7" -> set of 1-based states.
bool parseRanges(const std::string& s, std::vector<bool>& out) {
  out.clear();
  std::stringstream stream(s);
  std::string part;
  while (std::getline(stream, part, ',')) {
    int a = 0, b = 0;
    const auto dash = part.find('-');
    if (dash == std::string::npos) {
      if (!toInt(part, a)) return false;
      b = a;
    } else if (!toInt(part.substr(0, dash), a) || !toInt(part.substr(dash + 1), b)) {
      return false;
    }
    // Refuses state 0 and backward ranges such as 5-2, and limits the size before the vector grows
    // to it.
    if (a < 1 || b < a || b > 1000) return false;
    // The vector ends up as long as the highest state named: "1,3,6-7" gives seven entries with 1,
    // 3, 6 and 7 set. Callers compare that length with a symbol's state count. It only grows, so
    // "6,2" keeps 6.
    if (static_cast<int>(out.size()) < b) out.resize(b, false);
    for (int k = a; k <= b; ++k) out[k - 1] = true;
  }
  return !out.empty();
}

// The "#" is optional but all six hex digits are needed, so "#fff" is refused.
bool parseColor(std::string s, std::uint32_t& out) {
  if (!s.empty() && s[0] == '#') s.erase(0, 1);
  if (s.size() != 6) return false;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out, 16);
  return ec == std::errc() && ptr == s.data() + s.size();
}

}  // namespace

// States count from 1, which leaves 0 to mean that no state has the label.
int Symbol::stateOf(const std::string& label) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].label == label) return static_cast<int>(i) + 1;
  }
  return 0;
}

// The fallback is for an absent key only; a parameter set to empty text comes back empty.
std::string Symbol::param(const std::string& key, const std::string& fallback) const {
  auto it = params.find(key);
  return it == params.end() ? fallback : it->second;
}

void Layout::parse(const std::string& text, const std::string& fileName) {
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  Symbol* current = nullptr;
  std::vector<std::string> w;
  auto fail = [&](const std::string& message) {
    errors_.push_back(fileName + ":" + std::to_string(lineNo) + ": " + message);
  };
  while (std::getline(in, line)) {
    ++lineNo;
    // loadFile reads in binary, so the carriage return of a Windows line ending can still be here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!splitWords(line, w, Comments::HashSpace)) {
      fail("unterminated quoted text");
      continue;
    }
    if (w.empty()) continue;
    const std::string& cmd = w[0];
    if (cmd == "symbol") {
      if (w.size() != 2) {
        fail("expected: symbol NAME");
        // With no current symbol, the lines below a bad symbol line are reported as outside a
        // symbol instead of being added to the symbol before it.
        current = nullptr;
        continue;
      }
      if (symbols_.count(w[1])) {
        const auto& other = symbols_[w[1]];
        fail("symbol " + w[1] + " is already defined at " + other.file + ":" +
             std::to_string(other.line));
        current = nullptr;
        continue;
      }
      // This creates the entry, so the symbol exists from here on even if its later lines are
      // faulty.
      current = &symbols_[w[1]];
      current->name = w[1];
      current->file = fileName;
      current->line = lineNo;
      continue;
    }
    if (current == nullptr) {
      fail("'" + cmd + "' outside a symbol");
      continue;
    }
    Symbol& s = *current;
    if (cmd == "box" || cmd == "size") {
      Box b;
      bool ok = false;
      if (cmd == "box" && w.size() == 5) {
        ok = toFloat(w[1], b.x) && toFloat(w[2], b.y) && toFloat(w[3], b.w) && toFloat(w[4], b.h);
      } else if (cmd == "size" && w.size() == 3) {
        ok = toFloat(w[1], b.w) && toFloat(w[2], b.h);
      } else if (cmd == "size" && w.size() == 4 && w[3] == "centered") {
        ok = toFloat(w[1], b.w) && toFloat(w[2], b.h);
        // Puts the origin in the middle: "size 80 40 centered" gives x -40 and y -20.
        b.x = -b.w / 2;
        b.y = -b.h / 2;
      }
      if (!ok || b.w < 0 || b.h < 0) {
        fail("expected: box X Y W H, size W H or size W H centered");
        continue;
      }
      s.box = b;
    } else if (cmd == "states") {
      int n = 0;
      if (w.size() != 2 || !toInt(w[1], n) || n < 1 || n > 1000) {
        fail("expected: states N (1 to 1000)");
        continue;
      }
      // Label and art lines are checked against the count as it is when they are read, so states
      // has to come before them. "art FILE" likewise fills just the states present at that moment;
      // states added later do not get it.
      s.states.resize(n);
    } else if (cmd == "label") {
      int n = 0;
      if (w.size() != 3 || !toInt(w[1], n)) {
        fail("expected: label N NAME");
        continue;
      }
      if (n < 1 || n > s.stateCount()) {
        fail("state " + w[1] + " out of range 1.." + std::to_string(s.stateCount()));
        continue;
      }
      if (s.stateOf(w[2]) != 0) {
        fail("label " + w[2] + " is used twice");
        continue;
      }
      s.states[n - 1].label = w[2];
    } else if (cmd == "art") {
      if (w.size() == 2) {
        for (auto& st : s.states) st.art = w[1];
      } else if (w.size() == 3) {
        std::vector<bool> which;
        if (!parseRanges(w[1], which) || static_cast<int>(which.size()) > s.stateCount()) {
          fail("bad state range '" + w[1] + "' (states 1.." + std::to_string(s.stateCount()) + ")");
          continue;
        }
        for (size_t k = 0; k < which.size(); ++k) {
          // Later lines win: "art A" followed by "art 2-3 B" leaves A everywhere but in states 2
          // and 3.
          if (which[k]) s.states[k].art = w[2];
        }
      } else {
        fail("expected: art FILE or art STATES FILE");
      }
    } else if (cmd == "text") {
      TextStyle t;
      bool ok = w.size() >= 2 && toFloat(w[1], t.size) && t.size > 0;
      // The words may come in any order, and one that is not a known word is tried as a colour, so
      // a misspelling fails there. The style reaches the symbol only when the whole line is good.
      for (size_t i = 2; ok && i < w.size(); ++i) {
        if (w[i] == "left")
          t.align = TextAlign::Left;
        else if (w[i] == "center")
          t.align = TextAlign::Center;
        else if (w[i] == "right")
          t.align = TextAlign::Right;
        else if (w[i] == "bold")
          t.bold = true;
        else if (w[i] == "wrap")
          t.wrap = true;
        else if (w[i] == "inset" && i + 1 < w.size())
          ok = toFloat(w[++i], t.inset) && t.inset >= 0;
        else
          ok = parseColor(w[i], t.color);
      }
      if (!ok) {
        fail("expected: text SIZE [#RRGGBB] [left|center|right] [bold] [wrap] [inset N]");
        continue;
      }
      s.text = t;
    } else if (cmd == "class") {
      if (w.size() != 2) {
        fail("expected: class NAME");
        continue;
      }
      s.className = w[1];
    } else if (cmd == "param") {
      if (w.size() != 3) {
        fail("expected: param KEY VALUE");
        continue;
      }
      s.params[w[1]] = w[2];
    } else if (cmd == "blocker" || cmd == "passive" || cmd == "clip") {
      if (w.size() != 1) {
        fail("'" + cmd + "' takes no value");
        continue;
      }
      (cmd == "blocker" ? s.blocker : cmd == "passive" ? s.passive : s.clip) = true;
    } else if (cmd == "child") {
      ChildSpec c;
      c.file = fileName;
      c.line = lineNo;
      if (w.size() < 5 || !toFloat(w[3], c.x) || !toFloat(w[4], c.y)) {
        fail("expected: child NAME SYMBOL X Y [options]");
        continue;
      }
      c.name = w[1];
      c.symbol = w[2];
      bool ok = true;
      // Options that take a value step i past it, so the value is not read as an option itself. An
      // option whose value is missing, such as "alpha" at the end of the line, is reported as
      // unknown. The first bad option ends the loop and the child is not added.
      for (size_t i = 5; ok && i < w.size(); ++i) {
        const auto& o = w[i];
        const bool hasValue = i + 1 < w.size();
        if (o == "hidden") {
          c.visible = false;
        } else if (o == "hand") {
          c.hand = true;
        } else if (o == "in" && hasValue) {
          ok = parseRanges(w[++i], c.in);
          if (!ok) fail("bad state range '" + w[i] + "'");
        } else if (o == "alpha" && hasValue) {
          ok = toFloat(w[++i], c.alpha);
          if (!ok) fail("bad alpha '" + w[i] + "'");
        } else if (o == "scale" && hasValue) {
          ok = toFloat(w[++i], c.scaleX);
          c.scaleY = c.scaleX;
          // The second number is optional. In "scale 2 hidden" the attempt on "hidden" fails,
          // leaves scaleY at 2 and does not step over the word, so the loop reads it as the next
          // option.
          if (ok && i + 1 < w.size() && toFloat(w[i + 1], c.scaleY)) ++i;
          if (!ok) fail("bad scale '" + w[i] + "'");
        } else if (o == "state" && hasValue) {
          if (!toInt(w[++i], c.state)) {
            // Not a number, so the word is kept as a label for validate to look up in the child's
            // symbol. The reset matters because a word such as "2nd" has already put 2 into state.
            c.state = 0;
            c.stateLabel = w[i];
          }
        } else if (o == "text" && hasValue) {
          c.text = w[++i];
        } else if (o == "param" && i + 2 < w.size()) {
          c.params[w[i + 1]] = w[i + 2];
          i += 2;
        } else {
          ok = false;
          fail("unknown child option '" + o + "'");
        }
      }
      if (!ok) continue;
      // A name may be used again as long as no state has both children, for example one "in 1" and
      // one "in 2-3". The comparison runs to the longest of both lists and the state count, since
      // a list may name states that a later states line adds.
      for (const auto& other : s.children) {
        bool overlap = false;
        for (int k = 1; k <= std::max<int>({1, static_cast<int>(c.in.size()),
                                            static_cast<int>(other.in.size()), s.stateCount()});
             ++k) {
          overlap = overlap || (c.presentIn(k) && other.presentIn(k));
        }
        if (other.name == c.name && overlap) {
          fail("child " + c.name + " is placed twice in the same state (first at line " +
               std::to_string(other.line) + ")");
          ok = false;
          break;
        }
      }
      if (ok) s.children.push_back(std::move(c));
    } else {
      fail("unknown word '" + cmd + "'");
    }
  }
}

void Layout::loadFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    errors_.push_back(path.string() +
                      ":0: " + (ec ? "cannot be read: " + ec.message() : "is not a file"));
    return;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  // An empty file marks buffer as failed, not in, so it passes here and is reported below as
  // defining no symbol.
  if (!in || in.bad()) {
    errors_.push_back(path.string() + ":0: cannot be read");
    return;
  }
  // Comparing counts means that a file holding nothing but duplicates of known symbols also counts
  // as defining none.
  const size_t before = symbols_.size();
  parse(buffer.str(), path.string());
  if (symbols_.size() == before) errors_.push_back(path.string() + ":1: defines no symbol");
}

void Layout::loadFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  folder_ = folder;
  std::filesystem::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() == ".layout") files.push_back(it->path());
  }
  if (ec) errors_.push_back(folder.string() + ":0: cannot list the folder: " + ec.message());
  // Directory order is not specified. Sorting keeps the order of the errors stable, and also which
  // of two symbols with the same name is kept and which is reported.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) loadFile(f);
}

void Layout::validate(const std::vector<std::string>& createdByName) {
  for (auto& [name, s] : symbols_) {
    for (auto& c : s.children) {
      const auto at = c.file + ":" + std::to_string(c.line) + ": ";
      const Symbol* child = find(c.symbol);
      if (child == nullptr) {
        errors_.push_back(at + "unknown symbol '" + c.symbol + "' for child " + c.name);
        continue;
      }
      // Checked here because a states line may come after the child line in the symbol.
      if (static_cast<int>(c.in.size()) > s.stateCount()) {
        errors_.push_back(at + "child " + c.name + " is placed in state " +
                          std::to_string(c.in.size()) + " but " + name + " has " +
                          std::to_string(s.stateCount()) + " states");
      }
      // From here on state holds the number, so a label that is not found leaves it at 0, which is
      // no valid state.
      if (!c.stateLabel.empty()) {
        c.state = child->stateOf(c.stateLabel);
        if (c.state == 0) {
          errors_.push_back(at + "symbol " + c.symbol + " has no state labelled '" + c.stateLabel +
                            "'");
        }
      } else if (c.state < 1 || c.state > child->stateCount()) {
        errors_.push_back(at + "state " + std::to_string(c.state) + " out of range 1.." +
                          std::to_string(child->stateCount()) + " of " + c.symbol);
      }
    }
  }
  checkNesting();
  for (const auto& name : createdByName) {
    if (find(name) == nullptr) {
      errors_.push_back((folder_.empty() ? std::string("layout") : folder_.string()) +
                        ": no symbol " + name + ", which the game builds by name");
    }
  }
  // The list also holds what parsing and loading reported, so their faults surface here as well.
  if (!errors_.empty()) {
    std::string all;
    for (const auto& e : errors_) all += e + "\n";
    throw LayoutError(all);
  }
}

// Works out heights from the leaves up: if A holds B and B holds C, then C gets 1, B gets 2 and A
// gets 3. A finished height is reused, so a symbol shared by many parents is walked once.
void Layout::checkNesting() {
  // Depth first without recursion, so a long chain of symbols cannot exhaust the stack.
  // height: how many levels a symbol's element tree has (1 = no children); 0 = not yet known.
  std::map<const Symbol*, int> height;
  // True while a symbol is on the current path, that is, while it is being walked as the root or
  // as a descendant whose children are not finished. Meeting it again as a child then means a
  // loop.
  std::map<const Symbol*, bool> onPath;
  struct Frame {
    const Symbol* symbol;
    size_t next = 0;
    int tallest = 0;
  };
  for (const auto& [rootName, root] : symbols_) {
    if (height[&root] != 0) continue;
    std::vector<Frame> path{{&root}};
    onPath[&root] = true;
    while (!path.empty()) {
      Frame& f = path.back();
      // next remembers where to resume once a child's own frame is finished.
      if (f.next < f.symbol->children.size()) {
        const ChildSpec& c = f.symbol->children[f.next++];
        const Symbol* child = find(c.symbol);
        // validate has already reported the unknown name.
        if (child == nullptr) continue;
        if (onPath[child]) {
          // A symbol that contains itself, directly or through others, could never be built.
          errors_.push_back(c.file + ":" + std::to_string(c.line) + ": child " + c.name +
                            " makes symbol " + child->name + " contain itself");
        } else if (const int h = height[child]; h != 0) {
          f.tallest = std::max(f.tallest, h);
        } else {
          onPath[child] = true;
          // This may move the frames and leave f dangling, so the loop goes round and fetches it
          // again.
          path.push_back(Frame{child});
        }
        continue;
      }
      // The cap gives one report per chain. With a limit of 3, heights run 1, 2, 3, then 4, which
      // is reported; the next symbol up sees a tallest of 4, not 3, and stays silent with height 4
      // again.
      const int h = std::min(f.tallest, kMaxNesting) + 1;
      if (f.tallest == kMaxNesting) {
        errors_.push_back(f.symbol->file + ":" + std::to_string(f.symbol->line) + ": symbol " +
                          f.symbol->name + " nests elements more than " +
                          std::to_string(kMaxNesting) + " levels deep");
      }
      height[f.symbol] = h;
      // Without this, a second parent of the same symbol would be reported as a loop, because the
      // path is tested before the height.
      onPath[f.symbol] = false;
      path.pop_back();
      if (!path.empty()) path.back().tallest = std::max(path.back().tallest, h);
    }
  }
}

const Symbol* Layout::find(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : &it->second;
}

// For names that have to exist: it throws where find returns null.
const Symbol& Layout::get(const std::string& name) const {
  const Symbol* s = find(name);
  if (s == nullptr) throw LayoutError("no symbol named '" + name + "'");
  return *s;
}

}  // namespace engine
