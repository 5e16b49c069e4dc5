/*
 * Runs MakeGrfText over records that the fixture writes and compares the text that comes back. A
 * helper method clears the problem list before each call, so a count of problems belongs to that
 * call alone. The tests go through plain macros, an inserted value that itself reads like a macro,
 * a data table as the source, and RTF.
 */
#include "graphics/charts/mesdata/Quarvo_GrfText.h"

#include "foundation/richtext/TQuarvoRTF.h"
#include "graphics/charts/mesdata/MesdataTestSupport_test.h"

namespace {

class GrfText : public MesdataTest {
protected:
    GrfText()
    {
        Location = Object().INVID_GetLocationINVID();
        Rec(Location, "D2", "", "01.03.2025", {{"CL", "40"}});
        Rec(Location, "D2", "", "02.03.2025", {{"CL", "52.5"}});
        Rec(kMesSample2, "D1", "A", "01.03.2025", {{"PH", "6.5"}});
        // Gives the filter the D2 type without a record, which the $FIL(1) case needs: its macro
        // is valid but has nothing to evaluate.
        Loaded(kMesFilter, "D2");
    }
    QString Text(const QString& AText, const QString& AINVID = QString(), bool AAsRTF = false)
    {
        Problems.clear();
        return MakeGrfText(*List, FObject.get(), nullptr, QStringLiteral("Geo"), AINVID, AAsRTF, 0, AText,
                           &Problems);
    }
    QStringList Problems;
    QString Location;
};

TEST_F(GrfText, MacrosAreReplacedOnceAndThoseThatCannotBeStayAsWritten)
{
    struct TCase {
        const char* Text;
        const char* Expected;
    };
    // In the bracket case the outermost [ and ] are plain text, while the inner pairs frame the
    // value: "[", " (", "6.50", ") " and "]" join to "[ (6.50) ]".
    const TCase cases[] = {
        {"Level $D2:CL@LAST$ and $d2:cl@MAX$", "Level 52.50 and 52.50"},
        {"$LOC.D2:CL@FIRST$", "40.00"},
        {"$SMP(2).D1:PH@MEAN$", "6.50"},
        {"[$[ (]SMP(2).D1:PH@LAST[) ]$]", "[ (6.50) ]"},
        {"$FIL(1).D2:CL@LAST$!", "!"},  // loaded without records: empty, framing and all
        {"$SMP(9).D1:PH@LAST$", ""},    // no such sample: no INVID, no value
        {"$XX:CL@LAST$", "$XX:CL@LAST$"},
        {"$D2:NOPE@LAST$", "$D2:NOPE@LAST$"},
        {"$D2:CL@NOSTAT$", "$D2:CL@NOSTAT$"},
        {"$SMP.D1:PH@LAST$", "$SMP.D1:PH@LAST$"},
        {"$ABC.D1:PH@LAST$", "$ABC.D1:PH@LAST$"},
        {"$D2CL@LAST$", "$D2CL@LAST$"},
        {"costs 5 $", "costs 5 $"},
        {"$D2:CL~US$ / $D2:CL~XY$.", "mg/l / ."},
        {"", ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Text(QString::fromUtf8(c.Text)), QString::fromUtf8(c.Expected)) << c.Text;
    // The INVID given wins over the location's.
    EXPECT_EQ(Text(QStringLiteral("$D1:PH@LAST$"), kMesSample2), QStringLiteral("6.50"));
}

TEST_F(GrfText, AnInsertedValueIsNeverScannedAgain)
{
    Rec(Location, "D2", "", "03.03.2025", {{"CL", "$D2:CL@FIRST$"}});
    // CL becomes a text field, so that LAST can return the macro text stored above instead of
    // treating it as a number.
    List->NeedInvidMesdataData(Location)
        .DBData_DataTypes()
        ->FindMesdataDataType(QStringLiteral("D2"))
        ->LoadedDataTypeTable()
        ->FieldDefs()
        ->FindFieldDef(QStringLiteral("CL"))
        ->SetField_Type(QStringLiteral("C"));
    // A second scan would turn the inserted text into the first record's value.
    EXPECT_EQ(Text(QStringLiteral("$D2:CL@LAST$$D2:CL@LAST$")), QStringLiteral("$D2:CL@FIRST$$D2:CL@FIRST$"));
}

TEST_F(GrfText, WithADataTableTheStatisticIsOverItsField)
{
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->FieldDefs()->AddField(QStringLiteral("N"), QStringLiteral("N"), 10, 2);
    for (const char* v : {"2", "4", "9"})
        table->AppendRecord()->SetValue(0, QString::fromLatin1(v));
    // With a table the macro names a field without a data type. M is no field of it and a unit
    // macro is no statistic, so both stay as written.
    EXPECT_EQ(MakeGrfText(*List, FObject.get(), table.get(), QString(), QString(), false, 0,
                          QStringLiteral("$N@MAX$ $M@MAX$ $N~US$")),
              QStringLiteral("9.00 $M@MAX$ $N~US$"));
}

TEST_F(GrfText, RTFKeepsItsFormattingAndATextThatIsNoRTFStaysWithAProblem)
{
    TQuarvoRTF source;
    source.SetPlainText(QStringLiteral("Chloride $D2:CL@LAST$ $D2:CL~US$"));
    const QString rtf = source.RTFString();
    TQuarvoRTF result;
    result.SetRTFString(Text(rtf, QString(), true));
    EXPECT_EQ(result.PlainText(), QStringLiteral("Chloride 52.50 mg/l"));
    EXPECT_TRUE(Problems.isEmpty());
    // A text that cannot be read as RTF comes back whole, even though its macro would be valid in
    // plain text.
    EXPECT_EQ(Text(QStringLiteral("no rtf $D2:CL@LAST$"), QString(), true),
              QStringLiteral("no rtf $D2:CL@LAST$"));
    EXPECT_EQ(Problems.size(), 1);
}

}  // namespace
