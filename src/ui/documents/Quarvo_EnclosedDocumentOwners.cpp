/*
 * Lists the owners directly below a database, project or location and adds a link for each to the
 * caller's collection. Both public functions share one routine, which picks the list for the
 * parent's kind, drops owners without documents unless all are wanted, and works out whether the
 * rest may be edited. Links already in the collection stay, as the code does nothing but add.
 */
#include "ui/documents/Quarvo_EnclosedDocumentOwners.h"

#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettingsDocuments.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "documents/model/TQuarvoDocumentServices.h"
#include "documents/model/TYClass_DocumentsOfObject.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/documents/Quarvo_DocumentMethods.h"

#include <QSet>

namespace {

// PRJID and INVID together are the key looked up among the owners with documents; Name is for
// display.
struct TOwner {
    QString PRJID;
    QString INVID;
    QString Name;
};

void AddLink(TYClass_DocumentLinks& Links, const TOwner& Owner, bool ReadOnly)
{
    auto* link = Links.AddClassToCollection<TYClass_DocumentLink>();
    link->SetADC_PRJID(Owner.PRJID);
    link->SetADC_INVID(Owner.INVID);
    link->SetADC_NAME(Owner.Name);
    link->SetADC_READONLY(ReadOnly);
}

// The projects of the database the user may see, in the list's order.
QList<TOwner> Projects(TYClass_Database& Database)
{
    QList<TOwner> owners;
    if (const TYClass_ProjectList* list = Database.GetProjectList())
        for (int i = 0; i < list->Count(); ++i)
            if (const TYClass_ProjectParams* p = list->ProjectParams(i))
                owners.append({p->PrjID(), QStringLiteral("PROJECT"), p->PrjName()});
    return owners;
}

// The objects of a project in the register's order.
QList<TOwner> Objects(TYClass_Database& Database, const QString& ProjectID)
{
    QList<TOwner> owners;
    TYDOBASDatabase& link = *Database.YDODatabase();
    QList<bool> present;
    // The project ID goes in as a bound parameter; just the table name, with this database's
    // schema prefix, is put into the text.
    link.ReadRowTexts(QStringLiteral("SELECT INVID, LONGNAME FROM %1 WHERE PRJ_ID = :PRJ_ID ORDER BY LOCID")
                          .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"))),
                      {{QStringLiteral("PRJ_ID"), ProjectID}},
                      {QStringLiteral("INVID"), QStringLiteral("LONGNAME")}, present,
                      [&](const QStringList& Texts) {
                          // An object without an inventory ID could not be addressed by a link and
                          // is left out.
                          const QString invid = Texts.value(0).trimmed();
                          if (!invid.isEmpty()) owners.append({ProjectID, invid, Texts.value(1).trimmed()});
                      });
    return owners;
}

// The measuring points of a location: the register rows of its object
// type's investigation types.
QList<TOwner> MeasuringPoints(TYClass_Database& Database, const QString& ProjectID, qint32 LocationID)
{
    QList<TOwner> owners;
    const TYClass_MeasurementDescription* description = MeasurementDescriptionOf(Database);
    if (!description) return owners;
    QStringList invTypes;
    Database.MEASUREMENTS_GetInvTypes(Database.OBJECT_GetObjectTypeDesc(ProjectID, LocationID), invTypes);
    // Investigation types can share a register type, and the set keeps each register from being
    // read twice: types with registers 3, 1, 3 and 0 lead to reads of 1 and 3.
    QSet<int> regTypes;
    for (const QString& t : invTypes)
        if (const int reg = int(description->InvTypes()->GetRegType(t)); reg > 0) regTypes.insert(reg);
    QList<int> sorted(regTypes.begin(), regTypes.end());
    // QSet has no fixed order; sorting makes the order of the points the same on each run.
    std::sort(sorted.begin(), sorted.end());
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    // A point found under two register types is listed once, with the name from the lower type
    // number.
    QSet<QString> seen;
    for (int reg : sorted) {
        QStringList ids;
        QStringList names;
        access->OBJECT_ReadMesPointNames(Database, ProjectID, LocationID, reg, 0, ids, names, mponlt_simple);
        for (int i = 0; i < ids.size(); ++i)
            if (!ids[i].isEmpty() && !seen.contains(ids[i])) {
                seen.insert(ids[i]);
                // value() gives an empty name if there are fewer names than IDs.
                owners.append({ProjectID, ids[i], names.value(i)});
            }
    }
    return owners;
}

// Collects the owners, then the filter, then adds the links. LocationID counts for a location
// parent alone; a number of 0 or less, like a parent kind without a case, ends the function
// without a link.
void EnclosedOwners(TYClass_Database& Database, TADC_TreeEntryType ParentKind, const QString& ProjectID,
                    TYClass_DocumentLinks& Links, bool ParentReadOnly, qint32 LocationID, bool All)
{
    TQuarvoDocumentServices& services = ADC_Services();
    QList<TOwner> owners;
    TADCObjectNode level = adcn_Unknown;
    switch (ParentKind) {
    case AdcTet_Database:
        owners = Projects(Database);
        level = adcn_Project;
        break;
    case AdcTet_Project:
        owners = Objects(Database, ProjectID);
        level = adcn_Location;
        break;
    case AdcTet_Location:
        if (LocationID <= 0) return;
        owners = MeasuringPoints(Database, ProjectID, LocationID);
        level = adcn_Measurementpoint;
        break;
    default: return;
    }
    // Filled by one store call per project, not per owner: a project with 500 objects costs one
    // call.
    QSet<QPair<QString, QString>> withDocuments;
    if (!All) {
        TQuarvoDocumentStore& store = services.Store(Database);
        if (ParentKind == AdcTet_Database) {
            for (const TOwner& o : owners)
                for (const auto& owner : store.OwnersWithDocuments(o.PRJID))
                    withDocuments.insert(owner);
        } else {
            for (const auto& owner : store.OwnersWithDocuments(ProjectID))
                withDocuments.insert(owner);
        }
    }
    const bool levelAllowed = services.DOCUMENTS_AllowOnNode(Database, level);
    // The edit right is asked once per project and kept, since the objects of one project share
    // it.
    QHash<QString, bool> projectEditable;
    for (const TOwner& o : owners) {
        if (!All && !withDocuments.contains({o.PRJID, o.INVID})) continue;
        auto editable = projectEditable.find(o.PRJID);
        if (editable == projectEditable.end())
            editable = projectEditable.insert(o.PRJID, Database.PROJECT_CanEditDocuments(o.PRJID));
        // One reason is enough: an editable project still gives a read-only link when the parent
        // is read-only.
        AddLink(Links, o, ParentReadOnly || !levelAllowed || !*editable);
    }
}

}  // namespace

void DOCUMENTS_GetChildDocumentsList(TYClass_Database& Database, TADC_TreeEntryType ParentKind,
                                     const QString& ProjectID, TYClass_DocumentLinks& Links,
                                     bool ParentReadOnly, qint32 LocationID)
{
    EnclosedOwners(Database, ParentKind, ProjectID, Links, ParentReadOnly, LocationID, false);
}

void DOCUMENTS_GetAllDocumentsList(TYClass_Database& Database, TADC_TreeEntryType ParentKind,
                                   const QString& ProjectID, TYClass_DocumentLinks& Links,
                                   bool ParentReadOnly, qint32 LocationID)
{
    EnclosedOwners(Database, ParentKind, ProjectID, Links, ParentReadOnly, LocationID, true);
}
