// The document settings of a database (child 3 of its settings): whether the
// document archive is used, at which levels, which kinds of entries, and the
// registered document types with their storage rules. The configuration file
// of a database can override them.
#pragma once

#include "core/TY_Quarvo.h"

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

// The level a default document tree belongs to.
enum TADCLinkType : quint8 { AdcTet_Unknown, AdcTet_Database, AdcTet_Project, AdcTet_Location, AdcTet_InvId };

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

class TYClass_DatabaseSettingsDocType : public TY_Quarvo, public IQuarvoDatabaseSettingsDocType {
    QUARVO_CLASS(TYClass_DatabaseSettingsDocType, TY_Quarvo)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override { return DocExtension(); }
    void SetUserClassName(const QString& AName) override { SetDocExtension(AName); }
    qint32 GetImageIndex() const override { return 203; }

    QString DocExtension() const { return GetPVString(1); }
    void SetDocExtension(const QString& Value) { SetPVString(1, Value); }
    TADCZipOption ZipType() const { return TADCZipOption(GetPVByte(2)); }
    void SetZipType(TADCZipOption Value) { SetPVByte(2, Value); }
    QString PossibleDescriptors() const { return GetPVString(3); }
    void SetPossibleDescriptors(const QString& Value) { SetPVString(3, Value); }
    bool AllowStoreDB() const { return GetPVBoolean(4); }
    void SetAllowStoreDB(bool Value) { SetPVBoolean(4, Value); }
    bool AllowStoreLink() const { return GetPVBoolean(5); }
    void SetAllowStoreLink(bool Value) { SetPVBoolean(5, Value); }
    bool AllowEdit() const { return GetPVBoolean(6); }
    void SetAllowEdit(bool Value) { SetPVBoolean(6, Value); }
    quint32 MaxDBSize() const { return GetPVWord32(7); }
    void SetMaxDBSize(quint32 Value) { SetPVWord32(7, Value); }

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

class TYClass_DatabaseSettingsDocTypes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DatabaseSettingsDocTypes, TY_Quarvo)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 37; }

    TYClass_DatabaseSettingsDocType* DocType(int Index) const;
    // The type of that extension (case ignored), or null.
    TYClass_DatabaseSettingsDocType* FindDocType(const QString& Extension) const;
};

class TYClass_DatabaseSettingsDocuments : public TY_Quarvo {
    QUARVO_CLASS(TYClass_DatabaseSettingsDocuments, TY_Quarvo)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 157; }

    bool Enabled() const { return GetPVBoolean(1); }
    void SetEnabled(bool Value) { SetPVBoolean(1, Value); }
    bool YOMHideEmptyAutoFolders() const { return GetPVBoolean(2); }
    void SetYOMHideEmptyAutoFolders(bool Value) { SetPVBoolean(2, Value); }
    bool FolderStructureReadOnly() const { return GetPVBoolean(3); }
    void SetFolderStructureReadOnly(bool Value) { SetPVBoolean(3, Value); }
    bool AllowOnDatabase() const { return GetPVBoolean(4); }
    void SetAllowOnDatabase(bool Value) { SetPVBoolean(4, Value); }
    bool AllowOnProject() const { return GetPVBoolean(5); }
    void SetAllowOnProject(bool Value) { SetPVBoolean(5, Value); }
    bool AllowOnLocation() const { return GetPVBoolean(6); }
    void SetAllowOnLocation(bool Value) { SetPVBoolean(6, Value); }
    bool AllowOnMeasurementpoint() const { return GetPVBoolean(7); }
    void SetAllowOnMeasurementpoint(bool Value) { SetPVBoolean(7, Value); }
    QString CompatibilityConfigs() const { return GetPVString(8); }
    void SetCompatibilityConfigs(const QString& Value) { SetPVString(8, Value); }
    TYClass_DatabaseSettingsDocTypes* DatabaseSettingsDocTypes() const;
    bool RegisteredDocTypesOnly() const { return GetPVBoolean(10); }
    void SetRegisteredDocTypesOnly(bool Value) { SetPVBoolean(10, Value); }
    bool AllowURL() const { return GetPVBoolean(11); }
    void SetAllowURL(bool Value) { SetPVBoolean(11, Value); }
    bool AllowLinks() const { return GetPVBoolean(12); }
    void SetAllowLinks(bool Value) { SetPVBoolean(12, Value); }
    bool AllowNULL() const { return GetPVBoolean(13); }
    void SetAllowNULL(bool Value) { SetPVBoolean(13, Value); }

    // Run time.
    bool AllowEditAutoDocuments = false;

    // The levels that may hold documents.
    TADCObjectNodes ObjectNodes() const;
    // The registered type of that extension (case ignored), or null.
    IQuarvoDatabaseSettingsDocType* GetDocTypeIntf(const QString& Descriptor) const;
    // The default tree of a level as name=value lines; null for another
    // level or when the configuration file gave none.
    const QStringList* GetDefTree(TADCLinkType LinkType) const;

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
