// One RTF text held as a document, for a conversion or a rendering job:
// its RTF and plain text, search and replace in its text, and its height
// for a width with the drawing of it. Stays Unicode throughout (the codec
// writes what a code page cannot hold as \uN). Positions count the
// document's characters, a paragraph end as one.
#pragma once

#include "foundation/helpers/Ext_math.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QTextDocument>

#include <functional>
#include <memory>

// How FindText compares (bits of TRTFSearchTypes); none: without regard to
// case, anywhere in a word.
enum TRTFSearchType : quint8 { rst_MatchCase = 0, rst_WholeWord = 1 };
using TRTFSearchTypes = quint8;
constexpr TRTFSearchTypes RTFSearchType(TRTFSearchType Type)
{
    return TRTFSearchTypes(1u << Type);
}

// How a measured document is to be drawn: Scale maps its 96-dpi layout
// onto the device, Clip is the part of it (in its own pixels) to draw, and
// an opaque text first fills Clip white, as the rich-edit box did.
struct TRTFRender {
    double ScaleX = 1;
    double ScaleY = 1;
    QRectF Clip;
    bool Transparent = true;
};
using TRTFRenderTarget = std::function<void(const QTextDocument& Document, const TRTFRender& Render)>;

class TQuarvoRTF {
public:
    TQuarvoRTF();
    ~TQuarvoRTF();
    TQuarvoRTF(const TQuarvoRTF&) = delete;
    TQuarvoRTF& operator=(const TQuarvoRTF&) = delete;

    // The text as RTF; an empty value clears it.
    QString RTFString() const;
    void SetRTFString(const QString& Value);
    // The text, its paragraphs ended by CR LF (none after the last).
    QString PlainText() const;
    void SetPlainText(const QString& Value);

    // The position of the first match lying within StartPos .. StartPos +
    // Length - 1, or -1. The second form searches to the end of the text.
    int FindText(const QString& SearchStr, int StartPos, int Length, TRTFSearchTypes Options) const;
    int FindText(const QString& SearchStr, int StartPos, TRTFSearchTypes Options) const;
    // Replaces the first match in the range (keeping its formatting) and
    // puts the caret behind the text inserted; the position found, or the
    // negative search result.
    int ReplaceText(const QString& SearchStr, const QString& ReplaceStr, int StartPos, int Length,
                    TRTFSearchTypes Options);
    // Every match, without regard to case. Each search goes on behind the
    // text just inserted, so a replacement holding the search text ends.
    void ReplaceAll(const QString& SearchStr, const QString& ReplaceStr);
    // The whole plain text for (0, -1); empty for StartPos < 0 or StartPos >=
    // EndPos; otherwise the characters StartPos up to EndPos (exclusive), a
    // paragraph end as CR, cut at the end of the text.
    QString GetTextRange(int StartPos, int EndPos) const;
    // The characters by position, a paragraph end as CR.
    QString PositionText() const;

    // Measures ARTFString for the width ExtRect.Right (tenths of a
    // millimetre; Left and Top are 0): ExtRect.Bottom becomes the height it
    // needs, no more than a positive ExtRect.Bottom given. With a
    // RenderTarget it is also drawn, for a device of DpiX by DpiY pixels per
    // inch. ToScreen: a 96-dpi screen of a desktop scaled above 96 dpi gets
    // the text smaller by that factor, as the desktop enlarges it again. An
    // empty text gives (0, 0, 0, 0) and draws nothing.
    void PerformRender(int DpiX, int DpiY, const QString& ARTFString, bool RenderTransparent,
                       const TRTFRenderTarget& RenderTarget, bool ToScreen, TIntRect& ExtRect);

    // Where the last replacement ended.
    int CaretPosition() const { return FCaret; }

    const QTextDocument& Document() const { return *FDocument; }
    QTextDocument& Document() { return *FDocument; }

private:
    std::unique_ptr<QTextDocument> FDocument;
    QImage FReference;  // the 96-dpi device the layout measures on
    int FCaret = 0;
};

// The plain text of an RTF text (lines ended by CR LF); RemoveLineFeeds takes
// every LF out (the lines then end by CR, as stored texts keep them).
QString RTFToPlainText(const QString& RTF, bool RemoveLineFeeds);
// The RTF with its text replaced by Text (lines separated by CR, CR LF or
// LF), in the formatting of the RTF's first character and paragraph.
QString ReplaceRTFPlainText(const QString& RTF, const QString& Text);
