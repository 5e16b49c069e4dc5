// The data-sequence column over a location with Demo 1's layers and a
// sounding in its register's blob, saved through the program's own layers
// and loaded for a graphic: in the plain run on SQLite, in the server
// suites (quarvo_graphicslogselements_postgresql, ..._mariadb, ...)
// against the server their fixture started. Two series show the one
// sounding; its blob is read once, and both give the point tables of the
// same values held in memory, as on SQLite.
#include "graphics/logs/elements/DrawLogSystemsTestFixture_test.h"
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"

#include "graphics/logs/TDataSequenceSeriesData.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

namespace {

using namespace DrawLogTest;

constexpr int kValues = 50;

// A type with general data, layers, and the data-sequence register (values
// as blobs) with its value table.
class DrawDataSequenceSystemsBase : public LogSystemsBase {
protected:
    QString TypeDescriptor() const override { return QStringLiteral("DSQ"); }
    const std::vector<TSystemsTable>& Tables() const override
    {
        static const std::vector<TSystemsTable> tables = {
            {"DSQLOC", 1, {{"ZCOORDB", "N", 10, 2}}, true},
            {"DSQLAY", 2, {{"DEPTH", "N", 10, 2}, {"PETRO", "C", 20, 0}}},
            {"DSQREG", 10, {{"SNDID", "N", 10, 0}, {"SNDNAME", "C", 40, 0}, {"SNDDATA", "B", 0, 0}}, true},
            {"DSQVAL", 11, {{"SNDID", "N", 10, 0}, {"DEPTH", "C", 20, 0}, {"SNDVALUE", "C", 20, 0}}},
        };
        return tables;
    }
    void DefineTypeExtras() override {}

    // The cone resistance every 10 cm to 5 m, two decimals.
    static QString Value(int I) { return QString::number(1.5 + 0.25 * I + (I % 7) * 0.13, 'f', 2); }
    static QString Depth(int I) { return QString::number((I + 1) / 10.0, 'f', 2); }
    static void Layer(TYClass_QuarvoObject& O, const char* Depth)
    {
        TYClass_Table& t = *O.TABLES_TableNeeded(QStringLiteral("DSQLAY"));
        TYClass_Record* r = t.AppendObjectRecord(false);
        r->SetValue(t.FindFieldIndex(QStringLiteral("DEPTH")), QString::fromLatin1(Depth));
    }
    static void FillValues(TYClass_Table& Values)
    {
        for (int i = 0; i < kValues; ++i) {
            TYClass_Record* r = Values.AppendObjectRecord(false);
            r->SetValue(Values.FindFieldIndex(QStringLiteral("SNDID")), QStringLiteral("1"));
            r->SetValue(Values.FindFieldIndex(QStringLiteral("DEPTH")), Depth(i));
            r->SetValue(Values.FindFieldIndex(QStringLiteral("SNDVALUE")), Value(i));
        }
    }
    // Demo 1's layers (to 0.30, 1.20, 3.50 and 5.00 m) and the sounding
    // "CPT" beside them, saved as
    // the program saves it: the register row first, then its values into
    // the blob from the temporary table when the row is saved as updated.
    TYClass_LoadedQuarvoObject* SaveAndLoadSounding()
    {
        const qint32 id = Access->OBJECT_NewToProject(*db, TypeDescriptor(), QStringLiteral("DEMO01"));
        {
            auto o = TYClass_QuarvoObject::Database_Create(db.get());
            Access->OBJECT_LoadData(*db, *o, QStringLiteral("DEMO01"), quint32(id));
            for (const char* depth : {"0.30", "1.20", "3.50", "5.00"})
                Layer(*o, depth);
            TYClass_Table& reg = *o->TABLES_TableNeeded(QStringLiteral("DSQREG"));
            TYClass_Record* r = reg.AppendObjectRecord(false);
            r->SetValue(reg.FindFieldIndex(QStringLiteral("SNDID")), QStringLiteral("1"));
            r->SetValue(reg.FindFieldIndex(QStringLiteral("SNDNAME")), QStringLiteral("CPT"));
            Access->OBJECT_SaveData(*db, *o, SaveLOCOption(slo_CalcUpdateFlags));
            o->TTABS_CreateTempTableSet(CatT_DataSequence);
            TYClass_Table* values = o->TTABS_FindTempTable(CatT_DataSequence, 1);
            if (!values) return nullptr;
            FillValues(*values);
            for (int i = 0; i < reg.GetRecordCount(); ++i)
                reg.GetRecord(i)->SetRecordState(trst_update);
            Access->OBJECT_SaveData(*db, *o, SaveLOCOption(slo_CalcUpdateFlags));
        }
        // The same rows in memory.
        QuarvoPtr<TYClass_QuarvoObject> inMemory = TYClass_QuarvoObject::Empty_Create();
        inMemory->RUNTIME_Initialisation(QStringLiteral("DEMO01"), quint32(id), TypeDescriptor(), *Defs);
        for (const char* depth : {"0.30", "1.20", "3.50", "5.00"})
            Layer(*inMemory, depth);
        TYClass_Table* values = inMemory->DATASEQ_CreateNew(QStringLiteral("CPT"));
        if (!values) return nullptr;
        FillValues(*values);
        Memory = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
        Memory->SetLoadedObject(std::move(inMemory));
        return Access->ObjectsCache()->LoadQuarvoObjectToGraphic(nullptr, db.get(), QString(), id, *Project);
    }

    struct TShown {
        QString SQL;                      // what the calculation asked the database
        std::vector<QStringList> Tables;  // the page's point table of each series
        std::vector<size_t> PointCounts;
    };
    // The column over the object beside the layer column on one page, the
    // sounding as a curve and as a table side by side.
    TShown Show(TYClass_LoadedQuarvoObject* Object)
    {
        TLogScene scene;
        scene.Frame->Object = Object;
        scene.Frame->Database = db.get();
        scene.Frame->UseScale()->SetAutoScale(false);
        auto* seq = scene.Frame->AddChild<TYClass_DrawDataSequence>();
        seq->SetElementPosition(1150, 300, 900, 2400);
        TYClass_DataSeqSeries& series = *seq->Series();
        while (series.SerieCount() < 2)
            series.AddClassToCollection<TYClass_DataSeqSerie>();
        for (int i = 0; i < 2; ++i) {
            TYClass_DataSeqSerie& serie = *series.Serie(i);
            serie.ParamDef()->SetParamName(QStringLiteral("CPT"));
            serie.Graphic()->SetDrawType(i == 0 ? dsqdt_Curve : dsqdt_table);
            serie.Graphic()->Curve()->SetCloseToAxis(false);
            serie.Graphic()->Tabelle()->SetDrawValues(true);
        }
        seq->SOParams()->DrawSeries()->SeriesOptions()->SetArangeHorizontal(true);
        seq->SOParams()->DrawSeries()->SeriesOptions()->SetAutoHorizontalWide(true);
        TYClass_ValueAxisParams* axis = seq->SOParams()->ParameterAchse()->Skala();
        axis->SetUserRange(true);
        axis->SetUserVon(0);
        axis->SetUserBis(15);
        TShown shown;
        TQuarvoRecordingDC calc(YLDT_Printer);
        shown.SQL = DatabaseTest::LoggedSQL([&] {
            scene.Calculate();
            seq->CreateElementPictures();
            seq->CalcDraw(calc);
        });
        EXPECT_TRUE(seq->Runtime.CalcOK) << int(seq->Runtime.CalcError);
        TDataSeqPageLayout layout;
        EXPECT_TRUE(seq->PageDiagrams(1, layout));
        EXPECT_EQ(layout.Diagrams.size(), 2u);
        for (const TDataSeqDiagram& d : layout.Diagrams) {
            if (d.Series.size() != 1) {
                ADD_FAILURE() << d.Series.size() << " series in a diagram";
                continue;
            }
            TYClass_DataSeqSerie& serie = *d.Series[0];
            const TDataSequenceObjectData* data = serie.SeriesData().ObjectDataAt(0);
            if (!data) {
                ADD_FAILURE() << "no values for a series";
                continue;
            }
            const TDataSeqDrawType type = serie.Graphic()->DrawType();
            const std::vector<TDataSeqPoint> points = seq->SeriePoints(d, serie, *data, type);
            shown.PointCounts.push_back(points.size());
            QStringList table;
            for (const TDataSeqPoint& p : points)
                table << QStringLiteral("%1 %2 %3 %4").arg(p.X).arg(p.Y).arg(p.Value).arg(p.Text);
            shown.Tables.push_back(table);
        }
        return shown;
    }
};

class DrawLogSystemsDataSequence : public DatabaseTest::OnSystemUnderTest<DrawDataSequenceSystemsBase> {};

TEST_F(DrawLogSystemsDataSequence, AStoredSoundingIsReadOnceAndGivesThePointTablesOfTheSameValues)
{
    TYClass_LoadedQuarvoObject* loaded = SaveAndLoadSounding();
    ASSERT_NE(loaded, nullptr);
    const TShown saved = Show(loaded);
    EXPECT_EQ(saved.SQL.count(QStringLiteral("SNDDATA")), 1) << saved.SQL.toStdString();
    const TShown expected = Show(Memory.get());
    ASSERT_EQ(expected.PointCounts, (std::vector<size_t>{size_t(kValues), size_t(kValues)}));
    ASSERT_EQ(saved.Tables.size(), 2u);
    EXPECT_EQ(saved.Tables[0], expected.Tables[0]) << "the curve";
    EXPECT_EQ(saved.Tables[1], expected.Tables[1]) << "the table";
    // The table's last text is the last value, as stored.
    ASSERT_FALSE(expected.Tables[1].isEmpty());
    EXPECT_TRUE(expected.Tables[1].back().endsWith(u' ' + Value(kValues - 1)))
        << expected.Tables[1].back().toStdString();
}

}  // namespace
