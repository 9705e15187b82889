/*
 * Keeps handlers in the order they were registered and calls them from a copy of the list, so a
 * handler may register or remove others while a call is under way.
 */
#include "engine/AppEvents.h"

#include <algorithm>

namespace engine {

void AppEvents::onKey(const std::string& key, KeyHandler handler) {
  for (const auto& [k, h] : keyHandlers_) {
    if (k == key) return;
  }
  keyHandlers_.emplace_back(key, std::move(handler));
}

void AppEvents::on(AppEvent event, const std::string& key, Handler handler) {
  if (listening(event, key)) return;
  handlers_.push_back({event, key, std::move(handler)});
}

void AppEvents::off(AppEvent event, const std::string& key) {
  std::erase_if(handlers_, [&](const Entry& e) { return e.event == event && e.key == key; });
}

bool AppEvents::listening(AppEvent event, const std::string& key) const {
  return std::any_of(handlers_.begin(), handlers_.end(),
                     [&](const Entry& e) { return e.event == event && e.key == key; });
}

void AppEvents::key(Key key) {
  const auto run = keyHandlers_;
  for (const auto& [k, h] : run) h(key);
}

void AppEvents::fire(AppEvent event) {
  std::vector<std::pair<std::string, Handler>> run;
  for (const auto& e : handlers_) {
    if (e.event == event) run.emplace_back(e.key, e.handler);
  }
  for (const auto& [key, handler] : run) {
    // Checked again before each call: a handler whose key an earlier one has just taken off is
    // skipped, while a newly added one waits for the next fire.
    if (listening(event, key)) handler();
  }
}

}  // namespace engine
