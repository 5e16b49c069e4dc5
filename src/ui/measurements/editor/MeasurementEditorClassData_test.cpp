// The grain-size analysis of Demo 2's first sample in the measurement
// editor: its "G78" record opens a class edit panel over the analysis
// restored from "GRZRESULT" instead of a grid; a changed analysis is written
// back as class XML when the edit is left (read by a second connection), an
// undo asks and puts the stored analysis back, an unchanged one writes
// nothing; a text that does not restore opens an empty analysis with its
// problem; without the grain configuration file the page refuses with 5811.
#include "ui/measurements/MeasurementEditorTestSupport.h"

#include "foundation/config/QuarvoRegistry.h"
#include "graphics/grainsize/Quarvo_GrainsizeClasses.h"
#include "graphics/grainsize/TYClass_GrainMain.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/Y3FrameHandler.h"

#include <QDir>

using namespace MesEditorTest;

namespace {

class MesEditorClassData : public MesEditorFixture {
protected:
    void SetUp() override
    {
        // The analysis' classes, as the program registers them with the charts.
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGrainsizeClasses);
        MesEditorFixture::SetUp();
        if (HasFatalFailure()) return;
        const QString file = QuarvoConfig()->ConfigSystem()->GrainConfFile();
        QDir().mkpath(QFileInfo(file).path());
        QFile conf(file);
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.close();
        RegWriteString(QStringLiteral("ChildWindows\\MesEdit"), QString(), QStringLiteral("LastDataType"),
                       QStringLiteral("G78"));
    }
    QString SampleINVID() const
    {
        const TQuarvoInvid l = TQuarvoInvid::Parse(Demo2);
        return TQuarvoInvid(l.ProjectID(), l.LocationID(), QuarvoDemoSampleInvType, 1).Text();
    }
    // The demo project's measuring-point query over the samples, run; its
    // node for Demo 2's first sample.
    TYOMDB_MesPoint* SamplePoint()
    {
        TYOMDB_MesQuery* levels = LevelsQuery();
        TYOMDB_MesPoints* folder = levels ? levels->GetMesPointsNode() : nullptr;
        if (!folder) return nullptr;
        QString pool;
        TYClass_PrjDefItems* items = folder->GetObjectPrjDefs(pool);
        QString prefix = Db().YDODatabase()->YDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"));
        prefix.chop(QStringLiteral("_LOC_LOCREG").size());
        QuarvoPtr<TYClass_YQQuery> query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        query->InitInvTypeQuery(QuarvoDemoSampleInvType, mprt_PrbReg, prefix);
        query->SetQueryName(QStringLiteral("Samples"));
        TYClass_PrjDefItem* item = QUERY_AddQuery(Db(), query.get(), pool, items);
        TYOMDB_MesQuery* node = item ? AddMesQueryKnoten(*folder, item, nullptr, -1) : nullptr;
        if (!node) return nullptr;
        node->TreeViewUI_ExpandNode(false);
        for (int i = 0; i < node->Count(); ++i)
            if (auto* p = dynamic_cast<TYOMDB_MesPoint*>(node->AtQuarvo(i));
                p && p->INV_ID() == SampleINVID())
                return p;
        return nullptr;
    }
    TMES_Editor* OpenSample()
    {
        TYOMDB_MesPoint* point = SamplePoint();
        EXPECT_NE(point, nullptr);
        return point ? Open(point) : nullptr;
    }
    // The stored records of the sample: GRZRESULT, and GRZSOIL as Remark.
    std::map<qint64, TStoredRecord> StoredAnalyses()
    {
        Second.reset();
        auto records = Stored(QStringLiteral("G78"), SampleINVID(), QStringLiteral("GRZRESULT"));
        for (auto& [smpid, record] : Stored(QStringLiteral("G78"), SampleINVID(), QStringLiteral("GRZSOIL")))
            records[smpid].Remark = record.Level;
        return records;
    }
    // The stored text replaced past the editor, through the measurement records.
    void StoreText(const QString& Text)
    {
        TYClass_MeasurementDataType* type = DatabaseType("G78");
        ASSERT_NE(type, nullptr);
        QuarvoPtr<TYClass_DBData_DataType> loaded = TY_Quarvo::CreateRoot<TYClass_DBData_DataType>();
        loaded->InitializeDataType(*type, true);
        loaded->LoadDataType(Db(), *type, QString(), nullptr, nullptr, 0, SampleINVID());
        TYClass_Table* table = loaded->LoadedDataTypeTable();
        ASSERT_EQ(table->GetRecordCount(), 1);
        TYClass_Record* record = table->GetRecord(0);
        record->SetValue(table->FindFieldIndex(QStringLiteral("GRZRESULT")), Text);
        record->SetRecordState(trst_update);
        QuarvoPtr<TYClass_DBData_Measurements> writer = TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
        writer->MesRecordAction(Db(), *type, *record, tecmd_update, 0);
    }
};

}  // namespace

TEST_F(MesEditorClassData, TheAnalysisIsEditedInAClassPanelAndWrittenBackWhenChanged)
{
    const auto before = StoredAnalyses();
    ASSERT_EQ(before.size(), 1u);
    const QString stored = before.begin()->second.Level;
    TMES_Editor* e = OpenSample();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->FocusedDataType(), nullptr) << "no grid";
    ASSERT_NE(e->EditClass(), nullptr);
    ASSERT_NE(e->GrainMain(), nullptr);
    EXPECT_EQ(e->GrainMain()->SaveToClassXMLString(), LoadGrainMainFromText(stored)->SaveToClassXMLString());
    EXPECT_TRUE(e->ClassDataProblem().isEmpty());
    EXPECT_EQ(e->EditClass()->FrameHandler()->PropertyObject(), e->GrainMain());
    EXPECT_FALSE(e->IsInEditMode());

    // Unchanged: leaving the edit writes nothing.
    Click(*e, 102);
    ASSERT_TRUE(e->IsInEditMode());
    Click(*e, 103);
    EXPECT_EQ(StoredAnalyses().begin()->second.Level, stored);

    // Changed and saved: the class XML and the rates are written.
    e->GrainMain()->SetRates(QStringLiteral("S,u'"));
    Click(*e, 103);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    const auto after = StoredAnalyses();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after.begin()->first, before.begin()->first) << "the record is updated, not added";
    QuarvoPtr<TYClass_GrainMain> read = LoadGrainMainFromText(after.begin()->second.Level);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Rates(), QStringLiteral("S,u'"));
    EXPECT_EQ(after.begin()->second.Remark, QStringLiteral("S,u'"));

    // Changed and undone: the user is asked, No keeps the change, Yes puts
    // the saved analysis back and ends the edit.
    e->GrainMain()->SetRates(QStringLiteral("G"));
    Dialogs.Answers = {mrNo};
    Click(*e, 104);
    EXPECT_EQ(Dialogs.Count(GetResString(2137)), 1);
    EXPECT_EQ(e->GrainMain()->Rates(), QStringLiteral("G"));
    EXPECT_TRUE(e->IsInEditMode());
    Dialogs.Answers = {mrYes};
    Click(*e, 104);
    EXPECT_EQ(e->GrainMain()->Rates(), QStringLiteral("S,u'"));
    EXPECT_FALSE(e->IsInEditMode());
    EXPECT_EQ(e->EditClass()->FrameHandler()->PropertyObject(), e->GrainMain());
    EXPECT_EQ(LoadGrainMainFromText(StoredAnalyses().begin()->second.Level)->Rates(), QStringLiteral("S,u'"));
    Close(e);
}

// A stored text that is no analysis opens an empty one with the reason; it
// is written only when the user saves a change.
TEST_F(MesEditorClassData, AnUnreadableAnalysisOpensEmptyWithItsProblem)
{
    StoreText(QStringLiteral("<not an analysis"));
    TMES_Editor* e = OpenSample();
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->GrainMain(), nullptr);
    EXPECT_FALSE(e->ClassDataProblem().isEmpty());
    auto* label = e->findChild<QLabel*>(QStringLiteral("ClassDataProblem"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisibleTo(e));
    EXPECT_EQ(label->text(), e->ClassDataProblem());
    Click(*e, 102);
    Click(*e, 103);
    EXPECT_EQ(StoredAnalyses().begin()->second.Level, QStringLiteral("<not an analysis"));
    e->GrainMain()->SetRates(QStringLiteral("U"));
    Click(*e, 103);
    EXPECT_NE(LoadGrainMainFromText(StoredAnalyses().begin()->second.Level), nullptr);
    EXPECT_FALSE(label->isVisibleTo(e)) << "the saved analysis has no problem";
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}

// Without the grain configuration file the page is refused with 5811 and
// the file's name.
TEST_F(MesEditorClassData, WithoutTheGrainConfigurationThePageRefuses)
{
    const QString file = QuarvoConfig()->ConfigSystem()->GrainConfFile();
    ASSERT_TRUE(QFile::remove(file));
    TYOMDB_MesPoint* point = SamplePoint();
    ASSERT_NE(point, nullptr);
    QString raised;
    try {
        Open(point);
    } catch (const EQuarvoError& X) {
        raised = X.Message();
    }
    EXPECT_EQ(raised + Errors.join(QString()), GetResStringFmt(5811, {file}));
}

// The delete button removes the sample's record; the next saved analysis is
// a new record of the sample.
TEST_F(MesEditorClassData, ADeletedAnalysisIsWrittenAsANewRecordWhenSavedAgain)
{
    TMES_Editor* e = OpenSample();
    ASSERT_NE(e, nullptr);
    const qint64 old = StoredAnalyses().begin()->first;
    Click(*e, 102);
    Click(*e, 124);
    EXPECT_TRUE(StoredAnalyses().empty());
    ASSERT_NE(e->EditClass(), nullptr) << "the page is built again";
    ASSERT_NE(e->GrainMain(), nullptr);
    EXPECT_EQ(e->GrainMain()->Rates(), QString()) << "an empty analysis";
    EXPECT_TRUE(e->IsInEditMode());
    e->GrainMain()->SetRates(QStringLiteral("T"));
    Click(*e, 103);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    const auto stored = StoredAnalyses();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_NE(stored.begin()->first, old);
    EXPECT_EQ(stored.begin()->second.INVID, SampleINVID());
    EXPECT_EQ(LoadGrainMainFromText(stored.begin()->second.Level)->Rates(), QStringLiteral("T"));
}
