/*
 * Drives the panel without a user, against objects loaded from a test project. The fixture gives
 * the types DEMO and Y1BORLOG their sequence tables and swaps the panel's question for one that
 * records its text and returns a preset answer. Each test opens an object, creates the sequences
 * it needs, hands the object to the panel and works through the panel's methods and child widgets.
 * SetObject fills the list, so sequences created later would not appear until a refill.
 */
#include "ui/editors/object/QuarvoDataSeqPanel.h"

#include "commands/projects/LocationCommandsTestSupport.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "model/objects/TY_QuarvoEditObject.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

class DataSeqPanel : public ProjectTest::LocationCommands {
protected:
    void SetUp() override
    {
        LocationCommands::SetUp();
        AddType(QStringLiteral("Y1BORLOG"), QStringLiteral("Borehole log"), true);
        for (const char* type : {"DEMO", "Y1BORLOG"}) {
            const QString t = QString::fromLatin1(type);
            AddTable(t, t + QStringLiteral("SND"), 10, {}, {QStringLiteral("SNDID")})
                ->FieldDefs()
                ->AddField(QStringLiteral("SNDNAME"), QStringLiteral("C"), 40, 0, 0, 0,
                           QStringLiteral("Name"));
            TYClass_TableStructure* values =
                AddTable(t, t + QStringLiteral("SNV"), 11, {},
                         {QStringLiteral("SNDID"), QStringLiteral("DEPTH"), QStringLiteral("SNDVALUE")});
            // The unit becomes part of the exported header, "DEPTH [m]", which the export test
            // expects.
            values->FieldDefs()->FindFieldDef(QStringLiteral("DEPTH"))->SetField_Unit(QStringLiteral("m"));
        }
        Panel = std::make_unique<TDataSeqPanel>();
        // Stands in for the program's dialog, which would wait for a click. Answer is false unless
        // a test sets it, so a question counts as No by default.
        Panel->Ask = [this](const QString& Text, const QString&) {
            Asked << Text;
            return Answer;
        };
    }
    void TearDown() override
    {
        // The panel keeps a plain pointer to the object, so it goes first; the object goes before
        // the base fixture takes down the project it was loaded from.
        Panel.reset();
        Object.reset();
        LocationCommands::TearDown();
    }
    TYClass_QuarvoEditObject& Open(const QString& Type)
    {
        const qint32 id = NewLocation(QStringLiteral("B 7"), Type);
        // Only one object is kept, so a second call replaces the first; SetObject must then be
        // called before the panel is used again.
        Object = TYClass_QuarvoEditObject::Edit_Create(&Database());
        TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_LoadData(Database(), *Object, PrjID, id);
        return *Object;
    }
    static void AddValues(TYClass_Table& Sequence,
                          std::initializer_list<std::pair<const char*, const char*>> Values)
    {
        for (auto [depth, value] : Values) {
            TYClass_Record* record = Sequence.AppendObjectRecord(false);
            record->SetValue(3, QString::fromLatin1(depth));
            record->SetValue(4, QString::fromLatin1(value));
        }
    }
    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < Panel->FDataSequenceTreeList->topLevelItemCount(); ++i)
            names << Panel->FDataSequenceTreeList->topLevelItem(i)->text(1);
        return names;
    }
    QStringList SelectedNames() const
    {
        QStringList names;
        for (QTreeWidgetItem* item : Panel->FDataSequenceTreeList->selectedItems())
            names << item->text(1);
        return names;
    }

    std::unique_ptr<TDataSeqPanel> Panel;
    QuarvoPtr<TYClass_QuarvoEditObject> Object;
    QStringList Asked;
    bool Answer = false;
};

TEST_F(DataSeqPanel, ABoreholeLogChoosesTheKindAndHasNoExtendedButtons)
{
    Panel->SetObject(&Open(QStringLiteral("Y1BORLOG")));
    // The panel is never shown in this test, so isVisible() would be false for every child.
    // isVisibleTo() tells whether a child would appear along with the panel, and counts a hidden
    // parent: BT_StmSond is hidden through SNDPanelExtendedButtons.
    const auto shown = [&](QWidget* W) { return W->isVisibleTo(Panel.get()); };
    EXPECT_TRUE(shown(Panel->SNDPanelChoose));
    EXPECT_FALSE(shown(Panel->BT_StmSond));
    EXPECT_FALSE(shown(Panel->BT_DSCalc));
    EXPECT_FALSE(shown(Panel->SNDPanelCaption));
    EXPECT_EQ(Panel->Kind(), sndlt_pcpt);
    EXPECT_EQ(Panel->BT_SND1->text(), QStringLiteral("Import PCPT ASCII Data"));
    Panel->SNDRB_DP->setChecked(true);
    EXPECT_EQ(Panel->Kind(), sndlt_dp);
    EXPECT_EQ(Panel->BT_SND1->text(), QStringLiteral("New"));
    EXPECT_EQ(Panel->BT_SND4->text(), QStringLiteral("Remove all"));
    Panel->SNDRB_USER->setChecked(true);
    EXPECT_EQ(Panel->Kind(), sndlt_gds);
    EXPECT_EQ(Panel->BT_SND4->text(), QStringLiteral("Import"));

    Panel->SetObject(&Open(QStringLiteral("DEMO")));
    EXPECT_FALSE(shown(Panel->SNDPanelChoose));
    EXPECT_TRUE(shown(Panel->BT_StmSond));
    EXPECT_TRUE(shown(Panel->BT_DSCalc));
    EXPECT_TRUE(shown(Panel->SNDPanelCaption));
    EXPECT_EQ(Panel->Kind(), sndlt_all);

    // The first case has the marker in lower case on its second line, so it fails if the search
    // reads the first line only or minds the case.
    for (auto [line, filter] :
         {std::pair{"Header\nsome table description here", "DUNIPLOT"},
          std::pair{"TABLE DESCRIPTION", "DUNIPLOT"}, std::pair{"1 2 3\n4 5 6", "QUARVO02"}})
        EXPECT_EQ(
            TDataSeqPanel::PCPTImportFilterDescriptor(QString::fromLatin1(line).split(QLatin1Char('\n'))),
            QLatin1String(filter))
            << line;
}

TEST_F(DataSeqPanel, RenamingAGeneralDataSequenceStoresItsPrefix)
{
    TYClass_QuarvoEditObject& object = Open(QStringLiteral("Y1BORLOG"));
    const QString descriptor = object.DATASEQ_GetNewDescriptor();
    object.Edit_CreateDataSequenceTable(sndlt_gds, descriptor, QStringLiteral("Old"));
    Panel->SetObject(&object);
    Panel->SNDRB_USER->setChecked(true);
    ASSERT_EQ(Names(), QStringList({QStringLiteral("Old")}));
    EXPECT_FALSE(Panel->DataSeq_RenameTo(QStringLiteral("Old"))) << "its own name";
    EXPECT_FALSE(Panel->DataSeq_RenameTo(QStringLiteral("  ")));
    EXPECT_TRUE(Panel->DataSeq_RenameTo(QStringLiteral("A")));
    // The object registers the name with its prefix while the list shows it without, so both sides
    // are checked: "_GDS:A" in the object, "A" in the list.
    EXPECT_TRUE(object.DATASEQ_IsRegistered(QStringLiteral("_GDS:A")));
    EXPECT_FALSE(object.DATASEQ_IsRegistered(QStringLiteral("_GDS:Old")));
    EXPECT_EQ(SelectedNames(), QStringList({QStringLiteral("A")}));
}

TEST_F(DataSeqPanel, RemoveAllAnsweredNoKeepsThemAndSelectsTheFirst)
{
    TYClass_QuarvoEditObject& object = Open(QStringLiteral("DEMO"));
    for (const char* name : {"Cone", "Friction", "Water"})
        object.DATASEQ_CreateNew(QString::fromLatin1(name));
    Panel->SetObject(&object);
    // Starts from the last row, so finding Cone selected afterwards shows that the No moved the
    // selection and did not just leave it.
    Panel->SelectDataSeq(QStringLiteral("Water"), false);
    EXPECT_FALSE(Panel->DataSeq_RemoveAll());
    EXPECT_EQ(Asked, QStringList({QStringLiteral("Do you really want to delete all data sequences?")}));
    EXPECT_EQ(Names().size(), 3);
    EXPECT_EQ(SelectedNames(), QStringList({QStringLiteral("Cone")}));
    EXPECT_EQ(Panel->FDataSeq_LastDescriptor, Panel->FDataSequenceTreeList->topLevelItem(0)->text(2));

    // Only Cone is selected now, so Remove asks about that one sequence by name; Remove all then
    // takes the two that are left.
    Answer = true;
    Asked.clear();
    EXPECT_TRUE(Panel->DataSeq_Remove());
    EXPECT_EQ(Asked,
              QStringList({QStringLiteral("Do you really want to remove the data sequence 'Cone' ?")}));
    EXPECT_EQ(Names(), QStringList({QStringLiteral("Friction"), QStringLiteral("Water")}));
    EXPECT_TRUE(Panel->DataSeq_RemoveAll());
    EXPECT_TRUE(Names().isEmpty());
    EXPECT_TRUE(Panel->FDataSeq_LastDescriptor.isEmpty());
}

TEST_F(DataSeqPanel, TwoSelectedSequencesExportAsTwoFilesWithoutASave)
{
    TYClass_QuarvoEditObject& object = Open(QStringLiteral("DEMO"));
    AddValues(*object.DATASEQ_CreateNew(QStringLiteral("Cone")), {{"0.50", "12.25"}, {"1.00", "3.5"}});
    AddValues(*object.DATASEQ_CreateNew(QStringLiteral("Water")), {{"2.00", "1"}});
    Panel->SetObject(&object);
    Panel->FDataSequenceTreeList->selectAll();
    QTemporaryDir folder;
    const QStringList files = Panel->DataSeq_ExportCsv(folder.path());
    ASSERT_EQ(files.size(), 2);
    // The new sequences exist only in the object in memory; loading it again from the database
    // finds no Cone, so the export did not store it on the way.
    EXPECT_TRUE(RegisterNames().size() == 1 &&
                Load(object.ObjectID())->DATASEQ_FindTableByName(QStringLiteral("Cone")) == nullptr)
        << "the object is not saved by the export";

    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // Without python3 only the reading back is skipped; the checks above have run by then.
    if (python.isEmpty()) GTEST_SKIP() << "no python3 to read the files back";
    // The files as a CSV reader sees them: the separator, the header, the values.
    QProcess read;
    // The separator is a semicolon if the file holds one, else a comma. rows[2:] joins column 0
    // from the third row, the header and the depths; rows[3:] joins column 1 from the fourth row,
    // the values alone. Cone gives "DEPTH [m]|0.5|1" and "12.25|3.5", printed with a space
    // between.
    read.start(python,
               {QStringLiteral("-c"),
                QStringLiteral("import csv,sys\n"
                               "for p in sys.argv[1:]:\n"
                               "  rows=list(csv.reader(open(p,encoding='latin-1',newline=''),"
                               "delimiter=';' if ';' in open(p,encoding='latin-1').read() else ','))\n"
                               "  print('|'.join(r[0] for r in rows[2:]), '|'.join(r[1] for r in rows[3:]))"),
                files.at(0), files.at(1)});
    ASSERT_TRUE(read.waitForFinished(4000));
    EXPECT_EQ(QString::fromUtf8(read.readAllStandardOutput()).trimmed(),
              QStringLiteral("DEPTH [m]|0.5|1 12.25|3.5\nDEPTH [m]|2 1"))
        << read.readAllStandardError().toStdString();
}

TEST_F(DataSeqPanel, TheListDrawsSelectedCellsAndReadOnlySequencesInTheirColours)
{
    TYClass_QuarvoEditObject& object = Open(QStringLiteral("DEMO"));
    object.DATASEQ_CreateNew(QStringLiteral("Cone"));
    object.DATASEQ_CreateNew(QStringLiteral("Water"));
    Panel->SetObject(&object);
    Panel->resize(320, 400);
    Panel->show();
    QApplication::processEvents();
    // Set on the item by hand after SetObject, as a refill would write the object's own flag over
    // it. SelectDataSeq keeps the items, so the flag is still there when the list is drawn.
    Panel->FDataSequenceTreeList->topLevelItem(1)->setData(0, TDataSeqPanel::ReadOnlyRole, true);
    Panel->SelectDataSeq(QStringLiteral("Cone"), false);
    QTreeWidget& list = *Panel->FDataSequenceTreeList;
    // Drawn at a fixed size into an image, as the screen would show it.
    QImage image(list.viewport()->size(), QImage::Format_RGB32);
    // Neither white nor the selection blue, so a spot left unpainted cannot pass for either
    // background.
    image.fill(Qt::magenta);
    list.viewport()->render(&image);
    const QRect selected = list.visualItemRect(list.topLevelItem(0));
    const QRect readOnly = list.visualItemRect(list.topLevelItem(1));
    // Two pixels inside the right edge lies in the 3-pixel margin that the text leaves free, so
    // the sample is pure background.
    EXPECT_EQ(QColor(image.pixel(selected.right() - 2, selected.center().y())),
              TDataSeqPanel::SelectedCellColor());
    // The darkest pixel of each row's text: black for the selected one, the
    // disabled text colour for the read-only one.
    const auto darkest = [&](const QRect& Row) {
        QColor dark(Qt::white);
        for (int x = Row.left(); x < Row.left() + list.columnWidth(0); ++x)
            for (int y = Row.top(); y <= Row.bottom(); ++y)
                if (QColor(image.pixel(x, y)).lightness() < dark.lightness())
                    dark = QColor(image.pixel(x, y));
        return dark;
    };
    // Smoothed glyph edges may leave no pixel of the exact text colour, so lightness limits are
    // used instead of equality.
    EXPECT_LT(darkest(selected).lightness(), 60);
    const QColor grey = list.palette().color(QPalette::Disabled, QPalette::Text);
    EXPECT_NEAR(darkest(readOnly).lightness(), grey.lightness(), 40);
    EXPECT_EQ(QColor(image.pixel(readOnly.right() - 2, readOnly.center().y())), QColor(Qt::white));
}

}  // namespace
