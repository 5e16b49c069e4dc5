// The DXF file of a graphic, read back by an independent reader (ezdxf,
// testdata/dxf/graphicio_summary.py): every file must read and pass the
// reader's audit without an error or a fix, and give the tables, blocks
// and entities of the export model.
#include "core/EQuarvoError.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TYClass_ACADColors.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/testsupport/QuarvoDXFTest.h"
#include "graphics/basic/testsupport/QuarvoExportTest.h"
#include "graphics/document/TYClass_GraphicIO.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

// An export element whose entity cannot be written (a full disk, say).
class TYTestIO_FailingElement : public TYClass_GrfExpElement {
    QUARVO_CLASS(TYTestIO_FailingElement, TYClass_GrfExpElement)
    void DXF_Write(const QString&, const TWO_System&, TQuarvoDXFWriter&, quint32&) override
    {
        // Thrown while the export is calling its elements, so the error comes up in the middle of
        // a run and not when the file is opened.
        throw EQuarvoError::CreateStr(QStringLiteral("no space left"), EC_IOError);
    }
};
QUARVO_CLASS_IMPL(TYTestIO_FailingElement)

namespace {

// The script goes to the reader as text. If it cannot be opened, the result is an empty string and
// no error is raised here.
QString SummaryScript()
{
    QFile f(QStringLiteral(QUARVO_TESTDATA "/dxf/graphicio_summary.py"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A file that cannot be opened gives an empty array, so a comparison with expected bytes fails
// instead of stopping the test.
QByteArray FileBytes(const QString& File)
{
    QFile f(File);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Keeps the order of the array. A missing key arrives as an undefined value, which reads as an
// empty array and so gives an empty list.
QStringList Names(const QJsonValue& Array)
{
    QStringList names;
    for (const QJsonValue& v : Array.toArray())
        names << v.toString();
    return names;
}

// "TYPE:layer" or "INSERT:block" per entity.
QStringList Rows(const QJsonValue& Entities)
{
    QStringList rows;
    for (const QJsonValue& v : Entities.toArray()) {
        const QJsonObject e = v.toObject();
        // The block name wins where there is one: an insert of block "Log_1_3" gives
        // "INSERT:Log_1_3", a line on layer "Layer_1" gives "LINE:Layer_1".
        rows << e[QStringLiteral("type")].toString() + QLatin1Char(':') +
                    (e.contains(QStringLiteral("block")) ? e[QStringLiteral("block")].toString()
                                                         : e[QStringLiteral("layer")].toString());
    }
    return rows;
}

// Each test gets its own graphic, line and temporary folder. A test fills the graphic through
// AddGroup and AddLine, and ExportAndRead writes it and returns the reader's summary. File
// remembers what was written last, so Pairs() can look at the raw text of the same export.
class GraphicIO : public ::testing::Test {
protected:
    GraphicIO()
    {
        InitializeACADColors(QString());
        IO->Options = {1, false};
        // The tests start with groups written as blocks; the flat test switches this off for
        // itself.
        IO->BlockStructure = true;
        Line->SetExtendedPen(false);
    }
    // Counterpart of the initialisation in the constructor: the colour table is set up and freed
    // once per test.
    ~GraphicIO() override { FreeACADColors(); }

    TYClass_GrfExpGroup* Root() const { return IO->GrfExpGroup(); }
    // Static, since it works only on the parent given: the block test also uses it on a second
    // graphic that is not the fixture's IO.
    static TYClass_GrfExpGroup* AddGroup(TY_Quarvo* Parent, const QString& Name, quint8 Layer = 1)
    {
        auto* g = GrfExpElementsOf(Parent)->AddClassToCollection<TYClass_GrfExpGroup>();
        g->SetBaseInfo(0, 0, 100, 100, Layer, Name);
        return g;
    }
    void AddLine(TY_Quarvo* Parent, quint8 Layer, qint32 X = 10)
    {
        // The line runs from (X, 20) to (X + 20, 40), by default from (10, 20) to (30, 40). Tests
        // give different X values to recognise a line in the file they read back.
        Line->GRFIO_AddLine(Parent, Layer, X, 20, X + 20, 40);
    }
    // Writes the file and reads it back; Skipped when ezdxf is not there.
    QJsonObject ExportAndRead(const QString& Name, bool& Skipped)
    {
        // Set before the export, because Pairs() reads this path afterwards. An error raised by
        // the export is not caught here and reaches the test.
        File = Folder.filePath(Name);
        IO->ExportToDXF(File);
        QString failure;
        const QJsonObject summary = DXFTest::SummarizeDXFFile(SummaryScript(), File, failure, Skipped);
        // The failure text has to be checked as well: a summary without the keys "errors" and
        // "fixes" reads as two empty arrays and would pass the checks below.
        EXPECT_TRUE(Skipped || failure.isEmpty()) << failure.toStdString();
        EXPECT_EQ(summary[QStringLiteral("errors")].toArray().size(), 0)
            << QJsonDocument(summary).toJson().toStdString();
        EXPECT_EQ(summary[QStringLiteral("fixes")].toArray().size(), 0)
            << QJsonDocument(summary).toJson().toStdString();
        return summary;
    }
    // Reads the file again on each call. One entry is a group code and its value, such as "0=EOF".
    QStringList Pairs() const { return DXFTest::Pairs(FileBytes(File)); }

    TestResourceTable Texts;
    QuarvoPtr<TYClass_GraphicIO> IO = TY_Quarvo::CreateRoot<TYClass_GraphicIO>();
    QuarvoPtr<TYClass_Line> Line = TY_Quarvo::CreateRoot<TYClass_Line>();
    QTemporaryDir Folder;
    QString File;
};

// Declares two variables in the scope where it stands, so a second use needs its own braces or
// loop body. GTEST_SKIP returns from the enclosing function, so the macro belongs directly in a
// test body, and code that must run in any case has to come before it.
#define READ_BACK(Summary, Name)                                                                             \
    bool skipped = false;                                                                                    \
    const QJsonObject Summary = ExportAndRead(Name, skipped);                                                \
    if (skipped) GTEST_SKIP() << "python3-ezdxf is not installed"

TEST_F(GraphicIO, AnEmptyGraphicWithTwoLayersHasTheStandardTablesAndTheSeedOfItsCount)
{
    IO->GraphicLayers()->Layers()->AddNewLayer(QStringLiteral("Layer 2"));
    READ_BACK(summary, QStringLiteral("empty.dxf"));

    EXPECT_EQ(Names(summary[QStringLiteral("linetypes")]),
              (QStringList{"BYBLOCK", "BYLAYER", "CONTINUOUS", "DASH", "DASHDOT", "DASHDOTDOT", "DOT"}));
    EXPECT_EQ(Names(summary[QStringLiteral("layers")]), (QStringList{"0", "Layer_1", "Layer_2"}));
    EXPECT_TRUE(summary[QStringLiteral("entities")].toArray().isEmpty());
    EXPECT_TRUE(summary[QStringLiteral("blocks")].toObject().isEmpty());
    const QStringList pairs = Pairs();
    // Two block records are there without any group; the flat export below expects the same two.
    EXPECT_EQ(pairs.count(QStringLiteral("0=BLOCK_RECORD")), 2);
    EXPECT_TRUE(pairs.contains(QStringLiteral("1=AC1014")));
    EXPECT_TRUE(pairs.contains(QStringLiteral("3=ANSI_1252")));
    // 100 + 2 layers + 60 = 162: the handles used stay below it.
    const qsizetype seed = pairs.indexOf(QStringLiteral("9=$HANDSEED"));
    // Must end the test when nothing is found: with an index of -1 the next line would look at the
    // first pair of the file.
    ASSERT_GE(seed, 0);
    // Handles are hexadecimal: 162 = 10 * 16 + 2, written as A2. The value is the pair right after
    // the variable's name.
    EXPECT_EQ(pairs[seed + 1], QStringLiteral("5=A2"));
    EXPECT_EQ(pairs.first(), QStringLiteral("0=SECTION"));
    EXPECT_EQ(pairs.last(), QStringLiteral("0=EOF"));
}

// A dash of 60 and a gap of 20 make a pattern length of 80. At scale 10 each length is divided,
// giving 6, 2 and 8, while the element count in group 73 stays 2.
TEST_F(GraphicIO, TheExportScaleDividesTheLineTypePatterns)
{
    struct {
        qint32 Scale;
        QStringList Dash;
    } const cases[] = {
        {1, {"73=2", "40=80.000", "49=60.000", "74=0", "49=-20.000", "74=0"}},
        {10, {"73=2", "40=8.000", "49=6.000", "74=0", "49=-2.000", "74=0"}},
    };
    for (const auto& c : cases) {
        IO->Options.ExportScale = c.Scale;
        READ_BACK(summary, QStringLiteral("scale%1.dxf").arg(c.Scale));
        const QStringList pairs = Pairs();
        // The whole pair is compared, so "2=DASHDOT" does not match.
        const qsizetype dash = pairs.indexOf(QStringLiteral("2=DASH"));
        ASSERT_GE(dash, 0);
        // Skips the name and the three pairs after it, then takes the six pairs that describe the
        // pattern.
        EXPECT_EQ(pairs.mid(dash + 4, 6), c.Dash) << "scale " << c.Scale;
    }
}

TEST_F(GraphicIO, GroupsBecomeBlocksNumberedInWalkOrderAndTheSeedLiesAboveEveryHandle)
{
    // Numbers follow the walk: the unnamed outer group takes 1, the group inside it 2, "Log 1"
    // takes 3. A named group keeps its name with the number added, and the space becomes an
    // underscore: "Log_1_3". An unnamed one gets "QUARVOGRP_" and its number.
    TYClass_GrfExpGroup* outer = AddGroup(Root(), QString());
    AddLine(outer, 1);
    AddLine(AddGroup(outer, QString(), 2), 2);
    AddLine(AddGroup(Root(), QStringLiteral("Log 1")), 1);
    AddGroup(Root(), QStringLiteral("Empty"));  // nothing in it: skipped
    AddLine(Root(), 1);
    // Many entities: the seed of the counting rule would not cover the
    // handles of the tables and objects on its own.
    for (int i = 0; i < 30; ++i)
        AddLine(outer, 1, i);
    READ_BACK(summary, QStringLiteral("blocks.dxf"));

    EXPECT_EQ(Rows(summary[QStringLiteral("entities")]),
              (QStringList{"INSERT:QUARVOGRP_1", "INSERT:Log_1_3", "LINE:Layer_1"}));
    const QJsonObject blocks = summary[QStringLiteral("blocks")].toObject();
    // QJsonObject returns its keys sorted, so this list says nothing about the order in the file.
    EXPECT_EQ(blocks.keys(), (QStringList{"Log_1_3", "QUARVOGRP_1", "QUARVOGRP_2"}));
    const QStringList outerRows = Rows(blocks[QStringLiteral("QUARVOGRP_1")][QStringLiteral("entities")]);
    // The first line, the insert of the inner group and the 30 lines of the loop: 1 + 1 + 30 = 32.
    ASSERT_EQ(outerRows.size(), 32);
    EXPECT_EQ(outerRows.mid(0, 2), (QStringList{"LINE:Layer_1", "INSERT:QUARVOGRP_2"}));
    EXPECT_EQ(Rows(blocks[QStringLiteral("QUARVOGRP_2")][QStringLiteral("entities")]), QStringList{"LINE:0"})
        << "layer 2 has no layer: \"0\"";
    // Every entity names its owner as written: the model space or its block.
    for (const QJsonValue& e : summary[QStringLiteral("entities")].toArray())
        EXPECT_EQ(e[QStringLiteral("owner")], summary[QStringLiteral("modelspace")]);
    for (const QString& name : blocks.keys())
        for (const QJsonValue& e : blocks[name][QStringLiteral("entities")].toArray())
            EXPECT_EQ(e[QStringLiteral("owner")], blocks[name][QStringLiteral("record")])
                << name.toStdString();

    const QStringList pairs = Pairs();
    quint32 highest = 0;
    for (const QString& p : pairs)
        if (p.startsWith(QStringLiteral("5=")) && pairs.indexOf(p) != pairs.indexOf("9=$HANDSEED") + 1)
            highest = std::max(highest, p.mid(2).toUInt(nullptr, 16));
    const qsizetype seed = pairs.indexOf(QStringLiteral("9=$HANDSEED"));
    // The seed is the next free handle, so it has to be greater than the highest one in use; equal
    // is not enough.
    EXPECT_GT(pairs[seed + 1].mid(2).toUInt(nullptr, 16), highest);

    // A single named group: its block takes number 1.
    auto single = TY_Quarvo::CreateRoot<TYClass_GraphicIO>();
    // A new graphic, because numbering is to be seen from its start. BlockStructure is not set
    // here, so the expected block rests on its default.
    single->Options = {1, false};
    AddLine(AddGroup(single->GrfExpGroup(), QStringLiteral("Log 1")), 1);
    // ExportAndRead writes the fixture's IO, so the new graphic has to take its place.
    IO = std::move(single);
    {
        READ_BACK(log, QStringLiteral("log.dxf"));
        EXPECT_EQ(log[QStringLiteral("blocks")].toObject().keys(), QStringList{"Log_1_1"});
    }
}

TEST_F(GraphicIO, FlatModeWritesEveryElementIntoTheEntitiesAndNoGroupBlock)
{
    IO->BlockStructure = false;
    TYClass_GrfExpGroup* outer = AddGroup(Root(), QStringLiteral("Log"));
    // The X values 1, 2 and 3 mark the lines in the order of the walk: inside the outer group,
    // inside the nested group, then at the root. The start points read back must show the same
    // sequence.
    AddLine(outer, 1, 1);
    AddLine(AddGroup(outer, QString()), 1, 2);
    AddLine(Root(), 1, 3);
    READ_BACK(summary, QStringLiteral("flat.dxf"));

    EXPECT_TRUE(summary[QStringLiteral("blocks")].toObject().isEmpty());
    const QJsonArray entities = summary[QStringLiteral("entities")].toArray();
    ASSERT_EQ(Rows(entities), (QStringList{"LINE:Layer_1", "LINE:Layer_1", "LINE:Layer_1"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(entities[i][QStringLiteral("points")][0][0].toDouble(), i + 1) << "walk order";
    EXPECT_FALSE(Pairs().contains(QStringLiteral("0=INSERT")));
    EXPECT_EQ(Pairs().count(QStringLiteral("0=BLOCK_RECORD")), 2);
}

TEST_F(GraphicIO, UnderAGermanLocaleNumbersKeepThePointAndEveryDigit)
{
    // Copied into a string, since the text behind the returned pointer may change with the next
    // call of setlocale.
    const std::string oldC = std::setlocale(LC_ALL, nullptr);
    const QLocale oldQt;
    // Where the system does not have this locale, setlocale changes nothing and only the Qt
    // default set below is German.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    IO->World.WorldX1 = 351234567.891;
    AddLine(Root(), 1, 351234567);
    bool skipped = false;
    QJsonObject summary;
    // The macro is not used here: its skip would leave the test before the locales are put back.
    // They are process-wide and would carry over into later tests, so they are restored on an
    // error too.
    try {
        summary = ExportAndRead(QStringLiteral("de.dxf"), skipped);
    } catch (...) {
        std::setlocale(LC_ALL, oldC.c_str());
        QLocale::setDefault(oldQt);
        throw;
    }
    std::setlocale(LC_ALL, oldC.c_str());
    QLocale::setDefault(oldQt);
    const QStringList pairs = Pairs();
    // Looks at the raw file and therefore comes before the skip: it also runs where the reader is
    // not installed.
    EXPECT_TRUE(pairs.contains(QStringLiteral("10=351234567.891")));
    for (const QString& p : pairs)
        EXPECT_FALSE(p.contains(QLatin1Char(','))) << p.toStdString();
    if (skipped) GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_NEAR(summary[QStringLiteral("limmin")][0].toDouble(), 351234567.891, 0.001);
    // Compared exactly: a whole number of this size fits a double, but single precision would
    // already lose its last digits.
    EXPECT_EQ(summary[QStringLiteral("entities")][0][QStringLiteral("points")][0][0].toDouble(), 351234567.0);
}

TEST_F(GraphicIO, LayerNamesThatCollideOrAreEmptyBecomeUniqueNames)
{
    TYClass_Layers* layers = IO->GraphicLayers()->Layers();
    // Sorted by name: "", "0", "A_B", "Layer 1", "a b", "a_b".
    for (const char* name : {"a b", "a_b", "0", "", "A_B"})
        layers->AddNewLayer(QString::fromLatin1(name));
    const qint32 empty = layers->NumberByName(QString());
    for (int i = 0; i < layers->Count(); ++i)
        AddLine(Root(), quint8(layers->LayerAt(i)->Number()), 10 * i);
    READ_BACK(summary, QStringLiteral("layers.dxf"));

    // In sorted order: the empty name becomes LAYER_ and its number; "0" is taken by the standard
    // layer and becomes "0_2"; "A_B" stays. "a b" turns into "a_b", which differs from "A_B" only
    // in case, so it gets _2, and "a_b" gets _3.
    const QStringList expected{
        QStringLiteral("LAYER_%1").arg(empty), "0_2", "A_B", "Layer_1", "a_b_2", "a_b_3"};
    // The table also holds the standard layer "0". Both lists are sorted, so only the set of names
    // counts here.
    QStringList sorted = expected;
    sorted << QStringLiteral("0");
    sorted.sort();
    QStringList read = Names(summary[QStringLiteral("layers")]);
    read.sort();
    EXPECT_EQ(read, sorted);
    QStringList entityLayers;
    for (const QString& r : Rows(summary[QStringLiteral("entities")]))
        entityLayers << r.section(QLatin1Char(':'), 1);
    EXPECT_EQ(entityLayers, expected) << "each element on its own layer's name";
}

TEST_F(GraphicIO, TextsOutsideTheCodePageAreEscapedAndDecodeBack)
{
    auto font = TY_Quarvo::CreateRoot<TYClass_Font>();
    GRFIO_AddText(*font, Root(), 1, 300, 400, QStringLiteral("Ж Ä"));
    READ_BACK(summary, QStringLiteral("text.dxf"));

    const QByteArray bytes = FileBytes(File);
    // "Ä" exists in the code page as the single byte C4; "Ж" does not and is written as its code
    // point 0416.
    EXPECT_TRUE(bytes.contains("\\U+0416 \xC4")) << "cp1252 with an escape for the rest";
    const QJsonArray entities = summary[QStringLiteral("entities")].toArray();
    ASSERT_EQ(entities.size(), 1);
    // Only the end is compared, so anything the export puts before the text does not matter.
    EXPECT_TRUE(entities[0][QStringLiteral("text")].toString().endsWith(QStringLiteral("Ж Ä")))
        << entities[0][QStringLiteral("text")].toString().toStdString();
}

TEST_F(GraphicIO, AFailedExportRaisesNamingTheFileAndKeepsTheOldFile)
{
    File = Folder.filePath(QStringLiteral("kept.dxf"));
    {
        // The inner braces close the file, so its content is on the disk before the export starts.
        QFile old(File);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old drawing");
    }
    AddLine(Root(), 1);
    // Added after a line that can be written, so the export has good elements to handle before it
    // fails.
    Root()->Elements()->AddClassToCollection<TYTestIO_FailingElement>();
    EXPECT_THROW(IO->ExportToDXF(File), EQuarvoError);
    EXPECT_EQ(FileBytes(File), QByteArray("the old drawing"));

    const QString missing = Folder.filePath(QStringLiteral("no/such/folder.dxf"));
    // Caught by hand because the message is examined too: it must contain the full path.
    try {
        auto fine = TY_Quarvo::CreateRoot<TYClass_GraphicIO>();
        fine->ExportToDXF(missing);
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(e.Message().contains(missing)) << e.Message().toStdString();
    }
}

}  // namespace
