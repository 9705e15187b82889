#include "i18n/LocalizedLabel.h"

namespace i18n {

std::string LocalizedLabel::key() const {
  if (node_.param("levelcom") == "1")
    return "IDS_TR_LEVELCOM_" + std::to_string(host_.levelNumber()) + "=";
  const auto stateKey = node_.param("key" + std::to_string(node_.state()));
  return stateKey.empty() ? node_.param("key") : stateKey;
}

void LocalizedLabel::attached() {
  fillSoon();
}

void LocalizedLabel::stateEntered(int /*state*/) {
  if (!node_.param("key1").empty()) fillSoon();
}

void LocalizedLabel::fillSoon() {
  // One uninterrupted step: set the key, look it up, read the result.
  node_.after(0, [this] {
    host_.askForText(key());
    host_.lookUpAskedTexts();
    node_.setText(host_.answerText());
  });
}

}  // namespace i18n
