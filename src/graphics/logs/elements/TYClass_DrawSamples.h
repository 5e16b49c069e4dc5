// The sample column of a borehole log: for every sample of the location its
// sample type's symbol and its text beside it, with ticks from each text
// row to the sample's true depth; or, in the table face, the sample texts
// in rows with table lines. It is depth-scaled like the layer column and
// can be the master of the frame's pages itself. Texts are placed without
// overlap by the base's block alignment, with holes allowed, or, in the
// overlap mode, each at its own sample's bottom.
#pragma once

#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/logs/TYClass_Samples.h"
#include "graphics/logs/elements/Quarvo_LogTextPlacement.h"
#include "graphics/logs/elements/TQuarvoLogColumn.h"
#include "model/objects/TSVO_ObjectPictures.h"

#include <QString>

#include <memory>
#include <vector>

class TQuarvoDC;
class TWO_System;
class TYClass_QuarvoObject;
class TYClass_QuarvoTree;

// The element ident of the sample column in its position object.
inline constexpr quint16 kYLOT_DrawSamples = 18;

#define TYClass_DrawSamples_ITEMS(X)                                                                         \
    X(CHILD_AT, 1, TYClass_GraphicBasic, 1, Basic, "Basic")                                                  \
    X(CHILD_AT, 2, TYClass_Samples, 2, Samples, "Samples")

// One sample as a page shows it: its index, its interval clipped to the
// page and the page y of that interval.
struct TSamplePageItem {
    qint32 Index = 0;
    const TSVO_SamplePic* Pic = nullptr;
    double Top = 0;
    double Bottom = 0;
    qint32 YTop = 0;
    qint32 YBottom = 0;
};

using TQuarvoSamplesColumnBase = TQuarvoLogColumn<77, 1155, 1157, 1069, true>;

class TYClass_DrawSamples : public TQuarvoSamplesColumnBase {
    QUARVO_CLASS(TYClass_DrawSamples, TQuarvoSamplesColumnBase)
    QUARVO_ITEMS(TYClass_DrawSamples)

public:
    static constexpr qint32 kDefaultWide = 200;
    static constexpr qint32 kMinWide = 100;
    // The sample draw type whose sample type is a symbol of the symbol table.
    static constexpr quint8 kSymbolDrawType = 8;

    // ---- Life cycle ----
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterCreateOrLoad() override;
    // The scale parameters of the parent.
    TY_Quarvo* TreeViewUI_DefaultClass() override;
    quint8 GetCalculationLevel() const override { return 1; }
    TY_Quarvo* GraphicProperties() const override { return Samples(); }
    TYClass_Font* GetFont() const override;
    void GetProblemInfo(TYL_ProblemInfo& ProblemInfo) override;
    // The fields of the sample table for the text macro (with the object
    // type's sample variables) and for the record selection.
    bool BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                            TYClass_QuarvoTree* Tree) override;

    // The sample parameters (child 2).
    TYClass_Samples* SampleParams() const { return Samples(); }

    // ---- Data ----
    using TYClass_GraphicElementar::DATA_GetObject;
    // The frame object MFrameObjIndex of the source options.
    TYClass_LoadedQuarvoObject* DATA_GetObject() const override;
    void MFrameGetUsedObjects(QList<qint32>& IDList) const override;
    // The loaded location, null without one.
    TYClass_QuarvoObject* SampleObject() const;
    // The translation types and the default text macro (run by the data
    // pass and by the calculation).
    void GetCalculateParams();
    // The object's default sample text macro; empty without object.
    void GetDefaultTextMacro(QString& Macro) const;
    QString INFO_GetDepthUnitSymbol() const override;
    void LoadSgnSymTabs(const QString& SignLibName) override;
    using TYClass_GraphicElementar::LoadSgnSymTabs;
    void LEGEND_AddItems(TLegendItemTypes ItemTypes, TYClass_LegendItems* DestinationItems) override;

    // ---- Pictures ----
    void CreateElementPictures() override;
    void ClearElementPictures() override;
    bool HasPict() const override { return PRBPics != nullptr; }
    qint32 PictCount() const override;
    // N > 0: the sample's top; N = 0: the range start (0 with AutoRange),
    // so that the first page of a master begins there.
    double PictHG(qint32 Nr) const override;
    double PictLG(qint32 Nr) const override;
    double GetMinTiefe() const override;
    double GetMaxTiefe() const override;
    double GetMaxTiefeParams() const override;
    // The total from the smallest top to the greatest bottom; the greatest
    // thickness of a sample or of a sample with the gap above it.
    void GetSumAndMae(double& SumM, double& Maecht) const override;
    double GetPageEnd(qint32 OnPage) const override;
    qint32 GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg, double& ObjYEnd) override;
    using TYClass_GraphicElementar::GetMinElWide;
    // The text of sample Index; empty outside the list.
    QString GetPRBTxt(qint32 Index) const;

    // ---- Calculation ----
    void CalcDraw(TQuarvoDC& CalcDC) override;
    quint8 PrepareCalculation(const TWO_System& World) override;
    bool CalculatePlace(TQuarvoDC& CalcDC, const TWO_System& World, qint32 PictNr, qint32 PictHigh,
                        QString& TheText) override;
    qint32 WideForText() const;
    // The master's pages were divided by its pictures.
    bool PagedByPictures() const;
    // The samples page Page shows, in depth order.
    std::vector<TSamplePageItem> PageItems(qint32 Page) const;
    bool IsTableFace() const;

    // ---- Drawing and editing ----
    void DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                      TYL_DrawOptions DrawOpt) override;
    void DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World, int ActCorner, qint32 ByX,
                  qint32 ByY) override;
    void GetRightInfo(TYClass_GraphicPage* ThePage, QPoint MousePnt, TYL_RightInfo& RightInfo) override;

    // ---- Run-time members ----
    quint8 SignTRC = 0;
    quint8 TextTRC = 0;
    // The samples, sorted by depth; none when there is nothing to draw.
    std::unique_ptr<TSVO_SamplePics> PRBPics;
    // The result of the picture computation: 0 success, -1 no sample
    // data, -2 no interval boundaries.
    qint32 CalcRes = 0;
    // The wrapped texts of the current calculation.
    QuarvoLogText::TWrapCache FWrapCache;
    // The text element that measures and writes the texts.
    QuarvoPtr<TY_Quarvo> FTextTool;

private:
    void DrawSamplesOfPage(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                           const TYL_DrawOptions& DrawOpt, qint32 Page);
    QString SampleTableDesc() const;
};
