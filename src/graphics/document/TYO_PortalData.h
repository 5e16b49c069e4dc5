// The parameters of a request from the web portal: the database and the
// user it runs for, the report and its document, the queries with their
// parameters, the objects and the quick-layout configurations, read from
// the ini-style text the portal sends.
//
// The password is the portal user's: it is kept only in this object, never
// logged, shown or written, and overwritten when the object goes.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TExtMemIniFile;

struct TYO_PortalQuery {
    QString QueryName;
    QStringList QueryParams;
};

class TYO_PortalData {
public:
    TYO_PortalData() = default;
    ~TYO_PortalData();
    TYO_PortalData(const TYO_PortalData&) = delete;
    TYO_PortalData& operator=(const TYO_PortalData&) = delete;

    QString DataBase;
    QString UserName;
    QString ReportName;
    QString VersionName;
    QString DocumentName;
    qint32 Scale = 0;
    std::vector<std::unique_ptr<TYO_PortalQuery>> PortalQueries;
    QStringList ObjectIDs;
    QStringList QLConfigs;
    bool ClientCall = false;

    const QString& Password() const { return FPassword; }
    // The old password is overwritten first; the object keeps a copy of its own.
    void SetPassword(const QString& Value);

    // Section "Database": "Name", "Username", "Password"; the values of the
    // keys beginning with "ObjectID" of section "Objects"; each value of the
    // keys beginning with "Query" of "QueryParams" split at "~" when it holds
    // one, else at "+", into the query name and its parameters; the values
    // of the keys beginning with "QLConfig" of "QLConfigs"; "VersionName"
    // and "Scale" (0 when no number) of "Params"; "Name" of "DOCUMENT".
    void InitFromParams(const TExtMemIniFile& Params);
    // The request read as an ini text; a text without sections gives empty data.
    void InitFromRequestString(const QString& Request);
    // Initialised from the request; its first object is the object selected
    // in the object manager ("SelectedYOMObject", case ignored).
    bool ObjectIsSelectedYOMObject(const QString& Request);
    // Database, user, password, version name and scale copied; the queries
    // replaced by copies of the source's; its object IDs and quick-layout
    // configurations appended. Report, document and the client-call flag stay.
    void AssignPortalData(const TYO_PortalData& SourceData);

private:
    QString FPassword;
};
