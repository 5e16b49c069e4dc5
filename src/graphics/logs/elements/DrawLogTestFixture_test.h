// The fixture of the layer column's tests: a test graphic with one A4 page
// and a single-object frame at 1:100 holding the column, over a location
// in memory of the borehole type "BOR" (general data with "ZCOORDB", the
// layer table "LAY" with bottom depth, petrography code and description);
// a sign and a symbol library "QUARDEF" in a temporary library folder; the
// fonts of fonts-dejavu-core.
#pragma once

#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SymbolLib.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/elements/LogLibrariesTestSupport_test.h"
#include "graphics/logs/elements/Quarvo_GraphicsLogsElementsClasses.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "model/objects/LayersTestSupport.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <QDir>
#include <QFontDatabase>

#include <gtest/gtest.h>

#include <optional>

namespace DrawLogTest {

// The frame of the tests: the object graphics service of the program and
// the page table of its master.
class TYTest_LogFrame : public TYTest_Frame {
    QUARVO_CLASS(TYTest_LogFrame, TYTest_Frame)
public:
    TYClass_QuarvoObjectGraphics* CALC_GetQuarvoObjectGraphics() const override { return Graphics.get(); }
    TYClass_LoadedQuarvoObject* DATA_GetFirstObject() const override { return Object; }
    qint32 DATA_GetObjectCount() const override { return Object ? 1 : 0; }
    QuarvoPtr<TYClass_QuarvoObjectGraphics> Graphics;
};

// A layer of the fixture's table: bottom depth (text, so that a depth that
// is no number can be stored), code, description.
struct TLayerRow {
    const char* Depth;
    const char* Code;
    const char* Text = "";
};

// The codes of the petrography dictionary "PET": sign numbers 1 to 5 of
// "QUARDEF" with their background colours.
inline constexpr quint32 kTopsoilColor = 0x2F4F6B;  // BGR: dark brown
inline constexpr quint32 kSandColor = 0x66E0FF;     // yellow
inline constexpr quint32 kClayColor = 0xCC9966;     // blue-grey
inline constexpr quint32 kGravelColor = 0x3399FF;   // orange
inline constexpr quint32 kSiltColor = 0x99CC99;     // green

// The fonts of fonts-dejavu-core, once per run.
inline void LoadLogFonts()
{
    static const bool loaded = [] {
        for (const char* f : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(f));
        return true;
    }();
    Q_UNUSED(loaded);
}

// A test graphic with one A4 page holding a single-object frame at 1:100
// over the whole page, and in it the layer column as the frame's master at
// (200, 300), 1200 by 2400; texts and depth texts off.
struct TLogScene {
    QuarvoPtr<TYTest_Graphic> Graphic;
    TYTest_LogFrame* Frame = nullptr;
    TYClass_DrawLog* Log = nullptr;

    TLogScene()
    {
        Graphic = TY_Quarvo::CreateRoot<TYTest_Graphic>();
        Frame = Graphic->AddElement<TYTest_LogFrame>();
        Frame->SetElementPosition(0, 0, 2100, 2970);
        Frame->Graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
        Frame->UseScale();
        Frame->HasPages = true;
        Log = Frame->AddChild<TYClass_DrawLog>();
        Log->SetElementPosition(200, 300, 1200, 2400);
        Frame->Master = Log;
        Log->Runtime.IsMaster = true;
        TYClass_LogTextOptions* options = Log->LogParams()->LogText()->LogTextOptions();
        options->SetDrawData(false);
        options->SetDrawDepth(false);
        Log->LogParams()->LogText()->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
    }
    // The data pass and the calculation.
    void Calculate() const
    {
        Log->CreateElementPictures();
        TQuarvoRecordingDC calc(YLDT_Printer);
        Log->CalcDraw(calc);
    }
    // One page drawn on a recording device of the destination (page units
    // are device pixels).
    std::vector<TQuarvoDCRecord> Draw(TYL_DestType Dest = YLDT_Printer, qint32 Page = 1) const
    {
        const TWO_System world = TWO_System::CreatePage(2100, 2970);
        Graphic->GraphicPage()->PageInformation.CurrentPage = Page;
        TQuarvoRecordingDC dc(Dest);
        TYL_DrawOptions options;
        options.OutDest = Dest;
        options.NoDataScreen = true;
        options.NoDataOther = true;
        Log->DrawToDevice(&dc, nullptr, world, options);
        Graphic->GraphicPage()->PageInformation.CurrentPage = 1;
        return dc.Records();
    }
};

class DrawLogFixture : public LayersTest::LayersFixture {
protected:
    // Every test registers the classes anew.
    ScopedClassRegistry Registry;

    void SetUp() override
    {
        LayersFixture::SetUp();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsStandardElementClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsLogsClassRegistration();
        AddQuarvoGraphicsLogsElementsClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        RegisterGraphicElementTestClasses();
        RegisterQuarvoClass<TYTest_LogFrame>(60190);
        EnsureQuarvoTableClass<TYClass_QuarvoObjectGraphics>();
        LoadLogFonts();
        WriteLogLibraries(Tree.Path(QStringLiteral("SYSLIB")));
        BuildType();
        Scene.emplace();
        Graphic = Scene->Graphic.get();
        Frame = Scene->Frame;
        Log = Scene->Log;
    }
    void TearDown() override
    {
        Scene.reset();
        Log = nullptr;
        Frame = nullptr;
        Graphic = nullptr;
        Loaded.reset();
        FreeQuarvoSymReg();
        FreeQuarvoSgnReg();
        LayersFixture::TearDown();
    }

    void BuildType(const char* TypeDesc = "BOR")
    {
        Core("LOC", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"LONGNAME"}, {"ZCOORDB", "N", 10}}, "BOR",
             true);
        TYClass_TableStructure* s = LayerStructure(
            "LAY", 2, false,
            {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"PETRO"}, {"LAYDESC", "C", 200}});
        SetDictionary(*s, "PETRO", "PET", 1);
        LayerTable = s;
        TYClass_Dictionary& pet = AddDictionary("PET", {{"Mu", "topsoil", "Mu", 10, 1},
                                                        {"S", "sand", "S", 10, 2},
                                                        {"T", "clay", "T", 10, 3},
                                                        {"G", "gravel", "G", 10, 4},
                                                        {"U", "silt", "U", 10, 5}});
        const std::pair<const char*, quint32> colours[] = {{"Mu", kTopsoilColor},
                                                           {"S", kSandColor},
                                                           {"T", kClayColor},
                                                           {"G", kGravelColor},
                                                           {"U", kSiltColor}};
        for (const auto& [code, colour] : colours)
            Code(pet, code)->DefaultCodeDef()->Sign()->SetBackColor(colour);
        Petro = &pet;
        Type(TypeDesc, {"LOC", "LAY"});
    }
    // A location of the type with the layers, in the frame.
    void MakeLocation(const std::vector<TLayerRow>& Rows, const char* TypeDesc = "BOR",
                      const char* Elevation = "52.40")
    {
        Frame->Object = nullptr;
        Loaded.reset();
        QuarvoPtr<TYClass_QuarvoObject> object = NewObject(TypeDesc);
        TYClass_Table* loc = object->TABLES_TableNeeded(QStringLiteral("LOC"));
        if (loc->GetRecordCount() == 0) loc->AppendObjectRecord(false);
        loc->GetRecord(0)->SetValue(loc->FindFieldIndex(QStringLiteral("ZCOORDB")),
                                    QString::fromLatin1(Elevation));
        TYClass_Table* lay = object->TABLES_TableNeeded(QStringLiteral("LAY"));
        for (const TLayerRow& r : Rows)
            Row(*lay, {{"DEPTH", r.Depth}, {"PETRO", r.Code}, {"LAYDESC", r.Text}});
        Loaded = TY_Quarvo::CreateRoot<TYClass_LoadedQuarvoObject>();
        Loaded->SetLoadedObject(std::move(object));
        Frame->Object = Loaded.get();
    }
    // The layer dictionary "PET" of the type.
    TYClass_Dictionary* Petro = nullptr;
    TYClass_QuarvoObject* Object() const { return Loaded ? Loaded->LoadedObject() : nullptr; }
    TYClass_ScaleParams* Scale() const { return Frame->UseScale(); }
    TYClass_LogTextOptions* TextOptions() const { return Log->LogParams()->LogText()->LogTextOptions(); }
    TYClass_LogLayers* Layers() const { return Log->LogParams()->LogGraphic()->LogBorhole()->LogLayers(); }
    TYClass_LogSpecialElements* Special() const
    {
        return Log->LogParams()->LogGraphic()->LogSpecialElements();
    }

    void Calculate() const { Scene->Calculate(); }
    std::vector<TQuarvoDCRecord> Draw(TYL_DestType Dest = YLDT_Printer, qint32 Page = 1) const
    {
        return Scene->Draw(Dest, Page);
    }
    // The rectangles of the layer fills' backgrounds: "left,top,right,bottom
    // colour" in page units (the device leaves out the right and bottom edge).
    static QStringList Fills(const std::vector<TQuarvoDCRecord>& Records)
    {
        QStringList l;
        for (const TQuarvoDCRecord& r : Records)
            if (r.Operation == QLatin1String("Rectangle") && r.Pen.Style == PS_NULL)
                l << QStringLiteral("%1,%2,%3,%4 %5")
                         .arg(r.Values[0])
                         .arg(r.Values[1])
                         .arg(r.Values[2] - 1)
                         .arg(r.Values[3] - 1)
                         .arg(r.Brush.Color, 6, 16, QLatin1Char('0'));
        return l;
    }
    static int Count(const std::vector<TQuarvoDCRecord>& Records, const char* Operation)
    {
        return int(std::count_if(Records.begin(), Records.end(), [&](const TQuarvoDCRecord& r) {
            return r.Operation == QLatin1String(Operation);
        }));
    }

    ConfigTest::TempTree Tree;
    TYClass_TableStructure* LayerTable = nullptr;
    std::optional<TLogScene> Scene;
    TYTest_Graphic* Graphic = nullptr;
    TYTest_LogFrame* Frame = nullptr;
    TYClass_DrawLog* Log = nullptr;
    QuarvoPtr<TYClass_LoadedQuarvoObject> Loaded;
    TWO_System World = TWO_System::CreatePage(2100, 2970);
};

}  // namespace DrawLogTest
