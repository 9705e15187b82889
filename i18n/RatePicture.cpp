/*
 * Captions the txt child from the language table numbered by the node's state, clamped to
 * 1..kLanguageCount.
 */
#include "i18n/RatePicture.h"

#include <algorithm>

#include "i18n/StringLookup.h"

namespace i18n {

void RatePicture::caption() {
  if (auto* text = node_.child("txt")) {
    const int n = std::clamp(node_.state(), 1, kLanguageCount);
    text->setText(lookup(tables_.table(n), "IDS_TR_RATE_THIS_GAME="));
  }
}

}  // namespace i18n
