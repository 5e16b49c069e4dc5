/*
 * Turns ASCII symbol sources and legacy libraries into this library's symbols, and writes those
 * symbols out as CGM files. CreateFromASCII passes the source line by line to a TSyaCompiler,
 * which keeps one symbol open: a header closes it and opens the next, and a command adds to it.
 * Faults leave as exceptions, so the compiler updates the caller's line number before it looks at
 * a line. Compile and legacy conversion both end by rebuilding the number index.
 */
#include "graphics/basic/TYClass_SymbolLib.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoCodePages.h"
#include "core/TQuarvoStoredVersions.h"
#include "core/legacy/SGN_Libraries.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "graphics/basic/TYClass_SignSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QUARVO_CLASS_IMPL(TYClass_SymbolLib)
QUARVO_ITEMS_IMPL(TYClass_SymbolLib)

void TYClass_SymbolLib::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SymbolLib::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 1605;
    Idf = QuarvoStmIdf(u"Quarvo20-SYMLIB");
}

void TYClass_SymbolLib::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    LoadLibraryStream(S, &TYClass_SymbolLib::ConvertLegacySymbolLibrary);
}

// ---- The ASCII source --------------------------------------------------------------------------

namespace {

// The square every symbol is drawn in.
constexpr qint32 kSymbolSquare = 100;

// The compile of one source: the open symbol with the line after its header.
class TSyaCompiler {
public:
    TSyaCompiler(TYClass_SymbolLib& Lib, qint32& CurrentLine) : FLib(Lib), FCurrentLine(CurrentLine) {}

    void Line(const QString& Raw)
    {
        ++FLineNo;
        FCurrentLine = FLineNo;
        FText = Raw;
        const QString line = Raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';')) return;
        // The bracket is tested first, so a line with both "[" and "=" is a header. Commands
        // before the first header, and lines with neither character, are passed over.
        if (line.contains(u'[')) {
            Close();
            Header(line);
        } else if (FSymbol && line.contains(u'=')) {
            Command(line);
        }
    }

    // Ends the open symbol and raises 1618 when both its lists are empty. Line calls it before
    // each header; the last symbol has no header after it, so CreateFromASCII must call it once
    // more.
    void Close()
    {
        if (!FSymbol) return;
        const TYClass_BasicSymbol* s = FSymbol;
        FSymbol = nullptr;
        if (s->FillDrawCommands()->Count() == 0 && s->EmptyDrawCommands()->Count() == 0) {
            FCurrentLine = FHeaderLine + 1;
            RaiseSignSourceError(1618, FText, FHeaderLine + 1);
        }
    }

private:
    void Header(const QString& Line)
    {
        // "[Well#7]" gives "Well#7", split into the name "Well" and the number 7. Without a "]"
        // the header counts as empty, so "[Sand" as the third header becomes symbol 3 with the
        // name "3".
        const qsizetype close = Line.indexOf(u']');
        const QString before = close < 0 ? QString() : Line.left(close);
        const qsizetype open = before.indexOf(u'[');
        const QString header = open < 0 ? QString() : before.mid(open + 1);
        ++FCount;
        const qsizetype hash = header.indexOf(u'#');
        QString name = (hash < 0 ? header : header.left(hash)).trimmed();
        const qint32 number = hash < 0 ? FCount : SignSourceInt(header.mid(hash + 1));
        if (name.isEmpty()) name = QString::number(number);
        FSymbol = FLib.Symbols()->AddClassToCollection<TYClass_BasicSymbol>();
        FSymbol->SetSymbolNumber(quint16(number));
        FSymbol->SetSymbolName(name);
        FHeaderLine = FLineNo;
        // Symbol numbers are stored in 16 bits: a larger one would become another symbol's.
        if (number < 0 || number > 65535) RaiseSignSourceError(1621, FText, FLineNo);
    }

    void Command(const QString& Line)
    {
        const qsizetype eq = Line.indexOf(u'=');
        const QString keyword = Line.left(eq).trimmed();
        if (keyword.isEmpty()) return;
        const TSignSourceCommand* cmd = FindSignSourceCommand(keyword);
        if (!cmd) RaiseSignSourceError(1621, FText, FLineNo);
        const std::vector<qint32> p = SignSourceParams(Line.mid(eq + 1));
        if (int(p.size()) < cmd->MinParams) RaiseSignSourceError(1620, FText, FLineNo);
        // Only the leading numbers this count covers must lie in 0..100: a line checks four, so
        // Line=0,0,1,1,500,-3 passes.
        const int checked = SignSourceCheckedCount(*cmd, int(p.size()));
        for (int i = 0; i < checked; ++i)
            if (p[size_t(i)] < 0 || p[size_t(i)] > kSymbolSquare) RaiseSignSourceError(1618, FText, FLineNo);
        if (cmd->Type == SymCircle) {
            // Sixty-four bits keep the sums from overflowing for a large radius. Centre 10,50 with
            // radius 11 reaches 10 - 11 = -1 and is refused.
            const qint64 x = p[0], y = p[1], r = p[2];
            if (x - r < 0 || y - r < 0 || x + r > kSymbolSquare || y + r > kSymbolSquare)
                RaiseSignSourceError(1618, FText, FLineNo);
        }
        TYClass_BasicDrawCommands* list =
            cmd->Fill ? FSymbol->FillDrawCommands() : FSymbol->EmptyDrawCommands();
        AddSignSourcePoints(*list->AddCommand(cmd->Type), p);
    }

    TYClass_BasicSymbol* FSymbol = nullptr;
    TYClass_SymbolLib& FLib;
    qint32& FCurrentLine;
    qint32 FLineNo = 0;
    qint32 FCount = 0;
    qint32 FHeaderLine = 0;
    QString FText;
};

}  // namespace

void TYClass_SymbolLib::CreateFromASCII(const QStringList& Lines, const QString& Descriptor,
                                        qint32& CurrentLine)
{
    if (!Descriptor.isEmpty()) SetDescriptor(Descriptor);
    SetDisplayName(QStringLiteral("QUARVO-SYMTAB"));
    Symbols()->FreeAll();
    CurrentLine = 0;
    // The index follows the symbols also when the compile stops.
    struct TRebuild {
        TYClass_SymbolLib& Lib;
        // Raise stays false because an exception leaving a destructor would end the program. After
        // a failure this indexes the symbols compiled so far.
        ~TRebuild() { Lib.CreateNumberIdxTab(false); }
    } rebuild{*this};
    TSyaCompiler compiler(*this, CurrentLine);
    for (const QString& line : Lines)
        compiler.Line(line);
    compiler.Close();
    // Repeated numbers are looked for only after the whole source, so 1615 comes with the last
    // line read, not with the repeated header.
    if (SymbolCount() > 0) CreateNumberIdxTab(true);
}

// ---- CGM -----------------------------------------------------------------------------------------

QString TYClass_SymbolLib::CGMFileName(quint16 Number) const
{
    return QStringLiteral("%1_%2.cgm").arg(Descriptor()).arg(Number, 5, 10, QLatin1Char('0'));
}

void TYClass_SymbolLib::CreateCGM(const QString& TargetFolder) const
{
    // mkpath also makes missing parent folders. The check comes before the progress scope, so a
    // folder that fails opens no window.
    if (!QDir().mkpath(TargetFolder) || !QFileInfo(TargetFolder).isDir())
        throw EQuarvoError::CreateResFmt(2759, EC_IOError, {TargetFolder});
    const TQuarvoActionScope progress(true, 4182, SymbolCount() + 1, 0);
    const QDir folder(TargetFolder);
    for (int i = 0; i < SymbolCount(); ++i) {
        const TYClass_BasicSymbol* s = SymbolAt(i);
        QuarvoActionTxtInc(s->SymbolName());
        QStringList lines;
        s->CreateCGM(lines);
        const QString file = folder.filePath(CGMFileName(s->SymbolNumber()));
        QFile out(file);
        QByteArray bytes;
        for (const QString& l : lines)
            bytes += EncodeSystemAnsi(l) + "\r\n";
        // write may leave bytes in QFile's buffer, so flush is needed to notice a disk error here.
        // Files of earlier symbols stay when this raises.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() ||
            !out.flush())
            throw EQuarvoError::CreateResFmt(1709, EC_IOError, {file});
    }
}

// ---- The legacy library ------------------------------------------------------------------------

void TYClass_SymbolLib::ConvertLegacySymbolLibrary(const TAllSym& Legacy)
{
    SetDescriptor(Legacy.Descriptor);
    SetDisplayName(Legacy.DisplayName);
    Symbols()->FreeAll();
    for (qsizetype i = 0; i < Legacy.SymbolCount(); ++i) {
        const TSymDraw* l = Legacy.Symbol(i);
        // An empty slot is skipped, so later symbols move up and their positions can differ from
        // the legacy ones.
        if (!l) continue;
        auto* s = Symbols()->AddClassToCollection<TYClass_BasicSymbol>();
        s->SetSymbolNumber(l->SymNumb);
        s->SetSymbolName(l->SymName);
        ConvertLegacyDrawCommands(l->FullDraw.get(), s->FillDrawCommands());
        ConvertLegacyDrawCommands(l->EmptyDraw.get(), s->EmptyDrawCommands());
    }
    CreateNumberIdxTab(false);
}
