// The well and groundwater columns over a location saved through the
// program's own layers and loaded for a graphic: in the plain run on
// SQLite, in the server suites (quarvo_graphicslogselements_postgresql,
// ..._mariadb, ...) against the server their fixture started. Both draw
// the same primitives as the same rows in memory.
#include "graphics/logs/elements/DrawLogSystemsTestFixture_test.h"
#include "graphics/logs/elements/TYClass_DrawGWater.h"
#include "graphics/logs/elements/TYClass_DrawWell.h"

namespace {

using namespace DrawLogTest;

// Demo 1's well type: general data with the groundwater level "GWLEVEL",
// the working tables of a well: borehole (4), backfill (5), pipes (6).
class DrawWellSystemsBase : public LogSystemsBase {
protected:
    QString TypeDescriptor() const override { return QStringLiteral("WEL"); }
    const std::vector<TSystemsTable>& Tables() const override
    {
        static const std::vector<TSystemsTable> tables = {
            {"WELLOC", 1, {{"ZCOORDB", "N", 10, 2}, {"GWLEVEL", "N", 10, 2}}, true},
            {"WELBL", 4, {{"BLBEG", "N", 10, 2}, {"BLEND", "N", 10, 2}, {"BLWIDE", "N", 10, 0}}},
            {"WELVF", 5, {{"VFBEG", "N", 10, 2}, {"VFEND", "N", 10, 2}, {"VFCODE", "C", 20, 0}}},
            {"WELEL",
             6,
             {{"TOURID", "N", 4, 0},
              {"ELBEG", "N", 10, 2},
              {"ELEND", "N", 10, 2},
              {"ELWIDE", "N", 10, 0},
              {"ELCODE", "C", 20, 0}}},
        };
        return tables;
    }
    void DefineTypeExtras() override
    {
        // The level is a groundwater sign field of the general data (kind 1).
        Field("WELLOC", "GWLEVEL")->SetItemOption(6, 2, true);
        Field("WELVF", "VFCODE")->SetField_Dic(QStringLiteral("FILC"));
        Field("WELEL", "ELCODE")->SetField_Dic(QStringLiteral("PIPC"));
        const auto graphic = [](std::initializer_list<int> Types) {
            const std::vector<int> types(Types);
            return [types](TYClass_DictionaryCode& Code, int I) {
                Code.DefaultCodeDef()->Graphic()->SetGraphicType(quint16(types[size_t(I)]));
            };
        };
        Backfill = MakeDictionary("FILC", ",", {{"K", 4}, {"T", 3}}, graphic({0, 0}));
        Pipes = MakeDictionary("PIPC", ",", {{"R", 0}, {"F", 0}}, graphic({1, 17}));
    }
    static void Add(TYClass_QuarvoObject& O, const char* Table,
                    std::initializer_list<std::pair<const char*, const char*>> Values)
    {
        TYClass_Table& t = *O.TABLES_TableNeeded(QString::fromLatin1(Table));
        TYClass_Record* rec = t.AppendObjectRecord(false);
        for (const auto& [name, value] : Values)
            rec->SetValue(t.FindFieldIndex(QString::fromLatin1(name)), QString::fromLatin1(value));
    }
    // Demo 1's groundwater and well rows into the object.
    static void Fill(TYClass_QuarvoObject& O)
    {
        TYClass_Table& loc = *O.TABLES_TableNeeded(QStringLiteral("WELLOC"));
        if (loc.GetRecordCount() == 0) loc.AppendObjectRecord(false);
        loc.GetRecord(0)->SetValue(loc.FindFieldIndex(QStringLiteral("ZCOORDB")), QStringLiteral("52.40"));
        loc.GetRecord(0)->SetValue(loc.FindFieldIndex(QStringLiteral("GWLEVEL")), QStringLiteral("2.10"));
        Add(O, "WELBL", {{"BLBEG", "0"}, {"BLEND", "5.00"}, {"BLWIDE", "300"}});
        Add(O, "WELVF", {{"VFBEG", "0"}, {"VFEND", "2.50"}, {"VFCODE", "T"}});
        Add(O, "WELVF", {{"VFBEG", "2.50"}, {"VFEND", "5.00"}, {"VFCODE", "K"}});
        Add(O, "WELEL",
            {{"TOURID", "1"}, {"ELBEG", "0"}, {"ELEND", "3.00"}, {"ELWIDE", "125"}, {"ELCODE", "R"}});
        Add(O, "WELEL",
            {{"TOURID", "1"}, {"ELBEG", "3.00"}, {"ELEND", "4.50"}, {"ELWIDE", "125"}, {"ELCODE", "F"}});
    }
    // The primitives of both columns over the object, on the printer and on the screen.
    QStringList Stream(TYClass_LoadedQuarvoObject* Object)
    {
        TLogScene scene;
        scene.Frame->Master = nullptr;
        scene.Log->Runtime.IsMaster = false;
        auto* well = scene.Frame->AddChild<TYClass_DrawWell>();
        well->SetElementPosition(200, 300, 1000, 2400);
        scene.Frame->Master = well;
        well->Runtime.IsMaster = true;
        well->WellParams()->WellText()->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
        auto* water = scene.Frame->AddChild<TYClass_DrawGWater>();
        water->SetElementPosition(1300, 300, 400, 2400);
        water->GWaterParams()->TextOptions()->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
        scene.Frame->Object = Object;
        scene.Frame->UseScale()->SetAutoScale(false);
        TQuarvoRecordingDC calc(YLDT_Printer);
        well->CreateElementPictures();
        well->CalcDraw(calc);
        water->CreateElementPictures();
        water->CalcDraw(calc);
        EXPECT_TRUE(well->Runtime.CalcOK);
        EXPECT_TRUE(water->Runtime.CalcOK);
        QStringList lines;
        const TWO_System world = TWO_System::CreatePage(2100, 2970);
        for (TYL_DestType dest : {YLDT_Printer, YLDT_Screen})
            for (TYClass_GraphicElementar* e : {static_cast<TYClass_GraphicElementar*>(well),
                                                static_cast<TYClass_GraphicElementar*>(water)}) {
                TQuarvoRecordingDC dc(dest);
                TYL_DrawOptions options;
                options.OutDest = dest;
                e->DrawToDevice(&dc, nullptr, world, options);
                for (const TQuarvoDCRecord& r : dc.Records())
                    lines << r.ToString();
            }
        return lines;
    }

    QuarvoPtr<TYClass_Dictionary> Backfill;
    QuarvoPtr<TYClass_Dictionary> Pipes;
};

class DrawLogSystemsWell : public DatabaseTest::OnSystemUnderTest<DrawWellSystemsBase> {};

TEST_F(DrawLogSystemsWell, ASavedWellAndLevelDrawAsTheSameRowsInMemory)
{
    TYClass_LoadedQuarvoObject* loaded = SaveAndLoad(Fill);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->LoadedObject()->TABLES_FindTable(QStringLiteral("WELEL"))->GetRecordCount(), 2);
    const QStringList saved = Stream(loaded);
    const QStringList expected = Stream(Memory.get());
    ASSERT_GT(expected.size(), 20);
    // The level's text is in the stream: the groundwater column drew.
    EXPECT_TRUE(expected.join(u' ').contains(QStringLiteral("\"2.10\"")))
        << expected.join(u'\n').toStdString();
    EXPECT_EQ(saved, expected);
}

}  // namespace
