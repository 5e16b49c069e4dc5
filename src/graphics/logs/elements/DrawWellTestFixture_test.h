// The fixture of the well and groundwater columns' tests: the layer
// column's test graphic and location type, with the well tables of one
// version (borehole sections BL, backfill VF, pipes EL, special fittings
// SF) and their dictionaries, and a well column as the frame's master at
// (200, 300), 1000 by 2400 beside a groundwater column at (1300, 300).
#pragma once

#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/logs/WellTablesTestSupport_test.h"
#include "graphics/logs/elements/DrawLogTestFixture_test.h"
#include "graphics/logs/elements/TYClass_DrawGWater.h"
#include "graphics/logs/elements/TYClass_DrawWell.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"

#include <QPainter>

namespace DrawWellTest {

using namespace DrawLogTest;

class DrawWellFixture : public WellTablesTest::WithWellTables<DrawLogFixture> {
protected:
    void SetUp() override
    {
        DrawLogFixture::SetUp();
        AddWellTables();
        Type("WELL", {"LOC", "LAY", "BL", "VF", "EL", "SF"});
        AddDictionary("VFC", {{"K", "filter gravel", "", 10, 4}, {"T", "clay seal", "", 10, 3}});
        TYClass_Dictionary& elc =
            AddDictionary("ELC", {{"R", "casing", "", 10, 0}, {"F", "screen", "", 10, 0}});
        Code(elc, "R")->DefaultCodeDef()->Graphic()->SetGraphicType(1);
        Code(elc, "F")->DefaultCodeDef()->Graphic()->SetGraphicType(17);

        Frame->Master = nullptr;
        Log->Runtime.IsMaster = false;
        Well = Frame->AddChild<TYClass_DrawWell>();
        Well->SetElementPosition(200, 300, 1000, 2400);
        Frame->Master = Well;
        Well->Runtime.IsMaster = true;
        TYClass_WellText* text = Well->WellParams()->WellText();
        text->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
        text->WellTextOptions()->SetDrawDepth(false);
        text->WellTextOptions()->SetDrawData(false);
        Well->WellParams()->Piezometers()->SetAutoOffsets(false);

        GWater = Frame->AddChild<TYClass_DrawGWater>();
        GWater->SetElementPosition(1300, 300, 400, 2400);
        GWater->GWaterParams()->TextOptions()->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
    }
    void TearDown() override
    {
        Well = nullptr;
        GWater = nullptr;
        DrawLogFixture::TearDown();
    }

    // A location of the well type, without rows.
    void MakeWellLocation() { MakeLocation({}, "WELL"); }
    void WellRow(const char* Desc, std::initializer_list<std::pair<const char*, const char*>> Values)
    {
        Row(*Object()->TABLES_TableNeeded(QString::fromLatin1(Desc)), Values);
    }
    // The well's pictures, set directly (the data pass is not run).
    TSVO_DrawWellElements& E() const { return *Well->FWellElements; }
    // One casing picture of string 1 from Top to Bottom.
    TSVO_WellPic* Casing(double Top, double Bottom, double Diameter, quint8 Type, double Wall = 0,
                         quint8 Order = 1)
    {
        QuarvoPtr<TSVO_WellPic> p =
            TSVO_WellPic::Create(1, Top, Bottom, Diameter, 0, Wall, TDrawSign{}, Type, Order, 1, 5);
        TSVO_WellPic* raw = p.get();
        E().CasingElements.Insert(std::move(p));
        E().DepthTexts.Add(Top);
        E().DepthTexts.Add(Bottom);
        E().HasWellDesignElements = true;
        E().MaxDepth = std::max(E().MaxDepth, Bottom);
        return raw;
    }
    // The well's design: the largest diameter, one string of casings.
    void Design(double MaxDiameter, double CasingDiameter = 100)
    {
        E().MaxWellDiameter = MaxDiameter;
        E().MaxBoreholeDiameter = MaxDiameter;
        E().MaxCasingDiameter = CasingDiameter;
        E().CasingDistance = CasingDiameter + (MaxDiameter - CasingDiameter) / 2;
        E().CasingLeftStart = MaxDiameter / 2;
    }
    void CalculateWell() const
    {
        TQuarvoRecordingDC calc(YLDT_Printer);
        Well->CalcDraw(calc);
    }
    std::vector<TQuarvoDCRecord> DrawElement(TYClass_GraphicElementar& Element,
                                             TYL_DestType Dest = YLDT_Printer, qint32 Page = 1) const
    {
        Graphic->GraphicPage()->PageInformation.CurrentPage = Page;
        TQuarvoRecordingDC dc(Dest);
        TYL_DrawOptions options;
        options.OutDest = Dest;
        options.NoDataScreen = true;
        options.NoDataOther = true;
        Element.DrawToDevice(&dc, nullptr, World, options);
        Graphic->GraphicPage()->PageInformation.CurrentPage = 1;
        return dc.Records();
    }
    // The element drawn into a white image of the page.
    QImage Picture(TYClass_GraphicElementar& Element, TYL_DestType Dest = YLDT_Printer) const
    {
        QImage image(2100, 2970, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TQuarvoPainterDC dc(painter, Dest, true);
        TYL_DrawOptions options;
        options.OutDest = Dest;
        options.NoDataScreen = true;
        options.NoDataOther = true;
        Element.DrawToDevice(&dc, nullptr, World, options);
        return image;
    }
    static QStringList Texts(const std::vector<TQuarvoDCRecord>& Records)
    {
        QStringList l;
        for (const TQuarvoDCRecord& r : Records)
            if (r.Operation == QLatin1String("TextOut")) l << r.Text;
        return l;
    }

    TYClass_DrawWell* Well = nullptr;
    TYClass_DrawGWater* GWater = nullptr;
};

}  // namespace DrawWellTest
