// The data-sequence report: triples grouped into projects, objects and
// sequences, the hint by database kind, and OK or Cancel as the answer.
#include "ui/measurementdefs/DLG_DataSequenceError.h"

#include "core/TY_Resources.h"
#include "ui/measurementdefs/MeasurementDefsTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Flattens the nested result into one string, so that a single comparison covers names, order and
// nesting, and a failure prints the whole structure.
QString Shape(const QList<TDataSequenceErrorProject>& Projects)
{
    QStringList parts;
    for (const TDataSequenceErrorProject& p : Projects) {
        QStringList objects;
        for (const TDataSequenceErrorObject& o : p.Objects)
            objects << o.Object + QLatin1Char('(') + o.Sequences.join(QLatin1Char(',')) + QLatin1Char(')');
        parts << p.Project + QLatin1Char(':') + objects.join(QLatin1Char(' '));
    }
    return parts.join(QStringLiteral(" | "));
}

TEST(DataSequenceTriples, GroupConsecutiveProjectsAndObjects)
{
    struct Case {
        QStringList Triples;
        const char* Shape;
    };
    const Case cases[] = {
        {{"P1", "O1", "S1", "P1", "O1", "S2", "P2", "O1", "S3"}, "P1:O1(S1,S2) | P2:O1(S3)"},
        // A project compared ignoring case; the same object under another
        // project is a node of its own.
        {{"P1", "O1", "S1", "p1", "O2", "S2", "P2", "O2", "S3"}, "P1:O1(S1) O2(S2) | P2:O2(S3)"},
        // Only consecutive triples share a node.
        {{"P1", "O1", "S1", "P2", "O1", "S2", "P1", "O1", "S3"}, "P1:O1(S1) | P2:O1(S2) | P1:O1(S3)"},
        // Fewer than three entries, or a broken last triple.
        {{"P1", "O1"}, ""},
        {{"P1", "O1", "S1", "P2"}, "P1:O1(S1)"},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shape(GroupDataSequenceTriples(c.Triples)), QString::fromLatin1(c.Shape)) << c.Shape;
}

// The dialog tests share this fixture; the grouping test above is a plain TEST because it creates
// no widget.
class DataSequenceErrorDialog : public MeasurementDefsTest::TMeasurementDefsFixture {};

TEST_F(DataSequenceErrorDialog, TreeAndHintByDatabaseKind)
{
    TDlgDBOpenDataSequenceError dialog;
    dialog.Prepare({"P1", "O1", "S1", "P1", "O1", "S2", "P2", "O1", "S3"}, false);
    ASSERT_EQ(dialog.Tree->topLevelItemCount(), 2);
    QTreeWidgetItem* p1 = dialog.Tree->topLevelItem(0);
    EXPECT_EQ(p1->text(0), QStringLiteral("P1"));
    ASSERT_EQ(p1->childCount(), 1);
    EXPECT_EQ(p1->child(0)->text(1), QStringLiteral("O1"));
    ASSERT_EQ(p1->child(0)->childCount(), 2);
    EXPECT_EQ(p1->child(0)->child(1)->text(2), QStringLiteral("S2"));
    EXPECT_TRUE(dialog.lbl_Hint->text().endsWith(GetResString(10566)));
    EXPECT_EQ(dialog.windowTitle(), GetResString(10564));

    // A second Prepare on the same dialog: one top item instead of three shows that the old nodes
    // were removed, and the hint must have lost its former ending.
    dialog.Prepare({"P1", "O1", "S1"}, true);
    EXPECT_EQ(dialog.Tree->topLevelItemCount(), 1);
    EXPECT_FALSE(dialog.lbl_Hint->text().endsWith(GetResString(10566)));
}

TEST_F(DataSequenceErrorDialog, TenThousandFindingsBuildAndOkAnswersOnce)
{
    QStringList triples;
    // The integer divisions form the groups: i / 1000 gives P0 to P9 and i / 10 gives O0 to O999,
    // so each project has 100 objects and each object ten sequences, all consecutive.
    for (int i = 0; i < 10000; ++i)
        triples << QStringLiteral("P%1").arg(i / 1000) << QStringLiteral("O%1").arg(i / 10)
                << QStringLiteral("S%1").arg(i);
    TQuarvoDataSequenceErrorDialog runner;
    int shown = 0;
    // Execute blocks in the dialog's own event loop, so the checks are queued beforehand and run
    // once that loop is active. The click on OK then ends the loop and lets Execute return.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TDlgDBOpenDataSequenceError*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ++shown;
        EXPECT_EQ(dialog->Tree->topLevelItemCount(), 10);
        EXPECT_EQ(dialog->Tree->topLevelItem(9)->childCount(), 100);
        dialog->ButtonOK->click();
    });
    EXPECT_TRUE(runner.Execute(triples, false));
    // Shows that the queued function found the dialog and got past its null check, exactly once.
    EXPECT_EQ(shown, 1);
    // The same route with Cancel, which must turn the answer to false.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<TDlgDBOpenDataSequenceError*>(QApplication::activeModalWidget()))
            dialog->ButtonCancel->click();
    });
    EXPECT_FALSE(runner.Execute({"P1", "O1", "S1"}, false));
}

}  // namespace
