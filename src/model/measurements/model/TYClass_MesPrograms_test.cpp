/*
 * Runs the programme lists of a data type through export and import files, refused files, the
 * standard flag, field list updates, validity checks and the lookup of programme fields. Each test
 * gets a new fixture, which registers the classes before it creates the data type that the test
 * works on. Programmes go in through Add and import files through Write; results are read back
 * with Names or GetFields and compared as whole lists, so order counts as well as content.
 */
#include "model/measurements/model/TYClass_MesPrograms.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <QFile>
#include <QTemporaryDir>

#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include <gtest/gtest.h>

namespace {

// googletest builds a new fixture for each test, so the data type starts without the programmes of
// the test before, and the file numbering starts again.
class MesPrograms : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        RegisterQuarvoCoreClasses();
        // A fatal failure here ends SetUp and googletest skips the test body, so no test runs with
        // DataType still null.
        ASSERT_TRUE(Dir.isValid());
        DataType = TY_Quarvo::CreateRoot<TYClass_MeasurementDataType>();
    }
    // The programme stays in the collection of DataType and the pointer is only borrowed. Names
    // are set without a check, so tests can build empty and duplicate names on purpose.
    TYClass_MesProgram* Add(const QString& AName, const QStringList& AFields = {})
    {
        auto* p = DataType->MesPrograms()->AddClassToCollection<TYClass_MesProgram>();
        p->SetName(AName);
        for (const QString& f : AFields)
            p->FieldList()->AddString(f);
        return p;
    }
    QString Write(const QByteArray& ABytes)
    {
        // The counter goes up before use, giving p1.txt, p2.txt and so on, so several files of one
        // test can exist side by side, as the cases of the broken files need.
        const QString path = Dir.filePath(QStringLiteral("p%1.txt").arg(++Files));
        QFile f(path);
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and do not
        // compile in a function that returns one. The file is closed when f goes out of scope, so
        // the bytes are on disk before the caller imports them.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ABytes);
        return path;
    }
    QStringList Names() const
    {
        QStringList names;
        DataType->MESPROGRAMS_GetList(names);
        return names;
    }

    TestResourceTable Texts;
    QTemporaryDir Dir;
    int Files = 0;
    // Declared last and so destroyed first: the data type goes while the text table and the folder
    // still exist.
    QuarvoPtr<TYClass_MeasurementDataType> DataType;
};

TEST_F(MesPrograms, ExportAndImportAppendWithNumberedNames)
{
    Add(QStringLiteral("Routine"), {QStringLiteral("NO3"), QStringLiteral("PH")});
    Add(QStringLiteral("Routine B"));
    const QString path = Dir.filePath(QStringLiteral("out.txt"));
    DataType->MESPROGRAMS_Export(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compared byte for byte to pin the format: UTF-8 byte order mark, CR LF line ends, the
    // heading line, then each programme name in brackets with its fields below. A programme
    // without fields leaves only its name line.
    EXPECT_EQ(f.readAll(),
              QByteArray("\xEF\xBB\xBF[FIELDLISTS]\r\n[Routine]\r\nNO3\r\nPH\r\n[Routine B]\r\n"));

    // This file has no byte order mark, so import has to accept one without it. "Routine" is taken
    // and becomes "Routine (3)": two names already begin with that text, "Routine" and "Routine
    // B", which makes the next number 3. "Field" is new and keeps its name.
    DataType->MESPROGRAMS_Import(Write("[FIELDLISTS]\r\n[Routine]\r\nCL\r\n[Field]\r\n"));
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("Routine"), QStringLiteral("Routine B"),
                                    QStringLiteral("Routine (3)"), QStringLiteral("Field")}));
    QStringList fields;
    DataType->MESPROGRAM_Get(QStringLiteral("Routine (3)"))->GetFields(fields);
    EXPECT_EQ(fields, QStringList{QStringLiteral("CL")});

    // Another first line imports nothing and says nothing.
    DataType->MESPROGRAMS_Import(Write("[OTHER]\r\n[X]\r\n"));
    EXPECT_EQ(Names().size(), 4);
}

// An empty field is a line of its own, the last one of the file too: it
// reads back where it stood.
TEST_F(MesPrograms, AnEmptyLastFieldReadsBackAsExported)
{
    // The null string is exported as a blank line at the very end of the file, where a reader
    // could easily take it for the end of the last line and lose the field.
    Add(QStringLiteral("Routine"), {QStringLiteral("NO3"), QString()});
    const QString path = Dir.filePath(QStringLiteral("out.txt"));
    DataType->MESPROGRAMS_Export(path);
    auto other = TY_Quarvo::CreateRoot<TYClass_MeasurementDataType>();
    other->MESPROGRAMS_Import(path);
    ASSERT_EQ(other->MesPrograms()->Count(), 1);
    QStringList fields;
    other->MesPrograms()->Program(0)->GetFields(fields);
    EXPECT_EQ(fields, (QStringList{QStringLiteral("NO3"), QString()}));
}

TEST_F(MesPrograms, BrokenFilesRaiseAndAddNothing)
{
    // The texts are set here because the checks below look for parts of them in the raised error
    // lines.
    Texts.Set(7255, QStringLiteral("This is not a valid measurement program file!"));
    Texts.Set(1044, QStringLiteral("The file %s could not be opened."));
    Add(QStringLiteral("Kept"));
    struct Case {
        const char* what;
        QString path;
        bool withFormat;
    };
    // The flag tells whether the format message must appear too. It is expected only for the file
    // that opens with the right heading but has a field before the first programme; the empty and
    // the absent file give just the message about opening.
    const Case cases[] = {
        {"empty", Write(""), false},
        {"missing", Dir.filePath(QStringLiteral("absent.txt")), false},
        // The programme line after the field line must not be added either.
        {"field first", Write("[FIELDLISTS]\r\nNO3\r\n[A]\r\nPH\r\n"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList lines = QuarvoErrorLinesOf([&] { DataType->MESPROGRAMS_Import(c.path); });
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.join(QLatin1Char('|')).contains(QStringLiteral("could not be opened")));
        // Compares two truth values, so the format message is also required to be absent where
        // withFormat is false.
        EXPECT_EQ(lines.join(QLatin1Char('|')).contains(QStringLiteral("not a valid measurement program")),
                  c.withFormat);
    }
    // Checked once after the three imports: a programme added by one of them would still be in the
    // list here.
    EXPECT_EQ(Names(), QStringList{QStringLiteral("Kept")});
}

TEST_F(MesPrograms, StandardFlagAndFieldListUpdate)
{
    TYClass_MesProgram* a =
        Add(QStringLiteral("A"), {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
    TYClass_MesProgram* b = Add(QStringLiteral("B"));
    a->SetStandardProgram(true);
    b->SetStandardProgram(true);
    // Setting the flag on b has to clear it on a, since a collection has at most one standard
    // programme when it is set this way.
    EXPECT_FALSE(a->Standard());
    EXPECT_EQ(DataType->MESPROGRAM_GetStandard(), b);
    EXPECT_EQ(b->GetImageIndex(), 17);
    EXPECT_EQ(a->GetImageIndex(), 390);
    b->SetStandardProgram(false);
    EXPECT_EQ(DataType->MESPROGRAM_GetStandard(), nullptr);

    // From X, Y, Z with the list W, Z, X: Y is dropped, X and Z keep their old order although the
    // list names them the other way round, and W is appended, giving X, Z, W.
    a->AddList({QStringLiteral("W"), QStringLiteral("Z"), QStringLiteral("X")});
    QStringList fields;
    a->GetFields(fields);
    EXPECT_EQ(fields, (QStringList{QStringLiteral("X"), QStringLiteral("Z"), QStringLiteral("W")}));

    // The lower-case name tells two rules apart. The prefix count for "A" is case-sensitive and
    // stays 1, while the sorting ignores case: A, a2, B. Sorting by character code would put B
    // second and fail the check on the last entry.
    Add(QStringLiteral("a2"));
    EXPECT_EQ(DataType->MesPrograms()->CountMesProgram(QStringLiteral("A")), 1);
    QList<QPair<QString, TY_Quarvo*>> names;
    DataType->MesPrograms()->GetNames(names);
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[0].second, a);
    EXPECT_EQ(names[2].second, b);
}

TEST_F(MesPrograms, ValidityAndTheFieldsOfAProgramme)
{
    // Turns a validity check into one string: empty when the object is accepted, else the message
    // of the refusal.
    auto refusal = [](TY_Quarvo* AObject) {
        TTY_ValidInfo info;
        return AObject->ClassIsValid(AObject, info) ? QString() : info.ErrorMessage;
    };
    TYClass_MesProgram* unnamed = Add(QString(), {QStringLiteral("NO3")});
    TYClass_MesProgram* first = Add(QStringLiteral("Routine"), {QStringLiteral("NO3")});
    TYClass_MesProgram* twin = Add(QStringLiteral("Routine"), {QStringLiteral("PH")});
    TYClass_MesProgram* standard = Add(QStringLiteral("Standard"));
    EXPECT_EQ(refusal(unnamed), GetResString(1643));
    EXPECT_EQ(refusal(twin), GetResString(5670));
    // The collection is accepted although two of its programmes are refused on their own; its
    // check looks at the standard programme, and none is set yet.
    EXPECT_EQ(refusal(DataType->MesPrograms()), QString());
    // Sets the plain property, which leaves the flags of the other programmes alone, unlike
    // SetStandardProgram.
    standard->SetStandard(true);
    EXPECT_EQ(refusal(standard), GetResString(7632));
    EXPECT_EQ(refusal(DataType->MesPrograms()), GetResString(7632));
    standard->FieldList()->AddString(QStringLiteral("NO3"));
    EXPECT_EQ(refusal(standard), QString());
    EXPECT_EQ(refusal(DataType->MesPrograms()), QString());

    // The programme's fields that the data type has, the record fields too.
    DataType->SetDescriptor(QStringLiteral("CHE"));
    auto* g =
        DataType->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
    g->SetDescriptor(QStringLiteral("G1"));
    g->ParamDefs()->AddField(QStringLiteral("NO3"), QStringLiteral("N"), 10, 2);
    DataType->MESPARAM_Changed();
    // NO3 is a parameter of the group, INVID comes with the record itself, and GONE exists
    // nowhere. The definitions found are therefore two, in the order of the programme's fields.
    first->FieldList()->AddString(QStringLiteral("INVID"));
    first->FieldList()->AddString(QStringLiteral("GONE"));
    auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    DataType->MESPROGRAMS_GetFieldDefs(QStringLiteral("Routine"), fields.get());
    ASSERT_EQ(fields->Count(), 2);
    EXPECT_EQ(fields->GetFieldName(0), QStringLiteral("NO3"));
    EXPECT_EQ(fields->GetFieldName(1), QStringLiteral("INVID"));
    // An unknown programme leaves the caller's list at its two entries.
    DataType->MESPROGRAMS_GetFieldDefs(QStringLiteral("None"), fields.get());
    EXPECT_EQ(fields->Count(), 2);

    auto description = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    description->DataTypes()->AddClassCopyToCollection(DataType.get());
    QStringList names;
    description->DATATYPE_COMPLEX_GetMesProgramFields(QStringLiteral("CHE"), QStringLiteral("Routine"),
                                                      names);
    // Here the stored names are returned as they stand, so GONE is included, while the field
    // definitions above leave it out.
    EXPECT_EQ(names, (QStringList{QStringLiteral("NO3"), QStringLiteral("INVID"), QStringLiteral("GONE")}));
    // Emptied first, so that the last check shows that an unknown data type adds no names.
    names.clear();
    description->DATATYPE_COMPLEX_GetMesProgramFields(QStringLiteral("XXX"), QStringLiteral("Routine"),
                                                      names);
    EXPECT_TRUE(names.isEmpty());
}

}  // namespace
