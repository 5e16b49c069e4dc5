// The locations of a section: their calculated coordinates, adding them
// from query results, reading their coordinates again, and moving the
// section's documents to another database or project.
#include "graphics/logs/section/TYClass_Section.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/tables/TYClass_FieldDef.h"
#include "foundation/coordinates/Quarvo_GaussKrueger.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "model/objects/IQuarvoEditCoordinateServices.h"
#include "model/objects/QuarvoObjectLayerDictionaries.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/queries/object/TYClass_YQQuery.h"

#include <cmath>

namespace {

// Turns a missing database list into an error that names the wanted database, so callers can use
// the reference without a check.
TYClass_Databases& RequiredDatabases(const QString& DatabaseName)
{
    TYClass_Databases* databases = QuarvoDatabases();
    if (!databases) throw EQuarvoError::CreateResFmt(2465, {DatabaseName});
    return *databases;
}

// Puts the message, if there is one, ahead of the detail lines; callers join them into one line
// per object.
QStringList ErrorLines(const EQuarvoError& E)
{
    QStringList lines;
    if (!E.Message().isEmpty()) lines << E.Message();
    lines << E.Errors();
    return lines;
}

// The lines of the objects a step left as they were, shown once.
void ShowObjectProblems(quint16 HeadText, const QStringList& Lines)
{
    if (Lines.isEmpty()) return;
    ShowMessageDlg(GetResString(HeadText) + QLatin1Char('\n') + Lines.join(QLatin1Char('\n')), QString(),
                   mtWarning);
}

}  // namespace

// Derives the calculated pair from the stored one, which it leaves unchanged. The stored pair is
// copied over first and replaced only when the conversion has succeeded, so after an error the
// calculated pair equals the stored one and not the earlier calculated one. A caller that wants
// the earlier pair must save it.
void TYClass_Section::TransformObjectCoordinates(TYClass_SectionObject& Object)
{
    double x = Object.XCoord();
    double y = Object.YCoord();
    Object.SetXCalcCoord(x);
    Object.SetYCalcCoord(y);
    // A point without coordinates is never converted (and never placed).
    if (std::isnan(x) || std::isnan(y)) return;
    const TYClass_SectionParams* params = SectionParams();
    switch (params->CoordinateHandlingMode()) {
    case chm_Meridian6:
    case chm_Meridian9:
    case chm_Meridian12:
    case chm_Meridian15: {
        double e = x, n = y;
        // The source pair goes in as Y, X, while the results come back as X, Y. Separate result
        // variables keep the inputs intact during the call.
        GKToMeridian(params->Meridian(), y, x, e, n);
        x = e;
        y = n;
        break;
    }
    case chm_UseEPSG: {
        const quint32 to = params->EPSG();
        const quint32 from = Object.EPSG();
        // A system of 0 on either side means there is nothing to convert from or to, and equal
        // systems need no conversion; the stored pair then serves as it is.
        if (to == 0 || from == 0 || to == from) break;
        // Raises when the pair cannot be converted; the calculated pair then
        // stays the stored one.
        RequiredQuarvoEditCoordinateServices().ConvertCoordinate2D(int(from), int(to), x, y);
        break;
    }
    default: break;
    }
    Object.SetXCalcCoord(x);
    Object.SetYCalcCoord(y);
}

// Stores the coordinates and derives the calculated pair from them. The result tells whether the
// stored X or Y differs from before; a change of elevation, end depth or system alone returns
// false.
bool TYClass_Section::SetObjectCoordinates(TYClass_SectionObject& Object, double X, double Y, double ZCoordB,
                                           double ZCoordE, quint32 EPSG)
{
    // Compared before the setters run, since they overwrite the old values.
    const bool changed = !SameFloatValue(Object.XCoord(), X) || !SameFloatValue(Object.YCoord(), Y);
    Object.SetXCoord(X);
    Object.SetYCoord(Y);
    Object.SetZCoordB(ZCoordB);
    Object.SetZCoordE(ZCoordE);
    Object.SetEPSG(EPSG);
    // Must come after the setters, because the conversion reads the stored pair and the system
    // from the object. If it raises, the new stored values are already in place.
    TransformObjectCoordinates(Object);
    return changed;
}

// Moves the line's point along with its object. The caller has to find the point before it changes
// the object, as the search goes by the old calculated coordinates. Projected and unplaced objects
// do not move the line.
void TYClass_Section::UpdateLinkedSectionPoint(TYClass_SectionPoint* Point,
                                               const TYClass_SectionObject& Object)
{
    if (!Point || Object.PositionType() != spt_direct) return;
    Point->SetXCoord(Object.XCalcCoord());
    Point->SetYCoord(Object.YCalcCoord());
}

// Recalculates all objects after a change of the coordinate settings and takes the line points of
// directly placed ones along. An object that cannot be converted is collected for one message at
// the end and does not stop the others.
void TYClass_Section::TransformCoordinates()
{
    bool anyChanged = false;
    QStringList problems;
    for (TYClass_SectionObject* o : SectionObjects()->Objects()) {
        const double oldX = o->XCalcCoord();
        const double oldY = o->YCalcCoord();
        // Looked up while the object still has its old calculated pair, which is what ties it to a
        // point here.
        TYClass_SectionPoint* point = SectionPoints()->FindSectionPoint(oldX, oldY);
        try {
            // On an error this has already put the stored pair in place of the calculated one,
            // which is why the handler writes back both old values.
            TransformObjectCoordinates(*o);
        } catch (const EQuarvoError& e) {
            // A system the conversion does not know leaves the object where it was.
            o->SetXCalcCoord(oldX);
            o->SetYCalcCoord(oldY);
            problems << o->LongName() + QStringLiteral(": ") + ErrorLines(e).join(QStringLiteral(" "));
            continue;
        }
        if (SameFloatValue(oldX, o->XCalcCoord()) && SameFloatValue(oldY, o->YCalcCoord())) continue;
        anyChanged = true;
        UpdateLinkedSectionPoint(point, *o);
    }
    if (anyChanged) {
        bool projected = false;
        // Projected objects depend on where the line runs, so they are checked only after all
        // points have moved.
        for (const TYClass_SectionObject* o : SectionObjects()->Objects())
            projected = projected || o->PositionType() == spt_projection;
        if (projected && CheckProjectedObjects()) RequestRebuild(socfl_DeleteObject);
        RequestRebuild(socfl_RefreshObjectData);
    }
    ShowObjectProblems(kSectionCoordinatesNotConvertedText, problems);
}

// Adds a location with its project, names and scenes. Returns nullptr when both coordinates are 0;
// an error from the coordinate conversion is passed on after the new object has been removed.
TYClass_SectionObject* TYClass_Section::AddSectionObject(const TYClass_ProjectParams& ProjectParams,
                                                         qint32 LocationID, const QString& LongName,
                                                         const TObjectLOCRegistry& Register)
{
    if (Register.XCOORD == 0 && Register.YCOORD == 0) return nullptr;
    TYClass_SectionObject* o = SectionObjects()->AddObject();
    try {
        o->SetProjectID(ProjectParams.PrjID());
        o->SetLocationID(qint16(LocationID));
        SetObjectCoordinates(*o, Register.XCOORD, Register.YCOORD, Register.ZCOORDB, Register.ZCOORDE,
                             quint32(Register.EPSG));
    } catch (...) {
        // Nothing of a location whose coordinates cannot be handled stays.
        SectionObjects()->FreeCollectionItem(o);
        throw;
    }
    // Done only after the coordinates were accepted, so a failed location does not leave its
    // project in the list.
    ProjectList()->CheckAddProjectParams(ProjectParams);
    o->SetShortName(Register.SHORTNAME);
    // The name given by the caller wins; the registry's long name fills in when it is empty.
    o->SetLongName(LongName.isEmpty() ? Register.LONGNAME : LongName);
    for (const TYClass_SectionScene* s : SectionScenes()->Scenes())
        o->SceneIDs()->AddID(s->ID());
    return o;
}

// Returns nullptr when the location is already in the section, when the query result does not know
// its project, or when its record has no coordinates. Database and conversion errors go to the
// caller.
TYClass_SectionObject* TYClass_Section::AddQueryResult(const TYClass_YQQuery& Query,
                                                       const TYClass_YQResultObject& Object)
{
    const QString projectID = Object.PRJID();
    const qint32 locationID = Object.LocationID();
    if (SectionObjects()->ReturnBrg(projectID, locationID)) return nullptr;
    const TYClass_ProjectParams* params = Query.QueryResult()->Projects()->FindProjectParams(projectID);
    if (!params) return nullptr;
    TYClass_Database* database =
        RequiredDatabases(params->PrjDatabaseName()).DataBaseNeed(params->PrjDatabaseName());
    TObjectLOCRegistry record;
    database->OBJECT_ReadLOCREG(projectID, locationID, nullptr, QString(), record);
    return AddSectionObject(*params, locationID, Object.VisName(), record);
}

// Reads the database directly for objects that are not placed on the section. Changes to the
// others arrive through ObjectDataLoaded, which sets CoordinatesChanged.
void TYClass_Section::RefreshSectionObjects()
{
    QStringList problems;
    for (TYClass_SectionObject* o : SectionObjects()->Objects()) {
        if (o->PositionType() != spt_none) continue;
        const TYClass_ProjectParams* params = ProjectList()->FindProjectParams(o->ProjectID());
        // An object whose project is not in the list is passed over without a message.
        if (!params) continue;
        try {
            QString name = params->PrjDatabaseName();
            bool nameChanged = false;
            TYClass_Database* database = RequiredDatabases(name).ProjectDatabaseNeeded(name, nameChanged);
            TObjectLOCRegistry record;
            database->OBJECT_ReadLOCREG(o->ProjectID(), o->LocationID(), nullptr, QString(), record);
            SetObjectCoordinates(*o, record.XCOORD, record.YCOORD, record.ZCOORDB, record.ZCOORDE,
                                 quint32(record.EPSG));
        } catch (const EQuarvoError& e) {
            // The object keeps its old coordinates; the user is told below.
            problems << o->LongName() + QStringLiteral(": ") + ErrorLines(e).join(QStringLiteral(" "));
        }
    }
    // Cleared right before the rebuild request and read right after it, so that a change noted
    // earlier does not count.
    CoordinatesChanged = false;
    RequestRebuild(socfl_RefreshObjectData);
    // When coordinates changed during the first request, projections may no longer fit the line.
    // They are checked again and the object data refreshed a second time.
    if (CoordinatesChanged && SectionObjects()->HasProjectedObjects()) {
        if (CheckProjectedObjects()) RequestRebuild(socfl_DeleteObject);
        RequestRebuild(socfl_RefreshObjectData);
    }
    ShowObjectProblems(kSectionCoordinatesNotReadText, problems);
}

// Takes over the coordinates of freshly loaded data and moves the linked line point with them.
// Without a loaded object, or with X or Y missing, the section's values stay.
void TYClass_Section::ObjectDataLoaded(TYClass_SectionObject& Object, TYClass_LoadedQuarvoObject& Loaded)
{
    TYClass_QuarvoObject* data = Loaded.LoadedObject();
    if (!data) return;
    // A location whose general data hold no coordinates keeps the ones the
    // section has: they would be lost, and the object fall off the line.
    const double x = data->GENDATA_GetX();
    const double y = data->GENDATA_GetY();
    if (std::isnan(x) || std::isnan(y)) return;
    // Found by the old calculated pair, so this has to come before SetObjectCoordinates.
    TYClass_SectionPoint* point = SectionPoints()->FindSectionPoint(Object.XCalcCoord(), Object.YCalcCoord());
    // Elevation, end depth and system are stored in either case, but only a new X or Y sets the
    // flag and moves the point.
    if (SetObjectCoordinates(Object, x, y, data->GENDATA_GetElevation(), data->GENDATA_GetEndDepth(),
                             quint32(data->GENDATA_GetEPSG()))) {
        CoordinatesChanged = true;
        UpdateLinkedSectionPoint(point, Object);
    }
}

double TYClass_Section::GetObjectElevation(TYClass_LoadedQuarvoObject& Loaded) const
{
    double elevation = Loaded.Elevation();
    const QString field = SectionParams()->CalculateAbsoluteVar();
    TYClass_QuarvoObject* data = Loaded.LoadedObject();
    if (field.isEmpty() || !data) return elevation;
    const QString value = data->GENDATA_GetFieldContent(field).trimmed();
    const TYClass_FieldDef* def = data->GENDATA_FindField(field);
    if (value.isEmpty() || !def) return elevation;
    const QString type = def->Field_Type().trimmed().toUpper();
    if (type != QLatin1String("N") && type != QLatin1String("C")) return elevation;
    // Numeric fields, and coded fields without a dictionary, are read as they stand.
    QString text = value;
    // A coded field holds a code whose norm text gives the number; an
    // unknown code or a dictionary not loaded adds nothing.
    if (type == QLatin1String("C") && !def->Field_Dic().isEmpty()) {
        const TLayerRegisteredDictionaries lookup;
        const TYClass_Dictionary* dictionary = lookup.LoadedDictionary(def->Field_Dic());
        text = dictionary ? dictionary->SEARCH_CODEGetDefaultNormText(value).trimmed() : QString();
    }
    double number = 0;
    // An empty text, as left by a dictionary that is not loaded, skips the conversion.
    if (!text.isEmpty() && TryStrToFloatPointOut(text, number)) elevation += number;
    return elevation;
}

// With both project IDs given, the matching project entries, objects and linked points move to the
// new project. With either one empty, the project IDs stay and all entries of the project list get
// the new database name.
void TYClass_Section::ChangeInternalDocumentLinks(const TYClass_DocumentLinksChangeInfo& Info)
{
    const QString source = Info.SrcProjectID();
    const QString destination = Info.DstProjectID();
    if (!source.isEmpty() && !destination.isEmpty()) {
        for (int i = 0; i < ProjectList()->Count(); ++i) {
            TYClass_ProjectParams* params = ProjectList()->ProjectParams(i);
            if (!params || params->PrjID().compare(source, Qt::CaseInsensitive) != 0) continue;
            // The project list comes first, so if no databases are available the error is raised
            // before any object or point has changed.
            RequiredDatabases(Info.DstDatabasename())
                .ChangeProjectParams(Info.DstDatabasename(), destination, *params);
        }
        // The objects, and the line points linked to them, follow their project.
        for (TYClass_SectionObject* o : SectionObjects()->Objects())
            if (o->ProjectID().compare(source, Qt::CaseInsensitive) == 0) o->SetProjectID(destination);
        // Points keep their own copy of the project ID and would lose their link if only the
        // objects changed. Free points have no project to follow.
        for (TYClass_SectionPoint* p : SectionPoints()->Points())
            if (!p->IsFree() && p->ProjectID().compare(source, Qt::CaseInsensitive) == 0)
                p->SetProjectID(destination);
        return;
    }
    for (int i = 0; i < ProjectList()->Count(); ++i)
        if (TYClass_ProjectParams* params = ProjectList()->ProjectParams(i))
            params->SetPrjDatabaseName(Info.DstDatabasename());
}
