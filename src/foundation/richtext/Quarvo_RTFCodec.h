// The program's one RTF reader and writer, over QTextDocument: the subset
// that formatted texts of model objects use (font and colour tables, bold,
// italic, underline, super- and subscript, sizes, text and background
// colours, alignment, first-line and left indents, bullets and arabic
// numbering, line breaks, tabs, Unicode and code-page characters, PNG and
// JPEG pictures). Tables, fields, objects and metafile pictures are dropped;
// their text is kept where the RTF carries one.
#pragma once

#include <QString>

#include <functional>

class QTextDocument;

// RTF comes from stored objects, files and the clipboard, so the reader
// bounds what a text can make it do.
struct TRTFReadLimits {
    qsizetype MaxTextLength = 64 * 1024 * 1024;    // characters read; the rest is ignored
    int MaxGroupDepth = 256;                       // deeper groups share their parent's state
    qsizetype MaxPictureBytes = 32 * 1024 * 1024;  // one picture's data; a larger one is dropped
    qint64 MaxPicturePixels = 25'000'000;          // width times height a picture may declare
};

struct TRTFReadOptions {
    TRTFReadLimits Limits;
    // Whether a font family is installed; a family that is not keeps the
    // document's default. Empty: the font database of the running GUI
    // application, or every family when there is none.
    std::function<bool(const QString&)> FontInstalled;
};

enum class TRTFReadStatus {
    Complete,   // read to its closing brace
    Truncated,  // unbalanced, cut short or over a limit: what was read so far is kept
    NotRTF,     // no "{\rtf" at the start: the text was taken as plain text
};

// Replaces the document's content with the RTF text. An empty text clears
// the document. Never throws for any input.
TRTFReadStatus ReadRTFIntoDocument(const QString& RTF, QTextDocument& Document,
                                   const TRTFReadOptions& Options = {});

// The document as RTF: 7-bit text, characters outside the code page as \uN.
// CodePage 0 means the system ANSI code page.
QString WriteDocumentAsRTF(const QTextDocument& Document, int CodePage = 0);

// Twips per document pixel: the documents lay out at 96 pixels per inch.
inline constexpr double RTFTwipsPerPixel = 15.0;
