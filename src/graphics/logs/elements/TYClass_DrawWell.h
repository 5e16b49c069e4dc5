// The well-construction column of a borehole log: the graphic element that
// draws, for one location of its object frame, the borehole, its backfill,
// the casing strings with their screens and fittings, special
// installations and piezometers to a horizontal scale of their own, with
// depth texts on the left and description texts on the right. It takes the
// vertical scale and depth range from the frame's scale parameters and can
// be the master of the frame's pages (its own page division).
//
// The pictures are rebuilt by the data pass (CreateElementPictures), the
// size, scale and pages by CalcDraw; DrawToDevice is the one drawing path
// of screen, printer, bitmap, HTML and the DXF export
// (TYClass_DrawWell_Drawing.cpp).
#pragma once

#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/logs/TSVO_DrawWellElements.h"
#include "graphics/logs/TYClass_Well.h"
#include "graphics/logs/elements/TQuarvoLogColumn.h"

#include <QString>

#include <memory>

class TQuarvoDC;
class TWO_System;
class TYClass_QuarvoObject;

// The element ident of the well column in its position object.
inline constexpr quint16 kYLOT_DrawWell = 15;

// An invalid floating-point operation while a well is drawn: a value that
// is not a number or beyond the page range had to become a page position.
// The drawing shows the fuchsia error frame instead of the well.
class EWellInvalidFloat : public std::exception {
public:
    const char* what() const noexcept override { return "invalid floating-point operation"; }
};

#define TYClass_DrawWell_ITEMS(X)                                                                            \
    X(CHILD_AT, 1, TYClass_GraphicBasic, 1, Basic, "Basic")                                                  \
    X(CHILD_AT, 2, TYClass_Well, 2, Well, "Well")

using TQuarvoWellColumnBase = TQuarvoLogColumn<83, 1327, 1328, 1065, true>;

class TYClass_DrawWell : public TQuarvoWellColumnBase {
    QUARVO_CLASS(TYClass_DrawWell, TQuarvoWellColumnBase)
    QUARVO_ITEMS(TYClass_DrawWell)

public:
    // The width an element that is not calculated keeps for its column.
    static constexpr qint32 kPlaceholderInnerRight = 150;
    // At most this many pages.
    static constexpr qint32 kMaxPages = 1000;

    // ---- Life cycle ----
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterCreateOrLoad() override;
    // "Well design", for the master with " (Master)".
    // The scale parameters of the frame.
    TY_Quarvo* TreeViewUI_DefaultClass() override;
    TY_Quarvo* GraphicProperties() const override { return Well(); }
    TYClass_Font* GetFont() const override;
    void GetProblemInfo(TYL_ProblemInfo& ProblemInfo) override;
    void GetRightInfo(TYClass_GraphicPage* ThePage, QPoint MousePnt, TYL_RightInfo& RightInfo) override;
    void LoadSgnSymTabs(const QString& SignLibName) override;
    using TYClass_GraphicElementar::LoadSgnSymTabs;
    // The hint 2715; for a table text of a loaded object the translatable
    // parameters of its table. Always true.
    bool BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                            TYClass_QuarvoTree* Tree) override;

    // Child 2.
    TYClass_Well* WellParams() const { return Well(); }

    // ---- Pictures ----
    void CreateElementPictures() override;
    void ClearElementPictures() override;
    // Translation drivers, the graphic's version name and the default text
    // macros, before the pictures are built.
    void GetCalculateParams(TYClass_QuarvoObject& Object);
    // Fills the default macro of one table text from the object (empties it
    // without object or object graphics).
    void SetDefaultTextMacro(TYClass_WellTableText& TableText);
    // The object's version name for WellSource_VersionName; empty without object.
    QString GetWellVersionName() const;
    bool HasPict() const override;
    double GetMinTiefe() const override;
    double GetMaxTiefe() const override;
    void GetSumAndMae(double& SumM, double& Maecht) const override;
    double GetPageBeg(qint32 OnPage) const override;
    double GetPageEnd(qint32 OnPage) const override;
    QString INFO_GetDepthUnitSymbol() const override;
    // The unit of the well widths: "mm" unless the well table names one.
    QString INFO_GetWidthUnitSymbol() const;
    bool UseAbsoluteTiefenText() const override;
    bool UseAngleTiefenText() const override;
    using TYClass_GraphicElementar::DATA_GetObject;
    TYClass_LoadedQuarvoObject* DATA_GetObject() const override;
    void MFrameGetUsedObjects(QList<qint32>& IDList) const override;
    // Variables 4, 5, 6 and 24 to 32, each only when not yet present.
    void INFO_AddMacroParameters(TLTO_CalculatedLocTypeVars& CalcVars) override;

    // ---- Calculation ----
    void CalcDraw(TQuarvoDC& CalcDC) override;
    quint8 PrepareCalculation(const TWO_System& World) override;
    qint32 CalculateBasePX(const TWO_System& World) override;
    qint32 CalculateBasePY(const TWO_System& World) override;
    qint32 CALC_GetYBaseOffset() const override;
    qint32 GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg, double& ObjYEnd) override;
    using TYClass_GraphicElementar::GetMinElWide;
    void CalcWorldCoord() override;
    void SetPosPoint(int AMode, int ActCorner, qint32 ByX, qint32 ByY) override;
    // Applies a changed horizontal scale; true when the element changed,
    // UpRect the area to repaint.
    bool SetNewHorScale(TIntRect& UpRect);
    bool SetNewHorScale();

    // ---- Quick view (TYClass_DrawWell_QuickView.cpp) ----
    // The horizontal-scale configuration (class 467): its value 1 is the
    // well's Scale.
    TY_Quarvo* QView_IAmQVClassHandler(TY_Quarvo* Config) override;
    bool QView_PrepareConfigClass(TY_Quarvo* Config) override;
    void QView_DoPropChange(TY_Quarvo* Config) override;
    // The width of the well column for the current parameters.
    qint32 ColumnWidth() const;
    // The gap between the casing strings that the picture calculation left
    // in the widened borehole (negative: they do not fit); 0 without casings.
    double CasingGap() const;
    // The depth scale of the frame in the element's depth unit.
    double OutScale() const;

    // ---- Drawing (TYClass_DrawWell_Drawing.cpp) ----
    void DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                      TYL_DrawOptions DrawOpt) override;
    void DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World, int ActCorner, qint32 ByX,
                  qint32 ByY) override;
    void DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World) override;
    // The colour of the error frame of an element that is not calculated;
    // false when none is drawn.
    bool PlaceholderColor(TWinColor& Color) const;

    // ---- Run-time members (not stored) ----
    std::unique_ptr<TSVO_DrawWellElements> FWellElements;
    quint8 SignTRC = 0;
    quint8 TextTRC = 0;
    double NNHoehe = 0;
    qint32 YWideForUse = 0;
    qint32 ALineHigh = 0;
    // The text element that measures and writes the texts (made at the first use).
    QuarvoPtr<TY_Quarvo> FTextTool;

private:
    TYClass_QuarvoObject* WellObject() const;
    void CalculateMasterPages(const TWO_System& World);
    qint32 PagesCount() const;
    void DrawPage(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                  const TYL_DrawOptions& DrawOpt);
};
