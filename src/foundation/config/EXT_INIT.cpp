#include "foundation/config/EXT_INIT.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoCodePages.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Variant.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

bool SameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool HasLineBreak(const QString& s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

QStringList SplitLines(const QString& text)
{
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = s.split(QLatin1Char('\n'));
    // A line break after the last line does not start another line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace

// ---- TQuarvoCustomIniFile --------------------------------------------------------

bool TQuarvoCustomIniFile::ParseHeader(const QString& Line, QString& Name)
{
    const QString t = Line.trimmed();
    if (!t.startsWith(QLatin1Char('['))) return false;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    Name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
    return true;
}

bool TQuarvoCustomIniFile::ParseEntry(const QString& Line, TEntry& Entry)
{
    const QString t = Line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('['))) return false;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    Entry.Name = (eq < 0 ? t : t.left(eq)).trimmed();
    Entry.Value = eq < 0 ? QString() : t.mid(eq + 1).trimmed();
    return !Entry.Name.isEmpty();
}

TQuarvoCustomIniFile::TSectionRange TQuarvoCustomIniFile::FindSection(const QString& Section) const
{
    TSectionRange r;
    QString name;
    for (qsizetype i = 0; i < FLines.size(); ++i) {
        if (!ParseHeader(FLines[i], name)) continue;
        if (r.Header >= 0) {
            r.End = i;
            return r;
        }
        if (SameName(name, Section.trimmed())) r.Header = i;
    }
    if (r.Header >= 0) r.End = FLines.size();
    return r;
}

QList<TQuarvoCustomIniFile::TEntry> TQuarvoCustomIniFile::Entries(const QString& Section) const
{
    BeforeRead();
    QList<TEntry> result;
    const TSectionRange r = FindSection(Section);
    TEntry e;
    for (qsizetype i = r.Header + 1; r.Header >= 0 && i < r.End; ++i)
        if (ParseEntry(FLines[i], e)) {
            e.Value = ValueFromStored(e.Value);
            result.append(e);
        }
    return result;
}

QString TQuarvoCustomIniFile::ReadString(const QString& Section, const QString& Ident,
                                         const QString& Default) const
{
    const QString name = Ident.trimmed();
    for (const TEntry& e : Entries(Section))
        if (SameName(e.Name, name)) return e.Value;
    return Default;
}

qint32 TQuarvoCustomIniFile::ReadInteger(const QString& Section, const QString& Ident, qint32 Default) const
{
    qint32 v = 0;
    return TryIntText(ReadString(Section, Ident, QString()), v) ? v : Default;
}

double TQuarvoCustomIniFile::ReadFloat(const QString& Section, const QString& Ident, double Default) const
{
    double v = 0;
    return TryPointTextToDouble(ReadString(Section, Ident, QString()), v) ? v : Default;
}

bool TQuarvoCustomIniFile::ReadBool(const QString& Section, const QString& Ident, bool Default) const
{
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TQuarvoCustomIniFile::CheckSectionName(const QString& Section)
{
    const QString s = Section.trimmed();
    if (s.isEmpty() || HasLineBreak(s) || s.contains(QLatin1Char(']')))
        throw EQuarvoError::CreateResFmt(2819, {TY_Variant(Section)});
}

void TQuarvoCustomIniFile::CheckEntry(const QString& Ident, const QString& Value)
{
    const QString n = Ident.trimmed();
    if (n.isEmpty() || HasLineBreak(n) || n.contains(QLatin1Char('=')) || n.startsWith(QLatin1Char('[')) ||
        n.startsWith(QLatin1Char(';')))
        throw EQuarvoError::CreateResFmt(2819, {TY_Variant(Ident)});
    // The value itself is never quoted in the message: it may be a secret.
    if (HasLineBreak(Value)) throw EQuarvoError::CreateResFmt(2819, {TY_Variant(Ident)});
}

void TQuarvoCustomIniFile::DoWriteString(const QString& Section, const QString& Ident, const QString& Value)
{
    const QString name = Ident.trimmed();
    const TSectionRange r = FindSection(Section);
    if (r.Header < 0) {
        InsertLine(FLines.size(), QLatin1Char('[') + Section.trimmed() + QLatin1Char(']'));
        InsertLine(FLines.size(), name + QLatin1Char('=') + Value);
        return;
    }
    qsizetype lastEntry = r.Header;
    TEntry e;
    for (qsizetype i = r.Header + 1; i < r.End; ++i) {
        if (!ParseEntry(FLines[i], e)) {
            // A comment inside the section counts as part of it; blank lines
            // before the next section stay between the sections.
            if (!FLines[i].trimmed().isEmpty()) lastEntry = i;
            continue;
        }
        if (SameName(e.Name, name)) {
            SetLine(i, e.Name + QLatin1Char('=') + Value);
            return;
        }
        lastEntry = i;
    }
    InsertLine(lastEntry + 1, name + QLatin1Char('=') + Value);
}

void TQuarvoCustomIniFile::DoEraseSection(const QString& Section)
{
    for (TSectionRange r = FindSection(Section); r.Header >= 0; r = FindSection(Section))
        RemoveLines(r.Header, r.End - r.Header);
}

// Stored lines that no longer match the lines one to one (the lines were
// set as a whole) count for nothing.
void TQuarvoCustomIniFile::SetLine(qsizetype Index, const QString& Line)
{
    if (FStored.size() != FLines.size()) FStored.clear();
    FLines[Index] = Line;
    if (!FStored.isEmpty()) FStored[Index].Kept = false;
}

void TQuarvoCustomIniFile::InsertLine(qsizetype Index, const QString& Line)
{
    if (FStored.size() != FLines.size()) FStored.clear();
    const bool stored = !FStored.isEmpty() || FLines.isEmpty();
    FLines.insert(Index, Line);
    if (stored) FStored.insert(Index, TStoredLine());
}

void TQuarvoCustomIniFile::RemoveLines(qsizetype Index, qsizetype Count)
{
    if (FStored.size() != FLines.size()) FStored.clear();
    FLines.remove(Index, Count);
    if (!FStored.isEmpty()) FStored.remove(Index, Count);
}

void TQuarvoCustomIniFile::ReplaceLines(const QStringList& Lines)
{
    FLines = Lines;
    FStored.clear();
}

void TQuarvoCustomIniFile::WriteString(const QString& Section, const QString& Ident, const QString& Value)
{
    CheckSectionName(Section);
    CheckEntry(Ident, Value);
    BeforeRead();
    DoWriteString(Section, Ident, Value);
    AfterChange();
}

void TQuarvoCustomIniFile::WriteInteger(const QString& Section, const QString& Ident, qint32 Value)
{
    WriteString(Section, Ident, QString::number(Value));
}

void TQuarvoCustomIniFile::WriteFloat(const QString& Section, const QString& Ident, double Value)
{
    WriteString(Section, Ident, DoubleToPointText(Value));
}

void TQuarvoCustomIniFile::WriteBool(const QString& Section, const QString& Ident, bool Value)
{
    WriteString(Section, Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TQuarvoCustomIniFile::ReadSection(const QString& Section, QStringList& Strings) const
{
    Strings.clear();
    for (const TEntry& e : Entries(Section))
        Strings.append(e.Name);
}

void TQuarvoCustomIniFile::ReadSections(QStringList& Strings) const
{
    BeforeRead();
    Strings.clear();
    // Names already listed, in the case-folded form the comparison uses.
    QSet<QString> seen;
    QString name;
    for (const QString& line : FLines)
        if (ParseHeader(line, name) && !seen.contains(name.toCaseFolded())) {
            seen.insert(name.toCaseFolded());
            Strings.append(name);
        }
}

void TQuarvoCustomIniFile::ReadSectionValues(const QString& Section, QStringList& Strings) const
{
    Strings.clear();
    for (const TEntry& e : Entries(Section))
        Strings.append(e.Name + QLatin1Char('=') + e.Value);
}

bool TQuarvoCustomIniFile::SectionExists(const QString& Section) const
{
    BeforeRead();
    return FindSection(Section).Header >= 0;
}

bool TQuarvoCustomIniFile::ValueExists(const QString& Section, const QString& Ident) const
{
    const QString name = Ident.trimmed();
    for (const TEntry& e : Entries(Section))
        if (SameName(e.Name, name)) return true;
    return false;
}

void TQuarvoCustomIniFile::EraseSection(const QString& Section)
{
    BeforeRead();
    if (FindSection(Section).Header < 0) return;
    DoEraseSection(Section);
    AfterChange();
}

void TQuarvoCustomIniFile::DeleteKey(const QString& Section, const QString& Ident)
{
    BeforeRead();
    const TSectionRange r = FindSection(Section);
    if (r.Header < 0) return;
    const QString name = Ident.trimmed();
    bool changed = false;
    TEntry e;
    for (qsizetype i = r.End - 1; i > r.Header; --i)
        if (ParseEntry(FLines[i], e) && SameName(e.Name, name)) {
            RemoveLines(i, 1);
            changed = true;
        }
    if (changed) AfterChange();
}

// ---- TExtIniFile --------------------------------------------------------------------

TExtIniFile::TExtIniFile(const QString& AFileName) : TQuarvoCustomIniFile(AFileName)
{
    Load();
}

namespace {

// The line ends of a text of 1-byte (UTF-8, code page) or 2-byte (UTF-16)
// units: where each line's text ends and its line end ("\r\n", "\r" or
// "\n") ends.
struct TRawLine {
    QByteArray Text, End;
};

QList<TRawLine> SplitRawLines(const QByteArray& bytes, int unit, bool bigEndian)
{
    const auto at = [&](qsizetype i) -> char16_t {
        if (unit == 1) return uchar(bytes[i]);
        return bigEndian ? char16_t(uchar(bytes[i]) << 8 | uchar(bytes[i + 1]))
                         : char16_t(uchar(bytes[i + 1]) << 8 | uchar(bytes[i]));
    };
    QList<TRawLine> lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i + unit <= bytes.size()) {
        const char16_t c = at(i);
        if (c != u'\r' && c != u'\n') {
            i += unit;
            continue;
        }
        qsizetype end = i + unit;
        if (c == u'\r' && end + unit <= bytes.size() && at(end) == u'\n') end += unit;
        lines.append({bytes.mid(start, i - start), bytes.mid(i, end - i)});
        start = i = end;
    }
    // A line break after the last line does not start another line.
    if (start < bytes.size()) lines.append({bytes.mid(start), QByteArray()});
    return lines;
}

}  // namespace

void TExtIniFile::Load() const
{
    const ConfigLocal::TFileStamp stamp = ConfigLocal::ReadFileStamp(FFileName);
    FLines.clear();
    FStored.clear();
    FStamp = stamp;
    if (!stamp.Exists) return;
    QFile file(FFileName);
    // Message 1044: "The file %s could not be opened."
    if (!file.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(1044, {TY_Variant(FFileName)});
    const QByteArray bytes = file.readAll();
    QByteArray body = bytes;
    int unit = 1;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        FEncoding = TIniEncoding::Utf8Bom;
        body = bytes.mid(3);
    } else if (bytes.startsWith("\xFF\xFE")) {
        FEncoding = TIniEncoding::Utf16LE;
        body = bytes.mid(2);
        unit = 2;
    } else if (bytes.startsWith("\xFE\xFF")) {
        FEncoding = TIniEncoding::Utf16BE;
        body = bytes.mid(2);
        unit = 2;
    } else {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        // The decoder works when its result becomes a text.
        [[maybe_unused]] const QString whole = utf8.decode(bytes);
        FEncoding = utf8.hasError() ? TIniEncoding::SystemAnsi : TIniEncoding::Utf8;
    }
    const QList<TRawLine> raw = SplitRawLines(body, unit, FEncoding == TIniEncoding::Utf16BE);
    bool crlf = false;
    bool lf = false;
    for (const TRawLine& line : raw) {
        QString text;
        switch (FEncoding) {
        case TIniEncoding::Utf8: text = QString::fromUtf8(line.Text); break;
        case TIniEncoding::Utf8Bom: {
            QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            text = utf8.decode(line.Text);
            if (utf8.hasError()) text = DecodeSystemAnsi(line.Text);
            break;
        }
        case TIniEncoding::SystemAnsi: text = DecodeSystemAnsi(line.Text); break;
        case TIniEncoding::Utf16LE:
            text = QStringDecoder(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless)
                       .decode(line.Text);
            break;
        case TIniEncoding::Utf16BE:
            text = QStringDecoder(QStringConverter::Utf16BE, QStringConverter::Flag::Stateless)
                       .decode(line.Text);
            break;
        }
        crlf = crlf || line.End.size() == 2 * unit;
        lf = lf || line.End == Encode(QStringLiteral("\n"));
        FLines.append(text);
        // A line that is no whole number of the encoding's units (an odd byte
        // at the end of a UTF-16 file) is written again from its text: kept as
        // it is, it would shift every line after it.
        FStored.append({line.Text, line.End, line.Text.size() % unit == 0});
    }
    FLineEnd = crlf || !lf ? QStringLiteral("\r\n") : QStringLiteral("\n");
}

QByteArray TExtIniFile::Encode(const QString& Text) const
{
    switch (FEncoding) {
    case TIniEncoding::SystemAnsi: return EncodeSystemAnsi(Text);
    case TIniEncoding::Utf16LE: return QStringEncoder(QStringConverter::Utf16LE).encode(Text);
    case TIniEncoding::Utf16BE: return QStringEncoder(QStringConverter::Utf16BE).encode(Text);
    case TIniEncoding::Utf8:
    case TIniEncoding::Utf8Bom: break;
    }
    return Text.toUtf8();
}

void TExtIniFile::Save()
{
    const auto stored = [&] { return FStored.size() == FLines.size(); };
    const auto kept = [&](qsizetype i) { return stored() && FStored[i].Kept; };
    if (FEncoding == TIniEncoding::SystemAnsi) {
        for (qsizetype i = 0; i < FLines.size(); ++i) {
            if (kept(i) || DecodeSystemAnsi(EncodeSystemAnsi(FLines[i])) == FLines[i]) continue;
            // The code page cannot hold a new text: keep the whole file in
            // UTF-8, every line as it reads now.
            FEncoding = TIniEncoding::Utf8Bom;
            FStored.clear();
            break;
        }
    }
    QByteArray bytes;
    switch (FEncoding) {
    case TIniEncoding::Utf8Bom: bytes = "\xEF\xBB\xBF"; break;
    case TIniEncoding::Utf16LE: bytes = "\xFF\xFE"; break;
    case TIniEncoding::Utf16BE: bytes = "\xFE\xFF"; break;
    case TIniEncoding::Utf8:
    case TIniEncoding::SystemAnsi: break;
    }
    const QByteArray lineEnd = Encode(FLineEnd);
    for (qsizetype i = 0; i < FLines.size(); ++i) {
        bytes += kept(i) ? FStored[i].Text : Encode(FLines[i]);
        // A line written again keeps its line end; a new line takes the
        // file's, and so does a line that was last without one once others
        // follow it.
        const QByteArray end = stored() ? FStored[i].End : QByteArray();
        bytes += end.isEmpty() && (!kept(i) || i + 1 < FLines.size()) ? lineEnd : end;
    }
    QSaveFile file(FFileName);
    // Message 1709: "The file %s could not be created."
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EQuarvoError::CreateResFmt(1709, {TY_Variant(FFileName)});
    FStamp = ConfigLocal::ReadFileStamp(FFileName);
}

void TExtIniFile::BeforeRead() const
{
    // The private-profile functions read the file on every call: a value
    // that another program or a second ini object wrote is seen at once.
    if (ConfigLocal::ReadFileStamp(FFileName) != FStamp) Load();
}

void TExtIniFile::AfterChange()
{
    try {
        Save();
    } catch (...) {
        // The lines hold a change the file does not: read the file again next time.
        FStamp = ConfigLocal::TFileStamp();
        FStamp.Size = -1;
        throw;
    }
}

QString TExtIniFile::ValueFromStored(const QString& Value) const
{
    if (Value.size() >= 2 && (Value.front() == QLatin1Char('"') || Value.front() == QLatin1Char('\'')) &&
        Value.back() == Value.front())
        return Value.mid(1, Value.size() - 2);
    return Value;
}

void TExtIniFile::WriteSectionValues(const QString& Section, const QStringList& Lines)
{
    CheckSectionName(Section);
    QList<TEntry> entries;
    for (const QString& line : Lines) {
        if (line.trimmed().isEmpty()) continue;
        TEntry e{TextBefore(line, QLatin1Char('='), true).trimmed(),
                 TextAfter(line, QLatin1Char('='), false)};
        CheckEntry(e.Name, e.Value);
        entries.append(e);
    }
    BeforeRead();
    DoEraseSection(Section);
    for (const TEntry& e : std::as_const(entries))
        DoWriteString(Section, e.Name, e.Value);
    AfterChange();
}

void TExtIniFile::WriteSectionValues(const QString& Section, const QString& Line)
{
    WriteSectionValues(Section, QStringList{Line});
}

void TExtIniFile::ReadSectionValuesReduced(const QString& Section, QStringList& Strings) const
{
    ReadSectionValues(Section, Strings);
    for (QString& line : Strings)
        line = TextAfter(line, QLatin1Char('='), false);
}

QString TExtIniFile::ReadSectionFirstLine(const QString& Section) const
{
    const QList<TEntry> entries = Entries(Section);
    if (entries.isEmpty()) return QString();
    return entries.first().Name + QLatin1Char('=') + entries.first().Value;
}

bool TExtIniFile::ReadBool(const QString& Section, const QString& Ident, bool Default) const
{
    const QString v = ReadString(Section, Ident, Default ? QStringLiteral("true") : QStringLiteral("false"));
    if (SameTextAscii(v, u"true") || v == QLatin1String("1")) return true;
    if (SameTextAscii(v, u"false") || v == QLatin1String("0")) return false;
    return Default;
}

void TExtIniFile::UpdateFile()
{
    // Every change is in the file already.
}

// ---- TExtMemIniFile --------------------------------------------------------------

TExtMemIniFile::TExtMemIniFile(const QString& AFileName) : TQuarvoCustomIniFile(AFileName)
{
    if (AFileName.isEmpty()) return;
    const TExtIniFile file(AFileName);
    FLines = file.FLines;
    FStored = file.FStored;
    FEncoding = file.FEncoding;
    FLineEnd = file.FLineEnd;
}

void TExtMemIniFile::SetStringsFromString(const QString& Text)
{
    ReplaceLines(SplitLines(Text));
}

QString TExtMemIniFile::GetText() const
{
    QString text;
    for (const QString& line : std::as_const(FLines))
        text += line + QStringLiteral("\r\n");
    return text;
}

QString TExtMemIniFile::GetSectionString(const QString& Section) const
{
    QString text = QLatin1Char('[') + Section + QStringLiteral("]\r\n");
    QStringList lines;
    ReadSectionValues(Section, lines);
    for (const QString& line : std::as_const(lines))
        text += line + QStringLiteral("\r\n");
    return text;
}

void TExtMemIniFile::CheckSectionParams(const QString& Section, const QString& ParamName,
                                        QStringList& List) const
{
    ReadSectionValues(Section, List);
    const QString prefix = ParamName.toUpper();
    for (qsizetype i = List.size() - 1; i >= 0; --i)
        if (!List[i].toUpper().startsWith(prefix)) List.removeAt(i);
    for (QString& line : List)
        line = TextAfter(line, QLatin1Char('='), false);
}

void TExtMemIniFile::ReadListOfStrings(const QString& Section, const QString& Prefix, int Count,
                                       QStringList& List) const
{
    List.clear();
    for (int i = 0; i < Count; ++i) {
        const QString v = ReadString(Section, Prefix + QString::number(i), QString());
        if (!v.isEmpty()) List.append(v);
    }
}

void TExtMemIniFile::UpdateFile()
{
    if (FFileName.isEmpty()) return;
    TExtIniFile file(FFileName);
    file.FLines = FLines;
    // Lines read from the file go back in the form they were read in.
    if (!FStored.isEmpty()) {
        file.FStored = FStored;
        file.FEncoding = FEncoding;
        file.FLineEnd = FLineEnd;
    } else {
        file.FStored.clear();
    }
    file.Save();
}
