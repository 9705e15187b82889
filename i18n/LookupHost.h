// What the self-filling labels and the language picker use of the root's string lookup.
#pragma once

#include <optional>
#include <string>

namespace i18n {

class LookupHost {
 public:
  virtual ~LookupHost() = default;
  // The key a label asks for (the field commanString1); never cleared.
  virtual void askForText(const std::string& key) = 0;
  // Runs every lookup whose key is set, against the current language's table.
  virtual void lookUpAskedTexts() = 0;
  // The text found for that key (the field commanString2).
  virtual const std::string& answerText() const = 0;
  // Number of the level being played.
  virtual int levelNumber() const = 0;
};

// What the language picker changes in the root.
class PickerHost : public LookupHost {
 public:
  // The language in use, 1..33 (the record's strloc).
  virtual int languageNumber() const = 0;
  virtual void setLanguageNumber(int n) = 0;
  // The name and flag the picker shows for the chosen language (the record's loc1 and loc2);
  // empty until a player picks one.
  virtual const std::optional<std::string>& chosenLanguageName() const = 0;
  virtual const std::optional<int>& chosenFlagState() const = 0;
  virtual void setChosenLanguage(const std::string& name, int flagState) = 0;
  // The rate button's picture shows state n.
  virtual void showRateState(int n) = 0;
  // Writes strloc, loc1 and loc2 to the record and commits it.
  virtual void saveLanguage() = 0;
};

}  // namespace i18n
