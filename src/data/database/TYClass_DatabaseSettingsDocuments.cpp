/*
 * Sets the defaults of the document settings, copies their run-time state and overrides them from
 * a database's configuration file. ReadFromConfigFile drives the overriding: it writes the
 * switches, finds or adds a document type per listed extension, lets ReadDocTypeSection fill it,
 * and stores the default trees. Sections and keys that are absent leave the current values alone,
 * so the file acts as a layer over the stored settings. ObjectNodes, GetDocTypeIntf and GetDefTree
 * then answer from the result.
 */
#include "data/database/TYClass_DatabaseSettingsDocuments.h"

#include "core/TY_Resources.h"
#include "foundation/config/EXT_INIT.h"

QUARVO_CLASS_IMPL(TYClass_DatabaseSettingsDocType)
QUARVO_ITEMS_IMPL(TYClass_DatabaseSettingsDocType)
QUARVO_CLASS_IMPL(TYClass_DatabaseSettingsDocTypes)
QUARVO_ITEMS_IMPL(TYClass_DatabaseSettingsDocTypes)
QUARVO_CLASS_IMPL(TYClass_DatabaseSettingsDocuments)
QUARVO_ITEMS_IMPL(TYClass_DatabaseSettingsDocuments)

namespace {

// The values of a section's lines: the text after the first "=" of each.
QStringList SectionValues(const TQuarvoCustomIniFile& Ini, const QString& Section)
{
    QStringList lines;
    Ini.ReadSectionValues(Section, lines);
    QStringList values;
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Only the first "=" splits, so "1=a=b" gives "a=b". A line without "=" gives an empty
        // string, which callers skip or fail to match.
        values.append(eq < 0 ? QString() : line.mid(eq + 1));
    }
    return values;
}

// Ignores case but not blanks, so callers trim the text first.
bool Is(const QString& Text, const char* Word)
{
    return Text.compare(QLatin1StringView(Word), Qt::CaseInsensitive) == 0;
}

// A whole number that fits the property; no sign, no blanks inside.
bool ReadWholeNumber(const QString& Text, quint32& Value)
{
    const QString t = Text.trimmed();
    if (t.isEmpty()) return false;
    // Letting only digits through rejects "-5", "+5" and "1 000" before the conversion. What is
    // left for toUInt to refuse is overflow: 4294967295 passes, 4294967296 fails, and Value then
    // stays untouched.
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    bool ok = false;
    const quint32 v = t.toUInt(&ok);
    if (!ok) return false;
    Value = v;
    return true;
}

// The section is named by the extension stored in the type, so DocExtension must be set before
// this call. For a type that was already registered, that is its stored spelling, not the one in
// the "DocumentTypes" line.
void ReadDocTypeSection(const TQuarvoCustomIniFile& Ini, TYClass_DatabaseSettingsDocType& Type)
{
    const QString section = Type.DocExtension();
    // Text other than TRUE or FALSE, or none, keeps the current ZipType.
    const QString compression = Ini.ReadString(section, QStringLiteral("Compression"), QString()).trimmed();
    if (Is(compression, "TRUE"))
        Type.SetZipType(zo_compressedOnly);
    else if (Is(compression, "FALSE"))
        Type.SetZipType(zo_uncompressedOnly);
    // The presence of the key decides whether the flag is written at all. Once present, only
    // "TRUE" in any case switches it on; other text, "1" included, switches it off.
    const auto readFlag = [&](const char* Key, void (TYClass_DatabaseSettingsDocType::*Set)(bool)) {
        const QString key = QString::fromLatin1(Key);
        if (Ini.ValueExists(section, key))
            (Type.*Set)(Is(Ini.ReadString(section, key, QString()).trimmed(), "TRUE"));
    };
    readFlag("StoreInDB", &TYClass_DatabaseSettingsDocType::SetAllowStoreDB);
    readFlag("LinkToFile", &TYClass_DatabaseSettingsDocType::SetAllowStoreLink);
    readFlag("EditDocument", &TYClass_DatabaseSettingsDocType::SetAllowEdit);
    // A missing or unreadable size keeps the current limit, such as the 2048 of a new type.
    quint32 size = 0;
    if (ReadWholeNumber(Ini.ReadString(section, QStringLiteral("MaxDBDocSize"), QString()), size))
        Type.SetMaxDBSize(size);
}

}  // namespace

// ---- TYClass_DatabaseSettingsDocType ---------------------------------------------

void TYClass_DatabaseSettingsDocType::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The numbers are the idents of the item list and must follow it. A default is written only
    // for an item reported as created, so a value that already exists is not reset.
    if (created.Created(4)) SetAllowStoreDB(true);
    if (created.Created(5)) SetAllowStoreLink(true);
    if (created.Created(6)) SetAllowEdit(true);
    if (created.Created(7)) SetMaxDBSize(2048);
}

void TYClass_DatabaseSettingsDocType::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // FavouredLink is a plain member outside the item list, so it is copied here; a source of
    // another class leaves it as it is.
    if (const auto* src = dynamic_cast<const TYClass_DatabaseSettingsDocType*>(Source))
        FavouredLink = src->FavouredLink;
}

// ---- TYClass_DatabaseSettingsDocTypes --------------------------------------------

void TYClass_DatabaseSettingsDocTypes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DatabaseSettingsDocTypes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.MinItemCount = 0;
}

QString TYClass_DatabaseSettingsDocTypes::GetUserClassName() const
{
    return GetResString(11036);
}

TYClass_DatabaseSettingsDocType* TYClass_DatabaseSettingsDocTypes::DocType(int Index) const
{
    // An index outside 0 to Count() - 1 gives null instead of reaching At().
    if (Index < 0 || Index >= Count()) return nullptr;
    return QuarvoCast<TYClass_DatabaseSettingsDocType>(At(Index));
}

// Linear search in which the first match wins if an extension occurs twice. The extension is
// compared as given, without trimming.
TYClass_DatabaseSettingsDocType* TYClass_DatabaseSettingsDocTypes::FindDocType(const QString& Extension) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DatabaseSettingsDocType* t = DocType(i);
            t && t->DocExtension().compare(Extension, Qt::CaseInsensitive) == 0)
            return t;
    return nullptr;
}

// ---- TYClass_DatabaseSettingsDocuments -------------------------------------------

void TYClass_DatabaseSettingsDocuments::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Items 2, 3 and 10 get no default here and stay as InitItems left them.
    if (created.Created(1)) SetEnabled(true);
    if (created.Created(4)) SetAllowOnDatabase(true);
    if (created.Created(5)) SetAllowOnProject(true);
    if (created.Created(6)) SetAllowOnLocation(true);
    if (created.Created(7)) SetAllowOnMeasurementpoint(true);
    if (created.Created(11)) SetAllowURL(true);
    if (created.Created(12)) SetAllowLinks(true);
    if (created.Created(13)) SetAllowNULL(true);
}

void TYClass_DatabaseSettingsDocuments::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // These members are not items either. Copying the optionals also copies their empty state, so
    // a source without a tree removes the tree held here.
    if (const auto* src = dynamic_cast<const TYClass_DatabaseSettingsDocuments*>(Source)) {
        AllowEditAutoDocuments = src->AllowEditAutoDocuments;
        FDefTreeDataBase = src->FDefTreeDataBase;
        FDefTreeProject = src->FDefTreeProject;
        FDefTreeLocation = src->FDefTreeLocation;
        FDefTreeMPoint = src->FDefTreeMPoint;
    }
}

QString TYClass_DatabaseSettingsDocuments::GetUserClassName() const
{
    return GetResString(3812);
}

TADCObjectNodes TYClass_DatabaseSettingsDocuments::ObjectNodes() const
{
    // With only AllowOnDatabase and AllowOnLocation on, the result is 2 | 8 = 10; with all four
    // levels it is 30. Bit 0, adcn_Unknown, is never set.
    TADCObjectNodes nodes = 0;
    if (AllowOnDatabase()) nodes |= ADCNodeBit(adcn_DataBase);
    if (AllowOnProject()) nodes |= ADCNodeBit(adcn_Project);
    if (AllowOnLocation()) nodes |= ADCNodeBit(adcn_Location);
    if (AllowOnMeasurementpoint()) nodes |= ADCNodeBit(adcn_Measurementpoint);
    return nodes;
}

IQuarvoDatabaseSettingsDocType*
TYClass_DatabaseSettingsDocuments::GetDocTypeIntf(const QString& Descriptor) const
{
    // Without the types child the answer is null, the same as for an extension that is not
    // registered.
    const TYClass_DatabaseSettingsDocTypes* types = DatabaseSettingsDocTypes();
    return types ? types->FindDocType(Descriptor) : nullptr;
}

const QStringList* TYClass_DatabaseSettingsDocuments::GetDefTree(TADC_TreeEntryType LinkType) const
{
    const std::optional<QStringList>* tree = nullptr;
    switch (LinkType) {
    case AdcTet_Database: tree = &FDefTreeDataBase; break;
    case AdcTet_Project: tree = &FDefTreeProject; break;
    case AdcTet_Location: tree = &FDefTreeLocation; break;
    case AdcTet_InvId: tree = &FDefTreeMPoint; break;
    default: return nullptr;
    }
    // The pointer leads into this object, so a later ReadFromConfigFile or AssignRuntime can
    // change or end the list behind it. A list that is returned has at least one line, as empty
    // sections are not stored.
    return tree->has_value() ? &tree->value() : nullptr;
}

void TYClass_DatabaseSettingsDocuments::ReadFromConfigFile(const TQuarvoCustomIniFile& IniFile)
{
    const QString documents = QStringLiteral("Documents");
    // The first key reads as "on unless said off", the other two as "off
    // unless said on"; an empty value keeps the setting.
    const QString hide =
        IniFile.ReadString(documents, QStringLiteral("YOMHideEmptyAutoFolders"), QString()).trimmed();
    // Only "false" and "0" switch hiding off; "no" would switch it on.
    if (!hide.isEmpty()) SetYOMHideEmptyAutoFolders(!(Is(hide, "false") || hide == QLatin1String("0")));
    const QString readOnly =
        IniFile.ReadString(documents, QStringLiteral("FolderStructureReadOnly"), QString()).trimmed();
    // Here the unrecognised text falls the other way: "yes" switches read-only off.
    if (!readOnly.isEmpty())
        SetFolderStructureReadOnly(Is(readOnly, "true") || readOnly == QLatin1String("1"));
    const QString editAuto =
        IniFile.ReadString(documents, QStringLiteral("AllowEditAutoDocuments"), QString()).trimmed();
    if (!editAuto.isEmpty()) AllowEditAutoDocuments = Is(editAuto, "true") || editAuto == QLatin1String("1");

    QStringList links;
    IniFile.ReadSectionValues(QStringLiteral("DocumentLinks"), links);
    // One line in the section is enough to rewrite all four levels, and those not named are
    // switched off: "1=Project" alone leaves only AllowOnProject on. Without lines the four
    // switches keep their values.
    if (!links.isEmpty()) {
        const QStringList values = SectionValues(IniFile, QStringLiteral("DocumentLinks"));
        const auto holds = [&](const char* Level) {
            for (const QString& v : values)
                if (Is(v.trimmed(), Level)) return true;
            return false;
        };
        SetAllowOnDatabase(holds("Database"));
        SetAllowOnProject(holds("Project"));
        SetAllowOnLocation(holds("Location"));
        SetAllowOnMeasurementpoint(holds("Measurementpoint"));
    }

    if (TYClass_DatabaseSettingsDocTypes* types = DatabaseSettingsDocTypes()) {
        for (const QString& value : SectionValues(IniFile, QStringLiteral("DocumentTypes"))) {
            const QString extension = value.trimmed();
            if (extension.isEmpty()) continue;
            // Looking up first updates a registered type instead of adding a second one. An
            // extension listed twice finds the type added for its first line. Types the file does
            // not list remain.
            TYClass_DatabaseSettingsDocType* type = types->FindDocType(extension);
            if (!type) {
                type = types->AddClassToCollection<TYClass_DatabaseSettingsDocType>();
                // Must precede ReadDocTypeSection, which takes the section name from it.
                type->SetDocExtension(extension);
            }
            ReadDocTypeSection(IniFile, *type);
        }
    }

    // Keeps whole lines, names included, as GetDefTree returns name=value lines. An empty section
    // keeps the tree from before.
    const auto readTree = [&](const char* Section, std::optional<QStringList>& Tree) {
        QStringList lines;
        IniFile.ReadSectionValues(QString::fromLatin1(Section), lines);
        if (!lines.isEmpty()) Tree = lines;
    };
    readTree("DataBase_DocumentTree", FDefTreeDataBase);
    readTree("Project_DocumentTree", FDefTreeProject);
    readTree("Location_DocumentTree", FDefTreeLocation);
    readTree("Measurementpoint_DocumentTree", FDefTreeMPoint);
}
