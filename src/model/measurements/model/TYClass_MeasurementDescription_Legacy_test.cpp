// The older description and its options file, built byte by byte from the
// stored layouts and read through the folder load.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/IVO_Measurements.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyBytes.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "model/measurements/model/TYClass_ShortCut.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A plain field entry (stream ID 2070) of a numeric field.
void FieldEntry(TLegacyBytes& B, const QByteArray& AName)
{
    // The order of the calls is the stored layout. The three bytes after the type are length 10,
    // decimals 3 and count 1, followed by the options as a 32-bit value.
    B.id(2070).text(AName).u8('N').u8(10).u8(3).u8(1).i32(256);
    // These texts are, in order, long name, dictionary, group, unit, format and default. The
    // format is left empty.
    B.text("long " + AName).text("DIC").text("GR1").text("mg/l").text("").text("0");
}

// "Quarvo20-INVDEF" 1.Lo: an investigation type "R1X" listing "W01" and "B01"
// (when AListsW01), and the data type "W01" named by ANameBytes with one
// group of one field "PH".
QByteArray LegacyInvdef(quint8 ALo, const QByteArray& ANameBytes, bool AListsW01 = true)
{
    // ALo selects the layout: 0 stores the bare field entry, 1 puts a record with two texts in
    // front of it, 2 adds two more texts, the properties and the parameter ID 77, and 3 appends a
    // shortcut to the data type.
    TLegacyBytes b;
    b.root(2104, "Quarvo20-INVDEF", 1, ALo);
    b.coll(1).id(2103).descr4("R1X").text("Probe").i32(3);
    if (AListsW01)
        b.strColl({"W01"});
    else
        b.strColl({"B01"});
    // Bit 9 of the options is the one the conversion test expects back as Option_ReadOnly.
    b.coll(1).id(2102).descr4("W01").text(ANameBytes).i32(1 << 9);
    b.coll(1).id(2101).descr4("GR1").text("Group").i32(1).descr4("TAB").i16(1);
    b.coll(1);
    if (ALo == 0) {
        FieldEntry(b, "PH");
    } else {
        b.id(2118).text("orgPH").text("orgUnit");
        if (ALo > 1) b.text("ext").text("extU").usStrColl({"CAS=1-2-3"}).i32(77);
        FieldEntry(b, "PH");
    }
    // The bytes are Shift, Ctrl and Alt, so this is Shift+Alt+K.
    if (ALo > 2) b.id(2150).u8(1).u8(0).u8(1).text("K");
    return b.bytes();
}

QByteArray LegacyOptions(quint8 ALo)
{
    // The parts grow with ALo: formulas are present from 0, a programme from 1, a plausibility
    // rule from 2 and the programme's standard flag from 3.
    TLegacyBytes b;
    b.root(2125, "Quarvo20-DTOPTIONS", 1, ALo);
    b.coll(1).id(2124).text("Set");
    b.coll(2);
    // "W01" exists in the description and "ZZZ" does not, so each load also passes a record that
    // has to be skipped.
    for (const char* desc : {"W01", "ZZZ"}) {
        b.id(2123).descr4(desc);
        if (ALo != 0) {
            b.coll(1).id(2126).text("Routine").usStrColl({"PH"}).i32(4);
            if (ALo > 2) b.u8(1);
        }
        // Two empty collections stand between the programmes and the formulas in every layout;
        // leaving them out would shift all that follows.
        b.coll(0).coll(0);
        b.coll(1).id(2122).text("F1").text("$PH$*2").i32(5);
        if (ALo > 1) b.coll(1).id(2134).text("P1").text("$PH$>14").text("too high").i32(1 | 8);
    }
    b.i32(0);
    return b.bytes();
}

class LegacyMeasurementDescription : public ::testing::Test {
protected:
    // All classes, the older stream classes included, are registered before a test creates or
    // reads an object.
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterLegacyStreamClasses();
        // The loader appends file names directly to the folder, hence the trailing slash.
        Folder = Dir.path() + QLatin1Char('/');
    }

    // Opening with WriteOnly truncates, so a second call with the same name replaces the file. The
    // content is flushed when f goes out of scope, before a test can load it.
    void Write(const char* AName, const QByteArray& ABytes)
    {
        QFile f(Folder + QString::fromLatin1(AName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ABytes);
    }

    // Each call starts from a new description, so nothing from an earlier load can satisfy a
    // check.
    QuarvoPtr<TYClass_MeasurementDescription> Load()
    {
        auto d = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        d->DESCRIPTION_LoadFromFolder(Folder);
        return d;
    }

    TestResourceTable Texts;
    QTemporaryDir Dir;
    QString Folder;
};

TEST_F(LegacyMeasurementDescription, VersionsOfTheDescriptionConvert)
{
    // Parameter ID and properties are stored from layout 2 on and the shortcut from 3 on. Below
    // that the defaults 0, empty and false are expected.
    const struct {
        quint8 lo;
        qint32 paramID;
        const char* properties;
        bool shortCut;
    } cases[] = {
        {0, 0, "", false}, {1, 0, "", false}, {2, 77, "CAS=1-2-3", false}, {3, 77, "CAS=1-2-3", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lo);
        Write("INVDEF.SYS", LegacyInvdef(c.lo, "Water"));
        const auto d = Load();
        EXPECT_TRUE(d->LoadedLegacy());
        const TYClass_MeasurementInvType* t = d->InvTypes()->FindInvType(QStringLiteral("R1X"));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Options(), 3u);
        EXPECT_TRUE(t->HasDataType(QStringLiteral("W01")));
        // The written bytes name only "W01", so this entry can only have been added by the load.
        EXPECT_TRUE(t->HasDataType(QStringLiteral("G78")));  // a sample registry type
        const TYClass_MeasurementDataType* dt = d->DATATYPE_ROOT_FindDataType(QStringLiteral("W01"));
        ASSERT_NE(dt, nullptr);
        EXPECT_EQ(dt->DisplayNameCLDefault(), QStringLiteral("Water"));
        EXPECT_TRUE(dt->Option_ReadOnly());
        const TYClass_FieldDef* ph = dt->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH"));
        ASSERT_NE(ph, nullptr);
        EXPECT_EQ(ph->Field_Type(), QStringLiteral("N"));
        EXPECT_EQ(ph->Field_Len(), 10);
        EXPECT_EQ(ph->Field_Dec(), 3);
        EXPECT_EQ(ph->Field_Long(), QStringLiteral("long PH"));
        EXPECT_EQ(ph->Field_Unit(), QStringLiteral("mg/l"));
        EXPECT_EQ(ph->Field_Grp(), QStringLiteral("GR1"));
        EXPECT_EQ(ph->Param_ID(), quint32(c.paramID));
        EXPECT_EQ(ph->Field_Prp(), QString::fromLatin1(c.properties));
        EXPECT_EQ(dt->ShortCut()->Shift(), c.shortCut);
        EXPECT_EQ(dt->ShortCut()->Alt(), c.shortCut);
        EXPECT_EQ(dt->ShortCut()->Letter(), c.shortCut ? QStringLiteral("K") : QString());
        // The encoding afterwards is the caller's.
        EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
    }
}

TEST_F(LegacyMeasurementDescription, AListedDataTypeReadsItsNameInCyrillic)
{
    // In Windows-1251 the bytes C0 and C1 are the Cyrillic letters expected below.
    const QByteArray cp1251("\xC0\xC1", 2);
    Write("INVDEF.SYS", LegacyInvdef(3, cp1251));
    EXPECT_EQ(Load()->DATATYPE_ROOT_FindDataType(QStringLiteral("W01"))->DisplayNameCLDefault(),
              QStringLiteral("АБ"));
    // The bytes of the name are the same, but the investigation type now lists "B01" and not
    // "W01", so the name is read in the ANSI encoding. The check presumes that this encoding does
    // not itself give Cyrillic letters.
    Write("INVDEF.SYS", LegacyInvdef(3, cp1251, false));
    EXPECT_NE(Load()->DATATYPE_ROOT_FindDataType(QStringLiteral("W01"))->DisplayNameCLDefault(),
              QStringLiteral("АБ"));
    // Without a load's list nothing counts as Cyrillic.
    TQuarvoStream s(LegacyInvdef(3, cp1251));
    std::unique_ptr<TSObject> root;
    {
        // The record is read directly from the stream here, so the test has to set the one-byte
        // encoding that the folder load otherwise sets.
        const TStreamStringEncodingGuard encoding(sse_SystemAnsi);
        root = s.Get();
    }
    const auto* inv = dynamic_cast<const TIVO_INV*>(root.get());
    ASSERT_NE(inv, nullptr);
    EXPECT_NE(inv->DatType(0)->IV_Name, QStringLiteral("АБ"));
}

TEST_F(LegacyMeasurementDescription, OptionsFileLandsInItsDataType)
{
    // Each row gives the layout and what it can hold: with layout 2 there is one programme and one
    // rule, but no standard flag yet, so it reads as false.
    const struct {
        quint8 lo;
        int programmes;
        bool standard;
        int rules;
    } cases[] = {{0, 0, false, 0}, {1, 1, false, 0}, {2, 1, false, 1}, {3, 1, true, 1}};
    Write("INVDEF.SYS", LegacyInvdef(3, "Water"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lo);
        Write("DTOPTION.YDO", LegacyOptions(c.lo));
        const auto d = Load();
        const TYClass_MeasurementDataType* dt = d->DATATYPE_ROOT_FindDataType(QStringLiteral("W01"));
        // Exactly one formula shows that the "ZZZ" record did not end up here. The counts are
        // asserted, not just expected, because the first element is used right after.
        ASSERT_EQ(dt->CalcFormulas()->Count(), 1);
        const auto* f = dynamic_cast<const TYClass_CalcFormula*>(dt->CalcFormulas()->AtQuarvo(0));
        EXPECT_EQ(f->Name(), QStringLiteral("F1"));
        EXPECT_EQ(f->Formula(), QStringLiteral("$PH$*2"));
        EXPECT_EQ(f->Options(), 5u);
        ASSERT_EQ(dt->Plausibilities()->Count(), c.rules);
        if (c.rules) {
            const auto* p = dynamic_cast<const TYClass_Plausibility*>(dt->Plausibilities()->AtQuarvo(0));
            EXPECT_EQ(p->MessageMacro(), QStringLiteral("too high"));
            EXPECT_EQ(p->PlausiType(), pt_Error);
        }
        ASSERT_EQ(dt->MesPrograms()->Count(), c.programmes);
        if (c.programmes) {
            EXPECT_EQ(dt->MesPrograms()->Program(0)->Name(), QStringLiteral("Routine"));
            EXPECT_EQ(dt->MesPrograms()->Program(0)->FieldList()->GetString(0), QStringLiteral("PH"));
            EXPECT_EQ(dt->MesPrograms()->Program(0)->Standard(), c.standard);
        }
        EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
    }
    // A damaged options file fails the load and leaves the description alone.
    Write("DTOPTION.YDO", LegacyOptions(3).left(40));
    // INVDEF.SYS is still intact at this point, so "KEE" surviving shows that a failure in the
    // second file does not leave the contents of the first one behind.
    auto d = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    d->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>()->SetDescriptor(QStringLiteral("KEE"));
    EXPECT_FALSE(QuarvoErrorLinesOf([&] { d->DESCRIPTION_LoadFromFolder(Folder); }).isEmpty());
    EXPECT_NE(d->DATATYPE_ROOT_FindDataType(QStringLiteral("KEE")), nullptr);
    // A missing one is skipped silently.
    QFile::remove(Folder + QStringLiteral("DTOPTION.YDO"));
    EXPECT_EQ(Load()->DATATYPE_ROOT_FindDataType(QStringLiteral("W01"))->CalcFormulas()->Count(), 0);
}

TEST_F(LegacyMeasurementDescription, UnregisteredClassIsReportedInsideTheBadBlock)
{
    QByteArray bytes = LegacyInvdef(3, "Water");
    // The data type's stream ID replaced by one no class has.
    const int at = bytes.indexOf(QByteArray("\x36\x08", 2));
    ASSERT_GT(at, 0);
    // The replacement 99 7F reads as 0x7F99, which is the 32665 named in the expected message.
    bytes[at] = char(0x99);
    bytes[at + 1] = char(0x7F);
    Write("INVDEF.SYS", bytes);
    auto d = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    const QStringList lines = QuarvoErrorLinesOf([&] { d->DESCRIPTION_LoadFromFolder(Folder); });
    EXPECT_TRUE(lines.contains(QStringLiteral("Class 32665 not found.")))
        << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("The file has an internal error (bad block).")));
    // The messages run from the innermost cause outwards, so the line naming the file comes last.
    EXPECT_EQ(lines.last(),
              QStringLiteral("Unable to open file %1.").arg(Folder + QStringLiteral("INVDEF.SYS")));
    // Not even the built-in "G78" may be left in the description after the failed load.
    EXPECT_EQ(d->DataTypes()->Count(), 0);
}

}  // namespace
