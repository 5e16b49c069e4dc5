// Commands of the document-model editor (help pages, document previews):
// each a small object made for one call, bound to one document and handed
// to the manager. Every change runs in one edit block of the document, which
// ends also when an error interrupts it.
#pragma once

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QString>
#include <QTextCharFormat>

#include <memory>
#include <optional>

class QPrinter;
class QTextDocument;

struct TAppendData {
    QString AppendString;
    std::optional<QString> FontName;
    std::optional<float> FontSize;
    QColor ForeColor;  // invalid: the document's own colour
};

class TdxREBase {
public:
    explicit TdxREBase(QTextDocument& Document) : fDocument(Document) {}
    virtual ~TdxREBase() = default;
    QTextDocument& Document() const { return fDocument; }

protected:
    QTextDocument& fDocument;
};

class TdxClearDocument : public TdxREBase {
public:
    using TdxREBase::TdxREBase;
    void ClearDocument();
};

class TdxAppendText : public TdxREBase {
public:
    // Starts with an empty text in the document's default font name and size.
    explicit TdxAppendText(QTextDocument& Document);
    TAppendData fAppendData;

    void AppendText(const QString& S);
    void AppendFormatedText(const TAppendData& Data, bool aSetBold, bool aSetItalic,
                            QTextCharFormat::UnderlineStyle aUnderlineType);
    void AppendTextAtPos(int aStartPos, const TAppendData& Data, bool aSetBold, bool aSetItalic,
                         Qt::Alignment ParAlignment, QTextCharFormat::UnderlineStyle aUnderlineType);
};

class TdxColorFromRGB : public TdxREBase {
public:
    using TdxREBase::TdxREBase;
    QColor GetColorFromRGB(int Red, int Green, int Blue) const { return QColor(Red, Green, Blue, 255); }
};

// Horizontal alignment of a floating picture, the low byte of its shape
// position; the document knows only left and right floats, so the vertical
// byte is ignored and any other value places the picture inline.
enum TdxFloatingHorzAlign : quint8 { dxfh_None = 0, dxfh_Left = 1, dxfh_Center = 2, dxfh_Right = 3 };

class TdxInsertImage : public TdxREBase {
public:
    using TdxREBase::TdxREBase;
    void InsertImage(int Position, const QImage& Graphic);
    void InsertBitMapImage(int Position, const QImage& Bitmap) { InsertImage(Position, Bitmap); }
    void InsertFloatingImage(int aCaretPosition, const QImage& aImage, int aShapePosition);

private:
    QString AddImageResource(const QImage& Image);
};

class TdxPrint : public TdxREBase {
public:
    using TdxREBase::TdxREBase;
    void PrintRichEdit(QPrinter& Printer);
    // Loads the RTF into a hidden document of its own and prints that.
    void PrintString(const QString& RTF, QPrinter& Printer);
};

class TdxSetMargin : public TdxREBase {
public:
    using TdxREBase::TdxREBase;
    // Left, top, right and bottom page margins in the document's units.
    void SetMargin(const QMarginsF& Margins);
};

class TdxRichEditManager {
public:
    void ClearDokument(TdxClearDocument& Cmd) { Cmd.ClearDocument(); }
    void AppendText(TdxAppendText& Cmd, const QString& S) { Cmd.AppendText(S); }
    void AppendFormatedText(TdxAppendText& Cmd, const TAppendData& Data, bool aSetBold, bool aSetItalic,
                            QTextCharFormat::UnderlineStyle aUnderlineType)
    {
        Cmd.AppendFormatedText(Data, aSetBold, aSetItalic, aUnderlineType);
    }
    void AppendTextAtPos(TdxAppendText& Cmd, int aStartPos, const TAppendData& Data, bool aSetBold,
                         bool aSetItalic, Qt::Alignment ParAlignment,
                         QTextCharFormat::UnderlineStyle aUnderlineType)
    {
        Cmd.AppendTextAtPos(aStartPos, Data, aSetBold, aSetItalic, ParAlignment, aUnderlineType);
    }
    QColor GetColorFromRGB(const TdxColorFromRGB& Cmd, int Red, int Green, int Blue)
    {
        return Cmd.GetColorFromRGB(Red, Green, Blue);
    }
    void InsertImage(TdxInsertImage& Cmd, int Position, const QImage& Graphic)
    {
        Cmd.InsertImage(Position, Graphic);
    }
    void InsertFloatingImage(TdxInsertImage& Cmd, int aCaretPosition, const QImage& aImage,
                             int aShapePosition)
    {
        Cmd.InsertFloatingImage(aCaretPosition, aImage, aShapePosition);
    }
    void SetMargin(TdxSetMargin& Cmd, const QMarginsF& Margins) { Cmd.SetMargin(Margins); }
    void PrintRichEdit(TdxPrint& Cmd, QPrinter& Printer) { Cmd.PrintRichEdit(Printer); }
    void PrintRichEdit(TdxPrint& Cmd, const QString& S, QPrinter& Printer) { Cmd.PrintString(S, Printer); }
};
