/*
 * Checks with a table of texts that StripRichText removes well-formed colour, size, bold and
 * italic tags and leaves everything else as written. Each row is run as a separate test.
 */
#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// For text that must stay untouched, both fields are the same.
struct StripCase {
    std::string text;
    std::string plain;
};

class RichText : public testing::TestWithParam<StripCase> {};

TEST_P(RichText, StripsOnlyWellFormedTags) {
    EXPECT_EQ(StripRichText(GetParam().text), GetParam().plain);
}

// Hex colours of 3, 6 or 8 digits are stripped, while 5 or 7 digits stay. Opening and closing tags
// need not pair up, but names are case-sensitive. In the doubled-bracket row only the inner tag
// goes, and the leftover brackets are not scanned again.
INSTANTIATE_TEST_SUITE_P(
    Table, RichText,
    testing::Values(StripCase{"", ""}, StripCase{"plain text", "plain text"},
                    StripCase{"<color=yellow>Warn</color>: 3", "Warn: 3"},
                    StripCase{"<color=#FF0000>red</color>", "red"},
                    StripCase{"<color=#ff000080>faded</color>", "faded"},
                    StripCase{"<color=#F00>short</color>", "short"},
                    StripCase{"<b>bold</b> <i>slanted</i>", "bold slanted"},
                    StripCase{"<size=20>big</size><size=12.5>x</size>", "bigx"},
                    StripCase{"<b><color=green><i>nested</i></color></b>", "nested"},
                    StripCase{"unclosed <b>bold", "unclosed bold"},
                    // Not tags of these kinds, or malformed ones: kept as written.
                    StripCase{"a < b > c", "a < b > c"}, StripCase{"List<int>", "List<int>"},
                    StripCase{"<br>", "<br>"}, StripCase{"<color=>x", "<color=>x"},
                    StripCase{"<color=#GG0000>x", "<color=#GG0000>x"},
                    StripCase{"<color=#FF000>x", "<color=#FF000>x"},
                    StripCase{"<color=#FF00000>x", "<color=#FF00000>x"},
                    StripCase{"<color=red", "<color=red"}, StripCase{"<size=>x", "<size=>x"},
                    StripCase{"<size=1.>x", "<size=1.>x"}, StripCase{"<size=big>x", "<size=big>x"},
                    StripCase{"<B>x</B>", "<B>x</B>"}, StripCase{"<<b>>", "<>"},
                    StripCase{"tail <", "tail <"}));

}  // namespace
}  // namespace engine
