/*
 * Keeps one QTextDocument and offers it as RTF, as plain text and for search, replacement and
 * rendering. RTF goes in and out through the codec. Searching and replacing share one count of
 * positions, in which a paragraph end is a single character, so offsets in the text are also
 * cursor positions. Rendering loads its own RTF into the same document, replacing what was there,
 * measures it at 96 pixels per inch and hands it to a callback for drawing.
 */
#include "foundation/richtext/TQuarvoRTF.h"

#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "foundation/richtext/Quarvo_RTFCodec.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>

#include <cmath>

namespace {

// The rich-edit box's multiply-divide: rounded, halves away from zero.
qint32 RTFMulDiv(qint64 Value, qint64 Numerator, qint64 Denominator)
{
    return qint32(std::lround(double(Value) * double(Numerator) / double(Denominator)));
}

bool IsRTFWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Paragraph ends (and line breaks) of a document's raw text as CR and LF.
QString PositionTextOf(const QTextDocument& Document)
{
    // Characters are swapped one for one, so an index into the result stays a valid QTextCursor
    // position.
    QString text = Document.toRawText();
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator)
            c = QLatin1Char('\r');
        else if (c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    return text;
}

}  // namespace

// The reference image is a single pixel, as only its resolution matters: 3780 dots per metre times
// 0.0254 give 96 per inch.
TQuarvoRTF::TQuarvoRTF()
    : FDocument(std::make_unique<QTextDocument>()), FReference(1, 1, QImage::Format_RGB32)
{
    // 96 pixels per inch, the documents' own unit (RTFTwipsPerPixel).
    FReference.setDotsPerMeterX(3780);
    FReference.setDotsPerMeterY(3780);
    FDocument->setDocumentMargin(0);
}

TQuarvoRTF::~TQuarvoRTF() = default;

// Uses the system ANSI code page, so the same document can give different RTF on differently set
// up machines.
QString TQuarvoRTF::RTFString() const
{
    return WriteDocumentAsRTF(*FDocument);
}

void TQuarvoRTF::SetRTFString(const QString& Value)
{
    ReadRTFIntoDocument(Value, *FDocument);
}

// Paragraph ends take two characters here but one in PositionText, so offsets into this text do
// not fit FindText or GetTextRange.
QString TQuarvoRTF::PlainText() const
{
    QString text = FDocument->toPlainText();
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void TQuarvoRTF::SetPlainText(const QString& Value)
{
    QString text = Value;
    // Pairs go first; otherwise each CR LF would end up as two line feeds and add an empty
    // paragraph.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    FDocument->setPlainText(text);
}

QString TQuarvoRTF::PositionText() const
{
    return PositionTextOf(*FDocument);
}

int TQuarvoRTF::FindText(const QString& SearchStr, int StartPos, int Length, TRTFSearchTypes Options) const
{
    if (SearchStr.isEmpty() || Length <= 0) return -1;
    const QString text = PositionText();
    const qsizetype from = qMax(0, StartPos);
    // Summed in 64 bits, so a very large Length cannot overflow. A match has to lie wholly before
    // this end.
    const qsizetype end = qMin<qint64>(text.size(), qint64(StartPos) + Length);
    const Qt::CaseSensitivity cs =
        Options & RTFSearchType(rst_MatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (qsizetype at = text.indexOf(SearchStr, from, cs); at >= 0 && at + SearchStr.size() <= end;
         at = text.indexOf(SearchStr, at + 1, cs)) {
        if (Options & RTFSearchType(rst_WholeWord)) {
            // Looks at neighbours in the whole text, even outside the searched range. In "abc ab",
            // a search for "ab" rejects 0 because of the c and returns 4.
            const qsizetype after = at + SearchStr.size();
            if ((at > 0 && IsRTFWordChar(text[at - 1])) ||
                (after < text.size() && IsRTFWordChar(text[after])))
                continue;
        }
        return int(at);
    }
    return -1;
}

int TQuarvoRTF::FindText(const QString& SearchStr, int StartPos, TRTFSearchTypes Options) const
{
    return FindText(SearchStr, StartPos, int(PositionText().size()) - StartPos, Options);
}

int TQuarvoRTF::ReplaceText(const QString& SearchStr, const QString& ReplaceStr, int StartPos, int Length,
                            TRTFSearchTypes Options)
{
    const int found = FindText(SearchStr, StartPos, Length, Options);
    if (found < 0) return found;
    QTextCursor cursor(FDocument.get());
    cursor.setPosition(found);
    cursor.setPosition(found + int(SearchStr.size()), QTextCursor::KeepAnchor);
    // The format of the first character replaced, not of the one before it.
    QTextCursor first(FDocument.get());
    first.setPosition(found + 1);
    QString text = ReplaceStr;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Replaces the selection. FCaret then marks the end of the inserted text, where ReplaceAll
    // goes on.
    cursor.insertText(text, first.charFormat());
    FCaret = cursor.position();
    return found;
}

void TQuarvoRTF::ReplaceAll(const QString& SearchStr, const QString& ReplaceStr)
{
    if (SearchStr.isEmpty()) return;
    int from = 0;
    for (;;) {
        const int found = ReplaceText(SearchStr, ReplaceStr, from, int(PositionText().size()) - from, 0);
        if (found < 0) return;
        // Skips the inserted text, so a replacement containing the search text cannot loop: "a" to
        // "aa" turns "aba" into "aabaa".
        from = FCaret;
    }
}

QString TQuarvoRTF::GetTextRange(int StartPos, int EndPos) const
{
    // 0 and -1 ask for the whole text, with CR LF; other ranges count as PositionText does.
    if (StartPos == 0 && EndPos == -1) return PlainText();
    if (StartPos < 0 || StartPos >= EndPos) return QString();
    return PositionText().mid(StartPos, EndPos - StartPos);
}

void TQuarvoRTF::PerformRender(int DpiX, int DpiY, const QString& ARTFString, bool RenderTransparent,
                               const TRTFRenderTarget& RenderTarget, bool ToScreen, TIntRect& ExtRect)
{
    if (ARTFString.isEmpty()) {
        ExtRect = TIntRect{};
        return;
    }
    SetRTFString(ARTFString);
    FDocument->setDocumentMargin(0);
    // Must precede measuring. Line breaks thus do not depend on DpiX and DpiY.
    FDocument->documentLayout()->setPaintDevice(&FReference);
    // The page in twips: 254 tenths of a millimetre and 1440 twips to the inch.
    const qint32 widthTwips = RTFMulDiv(ExtRect.Right, 1440, 254);
    const qint32 pageTwips = RTFMulDiv(ExtRect.Bottom, 1440, 254);
    // Qt takes -1 as "no width", so negative widths become 0.
    FDocument->setTextWidth(qMax(0.0, widthTwips / RTFTwipsPerPixel));
    qint32 heightTwips =
        qint32(std::lround(FDocument->documentLayout()->documentSize().height() * RTFTwipsPerPixel));
    // A page height of 0 or less sets no limit.
    if (pageTwips > 0) heightTwips = qMin(heightTwips, pageTwips);
    ExtRect.Left = 0;
    ExtRect.Top = 0;
    ExtRect.Bottom = RTFMulDiv(heightTwips, 254, 1440);
    // Without a target the call only measures, leaving the height in ExtRect.
    if (!RenderTarget) return;
    double dpiX = DpiX;
    double dpiY = DpiY;
    // A desktop scaled above 96 dpi enlarges what a 96-dpi screen shows.
    const int applied = GetAppliedDPI();
    if (ToScreen && applied > 96) {
        // At 144 dpi applied, 96 becomes 64, a scale of two thirds.
        if (DpiX == 96) dpiX = 96.0 * 96.0 / applied;
        if (DpiY == 96) dpiY = 96.0 * 96.0 / applied;
    }
    TRTFRender render;
    render.ScaleX = dpiX / 96.0;
    render.ScaleY = dpiY / 96.0;
    render.Clip = QRectF(0, 0, widthTwips / RTFTwipsPerPixel, heightTwips / RTFTwipsPerPixel);
    render.Transparent = RenderTransparent;
    RenderTarget(*FDocument, render);
}

QString RTFToPlainText(const QString& RTF, bool RemoveLineFeeds)
{
    TQuarvoRTF rtf;
    rtf.SetRTFString(RTF);
    QString text = rtf.PlainText();
    // The CRs stay: "a", CR, LF, "b" becomes "a", CR, "b".
    if (RemoveLineFeeds) text.remove(QLatin1Char('\n'));
    return text;
}

QString ReplaceRTFPlainText(const QString& RTF, const QString& Text)
{
    TQuarvoRTF rtf;
    rtf.SetRTFString(RTF);
    QTextDocument& doc = rtf.Document();
    QTextCursor first(&doc);
    first.movePosition(QTextCursor::Start);
    const QTextBlockFormat blockFormat = first.blockFormat();
    // Steps behind the first character, whose format the cursor then reports; both formats must be
    // taken before the text is removed.
    first.movePosition(QTextCursor::NextCharacter);
    const QTextCharFormat charFormat = doc.isEmpty() ? QTextCharFormat() : first.charFormat();
    QTextCursor all(&doc);
    all.select(QTextCursor::Document);
    all.removeSelectedText();
    all.setBlockFormat(blockFormat);
    QString text = Text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    all.insertText(text, charFormat);
    return rtf.RTFString();
}
