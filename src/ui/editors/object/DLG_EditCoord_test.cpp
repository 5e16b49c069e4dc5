// The coordinate dialog of the customer surveys on a small survey type: its
// general data with the EPSG dictionary and the destination fields, PROJ's
// conversions (compared with cs2cs of the same machine), by QTest.
#include "ui/editors/object/DLG_EditCoord.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoInstaller.h"
#include "gis/TQuarvoProjCoordinateServices.h"
#include "model/objects/LayersTestSupport.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Every test starts with one dictionary and two survey types, built anew in SetUp, and with PROJ's
// services installed. The helpers then make an object, drive the dialog and read its rows as text.
class CoordinateDialog : public LayersTest::LayersFixture {
protected:
    void SetUp() override
    {
        LayersFixture::SetUp();
        // The tests rely on what is missing here as well: 12345 is in no entry, and 31468 and
        // 31469 appear only as destinations, which need no dictionary entry.
        AddDictionary("EPSGDIC", {{"31467", "DHDN Gauss-Krueger 3"},
                                  {"25832", "ETRS89 UTM 32N"},
                                  {"25833", "ETRS89 UTM 33N"},
                                  {"4326", "WGS 84"}});
        // The field names are those the two Execute functions write for each table. A missing one
        // would make the dialog raise before it shows.
        Survey("MOS2STAM", "MOS2",
               {"XCOORD_UTM", "YCOORD_UTM", "XCOORD_4", "YCOORD_4", "XCOORD_5", "YCOORD_5"});
        Survey("VANDOSTM", "VAND", {"UTM_OST", "UTM_NORD", "RECHTS2", "HOCH2", "RECHTS3", "HOCH3"});
    }
    // A general-data table of the type: X, Y with 2 decimals, the coded
    // EPSG field and the destination fields with 3 decimals.
    TYClass_TableStructure* Survey(const char* Table, const char* TypeName,
                                   std::initializer_list<const char*> More, bool WithDictionary = true)
    {
        TYClass_TableStructure* s = Core(Table, 1, {{"PRJ_ID"}, {"LOCID", "N", 10}, {"EPSG", "C", 10}});
        for (const char* field : {"XCOORD", "YCOORD"})
            s->GetFieldDefs()->AddField(QString::fromLatin1(field), QStringLiteral("N"), 14, 2);
        for (const char* field : More)
            s->GetFieldDefs()->AddField(QString::fromLatin1(field), QStringLiteral("N"), 14, 3);
        // Without this the field "EPSG" still exists but names no dictionary, which is the case
        // one of the error tests needs.
        if (WithDictionary) Field(*s, "EPSG")->SetField_Dic(QStringLiteral("EPSGDIC"));
        Type(TypeName, {Table});
        return s;
    }
    QuarvoPtr<TYClass_QuarvoObject> Object(const char* TypeName, const char* Table, const QString& EPSG,
                                           double X = 3500000, double Y = 5600000)
    {
        QuarvoPtr<TYClass_QuarvoObject> object = NewObject(TypeName);
        // The table is requested before its fields are filled. The default point lies on the
        // central meridian of 31467, at its false easting of 3500000.
        object->TABLES_TableNeeded(QString::fromLatin1(Table));
        object->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), true, X);
        object->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), true, Y);
        object->GENDATA_SetFieldContent(QStringLiteral("EPSG"), EPSG, false, true);
        return object;
    }
    static std::vector<TDestCoordSystemDef> Destinations(std::initializer_list<TDestCoordSystemDef> List)
    {
        return List;
    }
    static QStringList Row(const TDLG_GetCoordinates& D, int Index)
    {
        QTreeWidgetItem* item = D.CoordViewerList()->topLevelItem(Index);
        // An index without a row gives an empty list, so a comparison with an expected row fails
        // instead of reading through a null item.
        if (!item) return {};
        return {item->text(0), item->text(1), item->text(2)};
    }
    static void Choose(TDLG_GetCoordinates& D, const char* Code)
    {
        // The items carry their code as data. A code that no item has gives index -1, which clears
        // the choice.
        D.CBx_Systems->setCurrentIndex(D.CBx_Systems->findData(QString::fromLatin1(Code)));
    }
    // The dialog's routine run while Step answers its modal dialog.
    static bool WithModal(const std::function<bool()>& Routine,
                          const std::function<void(TDLG_GetCoordinates&)>& Step)
    {
        bool shown = false;
        // The timer can fire only once an event loop runs, and that is the modal dialog's own loop
        // inside Routine. Routine returns only when the dialog closes, so Step has to end it by OK
        // or Cancel; otherwise the test would hang.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TDLG_GetCoordinates*>(QApplication::activeModalWidget());
            shown = d != nullptr;
            if (d) Step(*d);
        });
        const bool result = Routine();
        // Catches a routine that returned without showing the dialog, where Step and its
        // expectations would have been passed over.
        EXPECT_TRUE(shown);
        return result;
    }
    // The point converted by PROJ as the dialog's rows show it.
    QString Converted(int From, int To, double X, double Y, bool WantX) const
    {
        // X and Y are the function's own copies and are overwritten with the converted point.
        Services.ConvertCoordinate2D(From, To, X, Y);
        // Three decimals are written first and trailing zeros then removed, as the rows do:
        // 5600000.000 becomes 5600000 and 12.340 becomes 12.34. The zeros of a whole number stay,
        // since the text always has a decimal point at which the match can begin.
        return QString::number(RoundCoordinateHalfEven(WantX ? X : Y, -3), 'f', 3)
            .remove(QRegularExpression("\\.?0+$"));
    }

    // Declared before Installed, which takes its address. Members are destroyed in reverse, so the
    // installer goes while the services still exist.
    TQuarvoProjCoordinateServices Services;
    TQuarvoInstaller<const IQuarvoEditCoordinateServices*, const IQuarvoEditCoordinateServices*> Installed{
        QuarvoEditCoordinateServices, SetQuarvoEditCoordinateServices, &Services};
};

TEST(CoordinateRounding, HalvesToEvenAtTheFieldsDecimals)
{
    const struct {
        double Value;
        int NK;
        double Rounded;
    } cases[] = {
        {1.125, -2, 1.12}, {1.375, -2, 1.38}, {-1.125, -2, -1.12},
        {2.5, 0, 2},       {3.5, 0, 4},       {125, 1, 120},
        {135, 1, 140},     {0.4, 0, 0},       {499925.4934, -3, 499925.493},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundCoordinateHalfEven(c.Value, c.NK), c.Rounded) << c.Value << " " << c.NK;
}

TEST_F(CoordinateDialog, OKWritesTheObjectAndNineLinesInTheirOrder)
{
    auto object = Object("MOS2", "MOS2STAM", QStringLiteral("31467"));
    // The old entry shows that the routine empties the list before it fills it; otherwise the
    // names below would begin with "stale".
    QStringList lines{QStringLiteral("stale")};
    QStringList typedRow;
    const bool ok = WithModal([&] { return ExecuteCoordinateDialog(object.get(), lines, true); },
                              [&typedRow](TDLG_GetCoordinates& D) {
                                  EXPECT_EQ(D.InputEPSG(), 31467);
                                  EXPECT_EQ(D.CoordViewerList()->topLevelItemCount(), 3);
                                  EXPECT_TRUE(D.ButtonOK->isEnabled());
                                  const QStringList before = Row(D, 0);
                                  // Setting the text signals the change at once, so the row can be
                                  // read on the next statement without running the event loop.
                                  D.Edit_X->findChild<QLineEdit*>()->setText(QStringLiteral("3500100"));
                                  // The keystroke renews the rows' values, not their systems.
                                  typedRow = Row(D, 0);
                                  EXPECT_EQ(D.CoordViewerList()->topLevelItemCount(), 3);
                                  EXPECT_EQ(typedRow[0], before[0]);
                                  EXPECT_NE(typedRow[1], before[1]);
                                  D.ButtonOK->click();
                              });
    ASSERT_TRUE(ok);
    QStringList names;
    for (const QString& line : lines)
        names << line.section(QLatin1Char('='), 0, 0);
    // The entered X and Y come first, then the system, then one pair for each destination in the
    // order of the destinations: 3 + 3 * 2 = 9 lines.
    EXPECT_EQ(names, (QStringList{"XCOORD", "YCOORD", "EPSG", "XCOORD_UTM", "YCOORD_UTM", "XCOORD_4",
                                  "YCOORD_4", "XCOORD_5", "YCOORD_5"}));
    // The field has two decimals, yet the line carries no trailing zeros.
    EXPECT_EQ(lines[0], QStringLiteral("XCOORD=3500100"));
    EXPECT_EQ(lines[2], QStringLiteral("EPSG=31467"));
    // The destinations at their fields' three decimals, in the object too.
    EXPECT_EQ(lines[3], "XCOORD_UTM=" + Converted(31467, 25833, 3500100, 5600000, true));
    // Ties the three places together: the line equals PROJ's result and also the text the user saw
    // in the row when pressing OK.
    EXPECT_EQ(lines[3], "XCOORD_UTM=" + typedRow[1]);
    EXPECT_EQ(lines[8], "YCOORD_5=" + Converted(31467, 31469, 3500100, 5600000, false));
    EXPECT_DOUBLE_EQ(object->GENDATA_GetFieldContentReal(QStringLiteral("XCOORD")), 3500100);
    // Both sides are written with three decimals, so zeros dropped from the line cannot make equal
    // values differ.
    EXPECT_EQ(QString::number(object->GENDATA_GetFieldContentReal(QStringLiteral("XCOORD_UTM")), 'f', 3),
              QString::number(lines[3].section('=', 1).toDouble(), 'f', 3));
}

TEST_F(CoordinateDialog, CancelWritesNothing)
{
    auto object = Object("MOS2", "MOS2STAM", QStringLiteral("31467"));
    QStringList lines;
    EXPECT_FALSE(WithModal([&] { return ExecuteCoordinateDialog(object.get(), lines, true); },
                           [](TDLG_GetCoordinates& D) {
                               // A value is typed first, so that there is a change for Cancel to
                               // discard.
                               D.Edit_X->findChild<QLineEdit*>()->setText(QStringLiteral("3500100"));
                               D.ButtonCancel->click();
                           }));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_DOUBLE_EQ(object->GENDATA_GetFieldContentReal(QStringLiteral("XCOORD")), 3500000);
    // The destination field was never filled by the fixture; being empty still, it shows that the
    // converted values were not stored either.
    EXPECT_TRUE(object->GENDATA_GetFieldContent(QStringLiteral("XCOORD_UTM")).isEmpty());
}

TEST_F(CoordinateDialog, ACodeOutsideTheDictionaryChoosesNothingUntilTheUserDoes)
{
    auto object = Object("MOS2", "MOS2STAM", QStringLiteral("12345"));
    TDLG_GetCoordinates d;
    // The decimals are given as 0 on purpose: Prepare takes them from the table's field, which has
    // three, as the row's 500000.123 shows further down.
    d.Prepare(*object, QStringLiteral("MOS2STAM"), true,
              Destinations({TDestCoordSystemDef(25832, "XCOORD_UTM", "YCOORD_UTM", 0, 0, fuo_Override)}));
    // The code is a valid number, but -1 is returned because no item of the list is chosen.
    // Without an input system there is nothing to convert, hence no rows, closed edits and no OK.
    EXPECT_EQ(d.InputEPSG(), -1);
    EXPECT_EQ(d.CBx_Systems->currentIndex(), -1);
    EXPECT_EQ(d.CBx_Systems->count(), 4);
    EXPECT_FALSE(d.Edit_X->isEnabled());
    EXPECT_FALSE(d.Edit_Y->isEnabled());
    EXPECT_EQ(d.CoordViewerList()->topLevelItemCount(), 0);
    EXPECT_FALSE(d.ButtonOK->isEnabled());

    // Choosing the destination's own system shows the entered values at
    // the field's decimals; the edits open and OK is offered.
    Choose(d, "25832");
    EXPECT_TRUE(d.Edit_X->isEnabled());
    EXPECT_TRUE(d.ButtonOK->isEnabled());
    // The destination is the chosen system itself, so no conversion alters the value and only the
    // rounding is seen: 500000.12345 becomes 500000.123. The Y is still the object's 5600000.
    d.Edit_X->findChild<QLineEdit*>()->setText(QStringLiteral("500000.12345"));
    EXPECT_EQ(Row(d, 0).mid(1), (QStringList{"500000.123", "5600000"}));
    // This is not the dictionary's text "ETRS89 UTM 32N"; a row is named by the system's EPSG
    // name.
    EXPECT_EQ(Row(d, 0)[0], QStringLiteral("ETRS89 / UTM zone 32N"));
    // The validity range of the chosen system bounds the edits.
    EXPECT_LT(d.Edit_X->MinValue(), 500000);
    EXPECT_GT(d.Edit_X->MaxValue(), 500000);
}

// What the view shows comes through the model: a keystroke renews every
// row there, once a row, and a text that converts to the same values
// changes nothing.
TEST_F(CoordinateDialog, AKeystrokeSignalsEachChangedRowOnceToTheView)
{
    auto object = Object("MOS2", "MOS2STAM", QStringLiteral("31467"));
    TDLG_GetCoordinates d;
    // The third destination is the input system, so its row must repeat the entered point, while
    // the first two rows are converted.
    d.Prepare(*object, QStringLiteral("MOS2STAM"), true,
              Destinations({TDestCoordSystemDef(25833, "XCOORD_UTM", "YCOORD_UTM", -3, -3, fuo_Override),
                            TDestCoordSystemDef(31468, "XCOORD_4", "YCOORD_4", -3, -3, fuo_Override),
                            TDestCoordSystemDef(31467, "XCOORD", "YCOORD", -2, -2, fuo_Override)}));
    QAbstractItemModel* model = d.CoordViewerList()->model();
    // The spy is made after Prepare, so it counts only what the keystrokes cause and not the first
    // filling of the rows.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QLineEdit* edit = d.Edit_X->findChild<QLineEdit*>();
    edit->setText(QStringLiteral("3500100"));
    // An assertion that ends the test, because the loop below indexes the three recorded signals.
    ASSERT_EQ(changed.size(), 3);
    for (int row = 0; row < 3; ++row) {
        const QModelIndex first = changed[row][0].value<QModelIndex>();
        const QModelIndex last = changed[row][1].value<QModelIndex>();
        EXPECT_EQ(first.row(), row);
        EXPECT_EQ(last.row(), row);
        // The signalled range has to cover columns 1 and 2, the X and the Y. It may be wider, but
        // a second signal for the same row would break the count of three.
        EXPECT_LE(first.column(), 1);
        EXPECT_GE(last.column(), 2);
    }
    // The model answers what the rows say; the system's own row the input.
    EXPECT_EQ(model->data(model->index(2, 1)).toString(), QStringLiteral("3500100"));
    EXPECT_EQ(model->data(model->index(2, 2)).toString(), QStringLiteral("5600000"));
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), Converted(31467, 25833, 3500100, 5600000, true));
    EXPECT_EQ(Row(d, 0)[1], model->data(model->index(0, 1)).toString());
    changed.clear();
    // The text differs from the last one, so the edit does signal a change, but the value is the
    // same and no row may report one.
    edit->setText(QStringLiteral("3500100.0"));
    EXPECT_EQ(changed.size(), 0);
    // The name column stays the rows' own.
    EXPECT_EQ(Row(d, 1)[0], QStringLiteral("DHDN / 3-degree Gauss-Kruger zone 4"));
}

TEST_F(CoordinateDialog, ReadOnlyWhenNotEditable)
{
    auto object = Object("MOS2", "MOS2STAM", QStringLiteral("31467"));
    TDLG_GetCoordinates d;
    // No destinations are needed here; an empty list is accepted.
    d.Prepare(*object, QStringLiteral("MOS2STAM"), false, {});
    EXPECT_TRUE(d.Edit_X->isReadOnly());
    EXPECT_TRUE(d.Edit_Y->isReadOnly());
    EXPECT_FALSE(d.CBx_Systems->isEnabled());
    // The dialog is never shown, so isVisible would be false for any child. isVisibleTo tells
    // whether the panel would appear if the dialog were shown.
    EXPECT_FALSE(d.Panel_Main->isVisibleTo(&d));
    EXPECT_DOUBLE_EQ(d.Edit_Y->Value(), 5600000);
}

TEST_F(CoordinateDialog, OtherDescriptorsAndNoObjectGiveFalseWithoutADialog)
{
    auto object = Object("VAND", "VANDOSTM", QStringLiteral("31467"));
    QStringList lines{QStringLiteral("stale")};
    bool shown = false;
    // If a routine opened a dialog, its event loop would fire this timer and the flag would be
    // set. Otherwise the timer waits for qWait below.
    QTimer::singleShot(0, [&] { shown = QApplication::activeModalWidget() != nullptr; });
    EXPECT_FALSE(ExecuteCoordinateDialogByTable(object.get(), lines, true, QStringLiteral("FOO")));
    // The list is emptied even when the descriptor is refused, so a caller finds no old lines
    // after false.
    EXPECT_TRUE(lines.isEmpty());
    lines << QStringLiteral("stale");
    EXPECT_FALSE(ExecuteCoordinateDialog(nullptr, lines, true));
    EXPECT_TRUE(lines.isEmpty());
    // Runs the event loop once so that the timer fires while the flag it refers to still exists.
    QTest::qWait(10);
    EXPECT_FALSE(shown);
}

TEST_F(CoordinateDialog, TableFieldAndDictionaryErrorsComeBeforeTheDialog)
{
    Survey("MOS3STAM", "MOS3", {"XCOORD_UTM"}, false);
    // Runs the call and returns the error code it raised, or 0 when nothing was raised, a value
    // none of the expectations below uses.
    const auto errorOf = [](const std::function<void()>& Run) -> quint16 {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            shown = QApplication::activeModalWidget() != nullptr;
            // A dialog that appears against expectation is closed, so the test fails by its flag
            // and does not wait for a user.
            if (auto* w = QApplication::activeModalWidget()) w->close();
        });
        quint16 error = 0;
        try {
            Run();
        } catch (const EQuarvoError& e) {
            error = e.GDError();
        }
        QTest::qWait(10);
        EXPECT_FALSE(shown);
        return error;
    };
    QStringList lines;
    // The type has no "MOS2STAM".
    auto survey = Object("VAND", "VANDOSTM", QStringLiteral("31467"));
    // This routine always works on "MOS2STAM", and the object's type has only "VANDOSTM".
    EXPECT_EQ(errorOf([&] { ExecuteCoordinateDialog(survey.get(), lines, true); }), 20992);
    // Its "EPSG" has no dictionary.
    auto plain = Object("MOS3", "MOS3STAM", QStringLiteral("31467"));
    // Neither Execute function reaches the table "MOS3STAM", so Prepare is called directly.
    EXPECT_EQ(errorOf([&] {
                  TDLG_GetCoordinates d;
                  d.Prepare(*plain, QStringLiteral("MOS3STAM"), true, {});
              }),
              2737);
    // A destination field the table lacks.
    auto mos2 = Object("MOS2", "MOS2STAM", QStringLiteral("31467"));
    // "UTM_OST" and "UTM_NORD" exist only in "VANDOSTM", so looking up their decimals in
    // "MOS2STAM" fails.
    EXPECT_EQ(errorOf([&] {
                  TDLG_GetCoordinates d;
                  d.Prepare(
                      *mos2, QStringLiteral("MOS2STAM"), true,
                      Destinations({TDestCoordSystemDef(25832, "UTM_OST", "UTM_NORD", 0, 0, fuo_Override)}));
              }),
              8472);
    // A dictionary whose descriptor names none.
    Field(*Defs->FindDefinitionsCoreStructure(QStringLiteral("MOS3STAM")), "EPSG")
        ->SetField_Dic(QStringLiteral("NOSUCHDIC"));
    // The object is made after the definition was changed. An unknown dictionary gives the same
    // code, 2737, as a field that names none.
    auto unknownDictionary = Object("MOS3", "MOS3STAM", QStringLiteral("31467"));
    EXPECT_EQ(errorOf([&] {
                  TDLG_GetCoordinates d;
                  d.Prepare(*unknownDictionary, QStringLiteral("MOS3STAM"), true, {});
              }),
              2737);
}

TEST_F(CoordinateDialog, GaussKruegerToUTMEqualsCs2csOfThisMachine)
{
    const QString cs2cs = QStandardPaths::findExecutable(QStringLiteral("cs2cs"));
    if (cs2cs.isEmpty()) GTEST_SKIP() << "cs2cs (proj-bin) is not installed";
    // cs2cs takes the axes as the systems define them: 31467 northing first.
    QProcess process;
    process.start(cs2cs, {QStringLiteral("EPSG:31467"), QStringLiteral("EPSG:25832"), QStringLiteral("-f"),
                          QStringLiteral("%.3f")});
    ASSERT_TRUE(process.waitForStarted());
    // The same point as the object's defaults, with the axes the other way round from the dialog's
    // X and Y.
    process.write("5600000 3500000\n");
    // Closing the input tells cs2cs that no more points follow; it then ends, which the next wait
    // depends on.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(4000));
    const QStringList oracle = QString::fromLatin1(process.readAllStandardOutput())
                                   .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    ASSERT_GE(oracle.size(), 2);
    // A check of the oracle itself against known values to one centimetre, before the dialog is
    // measured by it. The comparisons with the dialog below are exact, text against text.
    EXPECT_NEAR(oracle[0].toDouble(), 499925.493, 0.01);
    EXPECT_NEAR(oracle[1].toDouble(), 5598199.781, 0.01);

    auto object = Object("VAND", "VANDOSTM", QStringLiteral("31467"));
    QStringList lines;
    // The descriptor is given in lower case, so this also shows that its case does not matter.
    ASSERT_TRUE(
        WithModal([&] { return ExecuteCoordinateDialogByTable(object.get(), lines, true, "vandorel"); },
                  [&](TDLG_GetCoordinates& D) {
                      EXPECT_EQ(D.MainTabDesc(), QStringLiteral("VANDOSTM"));
                      // The texts can be equal because neither number ends in a zero. For a result
                      // such as 1.500 cs2cs would keep the zeros and the row would show 1.5, so
                      // another test point may need them removed first.
                      EXPECT_EQ(Row(D, 0).mid(1), oracle.mid(0, 2));
                      // the system's own row: the values as entered
                      EXPECT_EQ(Row(D, 2).mid(1), (QStringList{"3500000", "5600000"}));
                      D.ButtonOK->click();
                  }));
    // X, Y and the system, then two fields for each of the three destinations. The first
    // destination is 25832, so its pair stands at 3 and 4.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[3], "UTM_OST=" + oracle[0]);
    EXPECT_EQ(lines[4], "UTM_NORD=" + oracle[1]);
}

// A suite name of its own lets the screenshot run pick this test by a filter, while the fixture's
// set-up is inherited unchanged.
class ObjectEditorScreenshotsCoordinates : public CoordinateDialog {};

TEST_F(ObjectEditorScreenshotsCoordinates, CoordinateDialog)
{
    // An ordinary run has no folder and skips the test, so no picture is written.
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    auto object = Object("MOS2", "MOS2STAM", QStringLiteral("31467"));
    TDLG_GetCoordinates d;
    d.Prepare(*object, QStringLiteral("MOS2STAM"), true,
              Destinations({TDestCoordSystemDef(25833, "XCOORD_UTM", "YCOORD_UTM", -3, -3, fuo_Override),
                            TDestCoordSystemDef(31468, "XCOORD_4", "YCOORD_4", -3, -3, fuo_Override),
                            TDestCoordSystemDef(31469, "XCOORD_5", "YCOORD_5", -3, -3, fuo_Override)}));
    d.show();
    // Gives the event loop 50 ms to lay out and paint the dialog before it is grabbed.
    QTest::qWait(50);
    const QImage picture = d.grab().toImage();
    // The folder is created with its parents, because saving an image does not create it.
    QDir().mkpath(WidgetTest::ScreenshotFolder());
    ASSERT_TRUE(
        picture.save(QDir(WidgetTest::ScreenshotFolder()).filePath(QStringLiteral("coordinate-dialog.png"))));
}

}  // namespace
