// The commands of the window on the object as a whole: a new object made by
// the object manager, the default general data of the object type entered
// in the general-data mask, and the object just made that cancelling its
// first edit deletes again.
#include "ui/editors/object/TBAS_EDITOR.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOM_Elementar.h"

#include <QAction>
#include <QCoreApplication>

namespace {

// Set while an editor enters default general data: the rest of the program
// knows that the general-data mask edits no object of the tree.
bool& DefaultGeneralDataFlag()
{
    static bool flag = false;
    return flag;
}

// The main window's codes: method windows let go of the selected node (5),
// a new object through the object manager (21).
constexpr int kBasCodeReleaseSelectedNode = 5;
constexpr int kBasCodeNewObject = 21;
constexpr qint32 kBasNewObjectMethod = 39;

bool BasNodeBelowProject(const TYOM_Elementar* Node)
{
    for (const TY_Quarvo* p = Node; p; p = p->ParentQuarvo)
        if (const auto* e = dynamic_cast<const TYOM_Elementar*>(p); e && e->NodeKind() == yomk_Project)
            return true;
    return false;
}

// The entered defaults fill the object's general-data fields that are still
// empty; what the user typed stays.
void BasFillEmptyFromDefaults(TYClass_QuarvoEditObject& Object, TYClass_QuarvoEditObject& Defaults)
{
    for (const TYClass_TableStructure* s : Defaults.ObjectTypeCoreStructures(1)) {
        const TYClass_Table* table = Defaults.TABLES_FindTable(s->StructureDescriptor());
        if (!table || table->GetRecordCount() == 0) continue;
        const TYClass_Record* record = table->GetRecord(0);
        // The first two fields are the keys of the object.
        for (int i = 2; i < table->FieldDefs()->Count(); ++i) {
            const QString name = table->FieldDefs()->GetFieldName(i);
            const QString value = record->GetValue(i);
            if (value.isEmpty() || !Object.GENDATA_GetFieldContent(name).isEmpty()) continue;
            Object.GENDATA_SetFieldContent(name, value, false, true);
        }
    }
}

QString BasErrorText(const std::exception& Error)
{
    return QString::fromUtf8(Error.what());
}

}  // namespace

bool TBAS_EDITOR::DefaultGeneralDataEditing()
{
    return DefaultGeneralDataFlag();
}

bool TBAS_EDITOR::NewObjectAllowed(bool ShowMessages) const
{
    const QString caption = GetResString(2022);
    auto refuse = [&](const QString& Text) {
        if (ShowMessages) ShowMessageDlg(Text, caption, mtInformation);
        return false;
    };
    TYOM_Elementar* node = FCurrentYOMClass.Get();
    // From an object, or from the overview of a query (a new row).
    const bool overview = FValidYOMClass == validgc_ObjectQuery && FCurrentEditorType == GenDataGrid_Editor;
    if (!node || !FDatabase || (!overview && (FValidYOMClass != validgc_SingleObject || !FQuarvoObject)))
        return false;
    const bool uniqueIDs = FDatabase->YDODatabase() && FDatabase->YDODatabase()->GetUniqueLocationID();
    if (node->PRJ_ID().isEmpty() || (!BasNodeBelowProject(node) && !uniqueIDs))
        return refuse(
            QStringLiteral("Creating new objects is only possible within queries or groups of a project."));
    if (const TYClass_MethodRestrictionConfig* restrictions = QuarvoMethodRestrictionConfig();
        restrictions && !restrictions->MethodAvailable(kBasNewObjectMethod))
        return false;
    if (FDatabase->INFO_ObjectDataReadOnly() || FDatabase->PROJECT_IsReadOnly(node->PRJ_ID()))
        return refuse(GetResString(2011));
    const auto* defs = QuarvoCast<TYClass_ObjectTypeDefinitions>(FDatabase->ObjectTypeDefinitions());
    if (!defs || !defs->HasObjectType(ObjectTypeDescriptor(), true))
        return refuse(QStringLiteral("Creating new objects of the current type is not permitted."));
    return overview || FQuarvoObject->GENDATA_MainTableAllowInsertRecord();
}

void TBAS_EDITOR::Action_NewObject()
{
    if (IsBusy() || !NewObjectAllowed(true)) return;
    if (!SaveData(bso_AskFirst)) return;
    // The object is left as it is: its last-layer question is not asked again.
    if (FQuarvoObject) FQuarvoObject->Runtime.LastLayerDepthChecked = true;
    PostQuarvoMainMessage(kBasCodeNewObject, MIdent);
}

void TBAS_EDITOR::Action_DefaultGeneralData()
{
    if (IsBusy()) return;
    if (FDefaultQuarvoObject) {
        EndDefaultGeneralData();
        return;
    }
    if (!FQuarvoObject || !FDatabase || !FDatabaseProject) return;
    YOMEvent_PostDataEdit();
    QuarvoPtr<TYClass_QuarvoEditObject> defaults = TYClass_QuarvoEditObject::Edit_Create(FDatabase);
    try {
        const QString type = ObjectTypeDescriptor();
        if (!FQuarvoObject->QuarvoObjectDefinitions()->HasObjectType(type))
            throw EQuarvoError::CreateStr(GetResString(2014));
        // Without stored defaults the object starts from the type's current ones.
        if (!FDBData_Object->LOCDEF_LoadDefaults(*FDatabase, FQuarvoObject->ProjectID(), type, *defaults))
            defaults->GENDATA_SetDefaults(*FQuarvoObject->QuarvoObjectDefinitions());
    } catch (const std::exception& Error) {
        throw EQuarvoError::CreateStr(BasErrorText(Error) + QStringLiteral("\r\n") +
                                      QStringLiteral("The project defaults are not available."));
    }
    ReleaseEditors();
    FDefaultQuarvoObject = std::move(defaults);
    DefaultGeneralDataFlag() = true;
    if (QAction* a = Action(BasTag::StammDef)) {
        const QSignalBlocker block(a);
        a->setChecked(true);
    }
    ShowObjectData();
    ApplyEditMode();
}

void TBAS_EDITOR::EndDefaultGeneralData()
{
    if (!FDefaultQuarvoObject) return;
    std::exception_ptr failure;
    try {
        if (FMaskEditor) FMaskEditor->PostDataEdit();
        FDBData_Object->LOCDEF_SetDefaults(*FDatabase, FQuarvoObject ? FQuarvoObject->ProjectID() : QString(),
                                           *FDefaultQuarvoObject, true);
        if (FQuarvoObject &&
            AskMessageDlg(
                QStringLiteral("Do you want to use the general default data for the current object? "
                               "Note: this only applies to fields not previously filled i.e. No "
                               "data will be over-written."),
                GetResString(2210), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes,
                mtConfirmation) == mrYes) {
            BasFillEmptyFromDefaults(*FQuarvoObject, *FDefaultQuarvoObject);
            FQuarvoObject->Runtime.AnyDataChangeDetected = true;
        }
    } catch (const std::exception& Error) {
        failure = std::make_exception_ptr(
            EQuarvoError::CreateStr(BasErrorText(Error) + QStringLiteral("\r\n") +
                                    QStringLiteral("The defaults for the general data could not be saved.")));
    }
    // Whatever happened, the window goes back to the object's own general data.
    ReleaseEditors();
    FDefaultQuarvoObject.reset();
    DefaultGeneralDataFlag() = false;
    if (QAction* a = Action(BasTag::StammDef)) {
        const QSignalBlocker block(a);
        a->setChecked(false);
    }
    ShowObjectData();
    ApplyEditMode();
    if (failure) std::rethrow_exception(failure);
}

void TBAS_EDITOR::DropDefaultGeneralData()
{
    if (!FDefaultQuarvoObject) return;
    ReleaseEditors();
    FDefaultQuarvoObject.reset();
    DefaultGeneralDataFlag() = false;
    if (QAction* a = Action(BasTag::StammDef)) {
        const QSignalBlocker block(a);
        a->setChecked(false);
    }
}

bool TBAS_EDITOR::DeleteJustCreatedObject()
{
    auto* node = dynamic_cast<TYOMDB_Object*>(FCurrentYOMClass.Get());
    auto* query = node ? dynamic_cast<TYOMDB_ObjectQuery*>(node->ParentQuarvo) : nullptr;
    if (AskMessageDlg(
            QStringLiteral("Do you really want to stop editing and delete the object just created?"),
            GetResString(2136), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) != mrYes)
        return false;
    SendQuarvoMainMessage(kBasCodeReleaseSelectedNode, MIdent);
    if (FDatabase) FDatabase->LastSaveObjectFailed = false;
    // The editor lets go of the object before it goes from the database.
    SetEditMode(false);
    ReleaseEditors();
    FQuarvoObject.reset();
    FValidYOMClass = validgc_NoValidClass;
    FCurrentYOMClass = nullptr;
    if (query) {
        query->TreeViewUI_SelectNode();
        QCoreApplication::processEvents();
        query->DeleteLocation(*node);
        query->TreeViewUI_SelectNode();
    }
    ShowNoObjectMessage(GetResString(2576));
    SetControlStatus();
    RefreshTexts();
    return true;
}
