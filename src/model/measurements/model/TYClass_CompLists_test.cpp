/*
 * Exercises comparison lists inside a measurement data type: text file export and import, lookups
 * by name, copies and the checks on names. One fixture builds the data type "CHE" with two numeric
 * parameters and a first group, and the tests hang their lists and fields below it. The import
 * depends on that setup, because it matches file lines against the data type's parameters.
 * Messages go to a recording dialog object, so a test can assert both what was shown and that
 * nothing was shown.
 */
#include "model/measurements/model/TYClass_CompLists.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Takes the place of the message dialogs, so no window opens and the calls can be checked
// afterwards. Text and caption are kept as one string joined by " | ", and the dialog type goes to
// a second list at the same position.
struct RecordingListDialogs : IQuarvoDialogs {
    int ShowMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgType DlgType,
                          TQuarvoMsgDlgButtons, int, qint32, int, int, TEW_PosType) override
    {
        Shown.append(Text + QStringLiteral(" | ") + Caption);
        Types.append(DlgType);
        return 0;
    }
    QStringList Shown;
    QList<TQuarvoMsgDlgType> Types;
};

// DataType owns the whole tree and Group only points into it, so Group is valid just as long as
// DataType is.
class CompListFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        RegisterQuarvoCoreClasses();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // usable folder.
        ASSERT_TRUE(Dir.isValid());
        // These two texts form the message that InvalidFilesLeaveTheListUnchanged expects: 7380 is
        // its text and 6037 its caption.
        Texts.Set(7380, QStringLiteral("This is not a valid comparison list"));
        Texts.Set(6037, QStringLiteral("Quarvo-Analyse: error"));
        SetQuarvoDialogs(&Dialogs);
        DataType = TY_Quarvo::CreateRoot<TYClass_MeasurementDataType>();
        DataType->SetDescriptor(QStringLiteral("CHE"));
        auto* g =
            DataType->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
        g->SetDescriptor(QStringLiteral("G1"));
        // Both parameters are numeric, with length 10, two decimals and the unit mg/l. The import
        // tests rely on these values: a file line without a unit must end up with mg/l and 2
        // decimals.
        for (const char* name : {"NO3", "PH"})
            g->ParamDefs()
                ->AddField(QString::fromLatin1(name), QStringLiteral("N"), 10, 2)
                ->SetField_Unit(QStringLiteral("mg/l"));
        DataType->MESPARAM_Changed();
        Group = DataType->CompareLists()->AddClassToCollection<TYClass_CompListGroup>();
        Group->SetGroupName(QStringLiteral("Drinking water"));
    }
    // The recorder is a member of the fixture, so the global pointer has to be dropped before the
    // fixture is destroyed.
    void TearDown() override { SetQuarvoDialogs(nullptr); }

    // Lists are appended to the first group, so the order of the calls gives the indexes the tests
    // use: the second list added is List(1).
    TYClass_CompList* AddList(const QString& AName)
    {
        auto* l = Group->CompLists()->AddClassToCollection<TYClass_CompList>();
        l->SetListName(AName);
        return l;
    }
    // Static and independent of Group, so it also serves lists that belong to no group. The tests
    // pass -1 decimals or an empty unit to leave these open.
    static TYClass_CompListField* AddField(TYClass_CompList* AList, const QString& AName, double AValue,
                                           qint32 ADecimals, const QString& AUnit)
    {
        auto* f = AList->CompListFields()->AddClassToCollection<TYClass_CompListField>();
        f->SetFieldName(AName);
        f->SetValue(AValue);
        f->SetDecimals(ADecimals);
        f->SetFieldUnitSymbol(AUnit);
        return f;
    }
    // The counter gives each call its own file (list1.txt, list2.txt, ...), so one input never
    // overwrites another. The local QFile closes, and so flushes, on return, before the caller
    // opens the path. EXPECT_TRUE is needed here because ASSERT_TRUE works only in functions
    // returning void.
    QString Write(const QByteArray& ABytes)
    {
        const QString path = Dir.filePath(QStringLiteral("list%1.txt").arg(++Files));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ABytes);
        return path;
    }

    TestResourceTable Texts;
    QTemporaryDir Dir;
    int Files = 0;
    RecordingListDialogs Dialogs;
    QuarvoPtr<TYClass_MeasurementDataType> DataType;
    TYClass_CompListGroup* Group = nullptr;
};

TEST_F(CompListFile, ExportWritesTheHeaderAndValuesAndImportReproducesThem)
{
    TYClass_CompList* source = AddList(QStringLiteral("Limits"));
    source->SetStand(QStringLiteral("2023"));
    source->SetShort(QStringLiteral("DW"));
    // The two fields cover both ways of writing a number: 50 with 2 decimals becomes "50.00",
    // while 0.1 with -1 decimals is written as "0.1" without a fixed number of places.
    AddField(source, QStringLiteral("NO3"), 50, 2, QStringLiteral("mg/l"));
    AddField(source, QStringLiteral("PH"), 0.1, -1, QStringLiteral("mg/l"));
    const QString path = Dir.filePath(QStringLiteral("out.txt"));
    TYClass_MeasurementDataType::COMPLIST_ExportToFile(path, source);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compares raw bytes, which pins the byte-order mark, the CRLF line ends and the order:
    // marker, group, list name, stand, short name, then one "name=value[unit]" line per field. The
    // escape \xBF ends there only because "[" is no hex digit; a digit or a letter from a to f
    // directly after it would be taken into the escape.
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF[COMPLIST]\r\nDrinking water\r\nLimits\r\n2023\r\nDW\r\n"
                                      "NO3=50.00[mg/l]\r\nPH=0.1[mg/l]\r\n"));

    TYClass_CompList* dest = AddList(QStringLiteral("Other"));
    // This field is not in the file. The count of 2 after the import shows that the old fields are
    // replaced and not added to; otherwise it would be 3.
    AddField(dest, QStringLiteral("OLD"), 1, 0, {});
    ASSERT_TRUE(DataType->COMPLIST_ImportFromFile(path, dest));
    EXPECT_EQ(dest->ListName(), QStringLiteral("Limits"));
    EXPECT_EQ(dest->Stand(), QStringLiteral("2023"));
    EXPECT_EQ(dest->Short(), QStringLiteral("DW"));
    ASSERT_EQ(dest->CompListFields()->Count(), 2);
    const TYClass_CompListField* no3 = dest->FindField(QStringLiteral("NO3"));
    ASSERT_NE(no3, nullptr);
    EXPECT_DOUBLE_EQ(no3->Value(), 50.0);
    EXPECT_EQ(no3->FieldUnitSymbol(), QStringLiteral("mg/l"));
    EXPECT_EQ(no3->Decimals(), 2);
    EXPECT_DOUBLE_EQ(dest->FindField(QStringLiteral("PH"))->Value(), 0.1);
    EXPECT_TRUE(Dialogs.Shown.isEmpty());

    // A list outside a group writes nothing.
    auto loose = TY_Quarvo::CreateRoot<TYClass_CompList>();
    const QString none = Dir.filePath(QStringLiteral("none.txt"));
    TYClass_MeasurementDataType::COMPLIST_ExportToFile(none, loose.get());
    EXPECT_FALSE(QFile::exists(none));
}

// Of the five value lines two survive: "NO3=50" and "PH=7,5[-]". XYZ is no parameter of the data
// type, the second NO3 line has no "=", and "abc" is no number. The last two name parameters
// already read, so they also show that a rejected line leaves the earlier value alone.
TEST_F(CompListFile, ImportKeepsOnlyNumericLinesOfKnownParameters)
{
    // An older file: no byte-order mark, Windows-1252 bytes, comma decimals.
    const QString path = Write(QByteArray("[COMPLIST]\r\nignored group\r\nList \xB5\r\nS\r\nK\r\n"
                                          "NO3=50\r\nPH=7,5[-]\r\nXYZ=3[mg/l]\r\nNO3\r\nPH=abc[mg/l]\r\n"));
    TYClass_CompList* dest = AddList(QStringLiteral("Dest"));
    ASSERT_TRUE(DataType->COMPLIST_ImportFromFile(path, dest));
    // Byte B5 is the micro sign in Windows-1252. Without a byte-order mark the file must be
    // decoded that way, as B5 alone is not valid UTF-8.
    EXPECT_EQ(dest->ListName(), QStringLiteral("List \u00B5"));
    ASSERT_EQ(dest->CompListFields()->Count(), 2);
    // The line "NO3=50" carries neither unit nor decimals, so both come from the parameter's
    // definition. PH shows the opposite case: the "[-]" in the file wins over the defined mg/l.
    EXPECT_EQ(dest->FindField(QStringLiteral("NO3"))->FieldUnitSymbol(), QStringLiteral("mg/l"));
    EXPECT_EQ(dest->FindField(QStringLiteral("NO3"))->Decimals(), 2);
    EXPECT_DOUBLE_EQ(dest->FindField(QStringLiteral("PH"))->Value(), 7.5);
    EXPECT_EQ(dest->FindField(QStringLiteral("PH"))->FieldUnitSymbol(), QStringLiteral("-"));
    EXPECT_FALSE(dest->HasField(QStringLiteral("XYZ")));
}

TEST_F(CompListFile, InvalidFilesLeaveTheListUnchanged)
{
    // An empty file, a wrong marker, and a marker with a blank between the byte-order mark and
    // "[". The last one shows that the first line has to match exactly and is not trimmed.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("[XXX]\r\nG\r\nL\r\nS\r\nK\r\nNO3=1\r\n"),
                                    QByteArray("\xEF\xBB\xBF [COMPLIST]\r\nG\r\n")}) {
        SCOPED_TRACE(bytes.toStdString());
        // Only Shown is emptied for each input. Types keeps growing over the loop, which is why
        // the type is read with last().
        Dialogs.Shown.clear();
        TYClass_CompList* dest = AddList(QStringLiteral("Kept"));
        AddField(dest, QStringLiteral("NO3"), 9, 1, QStringLiteral("mg/l"));
        EXPECT_FALSE(DataType->COMPLIST_ImportFromFile(Write(bytes), dest));
        EXPECT_EQ(dest->ListName(), QStringLiteral("Kept"));
        ASSERT_EQ(dest->CompListFields()->Count(), 1);
        EXPECT_EQ(Dialogs.Shown, QStringList{QStringLiteral("This is not a valid comparison list | "
                                                            "Quarvo-Analyse: error")});
        EXPECT_EQ(Dialogs.Types.last(), mtError);
    }
    TYClass_CompList* dest = AddList(QStringLiteral("Missing"));
    // A missing file raises an error, where bad content gives a message and false. The try block
    // is used so that the error number can be checked as well; FAIL covers the case that nothing
    // is thrown.
    try {
        DataType->COMPLIST_ImportFromFile(Dir.filePath(QStringLiteral("absent.txt")), dest);
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1044);
    }
}

TEST_F(CompListFile, LookupsAndTheTablesInterface)
{
    TYClass_CompList* a = AddList(QStringLiteral("A"));
    AddList(QStringLiteral("B"));
    AddField(a, QStringLiteral("NO3"), 50, 2, QStringLiteral("mg/l"));
    auto* second = DataType->CompareLists()->AddClassToCollection<TYClass_CompListGroup>();
    second->SetGroupName(QStringLiteral("Soil"));
    auto* c = second->CompLists()->AddClassToCollection<TYClass_CompList>();
    // List C sits in the second group only, so the null expected from Group->COMPLIST_Get("C")
    // shows that a group searches just its own lists.
    c->SetListName(QStringLiteral("C"));

    QStringList all;
    DataType->CompareLists()->LISTS_GetAll(all);
    EXPECT_EQ(all, (QStringList{QStringLiteral("Drinking water: A"), QStringLiteral("Drinking water: B"),
                                QStringLiteral("Soil: C")}));
    EXPECT_EQ(DataType->CompareLists()->GROUP_Get(QStringLiteral("Soil")), second);
    EXPECT_EQ(Group->COMPLIST_Get(QStringLiteral("B")), Group->CompLists()->List(1));
    EXPECT_EQ(Group->COMPLIST_Get(QStringLiteral("C")), nullptr);

    // From here the same objects are read through the interface alone, where the field's value
    // appears as Limit and its unit symbol as Unit.
    const IQuarvoCompListGroup& tables = *Group;
    ASSERT_EQ(tables.CompListCount(), 2);
    const IQuarvoCompListField* field = tables.CompList(0)->FIELD_Get(QStringLiteral("NO3"));
    ASSERT_NE(field, nullptr);
    EXPECT_DOUBLE_EQ(field->Limit(), 50.0);
    EXPECT_EQ(field->Unit(), QStringLiteral("mg/l"));
    EXPECT_EQ(tables.CompList(1)->FIELD_Get(QStringLiteral("NO3")), nullptr);

    // Identical units keep the value; units no catalogue converts give false.
    const TYClass_FieldDef* no3 = DataType->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NO3"));
    // Starts at a value the call must not return, so 12.5 afterwards proves that it was written.
    double compare = -1;
    EXPECT_TRUE(Group->LISTCOMPARE_TryGetRecordCompareValue(no3, field, compare, 12.5));
    EXPECT_DOUBLE_EQ(compare, 12.5);
    TYClass_CompListField* other = AddField(a, QStringLiteral("PH"), 7, 1, QStringLiteral("zz/q"));
    compare = -1;
    EXPECT_FALSE(Group->LISTCOMPARE_TryGetRecordCompareValue(no3, other, compare, 12.5));

    // A description finds them by data type, group and list name.
    auto description = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    // The description holds a copy of the data type. The expected pointers below must therefore
    // come from held; the ones in DataType are different objects.
    TYClass_MeasurementDataType* held = description->DataTypes()->AddClassCopyToCollection(DataType.get());
    TYClass_CompListGroups* lists = held->CompareLists();
    EXPECT_EQ(description->COMPLIST_FindGroup(QStringLiteral("CHE"), QStringLiteral("Soil")),
              lists->Group(1));
    EXPECT_EQ(description->COMPLIST_FindList(QStringLiteral("CHE"), QStringLiteral("Drinking water"),
                                             QStringLiteral("B")),
              lists->Group(0)->CompLists()->List(1));
    // List A exists, but in "Drinking water". The group has to match too, so the answer is null.
    EXPECT_EQ(
        description->COMPLIST_FindList(QStringLiteral("CHE"), QStringLiteral("Soil"), QStringLiteral("A")),
        nullptr);
    EXPECT_EQ(description->COMPLIST_FindGroup(QStringLiteral("XXX"), QStringLiteral("Soil")), nullptr);
}

TEST_F(CompListFile, OlderFieldTakesNameUnitAndDecimalsFromItsDefinition)
{
    TYClass_CompList* list = AddList(QStringLiteral("A"));
    // Name and unit are empty and decimals are -1, so that nothing set on the field hides the
    // values of the embedded definition filled in next.
    TYClass_CompListField* f = AddField(list, {}, 3, -1, {});
    TYClass_FieldDef* def = f->Field_Unused();
    def->SetField_Name(QStringLiteral("NO3"));
    def->SetField_Type(QStringLiteral("N"));
    def->SetField_Len(10);
    def->SetField_Dec(3);
    def->SetField_Unit(QStringLiteral("mg/l"));
    // The takeover is checked on a copy of the list: its field reports NO3, mg/l and 3 decimals,
    // all from the definition.
    QuarvoPtr<TY_Quarvo> copy = list->CreateCopy();
    const auto* loaded = static_cast<TYClass_CompList*>(copy.get())->CompListFields()->Field(0);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->FieldName(), QStringLiteral("NO3"));
    EXPECT_EQ(loaded->FieldUnitSymbol(), QStringLiteral("mg/l"));
    EXPECT_EQ(loaded->Decimals(), 3);
    // A named field keeps its own values.
    f->SetFieldName(QStringLiteral("PH"));
    // The definition still says NO3, so PH in this second copy shows that the definition's name is
    // used only for a field without one.
    QuarvoPtr<TY_Quarvo> second = list->CreateCopy();
    EXPECT_EQ(static_cast<TYClass_CompList*>(second.get())->CompListFields()->Field(0)->FieldName(),
              QStringLiteral("PH"));
    // The long name is the owning data type's; none outside a data type.
    EXPECT_EQ(f->FieldLong(), DataType->MESPARAM_DATTYPE_GetFieldLongDisplay(QStringLiteral("PH")));
    auto loose = TY_Quarvo::CreateRoot<TYClass_CompList>();
    EXPECT_EQ(AddField(loose.get(), QStringLiteral("PH"), 1, 1, {})->FieldLong(), QString());
}

TEST_F(CompListFile, NamesOfListsAndGroupsAreNeededAndUnique)
{
    // Turns the check into one comparable string: empty for a valid object, otherwise the message.
    auto refusal = [](TY_Quarvo* AObject) {
        TTY_ValidInfo info;
        return AObject->ClassIsValid(AObject, info) ? QString() : info.ErrorMessage;
    };
    TYClass_CompList* a = AddList(QStringLiteral("A"));
    TYClass_CompList* twin = AddList(QStringLiteral("A"));
    TYClass_CompList* unnamed = AddList(QString());
    EXPECT_EQ(refusal(unnamed), GetResString(6936));
    EXPECT_EQ(refusal(twin), GetResString(5668));
    // Renaming the twin is enough to make the first list valid, although the unnamed list is still
    // in the group.
    twin->SetListName(QStringLiteral("B"));
    EXPECT_EQ(refusal(a), QString());
    auto* second = DataType->CompareLists()->AddClassToCollection<TYClass_CompListGroup>();
    EXPECT_EQ(refusal(second), GetResString(5667));
    second->SetGroupName(QStringLiteral("Drinking water"));
    EXPECT_EQ(refusal(second), GetResString(5666));
    second->SetGroupName(QStringLiteral("Soil"));
    EXPECT_EQ(refusal(second), QString());
    // The group still contains the unnamed list and is valid all the same, so the check of a group
    // does not extend to its lists.
    EXPECT_EQ(refusal(Group), QString());
}

}  // namespace
