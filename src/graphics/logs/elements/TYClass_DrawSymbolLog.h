// The symbol log: a narrow column of a borehole log that shows, at depth,
// the special symbols of the layers (consistency and other signs of one
// symbol group of the layer table's codes), drawn between each layer's top
// and bottom. It has no pages of its own: it follows the frame's master,
// whose pages and depth mapping it uses. The log column's legend collects
// its entries.
#pragma once

#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/logs/TYClass_SymbolLog.h"
#include "graphics/logs/elements/TQuarvoLogColumn.h"
#include "model/objects/TSVO_ObjectPictures.h"

#include <QString>

#include <memory>

class TQuarvoDC;
class TWO_System;
class TYClass_QuarvoObject;

// The element ident of the symbol log in its position object.
inline constexpr quint16 kYLOT_DrawSymbolLog = 39;

#define TYClass_DrawSymbolLog_ITEMS(X)                                                                       \
    X(CHILD_AT, 1, TYClass_GraphicBasic, 1, Basic, "Basic")                                                  \
    X(CHILD_AT, 2, TYClass_SymbolLog, 2, SymbolLog, "SymbolLog")

using TQuarvoSymbolLogColumnBase = TQuarvoLogColumn<40, 1314, 1316, 1507, false>;

class TYClass_DrawSymbolLog : public TQuarvoSymbolLogColumnBase {
    QUARVO_CLASS(TYClass_DrawSymbolLog, TQuarvoSymbolLogColumnBase)
    QUARVO_ITEMS(TYClass_DrawSymbolLog)

public:
    // The narrowest symbol log.
    static constexpr qint32 kMinWide = 20;
    // The draw type of a mark drawn at the picture's bottom depth.
    static constexpr qint32 kBottomMarkDrawType = 42;

    // ---- Life cycle ----
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterCreateOrLoad() override;
    // The data source.
    TY_Quarvo* TreeViewUI_DefaultClass() override;
    TY_Quarvo* GraphicProperties() const override { return SymbolLog(); }
    void GetProblemInfo(TYL_ProblemInfo& ProblemInfo) override;
    void CheckStyle() override;

    // The symbol-log parameters (child 2).
    TYClass_SymbolLog* SymbolLogParams() const { return SymbolLog(); }

    // ---- Data ----
    using TYClass_GraphicElementar::DATA_GetObject;
    // The frame object MFrameObjIndex of the data source.
    TYClass_LoadedQuarvoObject* DATA_GetObject() const override;
    void MFrameGetUsedObjects(QList<qint32>& IDList) const override;
    void CreateElementPictures() override;
    void ClearElementPictures() override;
    bool HasPict() const override { return FSymbolLogPictures != nullptr; }
    qint32 GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg, double& ObjYEnd) override;
    using TYClass_GraphicElementar::GetMinElWide;
    // Consistency entries of every picture (with legit_Consistency among
    // the item types and ShowInLegend on).
    void LEGEND_AddItems(TLegendItemTypes ItemTypes, TYClass_LegendItems* DestinationItems) override;

    // ---- Calculation and drawing ----
    void CalcDraw(TQuarvoDC& CalcDC) override;
    void DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                      TYL_DrawOptions DrawOpt) override;
    void DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World, int ActCorner, qint32 ByX,
                  qint32 ByY) override;
    // The sign and symbol tables of FLanguageID ("QUARDEF" for none).
    void SignTables(QString& SignTable, QString& SymbolTable) const;

    // ---- Run-time members ----
    // The pictures; none when there is nothing to draw.
    std::unique_ptr<TYOG_SymbolLogPictures> FSymbolLogPictures;
    // The translation type in use.
    qint32 FLanguageID = 0;

private:
    TYClass_QuarvoObject* SymbolLogObject() const;
};
