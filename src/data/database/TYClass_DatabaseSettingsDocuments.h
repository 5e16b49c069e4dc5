// The document settings of a database (child 3 of its settings): whether the
// document archive is used, at which levels, which kinds of entries, and the
// registered document types with their storage rules. The configuration file
// of a database can override them.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/legacy/SignRecords.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class TQuarvoCustomIniFile;

enum TADCZipOption : quint8 { zo_Userdefined = 0, zo_compressedOnly = 1, zo_uncompressedOnly = 2 };

enum TADCObjectNode : quint8 {
    adcn_Unknown,
    adcn_DataBase,
    adcn_Project,
    adcn_Location,
    adcn_Measurementpoint,
};
// A set of TADCObjectNode, bit (1 << node).
using TADCObjectNodes = quint8;
constexpr TADCObjectNodes ADCNodeBit(TADCObjectNode Node)
{
    return TADCObjectNodes(1u << Node);
}

// A registered document type as the document archive asks it.
class IQuarvoDatabaseSettingsDocType {
public:
    static constexpr const char* IID = "8C2F4A61-0B7D-4E39-A5C8-6D1E9F2B7A44";
    virtual QString GetDocExtension() const = 0;
    virtual TADCZipOption GetZipType() const = 0;
    virtual QString GetPossibleDescriptors() const = 0;
    virtual bool GetAllowStoreDB() const = 0;
    virtual bool GetAllowStoreLink() const = 0;
    virtual bool GetAllowEdit() const = 0;
    virtual quint32 GetMaxDBSize() const = 0;
    virtual bool GetFavouredLink() const = 0;
    // AllowStoreDB or AllowStoreLink.
    virtual bool CanAdd() const = 0;

protected:
    ~IQuarvoDatabaseSettingsDocType() = default;
};

// New types may be stored in the database and linked and edited; MaxDBSize
// (KB) defaults to 2048.
#define TYClass_DatabaseSettingsDocType_ITEMS(X)                                                             \
    X(VALUE, 1, TY_PropertyString, String, DocExtension, SetDocExtension, "DocExtension")                    \
    X(ENUM, 2, TY_PropertyByte, TADCZipOption, ZipType, SetZipType, "ZipType")                               \
    X(VALUE, 3, TY_PropertyString, String, PossibleDescriptors, SetPossibleDescriptors,                      \
      "PossibleDescriptors")                                                                                 \
    X(VALUE, 4, TY_PropertyByte, Boolean, AllowStoreDB, SetAllowStoreDB, "AllowStoreDB")                     \
    X(VALUE, 5, TY_PropertyByte, Boolean, AllowStoreLink, SetAllowStoreLink, "AllowStoreLink")               \
    X(VALUE, 6, TY_PropertyByte, Boolean, AllowEdit, SetAllowEdit, "AllowEdit")                              \
    X(VALUE, 7, TY_PropertyWord32, Word32, MaxDBSize, SetMaxDBSize, "MaxDBSize")

class TYClass_DatabaseSettingsDocType : public TY_Quarvo, public IQuarvoDatabaseSettingsDocType {
    QUARVO_CLASS(TYClass_DatabaseSettingsDocType, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DatabaseSettingsDocType)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override { return DocExtension(); }
    void SetUserClassName(const QString& AName) override { SetDocExtension(AName); }
    qint32 GetImageIndex() const override { return 203; }

    // Run time.
    bool FavouredLink = false;

    QString GetDocExtension() const override { return DocExtension(); }
    TADCZipOption GetZipType() const override { return ZipType(); }
    QString GetPossibleDescriptors() const override { return PossibleDescriptors(); }
    bool GetAllowStoreDB() const override { return AllowStoreDB(); }
    bool GetAllowStoreLink() const override { return AllowStoreLink(); }
    bool GetAllowEdit() const override { return AllowEdit(); }
    quint32 GetMaxDBSize() const override { return MaxDBSize(); }
    bool GetFavouredLink() const override { return FavouredLink; }
    bool CanAdd() const override { return AllowStoreDB() || AllowStoreLink(); }
};

#define TYClass_DatabaseSettingsDocTypes_ITEMS(X) X(COLLECTION, TYClass_DatabaseSettingsDocType, "")

class TYClass_DatabaseSettingsDocTypes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DatabaseSettingsDocTypes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DatabaseSettingsDocTypes)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 37; }

    TYClass_DatabaseSettingsDocType* DocType(int Index) const;
    // The type of that extension (case ignored), or null.
    TYClass_DatabaseSettingsDocType* FindDocType(const QString& Extension) const;
};

// The switches default to on, except YOMHideEmptyAutoFolders,
// FolderStructureReadOnly and RegisteredDocTypesOnly.
#define TYClass_DatabaseSettingsDocuments_ITEMS(X)                                                           \
    X(VALUE, 1, TY_PropertyByte, Boolean, Enabled, SetEnabled, "Enabled")                                    \
    X(VALUE, 2, TY_PropertyByte, Boolean, YOMHideEmptyAutoFolders, SetYOMHideEmptyAutoFolders,               \
      "YOMHideEmptyAutoFolders")                                                                             \
    X(VALUE, 3, TY_PropertyByte, Boolean, FolderStructureReadOnly, SetFolderStructureReadOnly,               \
      "FolderStructureReadOnly")                                                                             \
    X(VALUE, 4, TY_PropertyByte, Boolean, AllowOnDatabase, SetAllowOnDatabase, "AllowOnDatabase")            \
    X(VALUE, 5, TY_PropertyByte, Boolean, AllowOnProject, SetAllowOnProject, "AllowOnProject")               \
    X(VALUE, 6, TY_PropertyByte, Boolean, AllowOnLocation, SetAllowOnLocation, "AllowOnLocation")            \
    X(VALUE, 7, TY_PropertyByte, Boolean, AllowOnMeasurementpoint, SetAllowOnMeasurementpoint,               \
      "AllowOnMeasurementpoint")                                                                             \
    X(VALUE, 8, TY_PropertyString, String, CompatibilityConfigs, SetCompatibilityConfigs,                    \
      "CompatibilityConfigs")                                                                                \
    X(CHILD_AT, 9, TYClass_DatabaseSettingsDocTypes, 1, DatabaseSettingsDocTypes, "")                        \
    X(VALUE, 10, TY_PropertyByte, Boolean, RegisteredDocTypesOnly, SetRegisteredDocTypesOnly,                \
      "RegisteredDocTypesOnly")                                                                              \
    X(VALUE, 11, TY_PropertyByte, Boolean, AllowURL, SetAllowURL, "AllowURL")                                \
    X(VALUE, 12, TY_PropertyByte, Boolean, AllowLinks, SetAllowLinks, "AllowLinks")                          \
    X(VALUE, 13, TY_PropertyByte, Boolean, AllowNULL, SetAllowNULL, "AllowNULL")

class TYClass_DatabaseSettingsDocuments : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DatabaseSettingsDocuments, TY_Quarvo)
    QUARVO_ITEMS(TYClass_DatabaseSettingsDocuments)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 157; }

    // Run time.
    bool AllowEditAutoDocuments = false;

    // The levels that may hold documents.
    TADCObjectNodes ObjectNodes() const;
    // The registered type of that extension (case ignored), or null.
    IQuarvoDatabaseSettingsDocType* GetDocTypeIntf(const QString& Descriptor) const;
    // The default tree of a level as name=value lines; null for another
    // level or when the configuration file gave none.
    const QStringList* GetDefTree(TADC_TreeEntryType LinkType) const;

    // Overrides the settings from the sections "Documents", "DocumentLinks",
    // "DocumentTypes" (with a section per type) and the four
    // "..._DocumentTree" sections of the database's configuration file.
    void ReadFromConfigFile(const TQuarvoCustomIniFile& IniFile);

private:
    std::optional<QStringList> FDefTreeDataBase;
    std::optional<QStringList> FDefTreeProject;
    std::optional<QStringList> FDefTreeLocation;
    std::optional<QStringList> FDefTreeMPoint;
};
