// The fixture of the sample column's, the symbol log's and the depth
// scale's tests: the layer column's fixture, whose location type "BORS"
// also has a sample table "PRB" (sample number, top, bottom, type coded by
// the dictionary "PRA", text), and whose layer codes "T" and "G" carry
// symbols of symbol group 1 (clay a symbol of draw type 5, gravel a mark
// of draw type 42). The elements stand beside the column in its frame.
#pragma once

#include "graphics/basic/TYClass_Line.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/elements/DrawLogTestFixture_test.h"
#include "graphics/logs/elements/TYClass_DrawDepthScale.h"
#include "graphics/logs/elements/TYClass_DrawSamples.h"
#include "graphics/logs/elements/TYClass_DrawSymbolLog.h"

namespace LogSheetTest {

using namespace DrawLogTest;

// A sample: number, top, bottom, type, text.
struct TSampleRow {
    const char* Invid;
    const char* Top;
    const char* Bottom;
    const char* Kind = "KP";
    const char* Text = "";
};

// Line colours that tell the elements' records apart.
inline constexpr TWinColor kAxisColor = 0x0000C0;
inline constexpr TWinColor kMainTickColor = 0x00C000;
inline constexpr TWinColor kHelpTickColor = 0xC00000;
inline constexpr TWinColor kSymbolLineColor = 0x00A0A0;

class LogSheetFixture : public DrawLogFixture {
protected:
    void SetUp() override
    {
        DrawLogFixture::SetUp();
        TYClass_TableStructure* s = Core("PRB", 9,
                                         {{"PRJ_ID", "C", 6},
                                          {"LOCID", "N", 10},
                                          {"INVID"},
                                          {"INVZBEG", "N", 10},
                                          {"INVZEND", "N", 10},
                                          {"KIND"},
                                          {"STXT", "C", 200}});
        SetDictionary(*s, "KIND", "PRA", 1);
        TYClass_Dictionary& pra =
            AddDictionary("PRA", {{"KP", "core sample", "KP", 10, 2}, {"SP", "special sample", "SP", 10, 3}});
        Code(pra, "KP")->DefaultCodeDef()->Graphic()->SetGraphicType(1);
        Code(pra, "SP")->DefaultCodeDef()->Graphic()->SetGraphicType(TYClass_DrawSamples::kSymbolDrawType);
        Code(pra, "SP")->DefaultCodeDef()->Graphic()->SetSymbolNumber(5);
        // Symbol group 1 (GroupCode 16) of the layer codes.
        Code(*Petro, "T")->SetSymbolLogGroup(1);
        Code(*Petro, "T")->DefaultCodeDef()->Graphic()->SetGraphicType(5);
        Code(*Petro, "G")->SetSymbolLogGroup(1);
        Code(*Petro, "G")
            ->DefaultCodeDef()
            ->Graphic()
            ->SetGraphicType(TYClass_DrawSymbolLog::kBottomMarkDrawType);
        Petro->REFRESH_CodesRuntimes();
        Type("BORS", {"LOC", "LAY", "PRB"});
    }
    void TearDown() override
    {
        Samples = nullptr;
        Symbols = nullptr;
        Depth = nullptr;
        DrawLogFixture::TearDown();
    }

    // The location with layers and samples; the elevation in general data.
    void MakeSheet(const std::vector<TLayerRow>& Layers, const std::vector<TSampleRow>& Rows,
                   const char* Elevation = "52.40")
    {
        MakeLocation(Layers, "BORS", Elevation);
        TYClass_Table* prb = Object()->TABLES_TableNeeded(QStringLiteral("PRB"));
        for (const TSampleRow& r : Rows)
            Row(*prb, {{"INVID", r.Invid},
                       {"INVZBEG", r.Top},
                       {"INVZEND", r.Bottom},
                       {"KIND", r.Kind},
                       {"STXT", r.Text}});
    }
    // The sample column at (1400, 300), 400 by 2400, texts from "STXT".
    TYClass_DrawSamples* AddSamples()
    {
        Samples = Frame->AddChild<TYClass_DrawSamples>();
        Samples->SetElementPosition(1400, 300, 400, 2400);
        TYClass_SampleText* text = Samples->SampleParams()->SampleText();
        text->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
        text->SampleTextMacro()->SetTextType(dstmt_user);
        text->SampleTextMacro()->SetTextMacro(QStringLiteral("$STXT$"));
        Samples->SampleParams()->SampleDrawType()->SampleGraphicOptions()->SymbolLine()->SetColor(
            kSymbolLineColor);
        return Samples;
    }
    // The symbol log at (1400, 300), 100 by 2400, group 1.
    TYClass_DrawSymbolLog* AddSymbolLog()
    {
        Symbols = Frame->AddChild<TYClass_DrawSymbolLog>();
        Symbols->SetElementPosition(1400, 300, 100, 2400);
        Symbols->SymbolLogParams()->LineType()->SetColor(kSymbolLineColor);
        return Symbols;
    }
    // The depth scale at (50, 300), 150 by 2400: main ticks 40 long, minor
    // ticks 15, each in its own colour.
    TYClass_DrawDepthScale* AddDepthScale()
    {
        Depth = Frame->AddChild<TYClass_DrawDepthScale>();
        Depth->SetElementPosition(50, 300, 150, 2400);
        TYClass_DepthScale* p = Depth->DrawParam();
        p->Text()->Schriftart()->SetFontName(QStringLiteral("DejaVu Sans"));
        p->AxisLine()->SetColor(kAxisColor);
        p->MainTick()->SetAutoLength(false);
        p->MainTick()->SetTickLength(40);
        p->MainTick()->Line()->SetColor(kMainTickColor);
        p->HelpTick()->SetAutoLength(false);
        p->HelpTick()->Line()->SetColor(kHelpTickColor);
        return Depth;
    }
    // The data pass and the calculation of the column, then of the others.
    void CalculateSheet() const
    {
        TQuarvoRecordingDC calc(YLDT_Printer);
        std::vector<TYClass_GraphicElementar*> order;
        TYClass_GraphicElementar* master = Frame->Master;
        if (master) order.push_back(master);
        for (TYClass_GraphicElementar* e :
             {static_cast<TYClass_GraphicElementar*>(Log), static_cast<TYClass_GraphicElementar*>(Samples),
              static_cast<TYClass_GraphicElementar*>(Symbols), static_cast<TYClass_GraphicElementar*>(Depth)})
            if (e && e != master) order.push_back(e);
        for (TYClass_GraphicElementar* e : order) {
            e->CreateElementPictures();
            e->CalcDraw(calc);
        }
    }
    // One element's page on a recording device of the destination.
    std::vector<TQuarvoDCRecord> DrawElement(TYClass_GraphicElementar* Element,
                                             TYL_DestType Dest = YLDT_Printer, qint32 Page = 1) const
    {
        Graphic->GraphicPage()->PageInformation.CurrentPage = Page;
        TQuarvoRecordingDC dc(Dest);
        TYL_DrawOptions options;
        options.OutDest = Dest;
        options.NoDataScreen = true;
        options.NoDataOther = true;
        Element->DrawToDevice(&dc, nullptr, World, options);
        Graphic->GraphicPage()->PageInformation.CurrentPage = 1;
        return dc.Records();
    }
    // The samples column as the frame's master instead of the layer column.
    void MakeSamplesMaster()
    {
        Log->Runtime.IsMaster = false;
        Frame->Master = Samples;
        Samples->Runtime.IsMaster = true;
    }
    static std::vector<const TQuarvoDCRecord*> WithPen(const std::vector<TQuarvoDCRecord>& Records,
                                                       TWinColor Color, const char* Operation = "LineTo")
    {
        std::vector<const TQuarvoDCRecord*> out;
        for (const TQuarvoDCRecord& r : Records)
            if (r.Operation == QLatin1String(Operation) && r.Pen.Color == Color && r.Pen.Style != PS_NULL)
                out.push_back(&r);
        return out;
    }
    static QStringList Texts(const std::vector<TQuarvoDCRecord>& Records)
    {
        QStringList l;
        for (const TQuarvoDCRecord& r : Records)
            if (r.Operation == QLatin1String("TextOut")) l << r.Text;
        return l;
    }
    static bool HasBox(const std::vector<TQuarvoDCRecord>& Records, TWinColor Color)
    {
        return std::any_of(Records.begin(), Records.end(), [&](const TQuarvoDCRecord& r) {
            return r.Pen.Color == Color && r.Pen.Style != PS_NULL;
        });
    }

    TYClass_DrawSamples* Samples = nullptr;
    TYClass_DrawSymbolLog* Symbols = nullptr;
    TYClass_DrawDepthScale* Depth = nullptr;
};

}  // namespace LogSheetTest
