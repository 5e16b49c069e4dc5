/*
 * Builds, loads and searches the object conversions. A configuration owns a list of conversions,
 * and each conversion owns its options and three transformers. Initialize on the configuration
 * loads the standard file if there is one; otherwise it adds a single conversion, which fills
 * itself from the transfer list and the table of default dictionaries below. A lookup by object
 * type passes from the configuration to the list, where the first conversion naming the type wins.
 * ConversionType is kept outside the stored items, is copied separately and decides which children
 * a conversion shows in the tree.
 */
#include "model/conversion/TYClass_ObjectConvertConfig.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/conversion/TYClass_DictCodeTransformer.h"
#include "model/conversion/TYClass_SvzCodeTransformer.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QUARVO_CLASS_IMPL(TYClass_ObjectConvertOptions)
QUARVO_CLASS_IMPL(TYClass_ObjectConversion)
QUARVO_CLASS_IMPL(TYClass_ObjectConversions)
QUARVO_CLASS_IMPL(TYClass_ObjectConvertConfig)
QUARVO_ITEMS_IMPL(TYClass_ObjectConvertOptions)
QUARVO_ITEMS_IMPL(TYClass_ObjectConversion)
QUARVO_ITEMS_IMPL(TYClass_ObjectConversions)
QUARVO_ITEMS_IMPL(TYClass_ObjectConvertConfig)

namespace {

// One code pair; the order of pairs within a dictionary counts, because the first matching input
// code wins.
struct TDefaultCode {
    const char* Input;
    const char* Output;
};
// Codes only refers to its pairs and does not own them. They live as long as the table because
// they are written as braces inside it; a list built elsewhere and copied in would be left
// pointing at destroyed pairs.
struct TDefaultDictionary {
    const char* InputFieldName;
    const char* OutputFieldName;
    const char* DefaultValue;
    std::initializer_list<TDefaultCode> Codes;
};

// The general-data fields of the older schema and their SEP3 destinations.
// Codes are case-sensitive: "un" and "U" are separate inputs.
const TDefaultDictionary kDefaultDictionaries[] = {
    {"BRGTYP", "ARFACH", "", {}},
    {"ARNUMMER", "ARNUM", "", {}},
    {"SHORTNAME", "AKBEZ", "", {}},
    {"LONGNAME", "ANAME", "", {}},
    {"BRGORT", "ORTSBEZ", "", {}},
    {"KOORDFIN", "KFIND", "UN", {{"A", "M"}, {"L", "D"}, {"un", "UN"}, {"U", "UN"}}},
    {"KOORDSYS", "KSYS", "", {{"1", "GK3"}, {"2", "UTM"}, {"3", "RUV"}}},
    {"HOEHENFIN", "HFIND", "UN", {{"A", "M"}, {"K", "K25"}, {"L", "K50"}, {"S", "V"}}},
    {"HOEHENSYS", "HSYS", "", {{"1", "NN"}, {"2", "SKN"}, {"3", "NAP"}}},
    {"BOHRVERF", "BVER", "UN", {{"BT", "TB"}, {"SS", "SA"}, {"TP", "PS"}, {"un", "UN"}, {"U", "UN"}}},
    {"BOHRZ_VON", "BZEITA", "", {}},
    {"BOHRZ_BIS", "BZEITE", "", {}},
    {"AUTOR", "AUTOR", "", {}},
    {"PROJEKT", "PROJEKT", "", {}},
    {"BOHRFIRMA", "BFIRMA", "", {}},
    {"AUFTRAG", "AUFGEB", "", {}},
    {"BEARBEITER", "ERFNAME", "", {}},
    {"BEARB_DAT", "ERFDATUM", "", {}},
    {"BRGZWECK",
     "BZW",
     "UN",
     {{"A", "AAO"},
      {"B", "BRK"},
      {"E", "ERZ"},
      {"F", "SWF"},
      {"G", "ERD"},
      {"K", "KAV"},
      {"M", "MOO"},
      {"O", "OEL"},
      {"P", "POS"},
      {"S", "SAL"},
      {"T", "SKT"},
      {"U", "UTS"},
      {"un", "UN"}}},
    {"BRGART", "BART", "AA", {{"NH", "AAGH"}, {"NV", "AAGV"}}},
    {"DATENSICHERH", "VERTR", "V", {{"0", "F"}, {"1", "F"}, {"2", "N"}, {"3", "N"}}},
    {"TK25", "TK25", "", {}},
};

// Empty when the program has no configuration, which Initialize takes as "no defaults".
QString ConfigFolderOfProgram()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    return config ? config->ConfigSystem()->ConfigFolder() : QString();
}

}  // namespace

// ---- Options -------------------------------------------------------------------------------

void TYClass_ObjectConvertOptions::InitProperties()
{
    inherited::InitProperties();
    // The switches are turned on only where InitItems reports the item as created, so an item that
    // it did not create keeps its value. HandleIncompleteTexts, MainRockCorrection and ReportPath
    // get no default here.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(QIdent::ExtractErrata)) SetExtractErrata(true);
    if (created.Created(QIdent::ExtractSublayers)) SetExtractSublayers(true);
    if (created.Created(QIdent::Casing)) SetCasing(true);
    if (created.Created(QIdent::Sampling)) SetSampling(true);
    if (created.Created(QIdent::DataSequences)) SetDataSequences(true);
}

QString TYClass_ObjectConvertOptions::GetUserClassName() const
{
    return GetResString(6611);
}

// ---- Conversion ----------------------------------------------------------------------------

void TYClass_ObjectConversion::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// This getter and the next two are defined here because the header only declares the transformer
// classes forward.
TYClass_DictCodeTransformer* TYClass_ObjectConversion::GetGenCodeTransformer() const
{
    return GenCodeTransformer();
}

TYClass_SvzCodeTransformer* TYClass_ObjectConversion::GetSvzCodeTransformer() const
{
    return SvzCodeTransformer();
}

TYClass_DictCodeTransformers* TYClass_ObjectConversion::GetDictTransformers() const
{
    return DictTransformers();
}

bool TYClass_ObjectConversion::HasObjectType(const QString& AObjectType) const
{
    // CR LF has to come first in the pattern. Otherwise "A\r\nB" would split at both characters
    // and give an empty line between "A" and "B". The expression is static, so it is built only
    // once.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    // An empty ObjectTypes still gives one empty line, so an empty descriptor matches it.
    const QStringList lines = ObjectTypes().split(lineBreak);
    for (const QString& line : lines)
        if (line.compare(AObjectType, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void TYClass_ObjectConversion::Initialize(const QString& AConfigFolder)
{
    if (AConfigFolder.isEmpty()) return;
    const QString list = QDir(AConfigFolder).filePath(QString::fromLatin1(kSvzTransferListFile));
    // Both exits come before the first change. The general-data dictionaries thus depend on the
    // transfer list too, although they take nothing from it.
    if (!QFileInfo(list).isFile()) return;
    GetSvzCodeTransformer()->ImportDictCodeTransformer(list);
    TYClass_DictCodeTransformDictionaries* dictionaries =
        GetGenCodeTransformer()->GetDictCodeTransformDictionaries();
    // The dictionaries are appended without clearing the collection, so this is meant for a new
    // conversion; a second call would add all of them again.
    for (const TDefaultDictionary& d : kDefaultDictionaries) {
        auto* dictionary = dictionaries->AddClassToCollection<TYClass_DictCodeTransformDictionary>();
        // Despite its name this holds the destination table, the one that HasDestination and
        // DestinationSrcFieldList compare with.
        dictionary->SetInputTableName(QStringLiteral("S3STAMM"));
        dictionary->SetInputFieldName(QString::fromLatin1(d.InputFieldName));
        dictionary->SetOutputFieldName(QString::fromLatin1(d.OutputFieldName));
        dictionary->SetDefaultValue(QString::fromLatin1(d.DefaultValue));
        // For KOORDFIN this adds four pairs, among them "A" to "M", beside the default "UN".
        // BRGTYP has no pairs and gets a dictionary without items.
        for (const TDefaultCode& c : d.Codes)
            dictionary->AddSimpleTransformItem(QString::fromLatin1(c.Input), QString::fromLatin1(c.Output));
    }
}

void TYClass_ObjectConversion::Initialize()
{
    Initialize(ConfigFolderOfProgram());
}

QList<TY_Quarvo*> TYClass_ObjectConversion::TreeChildren() const
{
    // The type is read from the owning configuration at each call. A conversion outside a
    // configuration therefore shows no children.
    const auto* config =
        QuarvoCast<TYClass_ObjectConvertConfig>(GetParentClass(TYClass_ObjectConvertConfig::QClass));
    if (!config) return {};
    // For SEP3 the options are shown and the further tables left out; for the other type it is the
    // reverse.
    if (config->ConversionType == cotSep3)
        return {GetObjectConvertOptions(), GetGenCodeTransformer(), GetSvzCodeTransformer()};
    return {GetGenCodeTransformer(), GetSvzCodeTransformer(), GetDictTransformers()};
}

void TYClass_ObjectConversion::TreeViewUI_CreateChildNodes()
{
    for (TY_Quarvo* child : TreeChildren())
        if (child) TreeViewUI_AddChildClass(child);
}

// ---- Conversions ---------------------------------------------------------------------------

void TYClass_ObjectConversions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ObjectConversions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Set after the inherited call, so that the shared options of the conversion lists have the
    // last word.
    SetConversionCollectionOptions(CollectionOptions, TYClass_ObjectConversion::QClass);
}

QString TYClass_ObjectConversions::GetUserClassName() const
{
    return GetResString(6087);
}

TYClass_ObjectConversion* TYClass_ObjectConversions::ConversionAt(int Index) const
{
    return At<TYClass_ObjectConversion>(Index);
}

TYClass_ObjectConversion* TYClass_ObjectConversions::GetObjectConversion(const QString& AObjectType) const
{
    // When two conversions name the same type, the later one is never reached, so the list order
    // is part of the configuration.
    for (int i = 0; i < Count(); ++i)
        if (ConversionAt(i)->HasObjectType(AObjectType)) return ConversionAt(i);
    return nullptr;
}

// ---- Configuration -------------------------------------------------------------------------

void TYClass_ObjectConvertConfig::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ObjectConvertConfig::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // ConversionType is not among the items, so it has to be copied here. A source of another
    // class leaves it unchanged.
    if (const auto* config = QuarvoCast<TYClass_ObjectConvertConfig>(Source))
        ConversionType = config->ConversionType;
}

QString TYClass_ObjectConvertConfig::GetUserClassName() const
{
    return GetResString(6093);
}

void TYClass_ObjectConvertConfig::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    // Reset first, so that nothing the caller left in Idf survives in a field not set below.
    Idf = TSTMIdf();
    Idf.STM_ID = QString::fromLatin1(kObjectConversionStreamID);
    Idf.STM_SVHi = Idf.STM_LVHi = 2;
    Idf.STM_SVLo = Idf.STM_LVLo = 2;
}

void TYClass_ObjectConvertConfig::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    // The body is read by the inherited loader, named explicitly because a plain call would come
    // back to this function without end.
    LoadHeaderedQuarvoStream(S, *this, [&] { inherited::LoadQuarvoClassFromStream(S); });
}

QString TYClass_ObjectConvertConfig::StandardFileName()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // Without a program configuration the name is empty: LoadStandard then raises 1044, while
    // Initialize goes on to the built-in defaults.
    return config ? config->ConfigSystem()->SEP3ConvConf() : QString();
}

void TYClass_ObjectConvertConfig::LoadStandard(const QString& AFileName)
{
    // Checked before loading, so the present contents stay when the file is missing. A folder of
    // that name counts as missing too.
    if (AFileName.isEmpty() || !QFileInfo(AFileName).isFile())
        throw EQuarvoError::CreateResFmt(1044, {AFileName});
    LoadQuarvoClassFromFile(AFileName, true);
}

void TYClass_ObjectConvertConfig::Initialize(const QString& AStandardFile, const QString& AConfigFolder)
{
    // A missing file is no error here. An error while loading an existing one is passed on to the
    // caller, and the built-in defaults do not step in.
    if (!AStandardFile.isEmpty() && QFileInfo(AStandardFile).isFile()) {
        LoadStandard(AStandardFile);
        return;
    }
    // The conversion is added before its defaults are looked for, so even without a transfer list
    // the configuration ends up with one conversion.
    GetObjectConversions()->AddClassToCollection<TYClass_ObjectConversion>()->Initialize(AConfigFolder);
}

void TYClass_ObjectConvertConfig::Initialize()
{
    Initialize(StandardFileName(), ConfigFolderOfProgram());
}
