// The layer column over a location saved through the program's own layers
// and loaded for a graphic: in the plain run on SQLite, in the server
// suites (quarvo_graphicslogselements_postgresql, ..._mariadb, ...) against
// the server their fixture started. Each draws the same primitives as the
// same rows in memory.
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "graphics/logs/elements/DrawLogSystemsTestFixture_test.h"
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"

#include <optional>

namespace {

using namespace DrawLogTest;

const auto* const RegisteredDrawLogEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

// Demo 1's type: general data BORLOC (name, elevation "ZCOORDB"), layers
// BORLAY (bottom depth in m, petrography code of "PET", description).
class DrawLogSystemsBase : public LogSystemsBase {
protected:
    QString TypeDescriptor() const override { return QStringLiteral("BOR"); }
    const std::vector<TSystemsTable>& Tables() const override
    {
        static const std::vector<TSystemsTable> tables = {
            {"BORLOC", 1, {{"LONGNAME", "C", 40, 0}, {"ZCOORDB", "N", 10, 2}}, true},
            {"BORLAY", 2, {{"DEPTH", "N", 10, 2}, {"PETRO", "C", 40, 0}, {"LAYDESC", "C", 200, 0}}},
        };
        return tables;
    }
    void DefineTypeExtras() override
    {
        TYClass_FieldDef* petro = Field("BORLAY", "PETRO");
        petro->SetField_Dic(QStringLiteral("PET"));
        petro->SetItemOption(6, 2, true);
        const quint32 colours[] = {kTopsoilColor, kSandColor, kClayColor, kGravelColor};
        Dictionary = MakeDictionary("PET", ",;", {{"Mu", 1}, {"S", 2}, {"T", 3}, {"G", 4}},
                                    [&](TYClass_DictionaryCode& Code, int I) {
                                        Code.DefaultCodeDef()->Sign()->SetBackColor(colours[I]);
                                    });
        // The names a data-sequence legend shows for the layer field.
        TYClass_FieldDef* description = Field("BORLAY", "LAYDESC");
        description->SetField_Long(QStringLiteral("Layer description"));
        description->SetField_Unit(QStringLiteral("-"));
    }
    void TearDown() override
    {
        Scene.reset();
        LogSystemsBase::TearDown();
    }
    // Demo 1's rows into the object.
    static void Fill(TYClass_QuarvoObject& O)
    {
        TYClass_Table& loc = *O.TABLES_TableNeeded(QStringLiteral("BORLOC"));
        if (loc.GetRecordCount() == 0) loc.AppendObjectRecord(false);
        loc.GetRecord(0)->SetValue(loc.FindFieldIndex(QStringLiteral("ZCOORDB")), QStringLiteral("52.40"));
        TYClass_Table& lay = *O.TABLES_TableNeeded(QStringLiteral("BORLAY"));
        const char* const rows[][3] = {
            {"0.30", "Mu", "topsoil"}, {"1.20", "S", "sand"}, {"3.50", "T", "clay"}, {"5.00", "G", "gravel"}};
        for (const auto& r : rows) {
            TYClass_Record* rec = lay.AppendObjectRecord(false);
            rec->SetValue(lay.FindFieldIndex(QStringLiteral("DEPTH")), QString::fromLatin1(r[0]));
            rec->SetValue(lay.FindFieldIndex(QStringLiteral("PETRO")), QString::fromLatin1(r[1]));
            rec->SetValue(lay.FindFieldIndex(QStringLiteral("LAYDESC")), QString::fromLatin1(r[2]));
        }
    }
    // The primitives of the column over the object, on the printer and on the screen.
    QStringList Stream(TYClass_LoadedQuarvoObject* Object)
    {
        Scene.emplace();
        Scene->Frame->Object = Object;
        Scene->Calculate();
        EXPECT_TRUE(Scene->Log->Runtime.CalcOK);
        QStringList lines;
        for (TYL_DestType dest : {YLDT_Printer, YLDT_Screen}) {
            for (const TQuarvoDCRecord& r : Scene->Draw(dest))
                lines << r.ToString();
        }
        Scene.reset();
        return lines;
    }

    // The legend text of a data-sequence column showing the layer field
    // beside the layer column.
    QString DataSeqLegendText(TYClass_LoadedQuarvoObject* Object)
    {
        Scene.emplace();
        Scene->Frame->Object = Object;
        auto* seq = Scene->Frame->AddChild<TYClass_DrawDataSequence>();
        seq->SetElementPosition(1400, 300, 600, 2400);
        TYClass_DataSeqSerie* serie = seq->Series()->Serie(0);
        serie->ParamDef()->SetParamName(QStringLiteral("-|  BORLAY:LAYDESC"));
        serie->LegendMacros()->AddClassToCollection<TYClass_LegendMacro>()->SetMacro(
            QStringLiteral("$%MESPARAMLONG$ [$%MESPARAMUNIT$]"));
        Scene->Log->CreateElementPictures();
        seq->CreateElementPictures();
        const TYClass_LegendItems* items = seq->LEGEND_GetItems();
        const QString text = items && items->Count() == 1 ? items->Item(0)->Text() : QStringLiteral("(none)");
        Scene.reset();
        return text;
    }

    QuarvoPtr<TYClass_Dictionary> Dictionary;
    std::optional<TLogScene> Scene;
};

class DrawLogSystems : public DatabaseTest::OnSystemUnderTest<DrawLogSystemsBase> {};

TEST_F(DrawLogSystems, ASavedLocationDrawsAsTheSameRowsInMemory)
{
    TYClass_LoadedQuarvoObject* loaded = SaveAndLoad(Fill);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->LoadedObject()->TABLES_FindTable(QStringLiteral("BORLAY"))->GetRecordCount(), 4);
    const QStringList saved = Stream(loaded);
    const QStringList expected = Stream(Memory.get());
    ASSERT_GT(expected.size(), 8);
    EXPECT_EQ(saved, expected);
}

TEST_F(DrawLogSystems, TheDataSequenceLegendOfASavedLocationNamesItsParameter)
{
    TYClass_LoadedQuarvoObject* loaded = SaveAndLoad(Fill);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(DataSeqLegendText(loaded), QStringLiteral("Layer description [-]"));
    EXPECT_EQ(DataSeqLegendText(Memory.get()), QStringLiteral("Layer description [-]"));
}

}  // namespace
