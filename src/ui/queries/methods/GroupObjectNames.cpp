/*
 * Walks the objects of a group query, reads each one's current name from the database and puts it
 * in place of the shown name where the two differ. The object's kind decides the register type
 * used for that lookup; a location also takes over the ident of its registry item first. Changes
 * are made in the query's result objects and counted in Renamed; nothing is written to the
 * database here. Cancelling ends the loop early and keeps the names changed so far.
 */
#include "ui/queries/methods/GroupObjectNames.h"

#include "core/EQuarvoError.h"
#include "data/database/TYClass_Database.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/objects/TY_ObjectRegistry.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"

QUARVO_CLASS_IMPL(TYClass_QueryMethod_RefeshGroupObjectNames)

bool TYClass_QueryMethod_RefeshGroupObjectNames::Execute(TYClass_Database& Database, TYClass_YQQuery& Query)
{
    Renamed = 0;
    if (Query.QueryExecuteType() != yqqet_group || Query.ObjectCount() == 0) return false;
    TYClass_YQResultObjects* objects = Query.QueryResult()->Objects();
    // Has to come before the loop, which runs over these result objects.
    objects->MakeObjects();
    const TYClass_MeasurementDescription* description = nullptr;
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    IQuarvoActionWindow* window = QuarvoActionWindow();
    if (window) window->Start(4626, objects->ObjectCount(), ydaOpt_AllowCancel);
    try {
        for (int i = 0; i < objects->ObjectCount() && !(window && window->CancelFlag()); ++i) {
            TYClass_YQResultObject* object = objects->ObjectAt(i);
            if (window) window->SetActionTxtInc(object->VisName());
            int regType = 0;
            if (object->ObjectType() == tmofot_mespoint) {
                // Fetched once, at the first measuring point; a group of locations alone never
                // asks for it.
                if (!description) description = MeasurementDescriptionOf(Database);
                regType = description ? int(description->InvTypes()->GetRegType(object->INVTYPE())) : 0;
            } else if (object->ObjectType() == tmofot_location) {
                TObjectLOCRegistryItem* item =
                    OBJECT_LOCRegistryItemNeeded(Database, object->PRJID(), object->LocationID());
                if (!item) continue;
                if (!item->INVID.isEmpty()) object->SetObjectIdent(item->INVID);
                regType = 1;
            } else {
                // Any other kind of object ends the run with an error; names already changed stay
                // changed.
                throw EQuarvoError::CreateStr(QStringLiteral("IERR:RS20200830"));
            }
            QStringList ids, names;
            access->OBJECT_ReadMesPointNames(Database, object->PRJID(), object->LocationID(), regType, 0, ids,
                                             names, mponlt_simple);
            // A location has one name; a measuring point's is the entry of its own ID.
            int at = regType == 1 ? 0 : int(ids.indexOf(object->ObjectIdent()));
            // An ID that is not in the list gives -1 and so an empty name, which the next line
            // skips: a shown name is never replaced by nothing.
            const QString name = at >= 0 ? names.value(at) : QString();
            if (name.isEmpty() || name == object->VisName()) continue;
            object->SetVisName(name);
            ++Renamed;
        }
    } catch (...) {
        // The progress window has to be closed on an error as well, before the error goes on to
        // the caller.
        if (window) window->Stop();
        throw;
    }
    if (window) window->Stop();
    return Renamed > 0;
}
