// The text element: a text of one line or several, horizontal or at any
// angle, plain or rich text (RTF), with an optional background and border.
// It is also the text tool of logs, legends, charts and reports, which
// measure and draw their texts at a point or into a rectangle through a
// temporary text element (PrepareSimpleText, then PointTextOut,
// RectangleTextOut, AlignedTextOut and the measuring operations) without
// placing it on a page.
//
// The stored text marks a line break with a backslash and holds a literal
// backslash as the character 16 or 17. The stored position is the top left
// of the text's rectangle; the position a user sees is its anchor, given by
// alignment and angle.
#pragma once

#include "core/IQuarvoRTFTextElement.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/document/element/IQuarvoGraphicTextElement.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

enum TTextRenderType : quint8 { ptro_image = 0, ptro_html = 1 };

#define TYClass_YLTextRenderOptions_ITEMS(X)                                                                 \
    X(ENUM, 1, TY_PropertyByte, TTextRenderType, TextRenderType, SetTextRenderType, "TextRenderType")

// How portal output shows the text: in the page image, or as an HTML block.
class TYClass_YLTextRenderOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YLTextRenderOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YLTextRenderOptions)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 190; }
    quint16 GetClassChangeMsg() const override { return 293; }
};

// The graphic's file version, where a document knows it (texts of files
// before version 13 placed vertical texts differently). Without it a
// graphic counts as current.
class IQuarvoGraphicFileVersion {
public:
    static constexpr const char* IID = "0C6F4B7E-2D15-4E8A-9B31-7A52E8D4C160";
    virtual ~IQuarvoGraphicFileVersion() = default;
    virtual qint32 GetGraphicFileVersion() const = 0;
};

// The program-wide text background switch (on by default): on, a text's
// background is a filled shape behind it; off, a text that is not
// transparent is written in opaque mode on its background colour. Elements
// that draw many texts switch it off with this guard only, which puts the
// previous state back on every path.
bool TextBackgroundEnabled();
class TTextBackgroundSwitch {
public:
    explicit TTextBackgroundSwitch(bool Enabled);
    ~TTextBackgroundSwitch();
    TTextBackgroundSwitch(const TTextBackgroundSwitch&) = delete;
    TTextBackgroundSwitch& operator=(const TTextBackgroundSwitch&) = delete;

private:
    bool FKept;
};

#define TYClass_DrawText_ITEMS(X)                                                                            \
    X(CHILD_AT, 1, TYClass_GraphicBasic, 1, Basic, "Basic")                                                  \
    X(CHILD_AT, 2, TYClass_TextOut, 2, TextO, "TextO")                                                       \
    X(CHILD_AT, 5, TYClass_YLTextRenderOptions, 0, TextRenderOptions, "TextRenderOptions")

class TYClass_DrawText : public TYClass_GraphicElementar,
                         public IQuarvoGraphicTextElement,
                         public IQuarvoRTFTextElement {
    QUARVO_CLASS(TYClass_DrawText, TYClass_GraphicElementar)
    QUARVO_ITEMS(TYClass_DrawText)
    void InitProperties() override;
    void InitRuntime() override;
    void AfterCreateOrLoad() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    QString GetObjName() const override;
    qint32 GetImageIndex() const override;
    TY_Quarvo* TreeViewUI_DefaultClass() override;
    void TreeViewUI_CreateChildNodes() override;
    void ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption) override;
    TYClass_Font* GetFont() const override;

    // IQuarvoRTFTextElement: the font of the text output, so that a text
    // turned into formatted text keeps the element's look.
    QFont TextFont() const override;
    Qt::Alignment TextAlignment() const override;
    QColor FontColor() const override;
    QColor BackColor() const override;
    bool Transparent() const override;

    // ---- The output text ----
    // Fills OutPutText and OutScreenOnly; when drawing, a text already
    // prepared (by a calculation or a derived element) is kept.
    virtual void GetOutPutText(bool ForDrawToDevice);
    // The colour to draw the text in; here FontColor.
    virtual TWinColor GetConditionFontColor();

    // ---- Geometry ----
    // Bit 16 always off; bit 8 only for a wrapping text at angle 0.
    void CheckStyle() override;
    // The text frame rectangle (the extent widened by the margins).
    TIntRect CalculateScreenRefreshRectangle() override;
    TIntRect GetTextFrameRectangle() const;
    bool IsSingleLine() const;
    // Background and border lie on the text frame rectangle (not AnglePoly).
    bool UsesRectangleExtension() const;
    // The anchor as halves of XWide and YWide (0, 1 or 2).
    void AnchorHalves(int& AX, int& AY) const;
    QPoint AnchorPoint() const;
    // Keeps the anchor where it was with the sizes OldXWide and OldYWide.
    void KorrAlign(qint32 OldXWide, qint32 OldYWide);
    // Measures the output text with the font selected on CalcDC: the
    // unrotated width and height (world units) and the widest line.
    void CalcExtention(TQuarvoDC& CalcDC, const TWO_System& World, qint32& RTextXWide, qint32& RTextYWide,
                       qint32& MLineTextXWide);
    bool KeepInSectionBreakOff() const override { return Runtime.CalcOK; }

    // ---- Calculation and drawing ----
    void CalcDraw(TQuarvoDC& CalcDC) override;
    void DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                      TYL_DrawOptions DrawOpt) override;
    void IntDrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                         TYL_DrawOptions DrawOpt) override;

    // ---- Editing ----
    void SetPosPoint(int AMode, int ActCorner, qint32 ByX, qint32 ByY) override;
    void DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World, int ActCorner, qint32 ByX,
                  qint32 ByY) override;
    void DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World) override;

    // ---- Quick view and portal ----
    TY_Quarvo* QView_IAmQVClassHandler(TY_Quarvo* Config) override;
    // A reference named with the user class name for a text selection the
    // element handles; preparing and changes only for a selection whose
    // reference names this element (or none).
    void QView_AddElementReferences(TY_Quarvo* Config, quint64 ElementTypes, TY_Quarvo* References) override;
    bool QView_PrepareConfigClass(TY_Quarvo* Config) override;
    void QView_DoPropChange(TY_Quarvo* Config) override;
    QString PORTAL_RenderDiv(const TWO_System& World) override;
    QString PORTAL_RenderText(const TWO_System& World) override;

    // ---- The text tools ----
    // The owner (not owning: the element is not placed there), the layer,
    // plain text, and a copy of Schriftart when given.
    void PrepareSimpleText(TY_Quarvo* AParentQuarvo, quint8 Layer, const TYClass_Font* Schriftart);
    // Position, layer, fixed, text, font (when given) and alignment, then
    // measured with CalcDC and the world coordinates computed.
    void SetProperties(qint32 AXPos, qint32 AYPos, quint8 ALayer, const QString& AText, quint16 AAlign,
                       const TYClass_Font* AFont, TQuarvoDC& CalcDC) override;
    void CalcTextExtentionNoWordBreak(TQuarvoDC& CalcDC, const TWO_System& World, const QString& AText,
                                      qint32& AXWide, qint32& AYWide);
    void CalcTextExtentionWordBreak(TQuarvoDC& CalcDC, const TWO_System& World, const QString& AText,
                                    qint32 GivenXWide, qint32& AXWide, qint32& AYWide);
    // The height of "WgÄ" wrapped at 10000.
    qint32 CalcTextHeight(TQuarvoDC& CalcDC, const TWO_System& World);
    // Measures TheText (font selected) and places it at AlignedX, AlignedY
    // by Align; the extent.
    TIntRect CalcTextExtentionAligned(TQuarvoDC& DC, const TWO_System& World, quint16 Align, bool WordBreak,
                                      qint32 AlignedX, qint32 AlignedY, const QString& TheText);
    // Without DrawDC the screen's measuring context is used. Align holds for
    // this call only.
    TIntRect AlignedTextOut(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                            const TYL_DrawOptions& DrawOpt, quint16 Align, bool WordBreak, qint32 AlignedX,
                            qint32 AlignedY, const QString& TheText, bool CalcExtentionOnly);
    TIntRect AlignedTextOutFontAlign(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                     const TYL_DrawOptions& DrawOpt, bool WordBreak, qint32 AlignedX,
                                     qint32 AlignedY, const QString& TheText, bool CalcExtentionOnly);
    // TheText placed into DestRect (left, top, right, bottom) by Align.
    void RectangleTextOut(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                          const TYL_DrawOptions& DrawOpt, quint16 Align, bool WordBreak,
                          const TIntRect& DestRect, const QString& TheText);
    void RectangleTextOutFontAlign(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                   const TYL_DrawOptions& DrawOpt, bool WordBreak, const TIntRect& DestRect,
                                   const QString& TheText);
    // TheText at the point X, Y by the font's angle and alignment.
    void PointTextOut(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                      const TYL_DrawOptions& DrawOpt, qint32 X, qint32 Y, const QString& TheText);

    // ---- Run time ----
    QString OutPutText;
    bool OutScreenOnly = false;
    TYLBT_TextPol AnglePoly{};
    qint32 AlignX = 0;
    qint32 AlignY = 0;
    bool BuildExpGroup = true;
    qint32 SitePlanSceneOffsetX = 0;
    qint32 SitePlanSceneOffsetY = 0;

private:
    TYClass_TextParams* Params() const { return TextO()->TextParams(); }
    TYClass_Font& TheFont() const { return *TextO()->Font(); }
    void ComputeAnglePoly(qint32 RWideX, qint32 RWideY);
    TY_Quarvo* ExportTarget(TY_Quarvo* ParentClass, bool DrawsBackground);
    void DrawBackground(TQuarvoDC* DrawDC, TY_Quarvo* Target, const TWO_System& World);
    void DrawBorder(TQuarvoDC* DrawDC, TY_Quarvo* Target, const TWO_System& World,
                    const TYL_DrawOptions& DrawOpt);
    void DrawPlainText(TQuarvoDC* DrawDC, TY_Quarvo* Target, const TWO_System& World,
                       const TYL_DrawOptions& DrawOpt, const QString& Text);
    void DrawRTFText(TQuarvoDC& DrawDC, const TWO_System& World, const TYL_DrawOptions& DrawOpt);
    // The measuring of one text with the font selected without its angle on
    // CalcDC (or, without one, on the screen's measuring context).
    void MeasureSelected(TQuarvoDC* CalcDC, const TWO_System& World, qint32& RTextXWide, qint32& RTextYWide,
                         qint32& MLineTextXWide);
    void ConvertOldVerticalPosition(qint32 MeasuredXWide, qint32 MeasuredYWide);
    // While a rich text is drawn as plain text (into the export) it is
    // measured as one.
    bool FMeasurePlain = false;
    // The measure a text tool took of Text on its drawing context just
    // before it draws: the drawing takes it instead of measuring the same
    // text on the same context again.
    struct TToolMeasure {
        bool Valid = false;
        QString Text;
        qint32 RX = 0, RY = 0, ML = 0;
    };
    TToolMeasure FToolMeasure;
    void ToolMeasured(qint32 RX, qint32 RY, qint32 ML) { FToolMeasure = {false, OutPutText, RX, RY, ML}; }
    void DrawToolText(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                      const TYL_DrawOptions& DrawOpt);
};
