#include "foundation/resources/TYClass_StringResources.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoAttribute.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_ObjectStream.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_SolutionDesign.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"

#include <QHash>
#include <QResource>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

QUARVO_CLASS_IMPL(TYClass_StringResourceEntry)
QUARVO_ITEMS_IMPL(TYClass_StringResourceEntry)
QUARVO_CLASS_IMPL(TYClass_StringResources)
QUARVO_ITEMS_IMPL(TYClass_StringResources)

namespace {

struct TLanguageRow {
    qint32 WinID;
    quint16 NameResID;
    qint32 ImageIndex;
    quint8 EntryIdent;
};

// Indexed by TResourceLanguage.
constexpr std::array<TLanguageRow, 12> kLanguages = {{
    {0, 1038, 369, 0},    // ystr_automatic
    {7, 4315, 370, 2},    // ystr_german
    {9, 4316, 371, 3},    // ystr_english
    {19, 1702, 473, 0},   // ystr_dutch
    {12, 4317, 372, 5},   // ystr_france
    {25, 4318, 373, 6},   // ystr_russian
    {16, 4575, 383, 7},   // ystr_italian
    {22, 1703, 475, 10},  // ystr_portugese
    {31, 5589, 465, 8},   // ystr_turkish
    {10, 5590, 466, 9},   // ystr_spanish
    {21, 1738, 474, 0},   // ystr_polish
    {29, 2497, 501, 0},   // ystr_swedish
}};

const TLanguageRow* RowOf(TResourceLanguage Language)
{
    return size_t(Language) < kLanguages.size() ? &kLanguages[size_t(Language)] : nullptr;
}

constexpr std::array<const char*, 5> kResourceNames = {"Y3MSG_SRES", "Y3MSG2_SRES", "Y3MSG3_SRES",
                                                       "Y3MSG4_SRES", "Y3ORI_SRES"};

TResourceLanguage gUILanguage = ystr_german;
TResourceLanguage gDataInputLanguage = ystr_automatic;
qint32 gDataPreviewLanguage = 0;

// The program's table in two forms. Every lookup is answered by the index:
// the entries' IDs and where their texts lie in the embedded resources,
// walked once at start-up without making an object or a text. The table of
// entry objects, which the stream loader makes from the same bytes, is made
// when first asked for: loading it was most of the program's own work
// before its window shows, and the window only looks texts up.
class TStringResourceIndex {
public:
    // The resources in load order; raises for a missing or damaged one.
    void Read()
    {
        FEncoding = StreamStringEncoding();
        for (const char* name : kResourceNames)
            AddResource(ReadQuarvoStringResource(name));
        // The loader's order: by ID as a signed value, several entries with
        // one ID in the order of the resources and of their records.
        std::stable_sort(FEntries.begin(), FEntries.end(),
                         [](const TEntry& A, const TEntry& B) { return A.Key < B.Key; });
    }

    const std::vector<QByteArray>& Resources() const { return FResources; }

    // The text of exactly that language of the first entry with the ID;
    // empty without one.
    QString Text(quint32 ResourceID, TResourceLanguage Language) const
    {
        const int column = ColumnOf(TYClass_StringResourceEntry::LanguageIdent(Language));
        if (column < 0) return QString();
        const TEntry* entry = Find(ResourceID);
        return entry ? TextAt(*entry, column) : QString();
    }

    // As TYClass_StringResourceEntry::GetResourceString of the first entry.
    QString Resource(quint32 ResourceID) const
    {
        const TEntry* entry = Find(ResourceID);
        if (!entry) return QString();
        QString text;
        const int column = ColumnOf(TYClass_StringResourceEntry::LanguageIdent(CurrentResourceLanguage()));
        if (column >= 0) text = TextAt(*entry, column);
        if (text.isEmpty()) text = TextAt(*entry, ColumnOf(3));
        if (text.isEmpty()) text = TextAt(*entry, ColumnOf(2));
        return text;
    }

private:
    // The stream idents of the texts (German, English, then 5 to 10).
    static constexpr std::array<quint8, 8> kTextIdents = {2, 3, 5, 6, 7, 8, 9, 10};
    static int ColumnOf(quint8 Ident)
    {
        for (size_t i = 0; i < kTextIdents.size(); ++i)
            if (kTextIdents[i] == Ident) return int(i);
        return -1;
    }

    struct TEntry {
        qint32 Key = 0;  // the resource ID as the table sorts it
        quint8 Resource = 0;
        // Where each text's stored value starts; -1 for none (empty).
        std::array<qint32, kTextIdents.size()> Texts{};
    };

    void AddResource(const QByteArray& Bytes)
    {
        const quint8 resource = quint8(FResources.size());
        FResources.push_back(Bytes);
        TQuarvoStream stream(Bytes);
        TSReader reader(stream);
        // The table's record from the first byte: the table class writes no
        // file header, so the loader reads none.
        static_assert(!std::is_base_of_v<IQuarvoStream, TYClass_StringResources>);
        if (reader.ReadByte() != ptObject) RaiseQuarvoBadBlock();
        const TY_ClassRegistry& registry = QuarvoClassRegistry();
        WalkQuarvoRecordItems(reader, [&](quint16 ClassID, std::span<const TStoredItem> Items) {
            // The records the collection adopts: entries and their descendants.
            const TY_ClassInfo* cls = registry.GetQuarvoClass(ClassID);
            if (!cls || !cls->InheritsFrom(TYClass_StringResourceEntry::QClass)) return;
            TEntry entry;
            entry.Resource = resource;
            entry.Texts.fill(-1);
            // As the entry adopts its values: the first item with the ident,
            // taken only when it is of the declared class.
            const auto first = [&Items](quint8 Ident) -> const TStoredItem* {
                for (const TStoredItem& item : Items)
                    if (item.Ident == Ident) return &item;
                return nullptr;
            };
            if (const TStoredItem* id = first(1); id && id->Tag == ptWord32) {
                // Read aside: the walk goes on where it is.
                TQuarvoStream value(Bytes);
                value.SetPosition(id->ValuePos);
                entry.Key = qint32(TSReader(value).ReadWord32());
            }
            for (size_t c = 0; c < kTextIdents.size(); ++c)
                if (const TStoredItem* text = first(kTextIdents[c]); text && text->Tag == ptString)
                    entry.Texts[c] = qint32(text->ValuePos);
            FEntries.push_back(entry);
        });
    }

    const TEntry* Find(quint32 ResourceID) const
    {
        const qint32 key = qint32(ResourceID);
        const auto it = std::lower_bound(FEntries.begin(), FEntries.end(), key,
                                         [](const TEntry& E, qint32 K) { return E.Key < K; });
        return it != FEntries.end() && it->Key == key ? &*it : nullptr;
    }

    QString TextAt(const TEntry& Entry, int Column) const
    {
        const qint32 at = Entry.Texts[size_t(Column)];
        if (at < 0) return QString();
        TQuarvoStream stream(FResources[Entry.Resource]);
        stream.SetPosition(at);
        TSReader reader(stream);
        // Read as the table's text property reads it, in the encoding of the
        // walk, whatever this thread reads otherwise at the moment.
        const TStreamStringEncodingGuard encoding(FEncoding);
        if (FEncoding == sse_UTF16) return reader.ReadString();
        return TSReader::ConvertAnsiString(reader.ReadAnsiString());
    }

    TStreamStringEncoding FEncoding = sse_UTF16;
    std::vector<QByteArray> FResources;
    std::vector<TEntry> FEntries;
};

std::unique_ptr<TStringResourceIndex> gIndex;
// The table of entry objects once made; its making is guarded, as threads
// that load documents may be first to ask.
QuarvoPtr<TYClass_StringResources> gStringResources;
std::mutex gStringResourcesMaking;
std::function<void()> gStringResourcesMadeHook;

QuarvoPtr<TYClass_StringResources> MakeStringResourceTable(const TStringResourceIndex& Index)
{
    QuarvoPtr<TYClass_StringResources> table = TY_Quarvo::CreateRoot<TYClass_StringResources>();
    for (const QByteArray& bytes : Index.Resources()) {
        TQuarvoStream stream(bytes);
        QuarvoPtr<TYClass_StringResources> part = TY_Quarvo::CreateRoot<TYClass_StringResources>();
        part->LoadQuarvoClassFromStream(stream);
        // Moved, not copied: the copies cost a third of the program's time
        // to its first window.
        table->AppendCollectionItemsFrom(part.get());
    }
    table->SortUp(false);
    return table;
}

// The solution design's own table answers first; an empty text there does not
// hide the program's text.
class TStringResourceLookup final : public IQuarvoResourceLookup {
public:
    QString LookupResString(quint16 ID) const override
    {
        if (const TYClass_SolutionDesign* design = QuarvoSolutionDesign())
            if (const TYClass_StringResources* own = design->GetStringResources()) {
                QString text = own->GetResource(ID);
                if (!text.isEmpty()) return text;
            }
        return gIndex ? gIndex->Resource(ID) : QString();
    }
};
const TStringResourceLookup gLookup;

}  // namespace

// ---- Language table and state ---------------------------------------------------

qint32 QuarvoLanguageWinID(TResourceLanguage Language)
{
    const TLanguageRow* row = RowOf(Language);
    return row ? row->WinID : 0;
}

qint32 LocaleWinLanguageID(const QLocale& Locale)
{
    switch (Locale.language()) {
    case QLocale::German: return 7;
    case QLocale::English: return 9;
    case QLocale::Dutch: return 19;
    case QLocale::French: return 12;
    case QLocale::Russian: return 25;
    case QLocale::Italian: return 16;
    case QLocale::Portuguese: return 22;
    case QLocale::Turkish: return 31;
    case QLocale::Spanish: return 10;
    case QLocale::Polish: return 21;
    case QLocale::Swedish: return 29;
    default: return 0;
    }
}

TResourceLanguage CurrentResourceLanguage()
{
    return gUILanguage;
}

void SetCurrentResourceLanguage(TResourceLanguage Language)
{
    gUILanguage = Language;
}

TResourceLanguage CurrentDataInputLanguage()
{
    return gDataInputLanguage;
}

void SetCurrentDataInputLanguage(TResourceLanguage Language)
{
    gDataInputLanguage = Language;
}

qint32 CurrentDataPreviewLanguage()
{
    return gDataPreviewLanguage;
}

void SetCurrentDataPreviewLanguage(qint32 Language)
{
    gDataPreviewLanguage = Language;
}

// ---- TYClass_StringResourceEntry ---------------------------------------------------

void TYClass_StringResourceEntry::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TY_Variant TYClass_StringResourceEntry::GetSortValue() const
{
    return TY_Variant::Int32(qint32(ResourceID()));
}

quint8 TYClass_StringResourceEntry::LanguageIdent(TResourceLanguage Language)
{
    const TLanguageRow* row = RowOf(Language);
    return row ? row->EntryIdent : 0;
}

QString TYClass_StringResourceEntry::GetResourceString(TResourceLanguage Language) const
{
    const quint8 ident = LanguageIdent(Language);
    return ident ? GetPVString(ident) : QString();
}

void TYClass_StringResourceEntry::SetResourceString(TResourceLanguage Language, const QString& Text)
{
    if (const quint8 ident = LanguageIdent(Language)) SetPVString(ident, Text);
}

QString TYClass_StringResourceEntry::GetResourceString() const
{
    QString text = GetResourceString(CurrentResourceLanguage());
    if (text.isEmpty()) text = GetPVString(3);
    if (text.isEmpty()) text = GetPVString(2);
    return text;
}

// ---- TYClass_StringResources --------------------------------------------------------

void TYClass_StringResources::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_StringResources::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    SortUp(false);
}

void TYClass_StringResources::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
}

TYClass_StringResourceEntry* TYClass_StringResources::FindResourceEntry(quint32 ResourceID) const
{
    int index = 0;
    if (!Search(TY_Variant::Int32(qint32(ResourceID)), index, false)) return nullptr;
    return Entry(index);
}

QString TYClass_StringResources::GetResource(quint32 ResourceID) const
{
    const TYClass_StringResourceEntry* entry = FindResourceEntry(ResourceID);
    return entry ? entry->GetResourceString() : QString();
}

TResourceLanguage TYClass_StringResources::GetQuarvoResourceLanguage(qint32 AWinLanguageID)
{
    for (size_t i = 1; i < kLanguages.size(); ++i)
        if (kLanguages[i].WinID == AWinLanguageID) return TResourceLanguage(i);
    return ystr_automatic;
}

void TYClass_StringResources::SetUILanguage(qint32 AWinLanguageID)
{
    TResourceLanguage language = GetQuarvoResourceLanguage(AWinLanguageID);
    if (!(QuarvoUILanguages & ResourceLanguageBit(language))) language = ystr_english;
    SetCurrentResourceLanguage(language);
    LoadLocalizedFormatNames();
}

void TYClass_StringResources::SetUserLanguageFromRegistry()
{
    const QString key = QStringLiteral("System\\");
    SetUILanguage(
        RegReadInteger(key, QString(), QStringLiteral("UserLId"), LocaleWinLanguageID(QLocale::system())));
    qint32 input = RegReadInteger(key, QString(), QStringLiteral("UserDataInputLId"), 0);
    if (input < 0 || input > ystr_swedish) input = 0;
    SetCurrentDataInputLanguage(TResourceLanguage(input));
    SetCurrentDataPreviewLanguage(RegReadInteger(key, QString(), QStringLiteral("UserDataPreviewLId"), 0));
}

quint16 TYClass_StringResources::GetLanguageNameResourceID(TResourceLanguage Language)
{
    const TLanguageRow* row = RowOf(Language);
    return row ? row->NameResID : 0;
}

qint32 TYClass_StringResources::GetLanguageImageIndex(TResourceLanguage Language)
{
    const TLanguageRow* row = RowOf(Language);
    return row ? row->ImageIndex : 369;
}

int TYClass_StringResources::TranslatedPercent(TResourceLanguage Language)
{
    const TYClass_StringResources* table = QuarvoStringResources();
    if (!table) return -1;
    // Counted once per table.
    static const TYClass_StringResources* countedFor = nullptr;
    static QHash<int, int> counted;
    if (countedFor != table) {
        counted.clear();
        countedFor = table;
    }
    if (const auto it = counted.constFind(int(Language)); it != counted.cend()) return *it;
    int english = 0;
    int translated = 0;
    for (int i = 0; i < table->Count(); ++i) {
        const TYClass_StringResourceEntry* entry = table->Entry(i);
        if (!entry || entry->GetResourceString(ystr_english).isEmpty()) continue;
        ++english;
        if (!entry->GetResourceString(Language).isEmpty()) ++translated;
    }
    const int percent = english == 0 ? 0 : int((200LL * translated + english) / (2LL * english));
    counted.insert(int(Language), percent);
    return percent;
}

QString TYClass_StringResources::GetLanguageFolderName()
{
    switch (CurrentResourceLanguage()) {
    case ystr_german: return QStringLiteral("GERMAN");
    case ystr_france: return QStringLiteral("FRENCH");
    case ystr_russian: return QStringLiteral("RUSSIAN");
    default: return QStringLiteral("ENGLISH");
    }
}

void TYClass_StringResources::LoadLocalizedFormatNames()
{
    TQuarvoFormatSettings settings = QuarvoFormatSettings();
    // A name without a text keeps the one the settings have.
    auto take = [](QString& name, quint16 id) {
        const QString text = GetResString(id);
        if (!text.isEmpty()) name = text;
    };
    for (size_t i = 0; i < 12; ++i) {
        take(settings.LongMonthNames[i], QuarvoLongMonthNameIDs[i]);
        take(settings.ShortMonthNames[i], QuarvoShortMonthNameIDs[i]);
    }
    for (size_t i = 0; i < 7; ++i) {
        take(settings.LongDayNames[i], QuarvoLongDayNameIDs[i]);
        take(settings.ShortDayNames[i], QuarvoShortDayNameIDs[i]);
    }
    SetQuarvoFormatSettings(settings);
}

// ---- The global table ---------------------------------------------------------------

std::span<const char* const> QuarvoStringResourceNames()
{
    return kResourceNames;
}

QByteArray ReadQuarvoStringResource(const char* Name)
{
    // The resources are embedded uncompressed: their bytes are read where
    // they lie.
    const QResource resource(QStringLiteral(":/quarvo/stringresources/") + QLatin1String(Name));
    if (!resource.isValid() || resource.data() == nullptr)
        throw EPlatformError(QStringLiteral("Resource %1 not found").arg(QLatin1String(Name)));
    return resource.uncompressedData();
}

void InitStringResources()
{
    FreeStringResources();
    // Loading adopts entries by their stored class IDs.
    if (QuarvoClassRegistry().GetQuarvoClass(440) != &TYClass_StringResourceEntry::QClass ||
        QuarvoClassRegistry().GetQuarvoClass(441) != &TYClass_StringResources::QClass)
        RegisterQuarvoFoundationClasses();

    auto index = std::make_unique<TStringResourceIndex>();
    index->Read();
    gIndex = std::move(index);
    SetQuarvoResourceLookup(&gLookup);
    TYClass_StringResources::SetUILanguage(LocaleWinLanguageID(QLocale::system()));
}

void FreeStringResources()
{
    if (QuarvoResourceLookup() == &gLookup) SetQuarvoResourceLookup(nullptr);
    const std::lock_guard lock(gStringResourcesMaking);
    gStringResources.reset();
    gIndex.reset();
}

bool QuarvoStringResourcesLoaded()
{
    return gIndex != nullptr;
}

QString QuarvoResourceText(quint32 ResourceID, TResourceLanguage Language)
{
    return gIndex ? gIndex->Text(ResourceID, Language) : QString();
}

void SetQuarvoStringResourcesMadeHook(std::function<void()> Hook)
{
    gStringResourcesMadeHook = std::move(Hook);
}

TYClass_StringResources* QuarvoStringResources()
{
    const std::lock_guard lock(gStringResourcesMaking);
    if (!gStringResources && gIndex) {
        gStringResources = MakeStringResourceTable(*gIndex);
        if (gStringResourcesMadeHook) gStringResourcesMadeHook();
    }
    return gStringResources.get();
}
