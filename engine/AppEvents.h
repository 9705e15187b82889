// App-wide events: key presses and the app being sent to and brought back from the background.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class Key { Back, Other };

enum class AppEvent { Activate, Deactivate };

class AppEvents {
 public:
  using KeyHandler = std::function<void(Key)>;
  using Handler = std::function<void()>;

  // Registering a key that is already listening is a no-op.
  void onKey(const std::string& key, KeyHandler handler);
  void on(AppEvent event, const std::string& key, Handler handler);
  void off(AppEvent event, const std::string& key);
  bool listening(AppEvent event, const std::string& key) const;

  void key(Key key);
  void fire(AppEvent event);

 private:
  struct Entry {
    AppEvent event;
    std::string key;
    Handler handler;
  };
  std::vector<std::pair<std::string, KeyHandler>> keyHandlers_;
  std::vector<Entry> handlers_;
};

}  // namespace engine
