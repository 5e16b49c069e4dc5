/*
 * Checks the write-back of a code search through one table, in which each row gives an input type,
 * the state of the edit and the dialog's outcome together with the expected texts and caret. A
 * single loop runs the rows, so a new input type or edge case needs only another row.
 */
#include "ui/model/QuarvoCodeSearchResult.h"

#include <gtest/gtest.h>

namespace {

// The write-back of every input type: what the edit shows, what the field
// stores and where the caret goes.
TEST(CodeSearchWriteBack, ByInputType)
{
    // The first block of members is the input to applySearchResult and the Expect members are its
    // outcome. Positions are 0-based and count characters of the converted text, not bytes of the
    // literal.
    struct Case {
        const char* Name;
        TVAL_InpFldType Type;
        const char* Edit;
        int SelStart, SelLength;
        const char* Result;
        const char* Code;
        bool Sep3;
        QChar Delimiter;
        const char* ExpectEdit;
        const char* ExpectField;
        int ExpectCaret;
        bool ExpectMulti;
    };
    const QChar comma(u',');
    // Edit and field differ only in the single long-text and multi long-text rows; for every other
    // row they must be equal. Carets follow from the text: inserting "B" at 1 into "A" gives ",B"
    // with two characters, so the caret ends at 3, while without a delimiter it ends at 2. A caret
    // of 9 in "A" is first pulled back to 1 and then gives the same "A,B".
    const Case cases[] = {
        {"single code replaces the text", TVQC_Single, "X", 0, 0, "B", "B", false, comma, "B", "B", 1, false},
        {"long text shown, code stored", TVQK_Single, "old", 3, 0, "Sand", "S", false, comma, "Sand", "S", 4,
         false},
        {"norm field stores the code", TVQK_SingleNorm, "", 0, 0, "Sand", "S", false, comma, "Sand", "S", 4,
         false},
        {"single long without a code", TVQK_Single, "old", 0, 0, "", "", false, comma, "", "", 0, false},
        {"multi long: the codes go to the field", TVQK_Multi, "Sand", 1, 2, "S,G", "", false, comma, "Sand",
         "S,G", 1, true},
        {"whole text selected is replaced", TVQC_Multi, "A", 0, 1, "B", "B", false, comma, "B", "B", 1,
         false},
        {"empty text counts as wholly selected", TVQC_Multi, "", 0, 0, "B", "B", false, comma, "B", "B", 1,
         false},
        {"caret after a code gets the delimiter", TVQC_Multi, "A", 1, 0, "B", "B", false, comma, "A,B", "A,B",
         3, false},
        {"caret after the delimiter adds none", TVQC_Multi, "A,", 2, 0, "B", "B", false, comma, "A,B", "A,B",
         3, false},
        {"caret at the start adds none", TVQC_Multi, "A", 0, 0, "B", "B", false, comma, "BA", "BA", 1, false},
        {"inserted in the middle", TVQC_Multi, "A,C", 2, 0, "B", "B", false, comma, "A,BC", "A,BC", 3, false},
        {"part selection stays, result at caret", TVQC_Multi, "AC", 1, 1, "B", "B", false, comma, "A,BC",
         "A,BC", 3, false},
        {"SEP3 dictionary puts no delimiter", TVQC_Multi, "A", 1, 0, "B", "B", true, comma, "AB", "AB", 2,
         false},
        {"no delimiter, plain insertion", TVQC_Multi, "A", 1, 0, "B", "B", false, QChar(), "AB", "AB", 2,
         false},
        {"caret past the end stays at the end", TVQC_Multi, "A", 9, 0, "B", "B", false, comma, "A,B", "A,B",
         3, false},
        {"no dictionary type inserts too", TV_NoDict, "A", 1, 0, "B", "B", false, comma, "A,B", "A,B", 3,
         false},
        {"drop-down code", TVKK_NoEditC, "A", 1, 0, "B", "B", false, comma, "A,B", "A,B", 3, false},
        {"drop-down long text", TVKK_NoEditK, "Sand", 0, 4, "Kies", "G", false, comma, "Kies", "Kies", 4,
         false},
        {"editable drop-down", TVKK_EditK, "", 0, 0, "Kies", "G", false, comma, "Kies", "Kies", 4, false},
    };
    for (const Case& c : cases) {
        // The row's name is added to each failure message, since all rows share the same check
        // lines.
        SCOPED_TRACE(c.Name);
        const TCodeSearchWriteBack back =
            applySearchResult(c.Type, QString::fromUtf8(c.Edit), c.SelStart, c.SelLength,
                              QString::fromUtf8(c.Result), QString::fromUtf8(c.Code), c.Sep3, c.Delimiter);
        EXPECT_EQ(back.EditText, QString::fromUtf8(c.ExpectEdit));
        EXPECT_EQ(back.FieldData, QString::fromUtf8(c.ExpectField));
        EXPECT_EQ(back.SelStart, c.ExpectCaret);
        EXPECT_EQ(back.MultiChanged, c.ExpectMulti);
        // The multi-code long text hands back the selection it was given, 2 characters in its row,
        // because its edit text is unchanged. The other types must leave nothing selected.
        if (!c.ExpectMulti) EXPECT_EQ(back.SelLength, 0);
    }
}

}  // namespace
