#include "commands/projects/Meth_ObjectCalculateFormulasRun.h"

#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"

QString FormulaRunProgressText(int Index, int Count, const QString& Name)
{
    return QStringLiteral("(") +
           GetResStringFmt(1707, {TY_Variant(qint32(Index)), TY_Variant(qint32(Count))}) +
           QStringLiteral(") ") + Name;
}

TFormulaRunCount RunFormulasOverQuery(TYClass_Database& Database, TYClass_DBData_Object& Access,
                                      const TYClass_YQQuery& Query, bool GenerateLayerDescriptions,
                                      bool OverwriteUserDescriptions)
{
    TFormulaRunCount count;
    const int n = Query.ObjectCount();
    const TQuarvoActionScope progress(true, 10409, n, ydaOpt_AllowCancel);
    IQuarvoActionWindow* window = QuarvoActionWindow();
    for (int i = 0; i < n; ++i) {
        // As over a database: a cancel stops before the next object.
        if (QuarvoActionCancelled()) {
            count.Cancelled = true;
            break;
        }
        const TYClass_YQResultObject* object = Query.ObjectAt(i);
        if (!object) continue;
        ++count.Visited;
        if (window) window->SetActionTxtInc(FormulaRunProgressText(i + 1, n, object->VisName()));
        if (GenerateLayerDescriptions) {
            if (Access.OBJECT_CalculateDadoRivu(Database, object->PRJID(), object->LocationID(),
                                                OverwriteUserDescriptions))
                ++count.Calculated;
        } else {
            Access.OBJECT_CalculateFormulas(Database, object->PRJID(), object->LocationID());
            ++count.Calculated;
        }
    }
    return count;
}

TFormulaRunCount RunFormulasOverDatabase(TYClass_Database& Database, TYClass_DBData_Object& Access)
{
    TFormulaRunCount count;
    TYDOBASDatabase* link = Database.YDODatabase();
    if (!link) return count;
    QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    link->ReadUnstructuredTableData(link->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")),
                                    QStringLiteral("PRJ_ID,LOCID,LONGNAME,LOCTYPE"),
                                    ReadTableContentOption(rtcoo_ExpandStructure), *rows, false,
                                    QStringLiteral("INVID"), QString());
    const int n = rows->GetRecordCount();
    const int project = rows->FindFieldIndex(QStringLiteral("PRJ_ID"));
    const int location = rows->FindFieldIndex(QStringLiteral("LOCID"));
    const int name = rows->FindFieldIndex(QStringLiteral("LONGNAME"));
    const int type = rows->FindFieldIndex(QStringLiteral("LOCTYPE"));
    const TYClass_ObjectTypeDefinitions* types = ObjectTypeDefinitionsOf(Database);
    const TQuarvoActionScope progress(true, 10409, n, ydaOpt_AllowCancel);
    IQuarvoActionWindow* window = QuarvoActionWindow();
    QString lastType;
    bool hasFormulas = false;
    for (int i = 0; i < n; ++i) {
        const TYClass_Record* row = rows->GetRecord(i);
        if (window) window->SetActionTxtInc(FormulaRunProgressText(i + 1, n, row->GetValue(name)));
        if (QuarvoActionCancelled()) {
            count.Cancelled = true;
            break;
        }
        ++count.Visited;
        // Locations come in runs of one type: the type is looked up once per run.
        const QString rowType = row->GetValue(type);
        if (i == 0 || rowType != lastType) {
            lastType = rowType;
            hasFormulas = types && types->ObjectType_HasFormulas(rowType);
        }
        if (!hasFormulas) continue;
        Access.OBJECT_CalculateFormulas(Database, row->GetValue(project), row->GetValueInt(location));
        ++count.Calculated;
    }
    return count;
}
