/*
 * Turns ASCII source lines or a legacy library into signs, and keeps the number index and two
 * colour tables in step with them. Source text is decoded into lines, and TSgaCompiler takes these
 * one at a time: a header closes the open sign and starts the next, and the lines after it add
 * draw commands to that sign. Closing checks the collected extent and stores it, so the last sign
 * needs an explicit Close after the last line. Signs go straight into the library's collection,
 * which is why a compile that stops leaves the earlier signs behind. The tables are derived from
 * the collection and must be rebuilt whenever it changes.
 */
#include "graphics/basic/TYClass_SignLib.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoCodePages.h"
#include "core/TQuarvoStoredVersions.h"
#include "core/legacy/SGN_Libraries.h"
#include "graphics/basic/TYClass_SignSource.h"

#include <QFile>
#include <QStringDecoder>

#include <limits>

QUARVO_CLASS_IMPL(TYClass_SignLib)
QUARVO_ITEMS_IMPL(TYClass_SignLib)

void TYClass_SignLib::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SignLib::InitRuntime()
{
    inherited::InitRuntime();
    FColors = CreateRoot<TYClass_ColorPalette>();
    FUniqueColors = CreateRoot<TYClass_ColorPalette>();
}

void TYClass_SignLib::DoneRuntime()
{
    FColors.reset();
    FUniqueColors.reset();
    inherited::DoneRuntime();
}

void TYClass_SignLib::RebuildRuntimeTables()
{
    // The palettes may not exist yet when the tables are first asked for. The index is rebuilt
    // without raising, so a library with repeated numbers still gets its tables.
    if (!FColors) InitRuntime();
    CreateNumberIdxTab(false);
    CreateColorTab();
    CreateUniqueColorTab();
}

void TYClass_SignLib::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 1607;
    Idf = QuarvoStmIdf(u"Quarvo20-SGNLIB");
}

void TYClass_SignLib::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    // The converter is passed along for streams in the legacy format; it replaces the signs and
    // rebuilds the tables itself.
    LoadLibraryStream(S, &TYClass_SignLib::ConvertLegacySignLibrary);
}

// ---- Lookups -------------------------------------------------------------------------------------

void TYClass_SignLib::CreateColorTab()
{
    if (!FColors) return;
    FColors->FreeAll();
    for (int i = 0; i < SignCount(); ++i)
        FColors->AddColor(SignAt(i)->SignName(), SignAt(i)->BKColor());
}

void TYClass_SignLib::CreateUniqueColorTab()
{
    if (!FUniqueColors) return;
    FUniqueColors->FreeAll();
    // Colours already entered. The first sign with a colour names the entry and later ones are
    // skipped, so the palette keeps sign order.
    QSet<quint32> seen;
    for (int i = 0; i < SignCount(); ++i) {
        const TYClass_BasicSign* s = SignAt(i);
        if (seen.contains(s->BKColor())) continue;
        seen.insert(s->BKColor());
        FUniqueColors->AddColor(s->SignName(), s->BKColor());
    }
}

// ---- The ASCII source --------------------------------------------------------------------------

namespace {

struct TSgaKeyword {
    const char* Name;
    TSgnDrawType Type;
};
// The type keywords of a header's second field, compared without regard to case.
constexpr TSgaKeyword kSgaTypes[] = {
    {"TYPNULL", SgnNull}, {"TYP1A", Sgn12a},  {"TYP1B", Sgn12b},  {"TYP1C", Sgn12c},
    {"TYP2", Sgn4},       {"TYP3A", Sgn1A},   {"TYP3B", Sgn1B},   {"TYP4A", SgnWA},
    {"TYP4B", SgnWB},     {"TYP5A", SgnAddA}, {"TYP5B", SgnAddB},
};

// Tile signs use coordinates from 0 up to their own width and height; the other types use offsets
// around a point, which may be negative.
bool IsTileType(TSgnDrawType T)
{
    return T == Sgn1A || T == Sgn1B || T == SgnWA || T == SgnWB;
}

// The highest level a type takes: 0 for none.
int MaxLevel(TSgnDrawType T)
{
    // SgnNull gives 0 while the level starts at 1, so a command line under such a sign raises
    // 1619.
    switch (T) {
    case SgnNull:
    case SgnInvalid: return 0;
    case Sgn12b:
    case SgnAddB: return 2;
    case Sgn12c: return 3;
    default: return 1;
    }
}

// Decimal, or hexadecimal after "$"; anything else 0.
quint32 SgaColor(const QString& Text)
{
    // "$FF" gives 255 and "255" gives the same; an empty or malformed text gives 0 rather than an
    // error.
    const QString t = Text.trimmed();
    bool ok = false;
    const quint32 v = t.startsWith(u'$') ? t.mid(1).toUInt(&ok, 16) : t.toUInt(&ok, 10);
    return ok ? v : 0;
}

// The text between the innermost bracket pair that closes first; the field
// itself when it has none.
QString BracketText(const QString& Field)
{
    // For "[a[b]" the first "]" pairs with the nearest "[" before it, which gives "b". A field
    // with only a closing bracket, "x]", gives "x".
    const qsizetype close = Field.indexOf(u']');
    if (close < 0) return Field.trimmed();
    const qsizetype open = Field.lastIndexOf(u'[', close);
    if (open < 0) return Field.left(close).trimmed();
    return Field.mid(open + 1, close - open - 1).trimmed();
}

// The compile of one source: the open sign with its header line and extent.
class TSgaCompiler {
public:
    TSgaCompiler(TYClass_SignLib& Lib, qint32& CurrentLine, qint32 NumberOffset)
        : FLib(Lib), FCurrentLine(CurrentLine), FOffset(NumberOffset)
    {
    }

    void Line(const QString& Raw)
    {
        // Blank and comment lines are counted too, so the number reported with an error matches
        // the line in the source.
        ++FLineNo;
        FCurrentLine = FLineNo;
        FText = Raw;
        const QString line = Raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';')) return;
        // A "[" anywhere makes the line a header, so this test comes before the command test.
        // Lines ahead of the first header have no open sign and are ignored.
        if (line.contains(u'[')) {
            Close();
            Header(line);
        } else if (FSign && (line.contains(u'=') || line.contains(u':'))) {
            Command(line);
        }
    }

    void Close()
    {
        if (!FSign) return;
        TYClass_BasicSign* s = FSign;
        // Cleared before the checks, so a sign that fails them is not closed a second time.
        FSign = nullptr;
        if (s->SignType() == SgnNull) return;
        // A purely vertical or horizontal drawing would have an extent of zero width or height; it
        // is widened by one unit.
        if (FMinX == FMaxX) ++FMaxX;
        if (FMinY == FMaxY) ++FMaxY;
        bool ok = s->HasCommands();
        if (ok && IsTileType(s->SignType()))
            ok = FMinX >= 0 && FMinY >= 0 && FMaxX <= s->SignHWide() && FMaxY <= s->SignVWide();
        if (!ok) {
            // The fault belongs to the whole sign, so the caller's line goes back from the line
            // just read to the sign's header.
            FCurrentLine = FHeaderLine;
            RaiseSignSourceError(1618, FText, FHeaderLine);
        }
        s->DrawExt()->SetRect(TIntRect{FMinX, FMinY, FMaxX, FMaxY});
    }

private:
    void Header(const QString& Line)
    {
        ++FCount;
        // The sign joins the library before its header is checked, so a faulty header still leaves
        // its sign there, with the running count as its provisional number.
        FSign = FLib.Signs()->AddClassToCollection<TYClass_BasicSign>();
        FSign->SetSignNumber(quint16(FCount));
        FHeaderLine = FLineNo;
        QString split = Line;
        // The added tab separates brackets written without a gap: "[Sand#12][TYP1A][255]" becomes
        // "Sand#12", "TYP1A" and "255". An empty "[]" still yields an empty field and so holds its
        // place. The line contains a "[", so there is at least one field.
        split.replace(QStringLiteral("]"), QStringLiteral("]\t"));
        QStringList fields;
        for (const QString& f : split.split(u'\t')) {
            const QString t = f.trimmed();
            if (!t.isEmpty()) fields.append(BracketText(t));
        }
        TSgnDrawType type = SgnInvalid;
        if (fields.size() >= 2)
            for (const TSgaKeyword& k : kSgaTypes)
                if (fields[1].compare(QLatin1String(k.Name), Qt::CaseInsensitive) == 0) type = k.Type;
        FSign->SetSignType(type);
        if (type == SgnInvalid) RaiseSignSourceError(1619, FText, FLineNo);
        const QString first = fields[0];
        const qsizetype hash = first.indexOf(u'#');
        QString name = (hash < 0 ? first : first.left(hash)).trimmed();
        if (name.isEmpty()) name = QString::number(FCount);
        FSign->SetSignName(name);
        // Without "#" the sign's position in the source is its number. "Sand#12" with an offset of
        // 100 is stored as 112. The sum is held in 64 bits so that the range check sees it before
        // it is narrowed.
        qint64 number = FCount;
        if (hash >= 0) number = SignSourceInt(first.mid(hash + 1));
        if (type != SgnNull) number += FOffset;
        // Sign numbers are stored in 16 bits: a larger one would become another sign's.
        if (number < 0 || number > 65535) RaiseSignSourceError(1619, FText, FLineNo);
        FSign->SetSignNumber(quint16(number));
        if (fields.size() >= 3) FSign->SetBKColor(SgaColor(fields[2]));
        if (fields.size() >= 4) {
            // Either part may be left out: "20" sets only the width and ",30" only the height.
            // Clamping comes before the cast, so 65546 becomes 65535 and is refused below instead
            // of wrapping to 10.
            const QString wh = fields[3];
            const qsizetype comma = wh.indexOf(u',');
            const QString w = (comma < 0 ? wh : wh.left(comma)).trimmed();
            const QString h = comma < 0 ? QString() : wh.mid(comma + 1).trimmed();
            if (!w.isEmpty()) FSign->SetSignHWide(quint16(std::clamp(SignSourceInt(w), 0, 65535)));
            if (!h.isEmpty()) FSign->SetSignVWide(quint16(std::clamp(SignSourceInt(h), 0, 65535)));
        }
        if (fields.size() >= 5) FSign->SetSYColor(SgaColor(fields[4]));
        // Applies to every type, and also to sizes the header did not give.
        const auto inTile = [](int v) { return v >= 10 && v <= 500; };
        if (!inTile(FSign->SignHWide()) || !inTile(FSign->SignVWide()))
            RaiseSignSourceError(1619, FText, FLineNo);
        // An inverted extent: the first point added becomes both minimum and maximum.
        FMinX = FMinY = std::numeric_limits<qint32>::max();
        FMaxX = FMaxY = -std::numeric_limits<qint32>::max();
        FLevel = 1;
    }

    void Command(const QString& Line)
    {
        const TSgnDrawType type = FSign->SignType();
        // A "Symbol2:" line switches the level for the commands after it, until another such line
        // or the next header. It has no "=", so it ends at the empty keyword below, but only after
        // the level is checked: "Symbol3:" under TYP1B raises 1619 on that very line.
        for (int level = 1; level <= 3; ++level)
            if (Line.compare(QStringLiteral("Symbol%1:").arg(level), Qt::CaseInsensitive) == 0)
                FLevel = level;
        if (FLevel > MaxLevel(type)) RaiseSignSourceError(1619, FText, FLineNo);
        const qsizetype eq = Line.indexOf(u'=');
        const QString keyword = eq < 0 ? QString() : Line.left(eq).trimmed();
        if (keyword.isEmpty()) return;
        const TSignSourceCommand* cmd = FindSignSourceCommand(keyword);
        if (!cmd) RaiseSignSourceError(1621, FText, FLineNo);
        const std::vector<qint32> p = SignSourceParams(Line.mid(eq + 1));
        if (int(p.size()) < cmd->MinParams) RaiseSignSourceError(1620, FText, FLineNo);

        // The ranges: around a position point, a quarter, or inside the tile.
        const int checked = SignSourceCheckedCount(*cmd, int(p.size()));
        qint32 lo = 0, hi = 0;
        if (IsTileType(type)) {
            // Tiles are checked against their own size when they close, so a
            // command is only held to the largest tile here.
            lo = 0;
            hi = 500;
        } else {
            // Offsets may reach 25 units either way from a quarter position, and 11 from any other
            // point.
            hi = type == Sgn4 ? 25 : 11;
            lo = -hi;
        }
        for (int i = 0; i < checked; ++i)
            if (p[size_t(i)] < lo || p[size_t(i)] > hi) RaiseSignSourceError(1618, FText, FLineNo);

        // Levels count from 1 in the source and from 0 in the sign.
        TYClass_BasicDrawCommand* c = FSign->GetCommands(FLevel - 1, cmd->Fill)->AddCommand(cmd->Type);
        AddSignSourcePoints(*c, p);
        const auto extend = [this](qint64 x, qint64 y) {
            FMinX = qint32(std::min<qint64>(FMinX, x));
            FMinY = qint32(std::min<qint64>(FMinY, y));
            FMaxX = qint32(std::max<qint64>(FMaxX, x));
            FMaxY = qint32(std::max<qint64>(FMaxY, y));
        };
        switch (cmd->Type) {
        case SymPoly:
            // Points are x, y pairs; an odd value at the end does not count towards the extent.
            for (size_t i = 0; i + 1 < p.size(); i += 2)
                extend(p[i], p[i + 1]);
            break;
        case SymCircle: {
            const qint64 x = p[0], y = p[1], r = p[2];
            extend(x - r, y - r);
            extend(x + r, y + r);
            // A circle can leave the tile although its centre lies inside: centre 5,50 with radius
            // 10 reaches x = -5. The test uses the extent of the whole sign so far, so an earlier
            // polygon beyond the tile's edge is also reported here, as 1621, instead of at Close.
            if (IsTileType(type) &&
                (FMinX < 0 || FMinY < 0 || FMaxX > FSign->SignHWide() || FMaxY > FSign->SignVWide()))
                RaiseSignSourceError(1621, FText, FLineNo);
            break;
        }
        default:
            // Arcs, chords and pies reach as far as their box.
            extend(p[0], p[1]);
            extend(p[2], p[3]);
            break;
        }
    }

    TYClass_BasicSign* FSign = nullptr;
    TYClass_SignLib& FLib;
    // Refers to the caller's variable, so the line is still known there after an exception.
    qint32& FCurrentLine;
    qint32 FOffset;
    qint32 FLineNo = 0;
    qint32 FCount = 0;
    qint32 FHeaderLine = 0;
    qint32 FLevel = 1;
    qint32 FMinX = 0, FMinY = 0, FMaxX = 0, FMaxY = 0;
    QString FText;
};

}  // namespace

void TYClass_SignLib::CreateFromASCII(const QStringList& Lines, const QString& Descriptor,
                                      qint32& CurrentLine, qint32 NumberOffset)
{
    if (!Descriptor.isEmpty()) SetDescriptor(Descriptor);
    SetDisplayName(QStringLiteral("QUARVO-SGNTAB"));
    Signs()->FreeAll();
    CurrentLine = 0;
    // The tables follow the signs also when the compile stops.
    struct TRebuild {
        TYClass_SignLib& Lib;
        ~TRebuild()
        {
            // Runs during unwinding as well, so it must not raise over repeated numbers.
            Lib.CreateNumberIdxTab(false);
            Lib.CreateColorTab();
            Lib.CreateUniqueColorTab();
        }
    } rebuild{*this};
    TSgaCompiler compiler(*this, CurrentLine, NumberOffset);
    for (const QString& line : Lines)
        compiler.Line(line);
    compiler.Close();
    if (SignCount() > 0) {
        // Repeated numbers are looked for only once all signs are in; the raise then leaves the
        // complete set in the library.
        CreateNumberIdxTab(true);
        CreateColorTab();
    }
}

// ---- The legacy library ------------------------------------------------------------------------

void TYClass_SignLib::ConvertLegacySignLibrary(const TAllSgn& Legacy)
{
    SetDescriptor(Legacy.Descriptor);
    SetDisplayName(Legacy.DisplayName);
    Signs()->FreeAll();
    for (qsizetype i = 0; i < Legacy.SignCount(); ++i) {
        const TSgnDraw* l = Legacy.Sign(i);
        if (!l) continue;
        auto* s = Signs()->AddClassToCollection<TYClass_BasicSign>();
        s->SetSignNumber(l->SgnNumb);
        s->SetSignName(l->SgnName);
        // A type beyond the known range is kept as SgnInvalid, so the sign stays in the library
        // with its number and name.
        s->SetSignType(l->SgnType <= SgnAddB ? TSgnDrawType(l->SgnType) : SgnInvalid);
        s->SetSignHWide(l->SgnHWide);
        s->SetSignVWide(l->SgnVWide);
        s->SetBKColor(l->SgnBkCol);
        s->SetSYColor(l->SgnVwCol);
        s->DrawExt()->SetRect(TIntRect{l->DrawExt.Left, l->DrawExt.Top, l->DrawExt.Right, l->DrawExt.Bottom});
        s->PrepareCommandSets();
        for (int level = 0; level < 3; ++level) {
            // Each level has two command lists, the filled shapes (true) and the empty ones
            // (false).
            ConvertLegacyDrawCommands(l->FullDraw[size_t(level)].get(), s->GetCommands(level, true));
            ConvertLegacyDrawCommands(l->EmptyDraw[size_t(level)].get(), s->GetCommands(level, false));
        }
    }
    RebuildRuntimeTables();
}

// ---- Source files --------------------------------------------------------------------------------

QStringList DecodeSignSourceText(const QByteArray& Data)
{
    QString text;
    if (Data.startsWith("\xFF\xFE")) {
        text = QStringDecoder(QStringDecoder::Utf16LE).decode(Data.mid(2));
    } else if (Data.startsWith("\xFE\xFF")) {
        text = QStringDecoder(QStringDecoder::Utf16BE).decode(Data.mid(2));
    } else if (Data.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(Data.mid(3));
    } else {
        text = DecodeSystemAnsi(Data);
    }
    // CR LF is replaced first; otherwise each pair would become two breaks and shift the line
    // numbers of errors.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    // A line break at the end of the text does not start another line: "a\n" is one line, and
    // empty data gives none.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QStringList ReadSignSourceFile(const QString& FileName)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(1686, EC_IOError, {FileName});
    return DecodeSignSourceText(f.readAll());
}
