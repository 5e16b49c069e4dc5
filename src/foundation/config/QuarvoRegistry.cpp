/*
 * Turns a key path, a section and an ident into one read or write on the settings store in force.
 * Key puts the current root in front and FixedKey the constant one; ReadText and ReadInteger
 * convert between the stored kinds, and the functions that rewrite a whole section go through
 * ReplaceSection. The root and the two store pointers share one mutex, which is held while they
 * are picked or changed but not during the reads and writes that follow.
 */
#include "foundation/config/QuarvoRegistry.h"

#include "core/TQuarvoStream.h"
#include "foundation/config/ConfigLocal.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"

#include <QMutex>
#include <memory>

namespace {

// Not recursive: code that holds it must not call QuarvoRegistryRoot or QuarvoSettingsStore, which
// lock it again.
QMutex gRootMutex;
QString gRoot = QuarvoRegistryFixedRoot;
// Not owned and not deleted here, so the installer must keep the store alive for as long as it is
// installed.
TQuarvoSettingsStore* gInstalledStore = nullptr;
// Made at the first request that finds no installed store, then kept, so removing an installed
// store returns to the same object.
std::unique_ptr<TQuarvoSettingsStore> gUserStore;

QString KeyOf(const QString& Root, const QString& KeyPath, const QString& Section)
{
    // The separator is added whether or not the key path ends with one. "Editors\" and "Grid" give
    // "...Editors\\Grid", where the empty name between the two separators is skipped. An empty
    // section therefore addresses the key path's own key.
    return Root + KeyPath + QLatin1Char('\\') + Section;
}

QString Key(const QString& KeyPath, const QString& Section)
{
    return KeyOf(QuarvoRegistryRoot(), KeyPath, Section);
}

QString FixedKey(const QString& KeyPath, const QString& Section)
{
    return KeyOf(QuarvoRegistryFixedRoot, KeyPath, Section);
}

QString ReadText(const QString& key, const QString& Ident, const QString& Default)
{
    const auto v = QuarvoSettingsStore().ReadValue(key, Ident);
    if (!v) return Default;
    // The default is for missing and binary values. A stored empty text is a value and comes back
    // empty, and the integer 7 comes back as "7".
    switch (v->Kind) {
    case TSettingsValueKind::Text: return v->Text;
    case TSettingsValueKind::Integer: return QString::number(v->Integer);
    case TSettingsValueKind::Binary: break;
    }
    return Default;
}

qint32 ReadInteger(const QString& key, const QString& Ident, qint32 Default)
{
    const auto v = QuarvoSettingsStore().ReadValue(key, Ident);
    if (!v) return Default;
    if (v->Kind == TSettingsValueKind::Integer) return v->Integer;
    // Text that TryIntText accepts counts as a number; refused text and binary values fall through
    // to the default.
    qint32 n = 0;
    if (v->Kind == TSettingsValueKind::Text && TryIntText(v->Text, n)) return n;
    return Default;
}

// Erase the section and write its new values as one change, so that a failed
// write leaves the old values in place.
void ReplaceSection(const QString& key, const std::vector<TSettingsValue>& values)
{
    const QStringList names = TQuarvoSettingsStore::SplitKeyPath(key);
    QuarvoSettingsStore().Update([&](TSettingsKey& top) {
        // ForcePath yields the key even when it did not exist, so the section is there afterwards
        // although there may be no values to write.
        TSettingsKey& k = TQuarvoSettingsStore::ForcePath(top, names);
        // Clearing comes before writing, or old values would outlast a shorter list: going from
        // three lines to two would leave the third one behind.
        k.Clear();
        for (const TSettingsValue& v : values)
            k.SetValue(v);
    });
}

}  // namespace

QString QuarvoRegistryRoot()
{
    QMutexLocker lock(&gRootMutex);
    return gRoot;
}

void SetQuarvoRegistryRoot(const QString& Root)
{
    QMutexLocker lock(&gRootMutex);
    // Stored values are not moved; later calls simply look below the new root. The text must end
    // with "\", because KeyOf joins root and key path without a separator.
    gRoot = Root;
}

QString QuarvoSolutionRegistryRoot(const QString& SolutionName)
{
    if (SolutionName.isEmpty()) return QuarvoRegistryFixedRoot;
    // "Site" gives "SOFTWARE\Quarvo-System\Solutions\Site\", with the closing separator that KeyOf
    // relies on.
    return QuarvoRegistryFixedRoot + QStringLiteral("Solutions\\") + SolutionName + QLatin1Char('\\');
}

TQuarvoSettingsStore& QuarvoSettingsStore()
{
    QMutexLocker lock(&gRootMutex);
    // The reference is used after the lock is gone, so a store may be destroyed only when no call
    // that fetched it is still running.
    if (gInstalledStore) return *gInstalledStore;
    if (!gUserStore)
        gUserStore = std::make_unique<TQuarvoSettingsStore>(TQuarvoSettingsStore::DefaultFolder());
    return *gUserStore;
}

void SetQuarvoSettingsStore(TQuarvoSettingsStore* Store)
{
    QMutexLocker lock(&gRootMutex);
    gInstalledStore = Store;
}

QString RegReadString(const QString& KeyPath, const QString& Section, const QString& Ident,
                      const QString& Default)
{
    return ReadText(Key(KeyPath, Section), Ident, Default);
}

void RegWriteString(const QString& KeyPath, const QString& Section, const QString& Ident,
                    const QString& Value)
{
    QuarvoSettingsStore().WriteValue(Key(KeyPath, Section), TSettingsValue::MakeText(Ident, Value));
}

QString RegReadStringFixedRoot(const QString& KeyPath, const QString& Section, const QString& Ident,
                               const QString& Default)
{
    return ReadText(FixedKey(KeyPath, Section), Ident, Default);
}

void RegWriteStringFixedRoot(const QString& KeyPath, const QString& Section, const QString& Ident,
                             const QString& Value)
{
    QuarvoSettingsStore().WriteValue(FixedKey(KeyPath, Section), TSettingsValue::MakeText(Ident, Value));
}

qint32 RegReadInteger(const QString& KeyPath, const QString& Section, const QString& Ident, qint32 Default)
{
    return ReadInteger(Key(KeyPath, Section), Ident, Default);
}

void RegWriteInteger(const QString& KeyPath, const QString& Section, const QString& Ident, qint32 Value)
{
    QuarvoSettingsStore().WriteValue(Key(KeyPath, Section), TSettingsValue::MakeInteger(Ident, Value));
}

qint32 RegReadIntegerFixedRoot(const QString& KeyPath, const QString& Section, const QString& Ident,
                               qint32 Default)
{
    return ReadInteger(FixedKey(KeyPath, Section), Ident, Default);
}

void RegWriteIntegerFixedRoot(const QString& KeyPath, const QString& Section, const QString& Ident,
                              qint32 Value)
{
    QuarvoSettingsStore().WriteValue(FixedKey(KeyPath, Section), TSettingsValue::MakeInteger(Ident, Value));
}

bool RegReadBool(const QString& KeyPath, const QString& Section, const QString& Ident, bool Default)
{
    // -1 stands for a missing value. It needs no case of its own, since whatever is neither 0 nor
    // 1 ends in the default. The text "1" also gives true, because RegReadInteger converts it.
    switch (RegReadInteger(KeyPath, Section, Ident, -1)) {
    case 0: return false;
    case 1: return true;
    default: return Default;
    }
}

void RegWriteBool(const QString& KeyPath, const QString& Section, const QString& Ident, bool Value)
{
    RegWriteInteger(KeyPath, Section, Ident, Value ? 1 : 0);
}

void RegWriteBinaryStream(const QString& KeyPath, const QString& Section, const QString& Ident,
                          TQuarvoStream& Stream)
{
    // Only the rest of the stream is stored: at position 4 of 10 bytes, the last 6. At the end of
    // the stream an empty binary value is written.
    const QByteArray bytes = Stream.Bytes().mid(Stream.Position());
    QuarvoSettingsStore().WriteValue(Key(KeyPath, Section), TSettingsValue::MakeBinary(Ident, bytes));
}

qint64 RegReadBinaryStream(const QString& KeyPath, const QString& Section, const QString& Ident,
                           TQuarvoStream& Stream)
{
    const auto v = QuarvoSettingsStore().ReadValue(Key(KeyPath, Section), Ident);
    // An empty binary value is treated like a missing one, so 0 does not tell them apart; in these
    // cases nothing is written to the stream.
    if (!v || v->Kind != TSettingsValueKind::Binary || v->Binary.isEmpty()) return 0;
    Stream.WriteBuffer(v->Binary.constData(), v->Binary.size());
    return v->Binary.size();
}

void RegReadSectionValues(const QString& KeyPath, const QString& Section, QStringList& List)
{
    List.clear();
    for (const TSettingsValue& v : QuarvoSettingsStore().ReadValues(Key(KeyPath, Section))) {
        QString text;
        if (v.Kind == TSettingsValueKind::Text)
            text = v.Text;
        else if (v.Kind == TSettingsValueKind::Integer)
            text = QString::number(v.Integer);
        // Writing such a list back with RegWriteSectionValues changes the kinds: integers become
        // text and binary values become empty texts.
        List.append(v.Name + QLatin1Char('=') + text);
    }
}

void RegWriteSectionValues(const QString& KeyPath, const QString& Section, const QStringList& List)
{
    std::vector<TSettingsValue> values;
    // The flags settle what a line without "=" gives: the whole line as name and an empty value.
    // "a=b=c" splits at the first "=" into the name "a" and the value "b=c".
    for (const QString& line : List)
        values.push_back(TSettingsValue::MakeText(TextBefore(line, QLatin1Char('='), true),
                                                  TextAfter(line, QLatin1Char('='), false)));
    ReplaceSection(Key(KeyPath, Section), values);
}

void RegReadSections(const QString& KeyPath, QStringList& List)
{
    // The sections are the keys directly below the key path, so the root is added here without Key
    // and its section part.
    List = QuarvoSettingsStore().ReadSubKeyNames(QuarvoRegistryRoot() + KeyPath);
}

void RegReadSection(const QString& KeyPath, const QString& Section, QStringList& List)
{
    List = QuarvoSettingsStore().ReadValueNames(Key(KeyPath, Section));
}

void RegReadStringList(const QString& KeyPath, const QString& Section, const QString& Prefix, quint8 MaxCount,
                       QStringList& List)
{
    List.clear();
    // All values are fetched in one read, so the search below works on a single state of the
    // section and does not go to the store for each index.
    const std::vector<TSettingsValue> values = QuarvoSettingsStore().ReadValues(Key(KeyPath, Section));
    // MaxCount is a quint8, so at most 255 lines can come back, numbered 0 to 254.
    for (int i = 0; i < int(MaxCount); ++i) {
        const QString name = Prefix + QString::number(i);
        QString text;
        for (const TSettingsValue& v : values)
            if (v.Name.compare(name, Qt::CaseInsensitive) == 0) {
                if (v.Kind == TSettingsValueKind::Text)
                    text = v.Text;
                else if (v.Kind == TSettingsValueKind::Integer)
                    text = QString::number(v.Integer);
                break;
            }
        // A gap ends the list too: with Prefix0 and Prefix2 stored, one line is returned. A binary
        // value leaves the text empty and ends it in the same way.
        if (text.isEmpty()) break;
        List.append(text);
    }
}

void RegWriteStringList(const QString& KeyPath, const QString& Section, const QString& Prefix,
                        const QStringList& List)
{
    std::vector<TSettingsValue> values;
    // Every line is written, with no upper limit and with empty lines included, although
    // RegReadStringList stops at its MaxCount or at the first empty line.
    for (qsizetype i = 0; i < List.size(); ++i)
        values.push_back(TSettingsValue::MakeText(Prefix + QString::number(i), List[i]));
    ReplaceSection(Key(KeyPath, Section), values);
}

void RegEraseSection(const QString& KeyPath, const QString& Section)
{
    QuarvoSettingsStore().DeleteKey(Key(KeyPath, Section));
}

void RegEraseSectionMarkEmpty(const QString& KeyPath, const QString& Section)
{
    // After this RegSectionExists gives true, whereas after RegEraseSection the key itself is
    // gone. Readers of the value names will see "Empty" among them.
    ReplaceSection(Key(KeyPath, Section), {TSettingsValue::MakeText(QStringLiteral("Empty"), QString())});
}

bool RegSectionExists(const QString& KeyPath, const QString& Section)
{
    return QuarvoSettingsStore().KeyExists(Key(KeyPath, Section));
}

QString GetActiveDSUserName()
{
    // The section is empty, so the value lies directly in the "System" key.
    return RegReadStringFixedRoot(QStringLiteral("System\\"), QString(), QStringLiteral("ActiveDSUserName"),
                                  QStringLiteral("ActiveDS not available"));
}
