/*
 * Collects lines in one list and passes them to the UI bridge or to a file. Both ways out first
 * run ChangeCRLF, which rewrites the stored lines in place and sets a flag, so the conversion
 * happens once until Clear starts a new filling. SaveToFile writes to the name set before with
 * SetSaveName.
 */
#include "foundation/helpers/TPTO_Protokoll.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "foundation/helpers/Quarvo_UIBridge.h"

#include <algorithm>

namespace {

QString ProtokollUnderlineFor(const QString& Line, QChar Ch)
{
    return QString(std::min<qsizetype>(Line.size(), TPTO_Protokoll::MaxUnderlineLength), Ch);
}

}  // namespace

void TPTO_Protokoll::Add(const QString& Line)
{
    FProtokolllist.append(Line);
}

void TPTO_Protokoll::Add(quint32 ResourceID)
{
    FProtokolllist.append(GetResString(ResourceID));
}

void TPTO_Protokoll::AddUnderline(QChar Ch)
{
    // The last line may itself be empty, for example after AddEmptyLine; the underline is then
    // empty too.
    FProtokolllist.append(
        ProtokollUnderlineFor(FProtokolllist.isEmpty() ? QString() : FProtokolllist.last(), Ch));
}

void TPTO_Protokoll::AddUnderEmptyLine(QChar Ch)
{
    AddUnderline(Ch);
    AddEmptyLine();
}

void TPTO_Protokoll::AddEmptyLine()
{
    FProtokolllist.append(QString());
}

void TPTO_Protokoll::AddEmptyLines(int Count)
{
    // A count of zero or less adds nothing.
    for (int i = 0; i < Count; ++i)
        AddEmptyLine();
}

void TPTO_Protokoll::AddList(const QStringList& List, const QString& Banner)
{
    for (const QString& line : List)
        FProtokolllist.append(Banner + line);
}

void TPTO_Protokoll::AddListDown(const QStringList& List, const QString& Banner)
{
    for (auto it = List.crbegin(); it != List.crend(); ++it)
        FProtokolllist.append(Banner + *it);
}

int TPTO_Protokoll::ClampedInsertPosition(int Position, qsizetype Count)
{
    // Count itself is allowed and means the end: with 4 lines, 1000 becomes 4 and -3 becomes 0.
    return int(std::clamp<qsizetype>(Position, 0, Count));
}

void TPTO_Protokoll::InsertWithUnderline(int Position, QChar Ch, const QString& Text, bool WithEmptyLine)
{
    int at = ClampedInsertPosition(Position, FProtokolllist.size());
    // Each insertion moves the position on, so the underline lands below its text, and it is
    // measured by Text, not by the last line.
    FProtokolllist.insert(at++, Text);
    FProtokolllist.insert(at++, ProtokollUnderlineFor(Text, Ch));
    if (WithEmptyLine) FProtokolllist.insert(at, QString());
}

void TPTO_Protokoll::InserList(int Position, const QStringList& List)
{
    int at = ClampedInsertPosition(Position, FProtokolllist.size());
    // Without the increment the list would end up in reverse order.
    for (const QString& line : List)
        FProtokolllist.insert(at++, line);
}

void TPTO_Protokoll::Clear()
{
    FProtokolllist.clear();
    // Lets the next filling be converted again; the save name is kept.
    FConvCRLF = false;
}

void TPTO_Protokoll::ChangeCRLF()
{
    // Lines added after a conversion keep their line feeds until Clear has been called.
    if (FConvCRLF) return;
    FConvCRLF = true;
    for (QString& line : FProtokolllist) {
        QString converted;
        converted.reserve(line.size());
        for (qsizetype i = 0; i < line.size(); ++i) {
            // A CR LF already there stays one break, not CR CR LF.
            if (line[i] == QLatin1Char('\n') && (i == 0 || line[i - 1] != QLatin1Char('\r')))
                converted += QLatin1Char('\r');
            converted += line[i];
        }
        line = converted;
    }
}

void TPTO_Protokoll::SaveToFile()
{
    ChangeCRLF();
    SaveTextToFileEnc(FSaveName, FProtokolllist.join(QStringLiteral("\r\n")));
}

void TPTO_Protokoll::Show(const QString& Caption, const QString& Comment)
{
    // Runs even when no handler is set, so Lines() holds converted text afterwards.
    ChangeCRLF();
    const auto& show = QuarvoUIBridge().UIOnShowProtokoll;
    if (show) show(FProtokolllist, Caption, Comment);
}
