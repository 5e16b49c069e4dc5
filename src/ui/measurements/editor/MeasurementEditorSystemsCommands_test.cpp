// The editor's bulk commands writing to the system under test (SQLite on a
// new file, once more on every database server of the test set-up), each
// result read by a second connection: several records from an interval
// file, records of one time stamp combined (and a conflicting one left), and
// records moved to another measuring point past a write-protected one.
#include "ui/measurements/MeasurementEditorTestSupport.h"

#include "foundation/helpers/Quarvo_Dates.h"
#include "ui/measurements/editor/TMES_EditorDialogs.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimeEdit>

using namespace MesEditorTest;

namespace {

const auto* const MesEditorCommandsEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

class MeasurementEditorSystemsCommands : public MesEditorSystemsFixture<MeasurementEditorSystemsCommands> {
protected:
    void TearDown() override
    {
        MesEditorDialogRunner = nullptr;
        MesEditorSystemsFixture::TearDown();
    }
    TMES_Editor* Editing()
    {
        TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
        EXPECT_EQ(Rows(*e), 24);
        Click(*e, 102);
        EXPECT_TRUE(e->IsInEditMode());
        return e;
    }
    void Select(TMES_Editor& E, std::initializer_list<int> Rows)
    {
        QItemSelectionModel* selection = View(E)->TableView()->selectionModel();
        QAbstractItemModel* model = View(E)->TableView()->model();
        selection->clearSelection();
        for (int row : Rows)
            selection->select(model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QTemporaryDir Folder;
};

}  // namespace

TEST_F(MeasurementEditorSystemsCommands, SeveralRecordsComeFromAnIntervalFile)
{
    const QString file = Folder.path() + QStringLiteral("/intervals.txt");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0;A\r\n15;B\r\n60;C\r\n");
    }
    TMES_Editor* e = Editing();
    MesEditorDialogRunner = [&](QDialog& D) {
        auto& add = static_cast<TDlgAddRecords&>(D);
        if (!add.LoadIntervalFile(file)) return false;
        add.CmB_IntervalNames->setCurrentIndex(1);
        add.MEdDatum->setDate(QDate(2026, 3, 1));
        add.MEdUhrzeit->setTime(QTime(8, 0));
        return add.TryAccept();
    };
    Click(*e, 147);
    EXPECT_EQ(Dialogs.Count(QStringLiteral("2 data records were created.")), 1);
    EXPECT_EQ(Rows(*e), 26);
    const auto names = Stored(QuarvoDemoWaterLevelType, QString(), QStringLiteral("SMPNAME"));
    ASSERT_EQ(names.size(), 26u);
    const auto dates = Stored(QuarvoDemoWaterLevelType, QString(), QStringLiteral("SMPDATE"));
    const auto times = Stored(QuarvoDemoWaterLevelType, QString(), QStringLiteral("SMPTIME"));
    QStringList added;
    for (const auto& [smpid, record] : names)
        if (record.Level == QStringLiteral("A") || record.Level == QStringLiteral("B"))
            added << record.Level + QLatin1Char(' ') + dates.at(smpid).Level + QLatin1Char(' ') +
                         times.at(smpid).Level;
    added.sort();
    ASSERT_EQ(added.size(), 2) << added.join(u',').toStdString();
    EXPECT_TRUE(added.at(0).startsWith(QStringLiteral("A 01.03.2026"))) << added.at(0).toStdString();
    EXPECT_TRUE(added.at(0).contains(QStringLiteral("08:00"))) << added.at(0).toStdString();
    EXPECT_TRUE(added.at(1).contains(QStringLiteral("08:15"))) << added.at(1).toStdString();
}

// Three records of one time: two fill each other's gaps and become one, the
// third holds a different level and stays, with 8821.
TEST_F(MeasurementEditorSystemsCommands, RecordsOfOneTimeAreCombinedUnlessTheyConflict)
{
    const qint64 first = Insert(Db(), QuarvoDemoWaterLevelType, Demo1, 20, {{"WLEVEL", "5"}});
    const qint64 second = Insert(Db(), QuarvoDemoWaterLevelType, Demo1, 20, {{"REMARK", "gap"}});
    const qint64 third = Insert(Db(), QuarvoDemoWaterLevelType, Demo1, 20, {{"WLEVEL", "6"}});
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    ASSERT_EQ(Rows(*e), 27);
    Click(*e, 102);
    QString shown;
    MesEditorDialogRunner = [&](QDialog& D) {
        auto& compact = static_cast<TFrmCompact&>(D);
        compact.BtnRecordsForCompact->click();
        if (compact.LBxCompactRecords->count() > 0) shown = compact.LBxCompactRecords->item(0)->text();
        return compact.TryAccept();
    };
    Click(*e, 138);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("(3)"))) << shown.toStdString();
    // Which record heads the group is the load order's (equal time stamps
    // come in any order on a server): one of the two levels took the gap.
    const auto stored = Stored();
    EXPECT_EQ(stored.size(), 26u);
    QStringList left;
    for (qint64 id : {first, second, third})
        if (stored.count(id))
            left << QString::number(stored.at(id).Level.toDouble()) + u'/' + stored.at(id).Remark;
    left.sort();
    EXPECT_TRUE(left == (QStringList{"5/", "6/gap"}) || left == (QStringList{"5/gap", "6/"}))
        << left.join(u',').toStdString();
    EXPECT_EQ(Dialogs.Count(QStringLiteral("2 data records were collated to 1 data records.")), 1);
    EXPECT_EQ(Dialogs.Count(GetResString(8821)), 1);
    EXPECT_EQ(Rows(*e), 26) << "the page was loaded again";
}

// Of three selected records one is write-protected: two move to Demo 2.
TEST_F(MeasurementEditorSystemsCommands, SelectedRecordsMoveToAnotherMeasuringPoint)
{
    TMES_Editor* e = Editing();
    ASSERT_EQ(Cell(*e, 0, "REMARK"), QStringLiteral("approved"));
    const size_t before = Stored(QuarvoDemoWaterLevelType, Demo2).size();
    Select(*e, {0, 1, 2});
    QStringList offered;
    MesEditorDialogRunner = [&](QDialog& D) {
        auto& link = static_cast<TDlg_MesEdit_MesPointLink&>(D);
        for (int i = 0; i < link.MesPointList->count(); ++i)
            offered << link.MesPointList->item(i)->text();
        const int row = int(offered.indexOf(QStringLiteral("Demo 2")));
        if (row < 0) return false;
        link.MesPointList->setCurrentRow(row);
        return link.TryAccept();
    };
    Click(*e, 140);
    EXPECT_FALSE(offered.contains(QStringLiteral("Demo 1"))) << "the own point is no target";
    ASSERT_TRUE(offered.contains(QStringLiteral("Demo 2"))) << offered.join(u',').toStdString();
    EXPECT_EQ(Dialogs.Count(GetResString(2550)), 1);
    EXPECT_EQ(
        Dialogs.Count(QStringLiteral("2 data records were transposed to the measurement point 'Demo 2'.")),
        1);
    EXPECT_EQ(Stored().size(), 22u);
    EXPECT_EQ(Stored(QuarvoDemoWaterLevelType, Demo2).size(), before + 2);
    EXPECT_EQ(Rows(*e), 22);
}
