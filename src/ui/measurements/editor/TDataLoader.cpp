/*
 * Turns an ini-style start text into typed parameters and later strips the login from the copy it
 * keeps. SetText resets the object, reads the single values through the ini reader, then walks the
 * object and parameter lists line by line. ClearLogin empties the two login members and rewrites
 * the kept text without their values. SetText runs it first as well, so one loader can take
 * several texts in turn.
 */
#include "ui/measurements/editor/TDataLoader.h"

#include "foundation/config/EXT_INIT.h"
#include "foundation/helpers/TQuarvoInvid.h"

namespace {

const QString ParamsSection = QStringLiteral("Params");

// The lines of a section as written (blank lines and comments left out):
// the object and parameter lists are plain lines, not entries.
QStringList SectionLines(const QStringList& Lines, const QString& Section)
{
    // A header without a closing bracket yields an empty name, so it ends the section before it. A
    // section that occurs twice contributes the lines of both.
    QStringList result;
    bool inside = false;
    for (const QString& line : Lines) {
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1Char('['))) {
            const qsizetype close = t.indexOf(QLatin1Char(']'));
            const QString name = close > 0 ? t.mid(1, close - 1).trimmed() : QString();
            inside = name.compare(Section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inside && !t.isEmpty() && !t.startsWith(QLatin1Char(';'))) result << t;
    }
    return result;
}

bool IsSampleID(const QString& Line)
{
    // An empty line or a number too large for qint64 leaves ok false. The digit loop is still
    // needed because toLongLong takes a sign, as in "+5"; the limit of 127 shuts out digits of
    // other scripts, for which isDigit is true.
    bool ok = false;
    const qint64 id = Line.toLongLong(&ok);
    // Digits only: no sign, blank or exponent gets through as a number.
    for (QChar c : Line)
        if (!c.isDigit() || c.unicode() > 127) return false;
    return ok && id > 0;
}

void Scrub(QString& AText)
{
    AText.fill(QChar(0));
    AText.clear();
}

}  // namespace

void TDataLoader::SetText(const QString& AText)
{
    ClearLogin();
    *this = TDataLoader();
    FText = AText;
    TExtMemIniFile ini;
    ini.SetStringsFromString(AText);
    FDBName = ini.ReadString(ParamsSection, QStringLiteral("Database"), QString());
    FUserName = ini.ReadString(ParamsSection, QStringLiteral("Username"), QString());
    FPassword = ini.ReadString(ParamsSection, QStringLiteral("Password"), QString());
    FInvTyp = ini.ReadString(ParamsSection, QStringLiteral("INVTYPE"), QString());
    FDatTyp = ini.ReadString(ParamsSection, QStringLiteral("DatType"), QString());
    FGrpVisible = ini.ReadBool(ParamsSection, QStringLiteral("GrpVisible"), true);
    FParamLongnames = ini.ReadBool(ParamsSection, QStringLiteral("ParamLongnames"), true);
    FParamUnits = ini.ReadBool(ParamsSection, QStringLiteral("ParamUnits"), false);
    FJumpToSMPID = ini.ReadInteger(ParamsSection, QStringLiteral("JumpToSMPID"), -1);

    QStringList lines;
    ini.GetStrings(lines);
    for (const QString& line : SectionLines(lines, QStringLiteral("Objects"))) {
        TQuarvoInvid invid;
        const TObjectKind kind =
            IsSampleID(line) ? dlok_SMPIDs : (TQuarvoInvid::TryParse(line, invid) ? dlok_INVIDs : dlok_None);
        // The first accepted line sets the kind, a refused one ahead of it does not: "-5" followed
        // by "12" gives sample IDs with 12 kept and "-5" reported.
        if (kind == dlok_None || (FObjectKind != dlok_None && kind != FObjectKind)) {
            if (FInvalidObject.isEmpty()) FInvalidObject = line;
            continue;
        }
        FObjectKind = kind;
        if (!FObjIDs.contains(line)) FObjIDs << line;
    }
    for (const QString& line : SectionLines(lines, QStringLiteral("Parameters")))
        if (!FParameters.contains(line, Qt::CaseInsensitive)) FParameters << line;
}

void TDataLoader::ClearLogin()
{
    Scrub(FUserName);
    Scrub(FPassword);
    if (FText.isEmpty()) return;
    // The kept text loses the values of both entries, whatever their case.
    QStringList lines = FText.split(QLatin1Char('\n'));
    bool inParams = false;
    for (QString& line : lines) {
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1Char('['))) {
            const qsizetype close = t.indexOf(QLatin1Char(']'));
            inParams =
                close > 0 && t.mid(1, close - 1).trimmed().compare(ParamsSection, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inParams) continue;
        // Cutting at the first equals sign takes a password that itself contains one as a whole.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        const QString name = line.left(eq).trimmed();
        if (name.compare(QLatin1String("Username"), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0) {
            QString value = line.mid(eq + 1);
            Scrub(value);
            // The split was at line feeds only, so a carriage return still ends the line and is
            // put back: "Password=abc\r" becomes "Password=\r".
            line = line.left(eq + 1) + (line.endsWith(QLatin1Char('\r')) ? QStringLiteral("\r") : QString());
        }
    }
    QString text = lines.join(QLatin1Char('\n'));
    Scrub(FText);
    FText = text;
}
