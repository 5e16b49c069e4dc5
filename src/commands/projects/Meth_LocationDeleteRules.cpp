/*
 * Decides whether a location may be deleted and builds the texts of the deletion windows, without
 * touching a widget. The text functions depend only on their arguments and the string resources.
 */
#include "commands/projects/Meth_LocationDeleteRules.h"

#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objects/TY_ObjectRegistry.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

// The registry item comes first because it also supplies the object type for the second check. A
// location without an item counts as not protected, and so does one that its item releases when
// the database has no type definitions.
bool LocationIsWriteProtected(TYClass_Database& Database, const QString& ProjectID, qint32 LocationID)
{
    const TObjectLOCRegistryItem* item = OBJECT_LOCRegistryItemNeeded(Database, ProjectID, LocationID);
    if (!item) return false;
    if (!item->CanDeleteObject()) return true;
    const TYClass_ObjectTypeDefinitions* types = ObjectTypeDefinitionsOf(Database);
    return types && types->ObjectTypeHasNoDeleteRecordFlags(item->ObjectType);
}

TLocationDetailLine MeasurementDetailLine(bool HasINV)
{
    if (!HasINV) return {233, GetResString(2978), false};
    return {229, GetResString(2441) + QStringLiteral(" (") + GetResString(2977) + QLatin1Char(')'), true};
}

TLocationDetailLine DocumentDetailLine(bool HasADC)
{
    if (!HasADC) return {234, GetResString(2980), false};
    return {231, GetResString(2857) + QStringLiteral(" (") + GetResString(2979) + QLatin1Char(')'), true};
}

QString DeleteAllConfirmationText(const QString& QueryName)
{
    return GetResString(2449) + QStringLiteral("\r\n\r\n") + QueryName + QStringLiteral("\r\n\r\n") +
           GetResString(2334) + QStringLiteral("\r\n") + GetResString(2674);
}

QString DeleteAllSubObjectsQuestion(int Measurements, int Documents)
{
    QString text;
    if (Measurements > 0)
        text = GetResStringFmt(2906, {TY_Variant(Measurements), TY_Variant(GetResString(2441))});
    // The line break is added only after a first line: counts 1 and 2 give two lines, counts 0 and
    // 2 give the documents line alone.
    if (Documents > 0) {
        if (!text.isEmpty()) text += QStringLiteral("\r\n");
        text += GetResStringFmt(2906, {TY_Variant(Documents), TY_Variant(GetResString(2983))});
    }
    if (text.isEmpty()) return text;
    return text + QStringLiteral("\r\n\r\n") + GetResString(2907);
}
