/*
 * Fills the portal data from ini-style text or from another object, and wipes the password buffer
 * when it is replaced or the object dies. A request string is parsed into an ini object and handed
 * to InitFromParams, which the test for the selected object also goes through. Both ways of
 * filling store the password through SetPassword, which gives FPassword a buffer of its own.
 */
#include "graphics/document/TYO_PortalData.h"

#include "foundation/config/EXT_INIT.h"

namespace {

// Overwrites the characters in place; the volatile writes are not dropped
// as dead stores before the buffer is freed.
void WipeText(QString& Text)
{
    if (Text.isEmpty()) return;
    // data() detaches a shared string first, and the zeros then land in the new buffer; FPassword
    // therefore has to be the sole holder of its characters.
    volatile char16_t* p = reinterpret_cast<char16_t*>(Text.data());
    for (qsizetype i = 0; i < Text.size(); ++i)
        p[i] = 0;
    Text.clear();
}

// A copy with a buffer of its own, so that wiping it leaves no shared
// buffer behind and touches no other string.
QString OwnCopy(const QString& Text)
{
    return QString(Text.constData(), Text.size());
}

}  // namespace

TYO_PortalData::~TYO_PortalData()
{
    WipeText(FPassword);
}

void TYO_PortalData::SetPassword(const QString& Value)
{
    WipeText(FPassword);
    FPassword = OwnCopy(Value);
}

void TYO_PortalData::InitFromParams(const TExtMemIniFile& Params)
{
    DataBase = Params.ReadString(QStringLiteral("Database"), QStringLiteral("Name"), QString());
    UserName = Params.ReadString(QStringLiteral("Database"), QStringLiteral("Username"), QString());
    {
        QString password =
            Params.ReadString(QStringLiteral("Database"), QStringLiteral("Password"), QString());
        SetPassword(password);
        WipeText(password);
    }
    ObjectIDs.clear();
    Params.CheckSectionParams(QStringLiteral("Objects"), QStringLiteral("ObjectID"), ObjectIDs);

    PortalQueries.clear();
    QStringList queries;
    Params.CheckSectionParams(QStringLiteral("QueryParams"), QStringLiteral("Query"), queries);
    for (const QString& value : queries) {
        if (value.isEmpty()) continue;
        // "~" lets a parameter hold "+".
        const QChar separator = value.contains(QLatin1Char('~')) ? QLatin1Char('~') : QLatin1Char('+');
        // For example Q~a+b gives the query Q with the one parameter a+b, and Q+a+b gives Q with a
        // and b. The value is not empty here, so the split yields at least one part for takeFirst.
        QStringList parts = value.split(separator);
        auto query = std::make_unique<TYO_PortalQuery>();
        query->QueryName = parts.takeFirst();
        query->QueryParams = parts;
        PortalQueries.push_back(std::move(query));
    }

    QLConfigs.clear();
    Params.CheckSectionParams(QStringLiteral("QLConfigs"), QStringLiteral("QLConfig"), QLConfigs);
    VersionName = Params.ReadString(QStringLiteral("Params"), QStringLiteral("VersionName"), QString());
    Scale = Params.ReadInteger(QStringLiteral("Params"), QStringLiteral("Scale"), 0);
    DocumentName = Params.ReadString(QStringLiteral("DOCUMENT"), QStringLiteral("Name"), QString());
}

void TYO_PortalData::InitFromRequestString(const QString& Request)
{
    TExtMemIniFile params;
    params.SetStringsFromString(Request);
    InitFromParams(params);
}

// Loads the whole request into this object as a side effect; only the first object ID is compared.
bool TYO_PortalData::ObjectIsSelectedYOMObject(const QString& Request)
{
    InitFromRequestString(Request);
    return !ObjectIDs.isEmpty() &&
           ObjectIDs.first().compare(QLatin1String("SelectedYOMObject"), Qt::CaseInsensitive) == 0;
}

void TYO_PortalData::AssignPortalData(const TYO_PortalData& SourceData)
{
    // Without this, assigning to itself would clear the queries before they are copied and double
    // the object IDs.
    if (&SourceData == this) return;
    DataBase = SourceData.DataBase;
    UserName = SourceData.UserName;
    SetPassword(SourceData.FPassword);
    VersionName = SourceData.VersionName;
    Scale = SourceData.Scale;
    PortalQueries.clear();
    for (const auto& query : SourceData.PortalQueries)
        PortalQueries.push_back(std::make_unique<TYO_PortalQuery>(*query));
    ObjectIDs += SourceData.ObjectIDs;
    QLConfigs += SourceData.QLConfigs;
}
