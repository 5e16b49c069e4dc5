// The user's list of web map servers (WMS, WMTS and TMS endpoints): one
// entry (TYClass_RUZA_WebServerConfig, 1561) with display name, server type,
// address and comment; the list (TYClass_RUZA_WebServerConfigs, 1562); the
// settings root (TYClass_RUZA_WebServerSettings, 1563) kept in the user
// settings ("ChildWindows\RUZA", "WebServerSettings") and written as the
// object stream "QuarvoWMSConfiguration" 1.1 ("wms.lst"). Entries travel one
// by one as ".srv" files of name=value lines.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Property.h"
#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "gis/kernel/TGisLayerFactory.h"

#include <QStringList>

#include <functional>

#define TYClass_RUZA_WebServerConfig_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyString, String, DisplayName, SetDisplayName, "DisplayName")                       \
    X(ENUM, 2, TY_PropertyByte, TEGISLayerType, ServerType, SetServerType, "ServerType")                     \
    X(VALUE, 3, TY_PropertyString, String, URL, SetURL, "URL")                                               \
    X(VALUE, 4, TY_PropertyString, String, Comment, SetComment, "Comment")

class TYClass_RUZA_WebServerConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_WebServerConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_WebServerConfig)
public:
    void InitProperties() override;
    qint32 GetImageIndex() const override { return 297; }
    // The display name, or "untitled" without one.
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& AName) override { SetDisplayName(AName); }
    // A display name and an address are needed (10811).
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    // Asks for a ".srv" file and writes the entry into it.
    bool ExportQuarvoClass() override;

    // The ".srv" lines: DisplayName, URL and Type (the comment stays out).
    QStringList ToKeyValueList() const;
    // Reads the ".srv" keys: "Type" WMS or TMS (letter case ignored) gives
    // that type, any other value or none gives WMTS.
    void AssignFromKeyValueList(const QStringList& AList);
    // Writes the ".srv" file; raises 1709 when it cannot be written.
    void SaveToServerFile(const QString& AFileName) const;
    // Reads a ".srv" file; a file of 64 KB or more, or one that is no text,
    // is refused (EQuarvoError with the file name).
    void LoadFromServerFile(const QString& AFileName);
    static constexpr qint64 MaxServerFileSize = 64 * 1024;
};

#define TYClass_RUZA_WebServerConfigs_ITEMS(X) X(COLLECTION, TYClass_RUZA_WebServerConfig, "Items")

class TYClass_RUZA_WebServerConfigs : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_WebServerConfigs, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_WebServerConfigs)
public:
    void InitProperties() override;
    qint32 GetImageIndex() const override { return 295; }
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // Asks for a ".srv" file and adds its entry.
    bool ImportQuarvoClass() override;
    TYClass_RUZA_WebServerConfig* Config(int Index) const;
    // The servers of a type, in list order.
    std::vector<TYClass_RUZA_WebServerConfig*> ServersOfType(TEGISLayerType AType) const;
};

#define TYClass_RUZA_WebServerSettings_ITEMS(X)                                                              \
    X(CHILD, 1, TYClass_RUZA_WebServerConfigs, RUZA_WebServerConfigs, "RUZA_WebServerConfigs")

class TYClass_RUZA_WebServerSettings : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_RUZA_WebServerSettings, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_WebServerSettings)
public:
    void InitProperties() override;
    qint32 GetImageIndex() const override { return 33; }
    QString GetUserClassName() const override;

    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // Another identifier or a newer version raises before anything changes.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    // The list of the user settings; when it is empty, asks whether to
    // download the list of the update server and loads it on Yes.
    void PrepareFromConfig();
    // Stores the list in the user settings.
    void SaveToConfig();
    // Fetches "/quarvo/wms.lst" from the update server and loads it. An
    // answer that is empty, larger than MaxListSize, HTML or no list stream
    // raises a clear error and leaves the list as it was.
    void DownloadServerList();
    // The same check and load of a received body.
    void LoadServerList(const QByteArray& Body);
    static constexpr qint64 MaxListSize = 4 * 1024 * 1024;

    // The fetch of the list (the program's HTTP client unless set: tests).
    using TFetch = std::function<QByteArray(const QString& URL, qint64 MaxBytes)>;
    static void SetFetch(TFetch Fetch);
};

// The user settings' place of the list.
inline const QString WebServerSettingsSection = QStringLiteral("ChildWindows\\RUZA");
inline const QString WebServerSettingsIdent = QStringLiteral("WebServerSettings");
