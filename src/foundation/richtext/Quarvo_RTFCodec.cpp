/*
 * Converts formatted text between RTF and a QTextDocument, in both directions. Reading is a single
 * pass: a stack of groups holds the character format and the destination, control words change its
 * top entry, and text of one format is gathered and inserted as one run. Paragraph properties are
 * kept beside the stack and applied when the paragraph ends. Limits from the options bound the
 * text length, the group depth and the size of pictures. Writing first collects the fonts and
 * colours for the tables at the head, then writes the blocks, whose control words refer to those
 * tables by number.
 */
#include "foundation/richtext/Quarvo_RTFCodec.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoCodePages.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace {

// ---------------------------------------------------------------- code pages

using TRTFByteTable = std::array<char16_t, 256>;

// The characters of a single-byte code page; one that iconv does not know
// reads as windows-1252, which defines every byte.
TRTFByteTable RTFByteTableOf(int codePage)
{
    TRTFByteTable table{};
    QByteArray bytes(256, '\0');
    // All byte values are converted in one call, so the character at position i of the result
    // belongs to byte i.
    for (int i = 0; i < 256; ++i)
        bytes[i] = char(i);
    QString text;
    try {
        text = AnsiCPToWide(bytes, codePage);
    } catch (const std::exception&) {
        // The second call asks for 1252 and does not repeat itself. If that page fails too, the
        // text stays empty and the loop below fills the table.
        if (codePage != 1252) return RTFByteTableOf(1252);
    }
    // A result of another length cannot be matched byte by byte. ASCII then stands for itself and
    // the bytes from 128 on become U+FFFD, which the writer skips when it looks for characters it
    // can write as a byte.
    for (int i = 0; i < 256; ++i)
        table[size_t(i)] = text.size() == 256 ? text[i].unicode() : char16_t(i < 128 ? i : 0xFFFD);
    return table;
}

// \fcharset values of the single-byte Windows code pages; the multi-byte
// ones fall back to the document's code page.
int RTFCharsetCodePage(int charset)
{
    // 0 means "no code page of its own", and HexByte then takes the document's. With charset 204
    // the byte \'e4 is read through 1251 as U+0434; with charset 0 in a document of page 1252 it
    // is U+00E4.
    switch (charset) {
    case 77: return 10000;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return 0;
    }
}

// ---------------------------------------------------------------- reader

enum class TRTFDest { Text, Skip, FontTable, ColorTable, Pict, ListText, Pn, Object };

// Character properties that end with their group. CurrentFormat compares whole states to see
// whether its cached format still holds, so a new property that BuildFormat uses belongs in here,
// where the defaulted comparison picks it up.
struct TRTFCharState {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int Script = 0;  // 1 superscript, 2 subscript
    int FontIndex = -1;
    int HalfPoints = 0;  // 0: not given
    int Fore = 0;        // colour table index; 0 is "auto"
    int Back = 0;
    int UcSkip = 1;
    bool operator==(const TRTFCharState&) const = default;
};

// One level of the group stack. An inner group starts as a copy of the outer one, so it inherits
// format and destination, and whatever it changes is gone once it closes.
struct TRTFGroup {
    TRTFCharState Char;
    TRTFDest Dest = TRTFDest::Text;
};

// Paragraph properties stay outside the group stack: closing a group does not restore them, only
// \pard resets them. A \pn group depends on this, since the list kind it sets must outlive it. The
// optionals keep "not given" apart from an explicit 0.
struct TRTFParaState {
    int Align = -1;  // -1 not given, 0 left, 1 centre, 2 right, 3 justified
    std::optional<int> FirstTwips;
    std::optional<int> LeftTwips;
    int ListKind = 0;  // 1 bullets, 2 arabic numbers
};

// The name is used for formatting only if the font is installed. The code page counts either way,
// because it decides how the bytes of the text are decoded.
struct TRTFFont {
    QString Name;
    int CodePage = 0;
    bool Installed = false;
};

enum class TRTFPictKind { None, Png, Jpeg, Other };

// The picture being read, filled by hex digits or \bin data. HighNibble holds the first digit of a
// byte until the second arrives, or -1. The goal sizes are in twips, with 0 for not given, and the
// scales are percentages.
struct TRTFPicture {
    TRTFPictKind Kind = TRTFPictKind::None;
    QByteArray Data;
    int HighNibble = -1;
    bool Overflow = false;
    int GoalW = 0, GoalH = 0, ScaleX = 100, ScaleY = 100;
};

// Reads one RTF text and is used for one Run. It holds a view of the text and references to the
// document and the options, so all three must outlive it.
class TRTFReader {
public:
    TRTFReader(QStringView rtf, QTextDocument& doc, const TRTFReadOptions& options)
        : Src(rtf), Doc(doc), Cursor(&doc), Opt(options)
    {
    }

    TRTFReadStatus Run(bool cut);

private:
    QStringView Src;
    qsizetype Pos = 0;
    QTextDocument& Doc;
    QTextCursor Cursor;
    const TRTFReadOptions& Opt;

    std::vector<TRTFGroup> Groups;
    int OverflowDepth = 0;  // groups beyond the depth limit, sharing the top state
    TRTFParaState Para;
    // Set by \* and used up by the next control word: a group whose word is unknown is then
    // skipped as a whole and not read as text.
    bool IgnorableNext = false;
    int SkipChars = 0;

    int DocCodePage = 1252;
    int DefaultFont = 0;
    std::map<int, TRTFFont> Fonts;
    // Number of the font entry being read, -1 between entries.
    int FontEntry = -1;
    QString FontName;
    bool FontNameDone = false;
    std::vector<QColor> Colors;
    // Parts of the colour being read, -1 while not given. This keeps the empty first entry apart
    // from black.
    int Red = -1, Green = -1, Blue = -1;
    // Tables are built once for each code page, on first use, since building one means converting
    // all 256 bytes.
    std::map<int, TRTFByteTable> ByteTables;
    TRTFPicture Pict;
    QString ListText;
    int ImageCount = 0;

    // Text not yet in the document, all of it in PendingFormat. Anything else that goes in through
    // the cursor, such as a picture or a new block, must call Flush first, or the order would
    // change.
    QString Pending;
    QTextCharFormat PendingFormat;
    bool BlockHasContent = false;
    // The list of the preceding paragraph, or null if that was not a list item. A next item of the
    // same kind joins it, which keeps the numbering running.
    QTextList* List = nullptr;
    int ListKindOfList = 0;

    TRTFGroup& Top() { return Groups.back(); }
    bool InText() const { return Groups.back().Dest == TRTFDest::Text; }

    void OpenGroup();
    bool CloseGroup();  // false when the outermost group closed
    void ControlWord(QStringView word, bool hasParam, int param);
    void ControlSymbol(QChar c);
    void DestinationWord(QStringView word, bool hasParam, int param);
    void TextChar(char16_t c);
    void HexByte(int byte);
    void BinData(int length);
    void Emit(char16_t c);
    void Flush();
    void EndParagraph(bool newBlock);
    void FinishFontEntry();
    void FinishColorEntry();
    void FinishPicture();
    QTextCharFormat CurrentFormat();
    QTextCharFormat BuildFormat() const;
    std::optional<TRTFCharState> CachedState;
    QTextCharFormat CachedFormat;
    const TRTFByteTable& ByteTable(int codePage);
    bool FontInstalled(const QString& family) const;
};

bool IsRTFLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

int RTFHexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

bool TRTFReader::FontInstalled(const QString& family) const
{
    if (family.isEmpty()) return false;
    // A function from the options decides first. The font database needs a running
    // QGuiApplication; without one, every name that is not empty counts as installed.
    if (Opt.FontInstalled) return Opt.FontInstalled(family);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return QFontDatabase::hasFamily(family);
    return true;
}

const TRTFByteTable& TRTFReader::ByteTable(int codePage)
{
    auto it = ByteTables.find(codePage);
    // The reference returned stays valid when further tables are added, because a std::map does
    // not move its elements.
    if (it == ByteTables.end()) it = ByteTables.emplace(codePage, RTFByteTableOf(codePage)).first;
    return it->second;
}

QTextCharFormat TRTFReader::CurrentFormat()
{
    // Emit asks for the format with every character, so it is rebuilt only after the state has
    // changed. The state holds just the numbers of font and colours, which is why finishing a
    // table entry must drop the cache as well.
    if (!CachedState || !(*CachedState == Groups.back().Char)) {
        CachedFormat = BuildFormat();
        CachedState = Groups.back().Char;
    }
    return CachedFormat;
}

QTextCharFormat TRTFReader::BuildFormat() const
{
    const TRTFCharState& s = Groups.back().Char;
    // Only properties that were given are set. The rest stay absent, so the defaults of the
    // document apply and a later write does not turn them into explicit values.
    QTextCharFormat f;
    if (s.Bold) f.setFontWeight(QFont::Bold);
    if (s.Italic) f.setFontItalic(true);
    if (s.Underline) f.setFontUnderline(true);
    if (s.Script == 1) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (s.Script == 2) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (s.HalfPoints > 0) f.setFontPointSize(s.HalfPoints / 2.0);
    if (s.FontIndex >= 0) {
        const auto it = Fonts.find(s.FontIndex);
        if (it != Fonts.end() && it->second.Installed) f.setFontFamilies({it->second.Name});
    }
    // Index 0 is "auto" and sets nothing. A number past the end of the table or an entry without a
    // colour is left out as well, so a wrong \cf does no harm.
    if (s.Fore > 0 && size_t(s.Fore) < Colors.size() && Colors[size_t(s.Fore)].isValid())
        f.setForeground(Colors[size_t(s.Fore)]);
    if (s.Back > 0 && size_t(s.Back) < Colors.size() && Colors[size_t(s.Back)].isValid())
        f.setBackground(Colors[size_t(s.Back)]);
    return f;
}

void TRTFReader::Flush()
{
    if (Pending.isEmpty()) return;
    Cursor.insertText(Pending, PendingFormat);
    Pending.clear();
}

void TRTFReader::Emit(char16_t c)
{
    // Control characters carry no text, and the document's own separators
    // (paragraph, frame, object) would change its structure.
    if ((c < 0x20 && c != '\t') || c == 0x2029 || c == QChar::ObjectReplacementCharacter || c == 0xFDD0 ||
        c == 0xFDD1)
        return;
    const QTextCharFormat f = CurrentFormat();
    if (!Pending.isEmpty() && f != PendingFormat) Flush();
    if (Pending.isEmpty()) PendingFormat = f;
    Pending.append(QChar(c));
    BlockHasContent = true;
}

// RTF gives the properties of a paragraph before or within its text, and the last value holds, so
// they are applied here at its end. The text must be flushed first to land in this block. Para is
// not reset: the next paragraph keeps the properties until \pard.
void TRTFReader::EndParagraph(bool newBlock)
{
    Flush();
    QTextBlockFormat bf = Cursor.blockFormat();
    switch (Para.Align) {
    case 0: bf.setAlignment(Qt::AlignLeft); break;
    case 1: bf.setAlignment(Qt::AlignHCenter); break;
    case 2: bf.setAlignment(Qt::AlignRight); break;
    case 3: bf.setAlignment(Qt::AlignJustify); break;
    default: break;
    }
    if (Para.FirstTwips) bf.setTextIndent(*Para.FirstTwips / RTFTwipsPerPixel);
    if (Para.LeftTwips) bf.setLeftMargin(*Para.LeftTwips / RTFTwipsPerPixel);
    Cursor.setBlockFormat(bf);
    if (Para.ListKind != 0) {
        // Joining needs the same kind of list as before. A bullet after numbered items starts a
        // new list, and so does an item after an ordinary paragraph, because that one sets List to
        // null.
        if (List && ListKindOfList == Para.ListKind) {
            List->add(Cursor.block());
        } else {
            QTextListFormat lf;
            lf.setStyle(Para.ListKind == 1 ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal);
            List = Cursor.createList(lf);
            ListKindOfList = Para.ListKind;
        }
    } else {
        List = nullptr;
    }
    if (newBlock) {
        // The new block starts without the list and indents of this one;
        // the next paragraph's own properties are applied when it ends.
        Cursor.insertBlock(QTextBlockFormat(), CurrentFormat());
        BlockHasContent = false;
    }
}

void TRTFReader::FinishFontEntry()
{
    if (FontEntry < 0) return;
    TRTFFont& font = Fonts[FontEntry];
    font.Name = FontName.trimmed();
    font.Installed = FontInstalled(font.Name);
    FontEntry = -1;
    FontName.clear();
    // Text between the ";" and the end of the entry's group no longer belongs to the name.
    FontNameDone = true;
    CachedState.reset();
}

void TRTFReader::FinishColorEntry()
{
    // An entry without any part is "auto" and is stored as an invalid colour, so the numbering
    // keeps its place for it. Otherwise missing parts count as 0: \red255; gives 255, 0, 0.
    if (Red < 0 && Green < 0 && Blue < 0)
        Colors.emplace_back();  // "auto"
    else
        Colors.emplace_back(std::clamp(Red, 0, 255), std::clamp(Green, 0, 255), std::clamp(Blue, 0, 255));
    Red = Green = Blue = -1;
    CachedState.reset();
}

void TRTFReader::FinishPicture()
{
    // Taking the data out first leaves a fresh picture behind on every path, including the early
    // returns below.
    TRTFPicture p = std::move(Pict);
    Pict = TRTFPicture();
    if (p.Overflow || (p.Kind != TRTFPictKind::Png && p.Kind != TRTFPictKind::Jpeg) || p.Data.isEmpty())
        return;
    QBuffer buffer(&p.Data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader imageReader(&buffer, p.Kind == TRTFPictKind::Png ? "PNG" : "JPEG");
    const QSize declared = imageReader.size();
    // A few bytes of a picture can declare a huge image.
    if (!declared.isValid() || qint64(declared.width()) * declared.height() > Opt.Limits.MaxPicturePixels)
        return;
    QImage image;
    if (!imageReader.read(&image)) return;
    // Text read before the picture has to enter the document first, otherwise the picture would
    // move in front of it.
    Flush();
    // The picture is stored in the document as a resource, and the text refers to it by this name.
    // The count goes up for each picture, so two pictures of one text do not share a name.
    const QString name = QStringLiteral("quarvo-rtf-image-%1").arg(++ImageCount);
    Doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat f;
    f.setName(name);
    // The goal size wins over the size in pixels, and the scale is applied to either. A picture
    // 200 pixels wide without a goal and with \picscalex50 is shown 100 pixels wide.
    const double w = p.GoalW > 0 ? p.GoalW / RTFTwipsPerPixel : image.width();
    const double h = p.GoalH > 0 ? p.GoalH / RTFTwipsPerPixel : image.height();
    f.setWidth(w * std::clamp(p.ScaleX, 1, 1000) / 100.0);
    f.setHeight(h * std::clamp(p.ScaleY, 1, 1000) / 100.0);
    Cursor.insertImage(f);
    BlockHasContent = true;
}

void TRTFReader::OpenGroup()
{
    SkipChars = 0;
    // Beyond the limit only a counter grows, which bounds the memory for deeply nested input.
    if (int(Groups.size()) >= Opt.Limits.MaxGroupDepth) {
        ++OverflowDepth;
        return;
    }
    Groups.push_back(Groups.back());
}

bool TRTFReader::CloseGroup()
{
    SkipChars = 0;
    IgnorableNext = false;
    // The braces that close uncounted groups are matched here first. Without this they would take
    // real groups off the stack and end the document too early.
    if (OverflowDepth > 0) {
        --OverflowDepth;
        return true;
    }
    const TRTFDest dest = Top().Dest;
    // The destination is inherited, so inner groups of a picture or list text carry it too. Only
    // the group whose parent has another destination is the outermost one, and only there is the
    // content complete.
    const TRTFDest parent = Groups.size() > 1 ? Groups[Groups.size() - 2].Dest : TRTFDest::Skip;
    if (dest == TRTFDest::Pict && parent != TRTFDest::Pict) FinishPicture();
    if (dest == TRTFDest::FontTable && FontEntry >= 0) FinishFontEntry();
    if (dest == TRTFDest::ListText && parent != TRTFDest::ListText) {
        // The text a list writes before an item ("1.", a bullet): it tells
        // the kind of list when no \pn group does.
        const QString t = ListText.trimmed();
        // For "1." the first character is a digit, which gives 2, a numbered list; a bullet sign
        // gives 1. A kind that is already set is kept.
        if (!t.isEmpty() && Para.ListKind == 0) Para.ListKind = t[0].isDigit() ? 2 : 1;
        ListText.clear();
    }
    // The outermost group stays on the stack, because Run and EndParagraph still use its state
    // after it has closed.
    if (Groups.size() == 1) return false;
    Groups.pop_back();
    return true;
}

void TRTFReader::TextChar(char16_t c)
{
    if (SkipChars > 0) {
        --SkipChars;
        return;
    }
    switch (Top().Dest) {
    case TRTFDest::Text: Emit(c); break;
    case TRTFDest::FontTable:
        // Outside an entry, characters in the font table belong to no name. A ";" ends an entry
        // even where its group has not closed yet.
        if (FontEntry < 0) break;
        if (c == ';')
            FinishFontEntry();
        else if (!FontNameDone)
            FontName.append(QChar(c));
        break;
    case TRTFDest::ColorTable:
        if (c == ';') FinishColorEntry();
        break;
    case TRTFDest::ListText: ListText.append(QChar(c)); break;
    default: break;
    }
}

void TRTFReader::HexByte(int byte)
{
    if (Top().Dest == TRTFDest::Pict) return;
    int cp = DocCodePage;
    // Text without \f uses the default font from \deff. The code page of the font goes before that
    // of the document, because one text may mix fonts of different scripts.
    const int font = Top().Char.FontIndex >= 0 ? Top().Char.FontIndex : DefaultFont;
    const auto it = Fonts.find(font);
    if (it != Fonts.end() && it->second.CodePage != 0) cp = it->second.CodePage;
    TextChar(ByteTable(cp)[size_t(byte & 0xFF)]);
}

void TRTFReader::BinData(int length)
{
    // The length comes from the text itself. A negative one counts as 0 and one past the end is
    // cut to what is left, so the position never leaves the text.
    const qsizetype n = std::min<qsizetype>(std::max(length, 0), Src.size() - Pos);
    if (Top().Dest == TRTFDest::Pict && !Pict.Overflow) {
        // Checked before the data is added, so the picture does not grow past the limit. Overflow
        // stays set and makes FinishPicture drop the picture, while reading goes on behind it.
        if (Pict.Data.size() + n > Opt.Limits.MaxPictureBytes) {
            Pict.Overflow = true;
            Pict.Data.clear();
        } else {
            for (qsizetype i = 0; i < n; ++i)
                Pict.Data.append(char(Src[Pos + i].unicode() & 0xFF));
        }
    }
    Pos += n;
}

void TRTFReader::DestinationWord(QStringView w, bool, int)
{
    TRTFGroup& g = Top();
    if (w == u"fonttbl") {
        g.Dest = TRTFDest::FontTable;
    } else if (w == u"colortbl") {
        g.Dest = TRTFDest::ColorTable;
    } else if (w == u"pict") {
        g.Dest = TRTFDest::Pict;
        Pict = TRTFPicture();
    } else if (w == u"pntext" || w == u"listtext") {
        g.Dest = TRTFDest::ListText;
        ListText.clear();
    } else if (w == u"pn") {
        g.Dest = TRTFDest::Pn;
    } else if (w == u"object") {
        g.Dest = TRTFDest::Object;
    } else if (w == u"result") {
        // An embedded object is passed over except for its \result group, which holds what is
        // shown in its place and is read as ordinary text.
        if (g.Dest == TRTFDest::Object) g.Dest = TRTFDest::Text;
    } else if (w == u"fldrslt" || w == u"shppict" || w == u"field") {
        // the text of a field and the picture of a shape are kept
    } else {
        // Skip is inherited by all inner groups, and ControlWord ignores destination words under
        // it, so a skipped group stays skipped down to its closing brace.
        g.Dest = TRTFDest::Skip;
    }
}

bool IsRTFDestination(QStringView w)
{
    static const char16_t* const kDestinations[] = {u"fonttbl",    u"colortbl",
                                                    u"stylesheet", u"info",
                                                    u"pict",       u"pntext",
                                                    u"listtext",   u"pn",
                                                    u"object",     u"result",
                                                    u"fldinst",    u"fldrslt",
                                                    u"field",      u"header",
                                                    u"footer",     u"headerl",
                                                    u"headerr",    u"headerf",
                                                    u"footerl",    u"footerr",
                                                    u"footerf",    u"footnote",
                                                    u"nonshppict", u"shppict",
                                                    u"listtable",  u"listoverridetable",
                                                    u"revtbl",     u"rsidtbl",
                                                    u"generator",  u"xmlnstbl",
                                                    u"themedata",  u"colorschememapping",
                                                    u"datastore",  u"latentstyles",
                                                    u"pgdsctbl",   u"filetbl",
                                                    u"pntxta",     u"pntxtb",
                                                    u"annotation", u"atnid",
                                                    u"atnauthor",  u"bkmkstart",
                                                    u"bkmkend",    u"mmathPr",
                                                    u"objdata",    u"objclass",
                                                    u"sp",         u"shpinst",
                                                    u"shptxt",     u"do",
                                                    u"comment",    u"author",
                                                    u"title",      u"subject",
                                                    u"operator",   u"keywords",
                                                    u"doccomm"};
    // Words that open a group with content of its own, whether it is read or not. The list also
    // decides about \*: a word found here keeps its normal handling, any other makes the group be
    // skipped.
    for (const char16_t* d : kDestinations)
        if (w == QStringView(d)) return true;
    return false;
}

void TRTFReader::ControlWord(QStringView w, bool hasParam, int param)
{
    if (SkipChars > 0) {
        // A control word stands for one character of a \u fallback.
        --SkipChars;
        return;
    }
    if (IgnorableNext) {
        IgnorableNext = false;
        if (!IsRTFDestination(w)) {
            Top().Dest = TRTFDest::Skip;
            return;
        }
    }
    if (IsRTFDestination(w)) {
        if (Top().Dest == TRTFDest::Skip) return;
        // Inside an object, \result may change the destination; words such as \fldrslt leave it as
        // it is. A new \pict inside a picture starts that picture afresh.
        if (w != u"result" && w != u"fldrslt" && w != u"shppict" && w != u"field" &&
            Top().Dest != TRTFDest::Text && !(Top().Dest == TRTFDest::Pict && w == u"pict")) {
            // a destination inside a table or picture is not read
            Top().Dest = TRTFDest::Skip;
            return;
        }
        DestinationWord(w, hasParam, param);
        return;
    }
    if (w == u"bin") {
        // Binary data is skipped in every destination, never read as RTF.
        BinData(param);
        return;
    }
    TRTFGroup& g = Top();
    TRTFCharState& c = g.Char;
    // A switch without a number means on: \b and \b1 turn bold on, \b0 turns it off.
    const bool on = !hasParam || param != 0;

    switch (g.Dest) {
    case TRTFDest::Skip:
    case TRTFDest::Object: return;
    case TRTFDest::FontTable:
        if (w == u"f") {
            // A new \f ends an entry that had no ";", so its name is not lost.
            if (FontEntry >= 0) FinishFontEntry();
            FontEntry = param;
            FontName.clear();
            FontNameDone = false;
            // An entry that repeats a number replaces the earlier one completely, code page
            // included.
            Fonts[FontEntry] = TRTFFont();
        } else if (w == u"fcharset" && FontEntry >= 0) {
            Fonts[FontEntry].CodePage = RTFCharsetCodePage(param);
        } else if (w == u"u" && FontEntry >= 0 && !FontNameDone) {
            FontName.append(QChar(char16_t(param < 0 ? param + 65536 : param)));
            SkipChars = c.UcSkip;
        }
        return;
    case TRTFDest::ColorTable:
        if (w == u"red") Red = param;
        if (w == u"green") Green = param;
        if (w == u"blue") Blue = param;
        return;
    case TRTFDest::Pict:
        // The kind is noted for all formats, but FinishPicture accepts PNG and JPEG only. The
        // digits of the others are still read up to the closing brace, so they do not show up as
        // text.
        if (w == u"pngblip")
            Pict.Kind = TRTFPictKind::Png;
        else if (w == u"jpegblip")
            Pict.Kind = TRTFPictKind::Jpeg;
        else if (w == u"wmetafile" || w == u"emfblip" || w == u"macpict" || w == u"dibitmap" ||
                 w == u"wbitmap" || w == u"pmmetafile")
            Pict.Kind = TRTFPictKind::Other;
        else if (w == u"picwgoal")
            Pict.GoalW = std::clamp(param, 0, 1000000);
        else if (w == u"pichgoal")
            Pict.GoalH = std::clamp(param, 0, 1000000);
        else if (w == u"picscalex")
            Pict.ScaleX = param;
        else if (w == u"picscaley")
            Pict.ScaleY = param;
        return;
    case TRTFDest::Pn:
        // The kind given here overrides one guessed from the text in front of the item, since it
        // is set without regard to the earlier value.
        if (w == u"pnlvlblt")
            Para.ListKind = 1;
        else if (w == u"pnlvlbody" || w == u"pndec" || w == u"pnucrm" || w == u"pnlcrm" || w == u"pnucltr" ||
                 w == u"pnlcltr")
            Para.ListKind = 2;
        else if (w == u"pnlvlcont")
            Para.ListKind = 0;
        return;
    case TRTFDest::ListText:
    case TRTFDest::Text: break;
    }

    // Character formats
    if (w == u"b")
        c.Bold = on;
    else if (w == u"i")
        c.Italic = on;
    else if (w == u"ul" || w == u"uld" || w == u"uldb" || w == u"ulw" || w == u"uldash" || w == u"ulth" ||
             w == u"ulwave" || w == u"uldashd" || w == u"uldashdd")
        c.Underline = on;
    else if (w == u"ulnone")
        c.Underline = false;
    else if (w == u"super")
        c.Script = 1;
    else if (w == u"sub")
        c.Script = 2;
    else if (w == u"nosupersub")
        c.Script = 0;
    else if (w == u"up")
        c.Script = (hasParam && param == 0) ? 0 : 1;
    else if (w == u"dn")
        c.Script = (hasParam && param == 0) ? 0 : 2;
    else if (w == u"fs")
        c.HalfPoints = hasParam ? std::clamp(param, 2, 3276) : 0;
    else if (w == u"f")
        c.FontIndex = param;
    else if (w == u"cf")
        c.Fore = std::max(param, 0);
    else if (w == u"highlight" || w == u"cb")
        c.Back = std::max(param, 0);
    else if (w == u"plain") {
        const int uc = c.UcSkip;
        c = TRTFCharState();
        c.UcSkip = uc;
    } else if (w == u"uc")
        c.UcSkip = std::clamp(param, 0, 10);
    // Paragraph formats
    else if (w == u"pard")
        Para = TRTFParaState();
    else if (w == u"ql")
        Para.Align = 0;
    else if (w == u"qc")
        Para.Align = 1;
    else if (w == u"qr")
        Para.Align = 2;
    else if (w == u"qj")
        Para.Align = 3;
    else if (w == u"fi")
        Para.FirstTwips = std::clamp(param, -100000, 100000);
    else if (w == u"li")
        Para.LeftTwips = std::clamp(param, -100000, 100000);
    // Document
    else if (w == u"ansicpg")
        DocCodePage = param > 0 ? param : 1252;
    else if (w == u"deff")
        DefaultFont = param;
    // Characters
    else if (w == u"par" || w == u"sect" || w == u"page" || w == u"row") {
        // Sections, pages and table rows end a paragraph too, and the cells below become tabs, so
        // a table arrives as lines with tabs. In the text of a list item the word has no effect.
        // \line, in contrast, inserts U+2028 and stays in the paragraph.
        if (g.Dest == TRTFDest::Text) EndParagraph(true);
    } else if (w == u"line")
        TextChar(0x2028);
    else if (w == u"tab" || w == u"cell" || w == u"nestcell")
        TextChar('\t');
    else if (w == u"emdash")
        TextChar(0x2014);
    else if (w == u"endash")
        TextChar(0x2013);
    else if (w == u"bullet")
        TextChar(0x2022);
    else if (w == u"lquote")
        TextChar(0x2018);
    else if (w == u"rquote")
        TextChar(0x2019);
    else if (w == u"ldblquote")
        TextChar(0x201C);
    else if (w == u"rdblquote")
        TextChar(0x201D);
    else if (w == u"emspace")
        TextChar(0x2003);
    else if (w == u"enspace")
        TextChar(0x2002);
    else if (w == u"u") {
        TextChar(char16_t(param < 0 ? param + 65536 : param));
        SkipChars = c.UcSkip;
    }
}

void TRTFReader::ControlSymbol(QChar s)
{
    switch (s.unicode()) {
    case '\\':
    case '{':
    case '}': TextChar(s.unicode()); break;
    case '~': TextChar(0x00A0); break;
    case '_': TextChar(0x2011); break;
    case '*': IgnorableNext = true; break;
    case '\n':
    case '\r':
        // A backslash before a line end means the same as \par. In "\r\n" only the "\r" arrives
        // here, and the "\n" is passed over by Run.
        if (SkipChars > 0) {
            --SkipChars;
        } else if (Top().Dest == TRTFDest::Text) {
            EndParagraph(true);
        }
        break;
    default:
        if (SkipChars > 0) --SkipChars;
        break;  // \- optional hyphen, \: index entries, \| formulas
    }
}

TRTFReadStatus TRTFReader::Run(bool cut)
{
    Groups.push_back(TRTFGroup());
    // Holds until \ansicpg names another page, so text without that word is read with the code
    // page of the system.
    DocCodePage = SystemAnsiCodePage();
    const qsizetype n = Src.size();
    bool closed = false;
    // "{\rtf1" opens the outermost group, whose state is the first entry.
    Pos = 1;
    while (Pos < n && !closed) {
        const QChar ch = Src[Pos];
        const char16_t u = ch.unicode();
        if (u == '{') {
            ++Pos;
            OpenGroup();
        } else if (u == '}') {
            ++Pos;
            // Whatever follows the brace of the outermost group is not read.
            if (!CloseGroup()) closed = true;
        } else if (u == '\\') {
            ++Pos;
            if (Pos >= n) break;
            const QChar next = Src[Pos];
            if (IsRTFLetter(next)) {
                const qsizetype start = Pos;
                while (Pos < n && IsRTFLetter(Src[Pos]) && Pos - start < 32)
                    ++Pos;
                const QStringView word = Src.mid(start, Pos - start);
                // The word is limited to 32 letters, but the rest must still be consumed or it
                // would appear as text.
                while (Pos < n && IsRTFLetter(Src[Pos]))
                    ++Pos;  // an overlong word is cut
                bool neg = false, hasParam = false;
                long long value = 0;
                if (Pos < n && Src[Pos] == u'-' && Pos + 1 < n && Src[Pos + 1].isDigit()) {
                    neg = true;
                    ++Pos;
                }
                int digits = 0;
                while (Pos < n && Src[Pos].unicode() >= '0' && Src[Pos].unicode() <= '9') {
                    // Ten digits always fit into 64 bits. Later ones are read but not counted, and
                    // the result is then limited to 32 bits: 99999999999 becomes 9999999999 and
                    // then 2147483647.
                    if (digits < 10) value = value * 10 + (Src[Pos].unicode() - '0');
                    ++digits;
                    ++Pos;
                    hasParam = true;
                }
                // One space after a control word only ends it. A second space is text.
                if (Pos < n && Src[Pos] == u' ') ++Pos;
                value = std::clamp<long long>(neg ? -value : value, INT32_MIN, INT32_MAX);
                ControlWord(word, hasParam, int(value));
            } else if (next == u'\'') {
                ++Pos;
                const int hi = Pos < n ? RTFHexValue(Src[Pos]) : -1;
                const int lo = Pos + 1 < n ? RTFHexValue(Src[Pos + 1]) : -1;
                // Without two hex digits the position stays behind the apostrophe, and the
                // characters there are read as ordinary text.
                if (hi >= 0 && lo >= 0) {
                    Pos += 2;
                    if (SkipChars > 0)
                        --SkipChars;
                    else
                        HexByte(hi * 16 + lo);
                }
            } else {
                ++Pos;
                ControlSymbol(next);
            }
        } else {
            ++Pos;
            if (Top().Dest == TRTFDest::Pict) {
                const int v = RTFHexValue(ch);
                // Spaces and line ends between the digits are passed over. After an overflow the
                // digits are still consumed, but no longer stored.
                if (v < 0 || Pict.Overflow) continue;
                if (Pict.HighNibble < 0) {
                    Pict.HighNibble = v;
                } else {
                    if (Pict.Data.size() >= Opt.Limits.MaxPictureBytes) {
                        Pict.Overflow = true;
                        Pict.Data.clear();
                        continue;
                    }
                    Pict.Data.append(char(Pict.HighNibble * 16 + v));
                    Pict.HighNibble = -1;
                }
            } else if (u == '\r' || u == '\n') {
                // line ends of the RTF text itself are not content
            } else if (u == '\t') {
                TextChar('\t');
            } else if (u >= 0x20 || u == 0) {
                if (u != 0) TextChar(u);
            }
        }
    }
    // The last paragraph has no \par behind it, so its format is applied here without opening
    // another block.
    EndParagraph(false);
    // Text that was cut is reported as truncated even if its outermost group happened to close
    // before the cut.
    return (closed && !cut) ? TRTFReadStatus::Complete : TRTFReadStatus::Truncated;
}

// A text that is not RTF, as the lines of a document: the same characters
// are left out as in RTF text.
QString RTFPlainTextOf(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == '\r') {
            // "\r\n", a single "\r" and a single "\n" each become one "\n", which insertText turns
            // into a new paragraph. "a\r\nb" gives two paragraphs and no empty one between them.
            out += u'\n';
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else if (c == '\n' || c == 0x2029) {
            out += u'\n';
        } else if (!((c < 0x20 && c != '\t') || c == QChar::ObjectReplacementCharacter || c == 0xFDD0 ||
                     c == 0xFDD1)) {
            out += QChar(c);
        }
    }
    return out;
}

}  // namespace

TRTFReadStatus ReadRTFIntoDocument(const QString& RTF, QTextDocument& Document,
                                   const TRTFReadOptions& Options)
{
    // The old content goes in every case, also for an empty text or one that is not RTF.
    Document.clear();
    if (RTF.isEmpty()) return TRTFReadStatus::Complete;
    QStringView text(RTF);
    const bool cut = text.size() > Options.Limits.MaxTextLength;
    // Only the view is shortened, nothing is copied. A negative limit counts as 0.
    if (cut) text = text.left(std::max<qsizetype>(Options.Limits.MaxTextLength, 0));
    if (!text.startsWith(u"{\\rtf")) {
        QTextCursor(&Document).insertText(RTFPlainTextOf(text));
        return TRTFReadStatus::NotRTF;
    }
    TRTFReader reader(text, Document, Options);
    return reader.Run(cut);
}

// ---------------------------------------------------------------- writer

namespace {

// Writes one document and is used for one Run. Fonts and colours are referred to by their position
// in FontNames and ColorList, so entries may be added to these lists but not moved.
class TRTFWriter {
public:
    TRTFWriter(const QTextDocument& doc, int codePage) : Doc(doc), CodePage(codePage) {}
    QString Run();

private:
    const QTextDocument& Doc;
    int CodePage;
    QHash<char16_t, uchar> Bytes;  // characters of the code page above 127
    QStringList FontNames;
    QList<QRgb> ColorList;
    QString Out;

    int FontIndex(const QString& family);
    int ColorIndex(const QColor& color);
    void CollectTables();
    void WriteText(QStringView text);
    void WriteFontName(QStringView name);
    void WriteFormat(const QTextCharFormat& f);
    void WriteImage(const QTextImageFormat& f);
    void WriteBlock(const QTextBlock& block);
};

int TRTFWriter::FontIndex(const QString& family)
{
    qsizetype i = FontNames.indexOf(family);
    if (i < 0) {
        FontNames.append(family);
        i = FontNames.size() - 1;
    }
    return int(i);
}

int TRTFWriter::ColorIndex(const QColor& color)
{
    // The alpha part is fixed before the search, so colours that differ only in transparency share
    // one entry, as the RTF colour table holds no alpha.
    const QRgb rgb = color.rgb() | 0xFF000000u;
    qsizetype i = ColorList.indexOf(rgb);
    if (i < 0) {
        ColorList.append(rgb);
        i = ColorList.size() - 1;
    }
    return int(i) + 1;  // entry 0 is "auto"
}

QStringList RTFFamiliesOf(const QTextCharFormat& f)
{
    return f.hasProperty(QTextFormat::FontFamilies) ? f.fontFamilies().toStringList() : QStringList();
}

void TRTFWriter::CollectTables()
{
    // The default font comes first and so gets number 0, which the \deff0 in the head refers to.
    FontIndex(Doc.defaultFont().family());
    // Both tables stand in front of the text, so every font and colour must be known before the
    // first block is written. The conditions here have to match those in WriteFormat: one that
    // only WriteFormat accepted would get a number after the tables were already written.
    for (QTextBlock b = Doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QStringList families = RTFFamiliesOf(f);
            if (!families.isEmpty() && !families.first().isEmpty()) FontIndex(families.first());
            if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
                ColorIndex(f.foreground().color());
            if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
                ColorIndex(f.background().color());
        }
}

void TRTFWriter::WriteText(QStringView text)
{
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        // These three characters have a meaning in RTF and need a backslash to count as text.
        if (u == '\\' || u == '{' || u == '}') {
            Out += QLatin1Char('\\');
            Out += ch;
        } else if (u == '\t') {
            // The space ends the control word. Without it "\tab" followed by "x" would be read as
            // the word "tabx".
            Out += QLatin1String("\\tab ");
        } else if (u == 0x2028 || u == '\n') {
            Out += QLatin1String("\\line ");
        } else if (u == 0x00A0) {
            Out += QLatin1String("\\~");
        } else if (u < 0x20 || u == QChar::ObjectReplacementCharacter) {
            // control characters and image places carry no text
        } else if (u < 0x80) {
            Out += ch;
        } else if (const auto it = Bytes.constFind(u); it != Bytes.constEnd()) {
            Out += QStringLiteral("\\'%1").arg(uint(*it), 2, 16, QLatin1Char('0'));
        } else {
            // RTF's \u takes a signed 16-bit number; "?" is the fallback of
            // readers without Unicode (\uc1).
            Out += QStringLiteral("\\u%1?").arg(int(int16_t(u)));
        }
    }
}

// A font name is read as literal characters up to its ";": tabs and line
// separators stay literal, control words would be lost.
void TRTFWriter::WriteFontName(QStringView name)
{
    for (const QChar ch : name) {
        if (ch == u'\t' || ch == QChar(0x2028))
            Out += ch;
        else if (ch != u';')
            WriteText(QStringView(&ch, 1));
    }
}

void TRTFWriter::WriteFormat(const QTextCharFormat& f)
{
    const QStringList families = RTFFamiliesOf(f);
    if (!families.isEmpty() && !families.first().isEmpty())
        Out += QStringLiteral("\\f%1").arg(FontIndex(families.first()));
    if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0)
        Out += QStringLiteral("\\fs%1").arg(qRound(f.fontPointSize() * 2));
    if (f.hasProperty(QTextFormat::FontWeight) && f.fontWeight() >= QFont::DemiBold)
        Out += QLatin1String("\\b");
    if (f.fontItalic()) Out += QLatin1String("\\i");
    if (f.fontUnderline()) Out += QLatin1String("\\ul");
    // The 60-twip offset of the rich-edit box, in half points.
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) Out += QLatin1String("\\super\\up6");
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) Out += QLatin1String("\\sub\\dn6");
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        Out += QStringLiteral("\\cf%1").arg(ColorIndex(f.foreground().color()));
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
        Out += QStringLiteral("\\highlight%1").arg(ColorIndex(f.background().color()));
}

void TRTFWriter::WriteImage(const QTextImageFormat& f)
{
    const QVariant res = Doc.resource(QTextDocument::ImageResource, QUrl(f.name()));
    QImage image;
    if (res.canConvert<QImage>()) image = res.value<QImage>();
    // The resource may hold the picture as an image or as the bytes of an image file, and both are
    // accepted. If neither gives a picture, nothing is written for it.
    if (image.isNull() && res.typeId() == QMetaType::QByteArray) image.loadFromData(res.toByteArray());
    if (image.isNull()) return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return;
    // The displayed size goes out as the goal size in twips, while the size in pixels stands
    // beside it. An image format without a size is shown at its pixel size.
    const double w = f.width() > 0 ? f.width() : image.width();
    const double h = f.height() > 0 ? f.height() : image.height();
    Out += QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4\n")
               .arg(image.width())
               .arg(image.height())
               .arg(qRound(w * RTFTwipsPerPixel))
               .arg(qRound(h * RTFTwipsPerPixel));
    const QByteArray hex = png.toHex();
    // Splits the digits into lines of 128, which is 64 bytes each. The reader passes over the line
    // ends.
    for (qsizetype i = 0; i < hex.size(); i += 128) {
        Out += QLatin1String(hex.mid(i, 128));
        Out += QLatin1Char('\n');
    }
    Out += QLatin1Char('}');
}

void TRTFWriter::WriteBlock(const QTextBlock& block)
{
    // \pard drops what the previous block set, because paragraph properties otherwise carry over.
    // After that only the properties this block really has are written.
    Out += QLatin1String("\\pard");
    const QTextBlockFormat bf = block.blockFormat();
    if (bf.hasProperty(QTextFormat::BlockAlignment)) {
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            Out += QLatin1String("\\qc");
        else if (a & Qt::AlignRight)
            Out += QLatin1String("\\qr");
        else if (a & Qt::AlignJustify)
            Out += QLatin1String("\\qj");
        else
            Out += QLatin1String("\\ql");
    }
    if (bf.hasProperty(QTextFormat::TextIndent))
        Out += QStringLiteral("\\fi%1").arg(qRound(bf.textIndent() * RTFTwipsPerPixel));
    if (bf.hasProperty(QTextFormat::BlockLeftMargin))
        Out += QStringLiteral("\\li%1").arg(qRound(bf.leftMargin() * RTFTwipsPerPixel));
    // Ends the last control word and is consumed with it, so it does not become a space at the
    // start of the paragraph.
    Out += QLatin1Char(' ');
    if (QTextList* list = block.textList()) {
        const QTextListFormat::Style style = list->format().style();
        if (style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
            style == QTextListFormat::ListSquare) {
            // The list item is written twice: as plain text for readers without lists, and as a
            // \pn group that names the kind. This reader takes the kind from either and does not
            // add the text to the paragraph.
            Out += QLatin1String("{\\pntext\\u8226?\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\u8226?}}");
        } else {
            Out += QStringLiteral(
                       "{\\pntext %1.\\tab}{\\*\\pn\\pnlvlbody\\pnindent0\\pnstart1\\pndec{\\pntxta.}}")
                       .arg(list->itemNumber(block) + 1);
        }
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        const QTextCharFormat f = frag.charFormat();
        if (f.isImageFormat()) {
            const QString t = frag.text();
            // Neighbouring pictures of equal format can share one fragment, so each placeholder
            // character in it writes the picture once.
            for (qsizetype i = 0; i < t.size(); ++i)
                if (t[i] == QChar::ObjectReplacementCharacter) WriteImage(f.toImageFormat());
            continue;
        }
        // Every fragment gets a group of its own, so its format ends at the brace and need not be
        // switched off.
        Out += QLatin1Char('{');
        const qsizetype before = Out.size();
        WriteFormat(f);
        // The space is needed only to end a control word. Directly after the brace it would be
        // read as text.
        if (Out.size() != before) Out += QLatin1Char(' ');
        WriteText(frag.text());
        Out += QLatin1Char('}');
    }
}

QString TRTFWriter::Run()
{
    const TRTFByteTable table = RTFByteTableOf(CodePage);
    for (int b = 0x80; b < 0x100; ++b) {
        const char16_t u = table[size_t(b)];
        // U+FFFD marks a byte without a character and must not be entered. If two bytes give the
        // same character, the lower one is used.
        if (u >= 0x80 && u != 0xFFFD && !Bytes.contains(u)) Bytes.insert(u, uchar(b));
    }
    CollectTables();
    Out += QStringLiteral("{\\rtf1\\ansi\\ansicpg%1\\deff0\\uc1\n{\\fonttbl").arg(CodePage);
    for (qsizetype i = 0; i < FontNames.size(); ++i) {
        // With charset 0 the reader gives the font no code page of its own, so the bytes written
        // by WriteText are decoded with the page named in \ansicpg.
        Out += QStringLiteral("{\\f%1\\fnil\\fcharset0 ").arg(i);
        WriteFontName(FontNames[i]);
        Out += QLatin1String(";}");
    }
    Out += QLatin1String("}\n{\\colortbl ;");
    // The ";" written before this loop is the "auto" entry with number 0, so the first colour of
    // the list has number 1, as ColorIndex returns it.
    for (const QRgb c : ColorList)
        Out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
    Out += QLatin1String("}\n");
    bool first = true;
    for (QTextBlock b = Doc.begin(); b.isValid(); b = b.next()) {
        // \par stands between blocks and not after the last one, because the reader opens a new
        // block for each \par. Three blocks need two of them, and a third would add an empty
        // paragraph.
        if (!first) Out += QLatin1String("\\par\n");
        first = false;
        WriteBlock(b);
    }
    Out += QLatin1String("\n}\n");
    return Out;
}

}  // namespace

QString WriteDocumentAsRTF(const QTextDocument& Document, int CodePage)
{
    int cp = CodePage == 0 ? SystemAnsiCodePage() : CodePage;
    try {
        // A trial conversion shows whether the page is known. RTFByteTableOf would quietly use
        // 1252 for an unknown page, while the head would still name the other one and the bytes
        // would be decoded wrongly. Choosing 1252 here keeps both the same.
        AnsiCPToWide(QByteArray("A"), cp);
    } catch (const std::exception&) {
        cp = 1252;
    }
    return TRTFWriter(Document, cp).Run();
}
