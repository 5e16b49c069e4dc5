/*
 * Checks the extension table, the ordered lines and their typed readings, the text and hash, and
 * the way through the persistent object and the object stream. The in-memory form is tested
 * directly on local objects. The condition texts use a TestResourceTable, and the stream test
 * registers the table classes before it creates persistent objects.
 */
#include "data/tables/TY_MesValueExtension.h"

#include "core/TY_ClassRegistry.h"
#include "core/TY_ObjectStream.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/helpers/Quarvo_Dates.h"

#include <gtest/gtest.h>

namespace {

TEST(MesValueExtensionTest, TableHoldsTheTwentySevenExtensionsInOrder)
{
    EXPECT_EQ(MesValueExtensionTypes.size(), 27u);
    EXPECT_STREQ(MesValueExtensionTypes.front().MVExt_Type, "MESCHAR");
    EXPECT_EQ(MesValueExtensionTypes.front().MVExt_Value, 2);
    // The array type fixes the size at 27, so a missing row would leave a zeroed last entry; this
    // line notices that, the size check cannot.
    EXPECT_STREQ(MesValueExtensionTypes.back().MVExt_Type, "QUALI_USER");
    for (const auto& t : MesValueExtensionTypes) {
        EXPECT_NE(t.MVExt_Value, 1);
        EXPECT_NE(t.MVExt_Value, 3);
        EXPECT_NE(t.MVExt_Value, 6);
    }
}

TEST(MesValueExtensionTest, LinesKeepTheirOrderAndEmptyValuesRemoveOnlySetLines)
{
    TMEMClass_MesValueExtension ext;
    ext.SetMesComment(QStringLiteral("clear"));
    ext.SetMesChar(QStringLiteral("<"));
    // The comment was set first and stays first, although 2 precedes 7 in the table.
    EXPECT_EQ(ext.Lines(), (QStringList{"7=clear", "2=<"}));
    ext.SetMesComment(QString());
    EXPECT_EQ(ext.Lines(), (QStringList{"2=<"})) << "an empty value removes a line that was set";
    ext.SetMesLabNr(QString());
    EXPECT_EQ(ext.Lines(), (QStringList{"2=<", "9="})) << "and leaves one for an extension never set";
    EXPECT_FALSE(ext.GetExtMesValText().contains(QStringLiteral("MESLABNR")));
}

TEST(MesValueExtensionTest, ValuesAndTheirReadings)
{
    TMEMClass_MesValueExtension ext;
    EXPECT_FALSE(ext.HasData());
    // Stores the line "5=0", so HasData has to look at the number and not at the line.
    ext.SetMesMethod(0);
    EXPECT_FALSE(ext.HasData()) << "a method 0 is no data";
    ext.SetMesMethod(3);
    EXPECT_TRUE(ext.HasData());

    TMEMClass_MesValueExtension dated;
    dated.SetMesDate(DMYStrToDate(QStringLiteral("15.03.2023")));
    EXPECT_TRUE(dated.HasData());
    EXPECT_EQ(dated.GetExtensionValue(14), "15.03.2023");
    EXPECT_EQ(dated.MesDate(), DMYStrToDate(QStringLiteral("15.03.2023")));
    // Day 45000 is 15.03.2023 and the half day is noon, as the text below shows.
    dated.SetEditDate(45000.5);
    EXPECT_EQ(dated.GetExtensionValue(25), "15.03.2023 12:00:00:000");
    EXPECT_EQ(dated.EditDate(), 45000.5);
    dated.SetEditDate(0);
    EXPECT_EQ(dated.EditDate(), 0);

    TMEMClass_MesValueExtension chars;
    chars.SetMesChar(QStringLiteral("<"));
    EXPECT_TRUE(chars.HasBelowChar());
    chars.SetMesChar(QStringLiteral(">"));
    EXPECT_FALSE(chars.HasBelowChar());

    TMEMClass_MesValueExtension ints;
    // SetExtensionValue stores raw text that the integer setter could never produce, to test the
    // trimming and the fallback to 0.
    ints.SetExtensionValue(27, QStringLiteral("  12 "));
    EXPECT_EQ(ints.QualiFlag(), 12);
    ints.SetExtensionValue(27, QStringLiteral("twelve"));
    EXPECT_EQ(ints.QualiFlag(), 0);
    ints.SetExtensionValue(14, QStringLiteral("31.02.2023"));
    EXPECT_EQ(ints.MesDate(), 0) << "an invalid date reads as none";
    // Reading this must give 0 without letting an exception out.
    ints.SetExtensionValue(23, QStringLiteral("damaged"));
    EXPECT_EQ(ints.CreateDate(), 0);
}

TEST(MesValueExtensionTest, TextHashAndConditionTexts)
{
    TestResourceTable texts;
    TMEMClass_MesValueExtension a;
    a.SetMesComment(QStringLiteral("sample wet"));
    a.SetMesChar(QStringLiteral("<"));
    EXPECT_EQ(a.GetExtMesValText(), "MESCHAR: <\r\nMESCOMMENT: sample wet") << "in the order of the table";

    TMEMClass_MesValueExtension b;
    b.SetMesChar(QStringLiteral("<"));
    b.SetMesComment(QStringLiteral("sample wet"));
    // The lines of the two objects differ in order, so operator== would call them unequal; the
    // hash is built from the text in table order and agrees.
    EXPECT_EQ(a.HashCode(), b.HashCode()) << "the same non-empty values give the same hash";
    b.SetMesComment(QStringLiteral("sample dry"));
    EXPECT_NE(a.HashCode(), b.HashCode());

    const struct {
        const char* code;
        quint32 id;
    } conds[] = {{"1", 6041}, {"2", 6068}, {"3", 6071}, {"4", 6069}, {"5", 6070}};
    for (const auto& c : conds) {
        TMEMClass_MesValueExtension e;
        e.SetMesCond(QLatin1String(c.code));
        EXPECT_EQ(e.MesCondText(), GetResString(c.id)) << c.code;
        // Without this check, two empty texts would also pass the comparison above.
        EXPECT_FALSE(e.MesCondText().isEmpty());
    }
    TMEMClass_MesValueExtension none;
    // 9 is an integer without a text and "x" is no integer, so the two cases leave MesCondText by
    // different returns.
    none.SetMesCond(QStringLiteral("9"));
    EXPECT_EQ(none.MesCondText(), "");
    none.SetMesCond(QStringLiteral("x"));
    EXPECT_EQ(none.MesCondText(), "");
}

TEST(MesValueExtensionTest, PersistentFormCarriesTheValuesBothWaysAndThroughTheStream)
{
    ScopedClassRegistry registry;
    RegisterQuarvoTablesClasses();
    TMEMClass_MesValueExtension ext;
    ext.SetMesChar(QStringLiteral("<"));
    ext.SetMesMethod(4);
    ext.SetMesLaboratory(QStringLiteral("Lab Nord"));
    ext.SetMesDate(DMYStrToDate(QStringLiteral("01.02.2024")));
    ext.SetQualiDate(45000.25);

    auto persistent = TY_Quarvo::CreateRoot<TYClass_MesValueExtension>();
    // One property of each kind. Number 4 must be a string here even though the table reads its
    // column as a float.
    EXPECT_EQ(persistent->GetProperty(5)->Tag(), ptInt32);
    EXPECT_EQ(persistent->GetProperty(22)->Tag(), ptDateTime);
    EXPECT_EQ(persistent->GetProperty(4)->Tag(), ptString);
    persistent->AssignMEM2ClassItems(ext);

    TQuarvoStream stream;
    persistent->SaveQuarvoClassToStream(stream);
    auto loaded = TY_Quarvo::CreateRoot<TYClass_MesValueExtension>();
    // Saving leaves the position behind the written data, so loading has to start from 0 again.
    stream.SetPosition(0);
    loaded->LoadQuarvoClassFromStream(stream);

    TMEMClass_MesValueExtension back;
    loaded->AssignClass2MEMItems(back);
    // Compares texts, not objects: back also holds empty lines such as "4=" for the unset texts
    // and dates, and operator== would see them.
    EXPECT_EQ(back.GetExtMesValText(), ext.GetExtMesValText());
    // A quarter day is 06:00 exactly, so the millisecond text form loses nothing and the values
    // can be compared for equality.
    EXPECT_EQ(back.QualiDate(), 45000.25);

    TMEMClass_MesValueExtension fresh;
    TMEMClass_MesValueExtension freshBack;
    auto empty = TY_Quarvo::CreateRoot<TYClass_MesValueExtension>();
    empty->AssignMEM2ClassItems(fresh);
    empty->AssignClass2MEMItems(freshBack);
    // Unset texts and dates leave empty lines in freshBack, which the text skips; the two integers
    // get no line at all, so no "0" shows up.
    EXPECT_EQ(freshBack.GetExtMesValText(), "") << "no values appear on the way through";
    EXPECT_FALSE(freshBack.HasData());
}

}  // namespace
