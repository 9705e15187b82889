/*
 * Checks a string lookup against small in-memory tables, comparing each result with the text its
 * rule gives. Every row pairs a table of entries split by line feeds with a key, and one
 * parameterised body serves them all. The rows pin down misses, repeated keys and cut values as
 * firmly as plain hits.
 */
#include <gtest/gtest.h>

#include "i18n/StringLookup.h"

namespace i18n {
namespace {

struct LookupCase {
  const char* what;
  const char* table;
  // Includes the '=', which counts towards the key's length when a miss cuts the last line.
  const char* key;
  const char* expected;
};

class Lookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(Lookup, FindsWhatTheRuleSays) {
  EXPECT_EQ(lookup(GetParam().table, GetParam().key), GetParam().expected) << GetParam().what;
}

// A miss drops as many characters from the last line as the key has: `IDS_TR_NEXT=` has 12, so
// `IDS_TR_1_LEVEL= 1 level ` loses `IDS_TR_1_LEV`. `IDS_TR_NO=` has 10, which leaves 4 of the 14
// Cyrillic letters.
INSTANTIATE_TEST_SUITE_P(
    Cases, Lookup,
    ::testing::Values(
        LookupCase{"a key on the first line", "IDS_TR_PLAY=play\nIDS_TR_NEXT=next\n",
                   "IDS_TR_PLAY=", "play"},
        LookupCase{"the '=' keeps LEVEL_1 from matching LEVEL_10",
                   "IDS_TR_LEVEL_10=level 10 \nIDS_TR_LEVEL_1=level 1 \n",
                   "IDS_TR_LEVEL_1=", "level 1 "},
        LookupCase{"the first of two matches wins",
                   "IDS_TR_LEVEL_11=level 11 \nIDS_TR_LEVEL_11= level 11 \n",
                   "IDS_TR_LEVEL_11=", "level 11 "},
        LookupCase{"no match, table ending with a line feed: empty", "IDS_TR_PLAY=play\n",
                   "IDS_TR_NEXT=", ""},
        LookupCase{"no match, no final line feed: the tail of the last line",
                   "IDS_TR_PLAY=play\nIDS_TR_1_LEVEL= 1 level ", "IDS_TR_NEXT=", "EL= 1 level "},
        LookupCase{"a line holding the key twice does not match",
                   "IDS_TR_Title=IDS_TR_Title=Title\nIDS_TR_PLAY=play\n", "IDS_TR_Title=", ""},
        LookupCase{"everything from the first '|' is cut", "IDS_TR_PLAY=play|ignored\n",
                   "IDS_TR_PLAY=", "play"},
        LookupCase{"a key after a '|' is not seen", "x|IDS_TR_PLAY=hidden\nIDS_TR_PLAY=play\n",
                   "IDS_TR_PLAY=", "play"},
        LookupCase{"values keep their spaces", "IDS_TR_1_LEVEL= 1 level \n",
                   "IDS_TR_1_LEVEL=", " 1 level "},
        LookupCase{"comment and blank lines never match",
                   "// IDS_TR_Title=old\n\nIDS_TR_Title=new\n", "IDS_TR_Title=", "new"},
        LookupCase{"a carriage return stays part of the value", "IDS_TR_YES=yes\r\n",
                   "IDS_TR_YES=", "yes\r"},
        LookupCase{"the tail is cut by characters, not bytes", "IDS_TR_PLAY=p\nабвгдежзийклмн",
                   "IDS_TR_NO=", "клмн"},
        LookupCase{"a value in another script", "IDS_TR_YES=はい\n", "IDS_TR_YES=", "はい"}));

}  // namespace
}  // namespace i18n
