/*
 * Edits, fills and prints a QTextDocument through small command objects that hold a reference to
 * it. Text and pictures go in through a fresh QTextCursor, so the caret or selection of an editor
 * showing the document plays no part. Positions given by callers are clamped to the document
 * before use. Pictures are stored as named resources of the document, and the text refers to them
 * by that name. Printing takes either the bound document or a temporary one filled from RTF.
 */
#include "ui/framework/richtext/TdxRichEditManager.h"

#include "foundation/richtext/Quarvo_RTFCodec.h"

#include <QFontDatabase>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

namespace {

// One edit block of the document that also ends when an error interrupts.
class TdxEditBlock {
public:
    // The cursor is held by reference, so it has to be declared before the block and outlive it. A
    // copy would call endEditBlock a second time without a matching begin, hence the deleted copy
    // operations.
    explicit TdxEditBlock(QTextCursor& Cursor) : fCursor(Cursor) { fCursor.beginEditBlock(); }
    ~TdxEditBlock() { fCursor.endEditBlock(); }
    TdxEditBlock(const TdxEditBlock&) = delete;
    TdxEditBlock& operator=(const TdxEditBlock&) = delete;

private:
    QTextCursor& fCursor;
};

// Pairs are replaced before lone returns. In the other order "a\r\nb" would turn into two line
// feeds and gain an empty paragraph; this way it becomes "a\nb", and insertText starts one new
// block there.
QString DxLineBreaks(QString Text)
{
    return Text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

QTextCharFormat DxAppendFormat(const TAppendData& Data, bool Bold, bool Italic,
                               QTextCharFormat::UnderlineStyle Underline)
{
    QTextCharFormat f;
    // A name that is not installed keeps the document's default font.
    if (Data.FontName && !Data.FontName->isEmpty() && QFontDatabase::hasFamily(*Data.FontName))
        f.setFontFamilies({*Data.FontName});
    if (Data.FontSize && *Data.FontSize > 0) f.setFontPointSize(*Data.FontSize);
    if (Data.ForeColor.isValid()) f.setForeground(Data.ForeColor);
    // Weight, italic and underline are set even when switched off, so the text does not depend on
    // a default for them. The font and colour fields above stay out of the format when absent or
    // unusable.
    f.setFontWeight(Bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(Italic);
    f.setUnderlineStyle(Underline);
    return f;
}

}  // namespace

void TdxClearDocument::ClearDocument()
{
    QTextCursor c(&fDocument);
    TdxEditBlock block(c);
    c.select(QTextCursor::Document);
    c.removeSelectedText();
}

TdxAppendText::TdxAppendText(QTextDocument& Document) : TdxREBase(Document)
{
    // These defaults are copied once, so a later change of the document's default font does not
    // reach this command. A font sized in pixels reports -1 points, which AppendText skips through
    // its test for a positive size.
    fAppendData.FontName = Document.defaultFont().family();
    fAppendData.FontSize = float(Document.defaultFont().pointSizeF());
}

void TdxAppendText::AppendText(const QString& S)
{
    QTextCursor c(&fDocument);
    TdxEditBlock block(c);
    c.movePosition(QTextCursor::End);
    QTextCharFormat f;
    if (fAppendData.FontName && !fAppendData.FontName->isEmpty()) f.setFontFamilies({*fAppendData.FontName});
    if (fAppendData.FontSize && *fAppendData.FontSize > 0) f.setFontPointSize(*fAppendData.FontSize);
    if (fAppendData.ForeColor.isValid()) f.setForeground(fAppendData.ForeColor);
    // The added line end closes the paragraph, so the next append starts on a new line.
    // AppendFormatedText adds none, which lets several differently formatted runs share one line.
    c.insertText(DxLineBreaks(S + QLatin1String("\r\n")), f);
}

void TdxAppendText::AppendFormatedText(const TAppendData& Data, bool aSetBold, bool aSetItalic,
                                       QTextCharFormat::UnderlineStyle aUnderlineType)
{
    QTextCursor c(&fDocument);
    TdxEditBlock block(c);
    c.movePosition(QTextCursor::End);
    c.insertText(DxLineBreaks(Data.AppendString), DxAppendFormat(Data, aSetBold, aSetItalic, aUnderlineType));
}

void TdxAppendText::AppendTextAtPos(int aStartPos, const TAppendData& Data, bool aSetBold, bool aSetItalic,
                                    Qt::Alignment ParAlignment,
                                    QTextCharFormat::UnderlineStyle aUnderlineType)
{
    QTextCursor c(&fDocument);
    TdxEditBlock block(c);
    c.movePosition(QTextCursor::End);
    // The cursor stands at the end here, so its position is the upper bound. With an end of 12, a
    // start of 500 becomes 12 and -5 becomes 0.
    c.setPosition(std::clamp(aStartPos, 0, c.position()));
    const int start = c.position();
    c.insertText(DxLineBreaks(Data.AppendString), DxAppendFormat(Data, aSetBold, aSetItalic, aUnderlineType));
    // Insertion leaves the cursor behind the new text; moving back to the start with the anchor
    // kept selects exactly that text.
    c.setPosition(start, QTextCursor::KeepAnchor);
    QTextBlockFormat bf;
    bf.setAlignment(ParAlignment);
    // Alignment belongs to whole blocks, so text put into the middle of an existing paragraph
    // realigns that paragraph too. Merging leaves its other block properties as they were.
    c.mergeBlockFormat(bf);
}

QString TdxInsertImage::AddImageResource(const QImage& Image)
{
    // Takes the lowest number whose name has no resource yet, so a picture already in the document
    // is not replaced. With 1 and 2 taken, the new one is quarvo-image-3.
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("quarvo-image-%1").arg(n);
        if (!fDocument.resource(QTextDocument::ImageResource, QUrl(name)).isValid()) {
            fDocument.addResource(QTextDocument::ImageResource, QUrl(name), Image);
            return name;
        }
    }
}

void TdxInsertImage::InsertImage(int Position, const QImage& Graphic)
{
    QTextCursor c(&fDocument);
    TdxEditBlock block(c);
    c.movePosition(QTextCursor::End);
    c.setPosition(std::clamp(Position, 0, c.position()));
    QTextImageFormat f;
    f.setName(AddImageResource(Graphic));
    f.setWidth(Graphic.width());
    f.setHeight(Graphic.height());
    c.insertImage(f);
}

void TdxInsertImage::InsertFloatingImage(int aCaretPosition, const QImage& aImage, int aShapePosition)
{
    // Only the low byte decides: 0x0201 gives 1, a left float. The inline case leaves before an
    // edit block is opened here, as InsertImage opens its own.
    const quint8 horz = quint8(aShapePosition & 0xFF);
    if (horz != dxfh_Left && horz != dxfh_Right) {
        InsertImage(aCaretPosition, aImage);
        return;
    }
    QTextCursor c(&fDocument);
    TdxEditBlock block(c);
    c.movePosition(QTextCursor::End);
    c.setPosition(std::clamp(aCaretPosition, 0, c.position()));
    QTextFrameFormat ff;
    ff.setPosition(horz == dxfh_Left ? QTextFrameFormat::FloatLeft : QTextFrameFormat::FloatRight);
    ff.setWidth(aImage.width());
    QTextFrame* frame = c.insertFrame(ff);
    // The frame is what floats, so the picture has to go inside it and not at the outer cursor.
    QTextCursor inside = frame->firstCursorPosition();
    QTextImageFormat f;
    f.setName(AddImageResource(aImage));
    f.setWidth(aImage.width());
    f.setHeight(aImage.height());
    inside.insertImage(f);
}

void TdxPrint::PrintRichEdit(QPrinter& Printer)
{
    fDocument.print(&Printer);
}

void TdxPrint::PrintString(const QString& RTF, QPrinter& Printer)
{
    QTextDocument hidden;
    // Text for which the RTF sets no font is then printed in the default font of the bound
    // document.
    hidden.setDefaultFont(fDocument.defaultFont());
    ReadRTFIntoDocument(RTF, hidden);
    hidden.print(&Printer);
}

void TdxSetMargin::SetMargin(const QMarginsF& Margins)
{
    QTextCursor c(&fDocument);
    TdxEditBlock block(c);
    // The document has one section: its root frame.
    QTextFrameFormat f = fDocument.rootFrame()->frameFormat();
    // The margins are changed in a copy of the current frame format, so its other properties
    // survive when it is written back.
    f.setLeftMargin(Margins.left());
    f.setTopMargin(Margins.top());
    f.setRightMargin(Margins.right());
    f.setBottomMargin(Margins.bottom());
    fDocument.rootFrame()->setFrameFormat(f);
}
