// Duplicating a location with a choice of its data, through the method
// handler on a new SQLite database; the modal runner plays the user.
#include "commands/projects/LocationCommandsTestSupport.h"
#include "commands/projects/Meth_LocationDeleteRules.h"
#include "commands/projects/Meth_LocationDuplicate.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_TableDescription.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/main/MainTestSupport.h"

#include <QPushButton>
#include <QTreeWidgetItem>

using namespace ProjectTest;

namespace {

QDate DuplicateTestToday()
{
    return QDate(2026, 3, 14);
}

class LocationDuplicate : public LocationCommands {
protected:
    void SetUp() override
    {
        LocationCommands::SetUp();
        FPreviousToday = SetQuarvoTodayFunction(DuplicateTestToday);
        // A borehole with layers, a well design, data sequences and GUIDs.
        AddType(QStringLiteral("BORE"), QStringLiteral("Borehole"), true);
        Types->FindDefinitionsCoreStructure(QStringLiteral("BORELOC"))
            ->FieldDefs()
            ->AddField(QStringLiteral("QUARVOGUID"), QStringLiteral("C"), 38, 0, 0, 0,
                       QStringLiteral("GUID"));
        AddTable(QStringLiteral("BORE"), QStringLiteral("BORELAY"), 2, {"SOIL", "QUARVOGUID"});
        AddTable(QStringLiteral("BORE"), QStringLiteral("BOREWELL"), 3, {"PIPE"});
        AddTable(QStringLiteral("BORE"), QStringLiteral("BORESND"), 10, {"SNDNAME"});
        // The SEP3 layer description with its versions.
        AddType(QStringLiteral("KWOBSEP3"), QStringLiteral("SEP3 borehole"), true);
        AddTable(QStringLiteral("KWOBSEP3"), QStringLiteral("S3SCHTIT"), 18,
                 {"INTGRUPPE", "INTNEU", "INTBASIS"}, {"INTV"});
        AddTable(QStringLiteral("KWOBSEP3"), QStringLiteral("S3SCHDAT"), 19, {"INTGRUPPE"},
                 {"INTV", "DEPTH"});
        AddDictionary(
            QStringLiteral("S3INTGRP"),
            {{"ERST", "First description"}, {"SV01", "Interpretation 1"}, {"SV02", "Interpretation 2"}});
    }
    void TearDown() override
    {
        SetQuarvoTodayFunction(FPreviousToday);
        LocationCommands::TearDown();
    }
    // A SEP3 location with one layer per depth in each version.
    qint32 NewSEP3(std::initializer_list<std::pair<const char*, std::initializer_list<const char*>>> Versions)
    {
        const qint32 id = NewLocation(QStringLiteral("S 1"), QStringLiteral("KWOBSEP3"));
        QuarvoPtr<TYClass_QuarvoObject> object = Load(id);
        qint32 v = 0;
        for (const auto& [group, depths] : Versions) {
            ++v;
            int index = -1;
            TYClass_Table* layers = object->CATTABS_VersionNeeded(CatT_LayerDescription, v, index);
            TYClass_Table* titles = object->CATTABS_FindMasterTable(CatT_LayerDescription);
            EXPECT_TRUE(layers && titles);
            if (!layers || !titles) return id;
            titles->GetRecord(index)->SetValue(titles->FindFieldIndex(QStringLiteral("INTGRUPPE")),
                                               QString::fromLatin1(group));
            for (const char* depth : depths) {
                TYClass_Record* r = layers->AppendObjectRecord(false);
                r->SetValueInt(layers->FindFieldIndex(QStringLiteral("INTV")), v);
                r->SetValue(layers->FindFieldIndex(QStringLiteral("DEPTH")), QString::fromLatin1(depth));
                r->SetValue(layers->FindFieldIndex(QStringLiteral("INTGRUPPE")), QString::fromLatin1(group));
            }
        }
        // The layers of the versions go into the stored layer table.
        object->TTABS_UpdateSummaryTable(CatT_LayerDescription);
        Save(*object);
        return id;
    }
    // The layers of the location per version group, as stored.
    int StoredLayers(qint32 ID, const char* Group)
    {
        return Rows(*Geo, QStringLiteral("LOC_S3SCHDAT"),
                    QStringLiteral("PRJ_ID = :P AND LOCID = :L AND INTGRUPPE = :G"),
                    {{QStringLiteral("P"), PrjID},
                     {QStringLiteral("L"), ID},
                     {QStringLiteral("G"), QLatin1String(Group)}});
    }
    int StoredRows(const char* Table, qint32 ID)
    {
        return Rows(*Geo, QString::fromLatin1(Table), QStringLiteral("PRJ_ID = :P AND LOCID = :L"),
                    {{QStringLiteral("P"), PrjID}, {QStringLiteral("L"), ID}});
    }
    // Duplicates the location; Choose changes the ticks before OK.
    void Duplicate(qint32 ID, const std::function<void(TMethLocationDuplicate&)>& Choose)
    {
        TYOMDB_ObjectQuery* all = All();
        ASSERT_TRUE(all);
        TYOMDB_Object* node = all->GetLocationNode(PrjID, ID);
        ASSERT_TRUE(node);
        Runner = [&](TQuarvoMethodForm& Form) {
            auto& f = dynamic_cast<TMethLocationDuplicate&>(Form);
            if (Choose) Choose(f);
            f.BtnOK->click();
            return f.result() == QDialog::Accepted ? 1 : 0;
        };
        Start(CWT_DuplicateLocDlg, node);
    }

private:
    TQuarvoTodayFunction FPreviousToday = nullptr;
};

}  // namespace

TEST_F(LocationDuplicate, TheOptionsLeaveOutTheirTableTypes)
{
    struct Case {
        TDuplicateChoice Choice;
        QList<int> Skipped;
    };
    TDuplicateChoice all;
    all.Measurements = all.Documents = all.Well = all.DataSequences = true;
    TDuplicateChoice noWell = all;
    noWell.Well = false;
    TDuplicateChoice noLayers = all;
    noLayers.LayersNone = true;
    TDuplicateChoice noSequences = all;
    noSequences.DataSequences = false;
    const Case cases[] = {
        {all, {}},
        {noWell, {3, 4, 5, 6, 7, 8, 15, 26, 27, 28, 29, 30, 31, 32}},
        {noLayers, {2, 18, 19}},
        {noSequences, {10, 11}},
    };
    for (const Case& c : cases) {
        const TLTO_TabSet skip = DuplicateSkipSet(c.Choice);
        QList<int> skipped;
        for (int i = 0; i < 256; ++i)
            if (skip.test(size_t(i))) skipped << i;
        EXPECT_EQ(skipped, c.Skipped);
    }
    EXPECT_EQ(DuplicateTransferOptions(all), AddObjectOption(DocumentOption_HandleDocuments) |
                                                 AddObjectOption(MeasurementOption_HandleMeasurements));
    EXPECT_EQ(DuplicateTransferOptions(TDuplicateChoice()), 0u);
}

TEST_F(LocationDuplicate, TheCopyTakesANewNumberNameIdentityAndDateAndLeavesOutTheUntickedData)
{
    const qint32 other = NewLocation(QStringLiteral("B 0"), QStringLiteral("BORE"));
    const qint32 id = NewLocation(QStringLiteral("B 1"), QStringLiteral("BORE"));
    AddRow(id, QStringLiteral("BORELAY"), {{"SOIL", QStringLiteral("Sand")}});
    AddRow(id, QStringLiteral("BOREWELL"), {{"PIPE", QStringLiteral("DN 100")}});
    AddRow(id, QStringLiteral("BORESND"), {{"SNDNAME", QStringLiteral("CPT 1")}});
    const QString guid = Load(id)->GENDATA_GetFieldContent(QStringLiteral("QUARVOGUID"));
    MainTest::CodeRecorder codes;
    RecordingActionWindow progress;
    Duplicate(id, [](TMethLocationDuplicate& F) {
        EXPECT_EQ(F.windowTitle(), GetResString(2447));
        EXPECT_EQ(F.LBHelp->text(), GetResString(2981));
        EXPECT_EQ(F.OptionsList->headerItem()->text(0), GetResString(6611));
        ASSERT_EQ(F.OptionsList->topLevelItemCount(), 5);
        // Without measuring points or documents those options cannot be ticked.
        EXPECT_EQ(F.FOptionNodeMES->text(0), GetResString(2978));
        EXPECT_TRUE(F.FOptionNodeMES->isDisabled());
        EXPECT_EQ(F.FOptionNodeADC->text(0), GetResString(2980));
        EXPECT_EQ(F.FOptionNodeLayers->text(0), GetResString(1158));
        EXPECT_EQ(F.FOptionNodeWell->text(0), GetResString(10507));
        EXPECT_EQ(F.FOptionNodeSND->text(0), GetResString(10506));
        for (QTreeWidgetItem* n : {F.FOptionNodeLayers, F.FOptionNodeWell, F.FOptionNodeSND}) {
            EXPECT_FALSE(n->isDisabled());
            EXPECT_EQ(n->checkState(0), Qt::Checked) << "an enabled option starts ticked";
        }
        EXPECT_EQ(F.GetHelpID(), 185);
        F.FOptionNodeWell->setCheckState(0, Qt::Unchecked);
    });
    const qint32 copy = 3;
    EXPECT_EQ(RegisterNames(), QStringList({"B 0", "B 1", GetResString(2362) + QStringLiteral(" B 1")}));
    EXPECT_EQ(StoredRows("LOC_BORELAY", copy), 1);
    EXPECT_EQ(StoredRows("LOC_BOREWELL", copy), 0) << "well design left out";
    EXPECT_EQ(StoredRows("LOC_BORESND", copy), 1);
    EXPECT_EQ(StoredRows("LOC_BOREWELL", id), 1) << "the source keeps it";
    const auto* item =
        QuarvoCast<TObjectLOCRegistryItem>(OBJECT_LOCRegistryItemNeeded(Database(), PrjID, copy));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->INVID.left(10), PrjID + QStringLiteral("0003"));
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOC_LOCREG"), QStringLiteral("LOCID = 3 AND PHYSFILE = '20260314'")),
              1)
        << "the register keeps the creation date";
    const QString copyGuid = Load(copy)->GENDATA_GetFieldContent(QStringLiteral("QUARVOGUID"));
    EXPECT_FALSE(copyGuid.isEmpty());
    EXPECT_NE(copyGuid, guid);
    // The copy's node is selected and the object editor opens on it.
    TYOMDB_ObjectQuery* all = Project->GetLocationsNode()->GetDescLocQuery(QString());
    TYOMDB_Object* node = all->GetLocationNode(PrjID, copy);
    ASSERT_TRUE(node);
    EXPECT_TRUE(node->TreeViewUI_NodeIsSelected());
    EXPECT_TRUE(codes.Delivered().contains(std::pair<int, qint64>(QuarvoCodeEditObjectGeneral, 0)));
    EXPECT_TRUE(progress.Calls.contains(QStringLiteral("Start 2447 1 0")));
    Q_UNUSED(other);
}

TEST_F(LocationDuplicate, AProjectClosedToNewObjectsRefusesTheCopy)
{
    const qint32 id = NewLocation(QStringLiteral("B 1"));
    TYOMDB_ObjectQuery* all = All();
    Runner = [&](TQuarvoMethodForm& Form) {
        // The project closes while the window is open.
        Link(*Geo).StatusFlags |= dbsf_NoNewObjects;
        return 1;
    };
    Start(CWT_DuplicateLocDlg, all->GetLocationNode(PrjID, id));
    Link(*Geo).StatusFlags &= ~quint32(dbsf_NoNewObjects);
    EXPECT_TRUE(ShownWith(GetResString(2621)));
    EXPECT_EQ(RegisterNames(), QStringList({"B 1"}));
}

TEST_F(LocationDuplicate, ASEP3LocationWithItsFirstDescriptionCopiesEveryVersion)
{
    const qint32 id = NewSEP3({{"ERST", {"1.0", "2.0"}}, {"SV02", {"1.5"}}});
    Duplicate(id, [](TMethLocationDuplicate& F) {
        QTreeWidgetItem* layers = F.FOptionNodeLayers;
        ASSERT_EQ(layers->childCount(), 2);
        EXPECT_EQ(layers->child(0)->text(0), QStringLiteral("First description"));
        EXPECT_EQ(layers->child(1)->text(0), QStringLiteral("Interpretation 2"));
        EXPECT_TRUE(layers->child(0)->isDisabled());
        EXPECT_TRUE(layers->isDisabled()) << "the first description cannot be left out: nor can the layers";
        EXPECT_EQ(layers->checkState(0), Qt::Checked);
        EXPECT_FALSE(layers->isExpanded());
    });
    const qint32 copy = 2;
    EXPECT_EQ(StoredLayers(copy, "ERST"), 2);
    EXPECT_EQ(StoredLayers(copy, "SV02"), 1);
}

TEST_F(LocationDuplicate, WithoutTheFirstDescriptionAnUntickedVersionStaysOutOfTheCopyOnly)
{
    const qint32 id = NewSEP3({{"SV01", {"1.0", "2.0"}}, {"SV02", {"1.5", "3.0"}}});
    Duplicate(id, [](TMethLocationDuplicate& F) {
        QTreeWidgetItem* layers = F.FOptionNodeLayers;
        ASSERT_EQ(layers->childCount(), 2);
        EXPECT_FALSE(layers->isDisabled());
        layers->child(1)->setCheckState(0, Qt::Unchecked);
        EXPECT_EQ(layers->checkState(0), Qt::PartiallyChecked);
    });
    const qint32 copy = 2;
    EXPECT_EQ(StoredLayers(copy, "SV01"), 2);
    EXPECT_EQ(StoredLayers(copy, "SV02"), 0);
    EXPECT_EQ(StoredLayers(id, "SV02"), 2) << "the source keeps its version";
}

TEST_F(LocationDuplicate, WithoutTheVersionDictionaryTheCodesShowAndNothingIsRemoved)
{
    Dictionaries->UnLoadDictionary(QStringLiteral("S3INTGRP"));
    const qint32 id = NewSEP3({{"SV01", {"1.0"}}, {"SV02", {"1.5"}}});
    Duplicate(id, [](TMethLocationDuplicate& F) {
        EXPECT_EQ(F.FSEP3INTGRPDictionary, nullptr);
        ASSERT_EQ(F.FOptionNodeLayers->childCount(), 2);
        EXPECT_EQ(F.FOptionNodeLayers->child(1)->text(0), QStringLiteral("SV02"));
        F.FOptionNodeLayers->child(1)->setCheckState(0, Qt::Unchecked);
    });
    EXPECT_EQ(StoredLayers(2, "SV02"), 1);
    EXPECT_EQ(DuplicateVersionText(nullptr, QStringLiteral("SV02")), QStringLiteral("SV02"));
    EXPECT_TRUE(DuplicateVersionCodes(nullptr, {QStringLiteral("SV02")}).isEmpty());
}
