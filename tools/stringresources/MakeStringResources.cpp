// Build-time tool: turns the message table (messages.tsv: id, lang, text)
// into the five string resources of the program, each an object stream of a
// string table (class ID 441) holding one entry (class ID 440) per resource
// ID. The program embeds the five files and loads them with its stream
// loader at start-up.
//
//   quarvo_make_string_resources <messages.tsv> <CalendarNames.tsv> <output folder>
//
// The streams are written through the core's object stream from generic
// nodes carrying the stored class IDs, in exactly the layout of the entry
// class (ident 1 the ID as an unsigned 32-bit value, then the texts of
// idents 2, 3, 5 to 10, every one present); a test of the program checks
// that a loaded resource saves back to the same bytes.
//
// The message table has no texts for the month and day names; they come from
// the calendar-name table beside this tool (in the same form), written out
// once, so that the resources are the same whichever Qt version builds them.
// Any fault of a table (a line that does not parse, an unknown language, an
// ID given twice for one language) or a month or day name missing for a
// language stops the build with a message naming it.

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Property.h"
#include "core/TY_Quarvo.h"
#include "foundation/resources/Quarvo_FormatNameIDs.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>

namespace {

constexpr quint16 kEntriesClassID = 441;
constexpr quint16 kEntryClassID = 440;

// The text idents of an entry in stored order, with the table's language codes.
struct LanguageColumn {
    quint8 Ident;
    const char* Code;
};
constexpr std::array<LanguageColumn, 8> kColumns = {{
    {2, "de"},
    {3, "en"},
    {5, "fr"},
    {6, "ru"},
    {7, "it"},
    {8, "tr"},
    {9, "es"},
    {10, "pt"},
}};

// The resources in load order with the IDs each holds: 9000 to 9367 form the
// German-only resource, 10800 to 10813 the fourth; the rest is split by ID.
enum ResourceIndex { rMSG, rMSG2, rMSG3, rMSG4, rORI };
constexpr std::array<const char*, 5> kResourceNames = {"Y3MSG_SRES", "Y3MSG2_SRES", "Y3MSG3_SRES",
                                                       "Y3MSG4_SRES", "Y3ORI_SRES"};

ResourceIndex ResourceOf(quint32 id)
{
    if (id >= 9000 && id <= 9367) return rORI;
    if (id >= 10800 && id <= 10813) return rMSG4;
    if (id <= 8992) return rMSG;
    if (id <= 10570) return rMSG3;
    return rMSG2;
}

// ID -> column index -> text.
using TextTable = std::map<quint32, std::array<QString, kColumns.size()>>;

[[noreturn]] void Fail(const QString& message)
{
    std::fprintf(stderr, "quarvo_make_string_resources: %s\n", qPrintable(message));
    std::exit(1);
}

int ColumnOf(const QString& code)
{
    for (size_t i = 0; i < kColumns.size(); ++i)
        if (code == QLatin1String(kColumns[i].Code)) return int(i);
    return -1;
}

// The table writes CR LF and TAB inside a text as the two-character
// sequences "\r\n" and "\t"; every other character stands for itself.
QString DecodeText(const QString& stored)
{
    QString text;
    text.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored.mid(i, 4) == QLatin1String("\\r\\n")) {
            text += QLatin1String("\r\n");
            i += 3;
        } else if (stored.mid(i, 2) == QLatin1String("\\t")) {
            text += QLatin1Char('\t');
            i += 1;
        } else {
            text += stored[i];
        }
    }
    return text;
}

TextTable ReadTable(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) Fail(QStringLiteral("cannot read %1").arg(fileName));
    TextTable table;
    int lineNo = 0;
    bool header = true;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        ++lineNo;
        if (line.endsWith(QLatin1Char('\n'))) line.chop(1);
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        // Lines before the header that begin with "#" say how a table was made.
        if (header && line.startsWith(QLatin1Char('#'))) continue;
        if (header) {
            if (line != QLatin1String("id\tlang\ttext"))
                Fail(QStringLiteral("%1:%2: unexpected header").arg(fileName).arg(lineNo));
            header = false;
            continue;
        }
        if (line.isEmpty()) continue;
        const qsizetype t1 = line.indexOf(QLatin1Char('\t'));
        const qsizetype t2 = t1 < 0 ? -1 : line.indexOf(QLatin1Char('\t'), t1 + 1);
        if (t2 < 0) Fail(QStringLiteral("%1:%2: not three columns").arg(fileName).arg(lineNo));
        bool ok = false;
        const uint id = line.left(t1).toUInt(&ok);
        // Lookups take the ID as an unsigned 16-bit number, and 0 is no ID.
        if (!ok || id == 0 || id > 0xFFFF) Fail(QStringLiteral("%1:%2: bad ID").arg(fileName).arg(lineNo));
        const int column = ColumnOf(line.mid(t1 + 1, t2 - t1 - 1));
        if (column < 0) Fail(QStringLiteral("%1:%2: unknown language").arg(fileName).arg(lineNo));
        QString& slot = table[id][size_t(column)];
        if (!slot.isNull())
            Fail(QStringLiteral("%1:%2: ID %3 given twice for one language")
                     .arg(fileName)
                     .arg(lineNo)
                     .arg(id));
        slot = DecodeText(line.mid(t2 + 1));
        if (slot.isNull()) slot = QLatin1String("");
    }
    return table;
}

// The calendar names fill what the message table leaves empty (a text the
// message table gives is kept); every language needs all of them.
void AddCalendarNames(TextTable& table, const TextTable& names, const QString& namesFile)
{
    auto put = [&](quint16 id) {
        const auto found = names.find(id);
        for (size_t c = 0; c < kColumns.size(); ++c) {
            const QString text = found == names.end() ? QString() : found->second[c];
            if (text.isEmpty())
                Fail(QStringLiteral("%1: no %2 text for ID %3")
                         .arg(namesFile, QLatin1String(kColumns[c].Code))
                         .arg(id));
            QString& slot = table[id][c];
            if (slot.isEmpty()) slot = text;
        }
    };
    for (quint16 id : QuarvoLongMonthNameIDs)
        put(id);
    for (quint16 id : QuarvoShortMonthNameIDs)
        put(id);
    for (quint16 id : QuarvoLongDayNameIDs)
        put(id);
    for (quint16 id : QuarvoShortDayNameIDs)
        put(id);
}

QuarvoPtr<TY_QuarvoLoaded> NewNode(quint16 classID)
{
    QuarvoPtr<TY_Quarvo> p = TY_Quarvo::CreateRoot(TY_QuarvoLoaded::QClass);
    QuarvoPtr<TY_QuarvoLoaded> node(static_cast<TY_QuarvoLoaded*>(p.release()));
    node->LoadedQuarvoClassID = classID;
    return node;
}

QuarvoPtr<TY_QuarvoLoaded> NewEntry(quint32 id, const std::array<QString, kColumns.size()>& texts)
{
    QuarvoPtr<TY_QuarvoLoaded> entry = NewNode(kEntryClassID);
    QuarvoPtr<TY_Property> idValue = TY_Property::CreateProperty(ptWord32, 1);
    idValue->SetVariantValue(TY_Variant::Word32(id));
    entry->Insert(std::move(idValue));
    for (size_t c = 0; c < kColumns.size(); ++c) {
        QuarvoPtr<TY_Property> text = TY_Property::CreateProperty(ptString, kColumns[c].Ident);
        text->SetVariantValue(TY_Variant(texts[c].isNull() ? QString() : texts[c]));
        entry->Insert(std::move(text));
    }
    return entry;
}

void WriteResource(const QString& fileName, TY_QuarvoLoaded& root)
{
    TQuarvoStream stream;
    root.SaveQuarvoClassToStream(stream);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(stream.Bytes()) != stream.Size() || !file.commit())
        Fail(QStringLiteral("cannot write %1").arg(fileName));
}

int Run(const QString& tableFile, const QString& namesFile, const QString& outputFolder)
{
    TextTable table = ReadTable(tableFile);
    AddCalendarNames(table, ReadTable(namesFile), namesFile);

    std::array<QuarvoPtr<TY_QuarvoLoaded>, kResourceNames.size()> roots;
    for (auto& root : roots)
        root = NewNode(kEntriesClassID);
    // The map is ordered by ID, so every resource is written sorted.
    for (const auto& [id, texts] : table) {
        const ResourceIndex r = ResourceOf(id);
        std::array<QString, kColumns.size()> kept = texts;
        // The German-only resource has no other language; the fourth has German,
        // English and Russian only.
        for (size_t c = 0; c < kColumns.size(); ++c) {
            const quint8 ident = kColumns[c].Ident;
            const bool allowed = r == rORI    ? ident == 2
                                 : r == rMSG4 ? (ident == 2 || ident == 3 || ident == 6)
                                              : true;
            if (!allowed && !kept[c].isEmpty())
                Fail(QStringLiteral("ID %1 has a %2 text, which resource %3 does not carry")
                         .arg(id)
                         .arg(QLatin1String(kColumns[c].Code), QLatin1String(kResourceNames[r])));
        }
        roots[r]->Insert(NewEntry(id, kept));
    }

    if (!QDir().mkpath(outputFolder)) Fail(QStringLiteral("cannot make %1").arg(outputFolder));
    for (size_t r = 0; r < roots.size(); ++r)
        WriteResource(QDir(outputFolder).filePath(QLatin1String(kResourceNames[r])), *roots[r]);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <messages.tsv> <CalendarNames.tsv> <output folder>\n", argv[0]);
        return 2;
    }
    try {
        return Run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                   QString::fromLocal8Bit(argv[3]));
    } catch (const std::exception& e) {
        Fail(QString::fromUtf8(e.what()));
    }
}
