// A display element: instance name, numbered states, transform, look and pointer handlers.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Layout.h"
#include "engine/Scheduler.h"

namespace engine {

class Runtime;
class VisualNode;

enum class PointerType { Down, Up, Click, Enter, Leave };

struct PointerEvent {
  PointerType type;
  VisualNode* target;   // the topmost element under the pointer
  VisualNode* current;  // the element whose handler runs
  float x, y;           // stage coordinates
};

using PointerHandler = std::function<void(const PointerEvent&)>;

struct Glow {
  float blur = 7;
  float strength = 7;
  std::uint32_t color = 0xffffff;
};

// Behaviour attached to an element by its symbol's class; owned by the element.
class Behavior {
 public:
  virtual ~Behavior() = default;
  // After the element and the children of its first state are built.
  virtual void attached() {}
  // After the element entered a state (children already rebuilt). Not called for the first state.
  virtual void stateEntered(int /*state*/) {}
};

// A weak reference: empty once the element is gone.
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(VisualNode* node);  // NOLINT: implicit on purpose
  VisualNode* get() const;
  VisualNode* operator->() const {
    return get();
  }
  explicit operator bool() const {
    return get() != nullptr;
  }

 private:
  VisualNode* node_ = nullptr;
  std::weak_ptr<int> alive_;
};

class VisualNode {
 public:
  VisualNode(Runtime& runtime, const Symbol& symbol, std::string name);
  ~VisualNode();
  VisualNode(const VisualNode&) = delete;
  VisualNode& operator=(const VisualNode&) = delete;

  // Identity and tree.
  const std::string& name() const {
    return name_;
  }
  const Symbol& symbol() const {
    return *symbol_;
  }
  Runtime& runtime() const {
    return runtime_;
  }
  VisualNode* parent() const {
    return parent_;
  }
  const std::vector<std::unique_ptr<VisualNode>>& children() const {
    return children_;
  }
  VisualNode* child(std::string_view name) const;  // direct child
  VisualNode* find(std::string_view name) const;   // first descendant, depth first
  template <typename F>
  void forEachDescendant(F&& f) const {
    for (const auto& c : children_) {
      f(*c);
      c->forEachDescendant(f);
    }
  }
  // Adds an element built elsewhere on top of the others; returns it.
  VisualNode& addChild(std::unique_ptr<VisualNode> node);
  // Removes a child; it is released once the current event is over.
  void removeChild(VisualNode& node);
  bool attached() const {
    return !detached_;
  }
  std::string path() const;  // instance names from the top, joined by '/'

  // States, from 1.
  int state() const {
    return state_;
  }
  int stateCount() const {
    return symbol_->stateCount();
  }
  const std::string& stateLabel() const {
    return symbol_->states[state_ - 1].label;
  }
  void showState(int state);  // goes there and stays
  void showState(const std::string& label);
  // Starts advancing one state per timeline frame from `state`; stops on the last state
  // unless `loop`, in which case it wraps to state 1.
  void playFrom(int state, bool loop = false);
  void stop();
  bool playing() const {
    return playTimer_.active();
  }

  // Transform and look.
  float x() const {
    return x_;
  }
  float y() const {
    return y_;
  }
  void setPosition(float x, float y);
  void setX(float x) {
    setPosition(x, y_);
  }
  void setY(float y) {
    setPosition(x_, y);
  }
  float scaleX() const {
    return scaleX_;
  }
  float scaleY() const {
    return scaleY_;
  }
  void setScale(float sx, float sy);
  float alpha() const {
    return alpha_;
  }
  void setAlpha(float alpha);
  bool visible() const {
    return visible_;
  }
  void setVisible(bool visible);
  void show() {
    setVisible(true);
  }
  void hide() {
    setVisible(false);
  }
  // Visible along with every parent up to the top.
  bool visibleOnStage() const;
  bool handCursor() const {
    return hand_;
  }
  void setHandCursor(bool hand);
  const std::optional<Glow>& glow() const {
    return glow_;
  }
  void setGlow(std::optional<Glow> glow);
  const std::string& text() const {
    return text_;
  }
  void setText(std::string text);
  // Style of a text field: its symbol's, unless code set another.
  const std::optional<TextStyle>& textStyle() const {
    return textStyle_ ? textStyle_ : symbol_->text;
  }
  void setTextStyle(TextStyle style);
  const Box& box() const {
    return symbol_->box;
  }
  // The box in stage coordinates.
  Box stageBounds() const;
  // Maps a stage point into this element's coordinates.
  void stageToLocal(float sx, float sy, float& lx, float& ly) const;

  // Pointer handlers. Registering a key the element already has for that event is a no-op.
  void on(PointerType type, std::string key, PointerHandler handler);
  void off(PointerType type, std::string_view key);
  bool has(PointerType type, std::string_view key) const;
  bool hasHandlers(PointerType type) const;
  void dispatch(const PointerEvent& event);

  // Timers owned by the element: cancelled when it leaves the tree.
  void after(Millis delay, std::function<void()> callback);
  void cancelTimers();

  // A parameter of the element's placement, else of its symbol, else the fallback.
  std::string param(const std::string& key, const std::string& fallback = "") const;

  Behavior* behavior() const {
    return behavior_.get();
  }
  template <typename T>
  T* behaviorAs() const {
    return dynamic_cast<T*>(behavior_.get());
  }

  // Built from the symbol's first state (children and behaviour). Called by Runtime::create.
  void build(const ChildSpec* placement);

  std::weak_ptr<int> lifeToken() const {
    return life_;
  }

 private:
  struct HandlerEntry {
    PointerType type;
    std::string key;
    std::shared_ptr<PointerHandler> handler;
  };

  void rebuildChildrenFor(int oldState, int newState);
  std::unique_ptr<VisualNode> buildChild(const ChildSpec& spec);
  void detach();
  void touch() const;

  Runtime& runtime_;
  const Symbol* symbol_;
  const ChildSpec* placement_ = nullptr;
  std::string name_;
  VisualNode* parent_ = nullptr;
  std::vector<std::unique_ptr<VisualNode>> children_;
  std::vector<const ChildSpec*> childSpecs_;  // parallel to children_; null when added by code
  int state_ = 1;
  float x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, alpha_ = 1;
  bool visible_ = true;
  bool hand_ = false;
  std::optional<Glow> glow_;
  std::string text_;
  std::optional<TextStyle> textStyle_;
  std::vector<HandlerEntry> handlers_;
  std::vector<Timer> timers_;
  Timer playTimer_;
  bool playLoop_ = false;
  bool detached_ = false;
  std::unique_ptr<Behavior> behavior_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace engine
