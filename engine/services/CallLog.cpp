#include "engine/services/CallLog.h"

namespace engine {

std::string CallLog::quote(const std::string& arg) {
  if (!arg.empty() && arg.find_first_of(" \"\t") == std::string::npos) return arg;
  std::string out = "\"";
  for (char c : arg) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

void CallLog::add(const std::string& call, std::initializer_list<std::string> args) {
  std::string line = call;
  for (const auto& a : args) line.append(" ").append(quote(a));
  // The older half goes at once, so trimming costs nothing per call.
  if (limit_ > 0 && lines_.size() >= limit_) {
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(lines_.size() / 2));
  }
  lines_.push_back(std::move(line));
}

}  // namespace engine
