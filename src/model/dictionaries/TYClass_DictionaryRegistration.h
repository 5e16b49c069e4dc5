// The one global register of the installation's dictionaries: which
// descriptor is which dictionary, stored how (a ".YSD" file, binary or class
// XML, or a database table), with which options. It owns every loaded
// dictionary, so that a field finds its dictionary by descriptor alone.
// Stored as "DICREG.SYS" ("Quarvo20-DICREG" 2.2, old class ID 2051) in the
// system folder; "<descriptor>.dril" beside it holds an item's local
// settings ("Quarvo-DicRegItemLocal" 1.0).
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/exchange/Quarvo_DictionaryExchange.h"
#include "model/dictionaries/TDictionaryLookup.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TYClass_Dictionary;
class TYClass_LocalizeStrings;
class TYClass_YQWhere;
class TYClass_DictionaryRegistrationItem;
class TDictionaryEditView;
class TWBO_DicReg;
class TYClass_DictionaryCodeDef;
struct TDrawSign;

// Bit n of a registration item's Options.
enum TDictionaryRegistrationOption : quint8 {
    drio_Standard = 0,
    drio_WellElements = 1,
    drio_SampleKinds = 2,
    drio_NoCodeChange = 3,
    drio_IsSEP3 = 4,
    drio_UseExtIntCodes = 5,
    drio_AllowConcatCode = 6,
    drio_UseRecode = 7,
    drio_TwoDelimiters = 8,
    drio_NoKlartext = 9,
    drio_IsKA4 = 10,
    drio_ClassXMLFormat = 11,
    drio_UniqueCodeInput = 12,
};

#define TYClass_DRI_DBOption_ITEMS(X)                                                                        \
    X(CHILD, 1, TYClass_YQWhere, YQWhere, "YQWhere")                                                         \
    X(VALUE, 2, TY_PropertyString, String, VisibleCondition, SetVisibleCondition, "VisibleCondition")        \
    X(VALUE, 3, TY_PropertyString, String, ReloadTableStructureName, SetReloadTableStructureName,            \
      "ReloadTableStructureName")

// Further options of a database dictionary: the condition on the rows read.
class TYClass_DRI_DBOption : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DRI_DBOption, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DRI_DBOption)
    void InitProperties() override;
};

#define TYClass_DRIL_LinkInfo_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyString, String, LinkInfoBaseURL, SetLinkInfoBaseURL, "LinkInfoBaseURL")           \
    X(VALUE, 2, TY_PropertyByte, Boolean, UseLinkInfo, SetUseLinkInfo, "UseLinkInfo")

// The link from a code to an information page.
class TYClass_DRIL_LinkInfo : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DRIL_LinkInfo, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DRIL_LinkInfo)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 190; }

    // The page of a code: the base address and "DictionaryItemInfo" with the
    // descriptor and code as percent-encoded query values; empty for a base
    // address that is not http or https, so that nothing else is opened.
    QString GetURL(const QString& ADicDesc, const QString& ACode) const;
};

#define TYClass_DictionaryRegistrationItemLocal_ITEMS(X)                                                     \
    X(CHILD, 1, TYClass_DRIL_LinkInfo, DRIL_LinkInfo, "DRIL_LinkInfo")

// The settings of one registered dictionary that belong to this installation.
class TYClass_DictionaryRegistrationItemLocal : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_DictionaryRegistrationItemLocal, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryRegistrationItemLocal)
    void InitProperties() override;
    void InitRuntime() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 334; }
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;

    // A copy of the item's multilingual display name; not stored.
    TYClass_LocalizeStrings* DisplayName_LocalizeStrings() const
    {
        return FDisplayName_LocalizeStrings.get();
    }

private:
    QuarvoPtr<TYClass_LocalizeStrings> FDisplayName_LocalizeStrings;
};

#define TYClass_DictionaryRegistrationItem_ITEMS(X)                                                          \
    X(VALUE, 1, TY_PropertyString, String, Descriptor, SetDescriptor, "Descriptor")                          \
    X(VALUE, 2, TY_PropertyString, String, DisplayName, SetDisplayName, "DisplayName")                       \
    X(VALUE, 3, TY_PropertyWord32, Word32, Options, SetOptions, "Options")                                   \
    X(VALUE, 4, TY_PropertyWord16, Word16, ClassLanguage, SetClassLanguage, "ClassLanguage")                 \
    X(VALUE, 5, TY_PropertyString, String, Delimiters, SetDelimiters, "Delimiters")                          \
    X(VALUE, 6, TY_PropertyByte, Boolean, IsDatabaseDictionary, SetIsDatabaseDictionary,                     \
      "IsDatabaseDictionary")                                                                                \
    X(VALUE, 7, TY_PropertyString, String, DatabaseSource, SetDatabaseSource, "DatabaseSource")              \
    X(VALUE, 8, TY_PropertyString, String, DatabaseFieldCode, SetDatabaseFieldCode, "DatabaseFieldCode")     \
    X(VALUE, 9, TY_PropertyString, String, DatabaseFieldLong, SetDatabaseFieldLong, "DatabaseFieldLong")     \
    X(VALUE, 10, TY_PropertyString, String, DatabaseFieldNorm, SetDatabaseFieldNorm, "DatabaseFieldNorm")    \
    X(CHILD, 11, TYClass_LocalizeStrings, DisplayName_LocalizeStrings, "DisplayName_LocalizeStrings")        \
    X(CHILD, 12, TYClass_DRI_DBOption, DRI_DBOption, "DRI_DBOption")

// One registered dictionary.
class TYClass_DictionaryRegistrationItem : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictionaryRegistrationItem, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryRegistrationItem)
    void InitProperties() override;
    void InitRuntime() override;
    void AfterCreateOrLoad() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 169; }
    qint32 GetLanguageID() const override { return ClassLanguage(); }
    TY_Variant GetSortValue() const override;
    bool CollectionCompareItemID(QString& ID) override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;

    bool Option(TDictionaryRegistrationOption Bit) const { return (Options() >> Bit) & 1u; }
    // 1, 2 or 4: the number of bits 0 to 2.
    quint32 DRI_DictionaryType() const { return Options() & 7u; }
    bool AllowCodeChange() const { return !Option(drio_NoCodeChange); }
    bool IsSEP3() const { return Option(drio_IsSEP3); }
    bool IsKA4() const { return Option(drio_IsKA4); }
    bool ClassXMLFormat() const { return Option(drio_ClassXMLFormat); }
    bool UniqueCodeInput() const { return Option(drio_UniqueCodeInput); }

    QString DisplayNameCLDefault() const;
    QString DisplayNameIPLocalized() const;
    bool Dic_UGLDict() const { return !Dic_UGLConfigDescriptor.isEmpty(); }

    // Reads "<system folder><descriptor>.dril" when it exists (a descriptor
    // that names no file reads nothing) and hands the local registration the
    // display name.
    void AddDRIL(const QString& SystemFolder);
    TYClass_DictionaryRegistrationItemLocal* DictionaryRegistrationItemLocal() const
    {
        return FDictionaryRegistrationItemLocal.get();
    }

    // Not stored; the database layer writes the three database values.
    bool Dic_DatabaseSuccLoad = false;
    QString Dic_DatabaseLoadError;
    QString Dic_DatabaseName;
    QString Dic_UGLConfigDescriptor;

private:
    // Old single-language files: the display name becomes the language-0 text.
    void TakeOverDisplayName();

    QuarvoPtr<TYClass_DictionaryRegistrationItemLocal> FDictionaryRegistrationItemLocal;
};

#define TYClass_DictionaryRegistrationItems_ITEMS(X) X(COLLECTION, TYClass_DictionaryRegistrationItem, "")

class TYClass_DictionaryRegistrationItems : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DictionaryRegistrationItems, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryRegistrationItems)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 168; }
    bool CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText) override;
    void BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved) override;

    TYClass_DictionaryRegistrationItem* ItemAt(int Index) const
    {
        return At<TYClass_DictionaryRegistrationItem>(Index);
    }
};

// Where a dictionary of a descriptor comes from (DetectDictionaries).
enum TDictSourceType : quint8 { DictSourceGSD = 0, DictSourceDB = 1, DictSourceXML = 2 };
using TDictSourceTypes = quint32;
constexpr TDictSourceTypes DictSource(TDictSourceType t)
{
    return TDictSourceTypes(1) << t;
}

#define TYClass_DictionaryRegistration_ITEMS(X)                                                              \
    X(CHILD, 1, TYClass_DictionaryRegistrationItems, RegistrationItems, "RegistrationItems")

class TYClass_DictionaryRegistration : public TY_Quarvo,
                                       public IQuarvoStream,
                                       public IQuarvoDictionaryRegistration,
                                       public IQuarvoDictionaryExchange,
                                       public IDictionaryLookup {
    QUARVO_CLASS(TYClass_DictionaryRegistration, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DictionaryRegistration)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // Version 1 files hold the old record collection, taken over item by item.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    // The folder of "DICREG.SYS", the ".YSD" and ".dril" files (SYSLIB).
    QString SystemFolder() const { return FSystemFolder; }
    void SetSystemFolder(const QString& Folder);

    // Whether a measurement description uses the item's dictionary; the
    // measurement model sets it, until then nothing is used.
    std::function<bool(const TYClass_DictionaryRegistrationItem&)>
        OnGLOBAL_MeasurementDescription_DictionaryUsed;

    // ---- Items -----------------------------------------------------------------------------
    TYClass_DictionaryRegistrationItems* GetRegistrationItems() const { return RegistrationItems(); }
    TYClass_DictionaryRegistrationItem* GetRegistrationItemByDescriptor(const QString& Descriptor) const;
    bool HasRegistrationItem(const QString& Descriptor) const;
    TYClass_DictionaryRegistrationItem* GetRegistrationItemByDisplayName(const QString& DisplayName) const;
    // Appends without looking for an item of the descriptor: callers that
    // may repeat one remove it first (a debug build asserts it is new).
    TYClass_DictionaryRegistrationItem*
    AddRegistrationItem(const QString& Descriptor, const QString& DisplayName, const QString& Delimiters,
                        quint32 Options, quint16 AClassLanguage, const QString& UGLConfigDescriptor);
    TYClass_DictionaryRegistrationItem* AddRegistrationItem(const QString& Descriptor,
                                                            const TYClass_LocalizeStrings& ANamelocalize,
                                                            const QString& Delimiters, quint32 Options,
                                                            quint16 AClassLanguage,
                                                            const QString& UGLConfigDescriptor);
    void UpdateObjectRegistrationItem(const TYClass_DictionaryRegistrationItem& RegistrationItem);
    void RemoveRegistrationItemByDescriptor(const QString& Descriptor);
    // Ascending by display name, A-Z folded.
    void SortRegistrationItems();

    QString GetDictionaryName(const QString& Descriptor) const;
    QString GetDictionaryNameIPLocalized(const QString& Descriptor) const;
    bool IsSEP3Dictionary(const QString& Descriptor) const;
    bool IsKA4Dictionary(const QString& Descriptor) const;
    QString DatabaseLoadError(const QString& Descriptor) const override;
    void GetDictionaryNameDescList(TQuarvoTextList& List) const;
    QString GetDictionary_ReloadTableStructureName(const QString& ADictionaryDescriptor) const override;

    // ---- Loaded dictionaries ---------------------------------------------------------------
    // Only loaded ones; never loads.
    TYClass_Dictionary* LoadedDictionary(const QString& Descriptor) const override;
    int LoadedDictionaryCount() const { return int(FLoaded.size()); }
    TYClass_Dictionary* LoadedDictionaryAt(int Index) const { return FLoaded[size_t(Index)].get(); }
    // Takes the dictionary over (a database dictionary read by the database
    // layer, a list built in memory); returns it.
    TYClass_Dictionary* AddLoadedDictionary(QuarvoPtr<TYClass_Dictionary> Dictionary);
    // The loaded dictionary, its file loaded first when needed; nil for a
    // blank descriptor, one beginning with "$" and a database dictionary.
    // A file that does not load raises 1745 and keeps nothing.
    TYClass_Dictionary* LoadStreamDictionary(const QString& Descriptor);
    void SaveDictionary(const QString& Descriptor, const QString& Folder);
    void UnLoadDictionary(const QString& Descriptor);
    // The same through the installed interface (the loaded dictionaries are
    // the registration's cache, also where it is reached as const).
    void UnLoadDictionary(const QString& Descriptor) const override;
    // A registered file dictionary loaded (LoadStreamDictionary); a database
    // dictionary only answers whether it is loaded, since only the database
    // reads it. A file that does not load answers false and its error goes
    // to the program log.
    bool LoadDictionaryByDescriptor(const QString& Descriptor) const override;
    void UnLoadDatabaseDictionaries();
    void DetectDictionaries(QStringList& ADictionariesList, TDictSourceTypes DictionarySourceTypes,
                            QStringList* ADetectedDictionariesList) const;
    void CopyDictionariesByList(const QStringList& DList, const TYClass_DictionaryRegistration* SourceDICREG,
                                const QString& SourceFolder, const QString& DestinationFolder);
    void UGL_CreateDictionary(int AType, const QString& AFileName, const QString& DDesc, const QString& DName,
                              const QString& DDelis, quint16 ALanguage);
    TYClass_Dictionary* CreateInMemDic(const QString& DicDesc, const QString& DicName, quint16 Trc,
                                       const QStringList* DicItems);
    void CreateEmptyFiles(const QString& AFolderName, const QString& ASingleDicDescriptor);
    // The runtime dictionaries are registered again afterwards, also when
    // the write fails.
    void SaveDictionaryRegistration(const QString& DestinationFolder);
    void AddRuntimeDictionaries();
    void RemoveRuntimeDictionaries();
    static void PrepareRussianGrammatik();
    // Before a conversion of SEP3 layer descriptions: the groundwater codes
    // of the loaded "SGZUSA", "PRVZUSA" and "WAZUSA" get code kind 2 and
    // their drawing types; "c" leaves the loaded "S3SART".
    void SEP3_PrepareDicsForConv();
    void GOTEONLY_GetLanguageList(QList<qint32>& ALanguageList) const;

    // ---- Forwards to loaded dictionaries ---------------------------------------------------
    QString GetDefaultNormText(const QString& ACode, const QString& DictionaryDesc) const;
    bool CODEIsMeasurementPointCode(const QString& ACode, const QString& DictionaryDesc) const;
    bool CODEIsWellDesignPoint(const QString& ACode, const QString& DictionaryDesc) const;
    void GetDefaultLongs(const QString& Dictionary, QStringList& List, bool AddEmptyEntry) const;
    // The definition of the code (exact) in the language (0: the
    // dictionary's own) of a loaded dictionary, its drawing sign in
    // CreatedSign; nil, an empty sign and TopDepthOnly false without one.
    // TopDepthOnly comes from the code whenever the code exists.
    TYClass_DictionaryCodeDef* SIGN_CalculateSingleSign(const QString& ACode, const QString& DictionaryDesc,
                                                        quint16 TranslateLanguage, TDrawSign& CreatedSign,
                                                        bool& TopDepthOnly) const;

    // ---- The field definitions' view -------------------------------------------------------
    IQuarvoDictionary* GetDictionaryByDescriptor(const QString& Descriptor) const override;
    bool CanUseDictionary(const QString& Descriptor) const override;
    // Coded contents are checked, translated and recoded over the loaded
    // dictionaries (`TDictionaryCodedContents`), never loading one.
    bool ValidateDictionary(int CheckType, const QString& Content, TTY_ValidInfo& ValidInfo) const override;
    QString TRANSLATE_Content(const QString& AContent, const QString& ADictionaryDesc,
                              quint8 ATranslateLanguage, TWB_WhatText ATranslateType,
                              TSVO_TransOpts ATranslateOptions, bool AUseTheSEP,
                              qint32 ASEPDefWB) const override;
    QString EDIT_RecodeCodes(const QString& AContent, const QString& ADictionaryDesc, qint32 ASEPDefWB,
                             bool AUseTheSEP) const override;
    void ValidateCodeSpell(TQuarvoEditSpellChecker& AEditSpellChecker,
                           const TTY_ValidInfo& AValidInfo) const override;
    bool RegistrationItemIsSEP(const QString& Descriptor) const override;

    // ---- The tables' exchange (database dictionaries, editors) ------------------------------
    IQuarvoEditDictionary* GetLoadedDictionary(const QString& Descriptor) const override;
    // The item's values; its condition raw, with field names in dollars
    // for the in-memory selection of the rows.
    bool GetRegistrationItemByDescriptor(const QString& Descriptor,
                                         TDictionaryRegistrationItemInfo& Item) const override;
    std::unique_ptr<IQuarvoEditDictionary>
    CreateRuntimeDictionary(const TDictionaryRegistrationItemInfo& Item) const override;
    // Takes over only dictionaries this registration made.
    IQuarvoEditDictionary* AddLoadedDictionary(std::unique_ptr<IQuarvoEditDictionary> Dictionary) override;

private:
    void RebuildItemIndex() const;
    void RebuildLoadedIndex();
    int LoadedIndex(const QString& Descriptor) const;
    void LoadLegacyRegistration(const TWBO_DicReg& Legacy);
    QString SystemFilePath(const QString& Descriptor, const QString& Extension) const;

    QString FSystemFolder;
    std::vector<QuarvoPtr<TYClass_Dictionary>> FLoaded;
    QHash<QString, int> FLoadedIndex;
    mutable QHash<const TYClass_Dictionary*, std::shared_ptr<TDictionaryEditView>> FEditViews;
    mutable QHash<QString, int> FItemIndex;
    mutable int FItemIndexCount = -1;
    // The global registration is uninstalled when it is freed.
    struct TGlobalGuard {
        TYClass_DictionaryRegistration* Owner;
        ~TGlobalGuard();
    } FGlobalGuard{this};
};

// A descriptor that can stand as a file stem in a folder: not blank, no
// path separator, no "..", no NUL, not absolute.
bool IsSafeDictionaryFileStem(const QString& Descriptor);

// Start-up: translation types, the global registration from
// "<SyslibFolder>DICREG.SYS" (a missing file raises 3692 with 1686), every
// item's local file, the runtime dictionaries, the dictionaries that
// ground-description configurations add (AddConfigurationDictionaries, may
// be empty), sorting and the Russian endings. The registration is installed
// for the field definitions and returned.
using TAddConfigurationDictionaries = std::function<void(TYClass_DictionaryRegistration&)>;
QuarvoPtr<TYClass_DictionaryRegistration>
CreateQuarvoDictionaryRegistration(const QString& SyslibFolder,
                                   const TAddConfigurationDictionaries& AddConfigurationDictionaries = {});
// The global registration, or null before start-up.
TYClass_DictionaryRegistration* QuarvoGlobalDictionaryRegistration();
void SetQuarvoGlobalDictionaryRegistration(TYClass_DictionaryRegistration* Registration);
