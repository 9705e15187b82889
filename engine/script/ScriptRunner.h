// Runs a script of player actions and expectations against the game, headless.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/script/ScriptTarget.h"

namespace engine {

class ScriptRunner {
 public:
  enum Result { Passed = 0, Failed = 1, ScriptError = 2 };
  // The longest one `wait` (or `frames`) may advance the clock: a day.
  static constexpr Millis kMaxWait = 24 * 60 * 60 * 1000;

  ScriptRunner(Runtime& runtime, ScriptTarget& target, CallLog& log, std::ostream& out,
               std::ostream& err)
      : rt_(runtime), target_(target), log_(log), out_(out), err_(err) {}

  Result runFile(const std::string& path);
  Result run(const std::string& text, const std::string& fileName);

  // Called after every command; lets a front end draw or slow the run down.
  void setAfterCommand(std::function<void(const std::string& line)> hook) {
    afterCommand_ = std::move(hook);
  }
  // Called instead of advancing the clock in one go, so a window can show the wait.
  void setWaiter(std::function<void(Millis)> waiter) {
    waiter_ = std::move(waiter);
  }

  static const char* help();

 private:
  struct Failure {
    Result result;
    std::string message;
  };
  void execute(const std::vector<std::string>& w);
  void expect(const std::vector<std::string>& w);
  void print(const std::vector<std::string>& w);
  // Every element PATH names, reachable or not.
  std::vector<VisualNode*> matches(const std::string& path);
  VisualNode& resolve(const std::string& path, bool reachable);
  void pressAt(VisualNode& node, bool down, bool up);
  void wait(Millis ms);
  // wait until PATH state N | visible | hidden within MS
  void waitUntil(const std::vector<std::string>& w);
  [[noreturn]] void scriptError(const std::string& message);
  [[noreturn]] void expectationFailed(const std::string& expected, const std::string& got);

  Runtime& rt_;
  ScriptTarget& target_;
  CallLog& log_;
  std::ostream& out_;
  std::ostream& err_;
  size_t logStart_ = 0;
  std::function<void(const std::string&)> afterCommand_;
  std::function<void(Millis)> waiter_;
  int includeDepth_ = 0;
};

// Splits a script line into words: spaces separate, "quoted text" with \" escapes is one word,
// '#' outside quotes starts a comment. False on an unterminated quote.
bool splitScriptLine(const std::string& line, std::vector<std::string>& words);

// Values print as the game holds them: true/false, decimal numbers, text as is.
std::string formatNumber(double value);

}  // namespace engine
