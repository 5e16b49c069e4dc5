// A user's road through the commands of the measurement editor in the
// program's main window on the demo database, each started as the tree
// starts it (the method framework, the registered window): the data-type
// manager on the database node, "Move measuring point" from one of Demo 1's
// samples onto one of Demo 2's, and the check of Demo 1's levels by a
// graphic's fixed line that flags three records. Under Xvfb (CTest
// quarvo_uimeasurements_screenshots) the windows are left as
// <build>/screenshots/datatype-manager.png, move-measuring-point.png and
// check-import-values.png.
#include "ui/measurements/MeasurementEditorTestSupport.h"

#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/measurements/commands/TFrmMoveMP.h"
#include "ui/measurements/import/TMethCheckImportValues.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

using namespace MesEditorTest;

namespace {

// A graphic "Limits" whose checked fixed line flags the given levels.
class TLimitGraphics : public IQuarvoCheckGraphics, public IQuarvoCheckGraphic {
public:
    // The INVID reported as the source's master. The test sets it before the graphic is used.
    QString Master;
    // The SMPIDs to flag. Calculate sends one event for each, in this order, so three entries give
    // three events.
    QList<qint64> Flagged;
    QStringList GraphicNames(TYClass_Database&, const QString&, const QString&) override
    {
        return {QStringLiteral("Limits")};
    }
    std::unique_ptr<IQuarvoCheckGraphic> LoadGraphic(TYClass_Database&, const QString&, const QString&,
                                                     const QString&, TY_Quarvo*) override
    {
        // The graphic is this object; the window owns a forwarding one.
        struct TForward : IQuarvoCheckGraphic {
            // A reference, because the caller owns and deletes what LoadGraphic returns while the
            // real graphic is a local of the test. Handing out `this` would end in a delete of a
            // stack object. The TLimitGraphics must therefore outlive each forwarder.
            IQuarvoCheckGraphic& Real;
            explicit TForward(IQuarvoCheckGraphic& R) : Real(R) {}
            QStringList SeriesNames() const override { return Real.SeriesNames(); }
            TCheckSeriesKind SeriesKind(int I) const override { return Real.SeriesKind(I); }
            bool SelectSeries(int I, TCheckSourceInfo& M, QList<TCheckSourceInfo>& F) override
            {
                return Real.SelectSeries(I, M, F);
            }
            void Calculate(const TCheckEventSinks& S) override { Real.Calculate(S); }
        };
        return std::make_unique<TForward>(*this);
    }
    QStringList SeriesNames() const override { return {QStringLiteral("Upper limit 52 m")}; }
    TCheckSeriesKind SeriesKind(int) const override { return TCheckSeriesKind::CheckedFixedLine; }
    bool SelectSeries(int, TCheckSourceInfo& M, QList<TCheckSourceInfo>& F) override
    {
        // The values are matched by position, and after the flag all are strings, so two swapped
        // entries would still compile.
        M = {true,
             QString(),
             QStringLiteral("Groundwater level"),
             QStringLiteral("DEMO01"),
             QStringLiteral("Demo 1"),
             Master,
             QStringLiteral("$DWL:WLEVEL$")};
        F.clear();
        return true;
    }
    void Calculate(const TCheckEventSinks& Sinks) override
    {
        // "TEV" and "MESSTATE" must be spelled as in the data type the test sets up, since the
        // event names its type and field by these strings alone. An empty Flagged sends nothing.
        for (qint64 smpid : Flagged) {
            TCheckEvent e;
            e.CheckState = 1;
            e.RecordID = smpid;
            e.DataTypeDesc = QStringLiteral("TEV");
            e.Settings = {{QStringLiteral("MESSTATE"), QStringLiteral("alarm")}};
            Sinks.OnCheck(e);
        }
    }
};

// RunModal only stores a runner in the handler. The window opens later, inside ShowQuarvoMethod,
// so a test calls RunModal first and reads its results after ShowQuarvoMethod returns.
class MeasurementScreenshotsCommands : public MesEditorScreenshotFixture {
protected:
    void TearDown() override
    {
        // TearDown runs after the test body, when the local TLimitGraphics is already destroyed,
        // so its pointer must not stay registered for the next test.
        SetQuarvoCheckGraphics(nullptr);
        MesEditorScreenshotFixture::TearDown();
    }
    // The modal window shown (and left as a screenshot), then Work on it.
    void RunModal(const QString& Shot, const std::function<int(QDialog&)>& Work)
    {
        // Shot and Work are captured by value because the caller's temporaries are gone when the
        // runner is called. The locals that Work itself refers to belong to the test body and are
        // still alive then.
        Handler->ModalRunner = [this, Shot, Work](TQuarvoMethodForm& Form) {
            // Qt::Dialog keeps the form a window of its own despite the parent. setParent also
            // hides the widget, so show() has to come after it.
            Form.setParent(OM.get(), Qt::Dialog);
            Form.show();
            Turn();
            // Without a screenshot folder only the picture is skipped; Work runs either way, so
            // the test checks the same things.
            if (!WidgetTest::ScreenshotFolder().isEmpty()) WidgetTest::SaveScreenshot(&Form, Shot);
            return Work(Form);
        };
    }
};

}  // namespace

TEST_F(MeasurementScreenshotsCommands, TheDataTypeManagerOnTheDemoDatabase)
{
    QString title;
    // Set up before ShowQuarvoMethod, because that call does not return while the dialog is open.
    // The manager's dialog is caught here as the active modal and not through RunModal.
    WidgetTest::WhenModal([&](QWidget* Modal) {
        title = Modal->windowTitle();
        if (!WidgetTest::ScreenshotFolder().isEmpty())
            WidgetTest::SaveScreenshot(Modal, QStringLiteral("datatype-manager"));
        // Closing the dialog lets ShowQuarvoMethod return; reject() ends it without accepting
        // anything.
        if (auto* dialog = qobject_cast<QDialog*>(Modal)) dialog->reject();
    });
    Handler->ShowQuarvoMethod(CWT_MesDB_DTM, -1, QPoint(-1, -1), ewpt_Ignore, DemoNode, {}, nullptr);
    // The title stays empty if no modal window appeared, so this comparison also shows that the
    // dialog opened.
    EXPECT_EQ(title, GetResString(6208));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}

TEST_F(MeasurementScreenshotsCommands, DemoOnesSampleMovedOntoDemoTwos)
{
    // The samples' query of the project, as a user adds it.
    TYOMDB_MesQuery* levels = LevelsQuery();
    ASSERT_NE(levels, nullptr);
    TYOMDB_MesPoints* folder = levels->GetMesPointsNode();
    QString pool;
    TYClass_PrjDefItems* items = folder->GetObjectPrjDefs(pool);
    QString prefix = Db().YDODatabase()->YDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"));
    // chop cuts by length, here 11 characters, and does not compare the text. A name such as
    // "DEMO_LOC_LOCREG" becomes "DEMO", without the underscore.
    prefix.chop(QStringLiteral("_LOC_LOCREG").size());
    QuarvoPtr<TYClass_YQQuery> query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    query->InitInvTypeQuery(QuarvoDemoSampleInvType, mprt_PrbReg, prefix);
    query->SetQueryName(QStringLiteral("Samples"));
    // The query is stored before its tree node exists, since the node is built from the item
    // returned here.
    TYClass_PrjDefItem* item = QUERY_AddQuery(Db(), query.get(), pool, items);
    ASSERT_NE(item, nullptr);
    TYOMDB_MesQuery* samples = AddMesQueryKnoten(*folder, item, nullptr, -1);
    ASSERT_NE(samples, nullptr);
    // The loop below searches the node's children, so the node is expanded first.
    samples->TreeViewUI_ExpandNode(false);
    const TQuarvoInvid d1 = TQuarvoInvid::Parse(Demo1);
    const TQuarvoInvid d2 = TQuarvoInvid::Parse(Demo2);
    const QString source = TQuarvoInvid(d1.ProjectID(), d1.LocationID(), QuarvoDemoSampleInvType, 1).Text();
    const QString target = TQuarvoInvid(d2.ProjectID(), d2.LocationID(), QuarvoDemoSampleInvType, 1).Text();
    TYOMDB_MesPoint* point = nullptr;
    // Children that are not measuring points fail the cast and are skipped. With no match the
    // point stays null and the assertion stops the test.
    for (int i = 0; i < samples->Count(); ++i)
        if (auto* p = dynamic_cast<TYOMDB_MesPoint*>(samples->AtQuarvo(i)); p && p->INV_ID() == source)
            point = p;
    ASSERT_NE(point, nullptr);
    point->TreeViewUI_SelectNode();
    Turn();
    // The answer to the question asked before the move. It has to be in place before OK is
    // clicked; mrCancel would leave the data as they are.
    Dialogs.Answers = {mrOk};
    // -1 tells a runner that was never called from a list that was empty (0).
    int offered = -1;
    RunModal(QStringLiteral("move-measuring-point"), [&](QDialog& D) {
        // The cast is unchecked and relies on CWT_MoveMP opening this class.
        auto& form = static_cast<TFrmMoveMP&>(D);
        offered = form.Targets->count();
        // If no entry matches, the selection stays where it was; the record counts after the move
        // would then show the wrong target.
        for (int i = 0; i < form.Targets->count(); ++i)
            if (form.Targets->item(i)->data(Qt::UserRole).toString() == target)
                form.Targets->setCurrentRow(i);
        // click() does nothing on a disabled button, so unlike a direct call of BtnOKClick it also
        // needs OK to be enabled.
        form.BtnOK->click();
        return D.result();
    });
    Handler->ShowQuarvoMethod(CWT_MoveMP, -1, QPoint(-1, -1), ewpt_Ignore, point, {}, nullptr);
    EXPECT_GE(offered, 3) << "the other samples of the query";
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    EXPECT_EQ(Stored(QuarvoDemoLaboratoryType, target, QStringLiteral("WC")).size(), 1u)
        << "Demo 1's first sample's water content under Demo 2's sample";
    EXPECT_EQ(Stored(QuarvoDemoLaboratoryType, source, QStringLiteral("WC")).size(), 0u);
    // Sample 2 of the same borehole shares project and location with the source and differs only
    // in the number, so it shows that the move is limited to one INVID.
    const QString sibling = TQuarvoInvid(d1.ProjectID(), d1.LocationID(), QuarvoDemoSampleInvType, 2).Text();
    EXPECT_EQ(Stored(QuarvoDemoLaboratoryType, sibling, QStringLiteral("WC")).size(), 1u) << "untouched";
}

TEST_F(MeasurementScreenshotsCommands, ALimitLineFlagsThreeOfDemoOnesLevels)
{
    // The type is filled in memory first: descriptor, name, then the group with its fields.
    // MEASUREMENTS_ROOT_AddDataType gets it only once it is complete.
    auto* type = System->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
    type->SetDescriptor(QStringLiteral("TEV"));
    type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Alarms"));
    auto* g = type->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
    g->SetDescriptor(QStringLiteral("E1"));
    g->ParamDefs()->AddField(QStringLiteral("MESSTATE"), QStringLiteral("C"), 20, 0);
    g->ParamDefs()->AddField(QStringLiteral("EVSMPID"), QStringLiteral("N"), 10, 0);
    type->MESPARAM_Changed();
    System->InvTypes()->FindInvType(QuarvoDemoBoreholeInvType)->DataTypes()->AddString(QStringLiteral("TEV"));
    MEASUREMENTS_ROOT_AddDataType(Db(), type, 0, {}, {QuarvoDemoBoreholeInvType});
    TLimitGraphics graphics;
    graphics.Master = Demo1;
    for (const auto& [smpid, r] : Stored())
        if (graphics.Flagged.size() < 3 && r.Level.toDouble() > 0) graphics.Flagged << smpid;
    // The later counts of 3 depend on this, so the test stops here if the demo has fewer usable
    // levels.
    ASSERT_EQ(graphics.Flagged.size(), 3);
    SetQuarvoCheckGraphics(&graphics);
    TYOMDB_MesPoint* point = MesPoint(QStringLiteral("Demo 1"));
    ASSERT_NE(point, nullptr);
    point->TreeViewUI_SelectNode();
    Dialogs.Answers = {mrYes};
    int events = -1;
    RunModal(QStringLiteral("check-import-values"), [&](QDialog& D) {
        auto& form = static_cast<TMethCheckImportValues&>(D);
        // The graphic is chosen before the series, because the series names come from the loaded
        // graphic.
        form.ListBox_Graphics->setCurrentRow(0);
        form.ListBox_SeriesNames->setCurrentRow(0);
        form.Btn_Next->click();
        Turn();
        // Read between the two clicks on Next, while the list shows the events and before the
        // second click carries on to storing them.
        events = form.FEventList->topLevelItemCount();
        if (!WidgetTest::ScreenshotFolder().isEmpty())
            WidgetTest::SaveScreenshot(&form, QStringLiteral("check-import-values"));
        form.Btn_Next->click();
        return D.result();
    });
    Handler->ShowQuarvoMethod(CWT_CheckImportValues, -1, QPoint(-1, -1), ewpt_Ignore, point, {}, nullptr);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    EXPECT_EQ(events, 3);
    // One stored record for each flagged SMPID, found under Demo 1's INVID because that was given
    // as the master.
    EXPECT_EQ(Stored(QStringLiteral("TEV"), Demo1, QStringLiteral("MESSTATE")).size(), 3u)
        << "three event records";
}
