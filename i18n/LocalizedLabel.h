// A text element that fills itself once from a fixed key, on the next turn after it is placed.
#pragma once

#include <string>

#include "engine/VisualNode.h"
#include "i18n/LookupHost.h"

namespace i18n {

// Parameters (from the layout): `key` (e.g. IDS_TR_PLAY=); or `key1` and `key2` for a two-state
// label that fills from key N each time it enters state N; or `levelcom` = 1 for the
// level-completed label, whose key is IDS_TR_LEVELCOM_<lev>=.
class LocalizedLabel : public engine::Behavior {
 public:
  LocalizedLabel(engine::VisualNode& node, LookupHost& host) : node_(node), host_(host) {}

  void attached() override;
  void stateEntered(int state) override;

  std::string key() const;

 private:
  void fillSoon();

  engine::VisualNode& node_;
  LookupHost& host_;
};

}  // namespace i18n
