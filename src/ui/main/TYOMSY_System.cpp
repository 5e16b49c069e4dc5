/*
 * Builds the system branch of the object manager: a root node, list nodes below it and one node
 * for each configured thing. Expanding a list node reads a global registry, the configuration or a
 * folder, and creates children that keep a descriptor, a file name, a pointer or a copy of an
 * entry. Captions are mostly derived from that key when asked for, and menus are put together anew
 * on each GetMethodList call. The system edit mode decides many menu entries and captions.
 * Registries may be absent, in which case a list stays empty.
 */
#include "ui/main/TYOMSY_System.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/layer/TSVQ_LayerQueries.h"
#include "model/queries/object/TYClass_YQSystemQueries.h"
#include "ui/main/TQuarvoMethods.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QUARVO_CLASS_IMPL(TYOMSY_System)
QUARVO_CLASS_IMPL(TYOMSY_ListNode)
QUARVO_CLASS_IMPL(TYOMSY_DatabaseConfigs)
QUARVO_CLASS_IMPL(TYOMSY_DatabaseConfig)
QUARVO_CLASS_IMPL(TYOMSY_ObjectTypes)
QUARVO_CLASS_IMPL(TYOMSY_ObjectType)
QUARVO_CLASS_IMPL(TYOMSY_DataTypes)
QUARVO_CLASS_IMPL(TYOMSY_DataType)
QUARVO_CLASS_IMPL(TYOMSY_LayerQuery)
QUARVO_CLASS_IMPL(TYOMSY_Dictionaries)
QUARVO_CLASS_IMPL(TYOMSY_Dictionary)
QUARVO_CLASS_IMPL(TYOMSY_Signs)
QUARVO_CLASS_IMPL(TYOMSY_Sign)
QUARVO_CLASS_IMPL(TYOMSY_Symbols)
QUARVO_CLASS_IMPL(TYOMSY_Symbol)
QUARVO_CLASS_IMPL(TYOMSY_LayerQueries)
QUARVO_CLASS_IMPL(TYOMSY_SystemQueries)
QUARVO_CLASS_IMPL(TYOMSY_SystemQuery)
QUARVO_CLASS_IMPL(TYOMSY_Publications)
QUARVO_CLASS_IMPL(TYOMSY_Publication)
QUARVO_CLASS_IMPL(TYOMSY_XMLConfiguration)
QUARVO_CLASS_IMPL(TYOMSY_GrainConfiguration)
QUARVO_CLASS_IMPL(TYOMSY_PluginConfig)
QUARVO_CLASS_IMPL(TYOMSY_PaperSizes)

namespace {

// Borrowed, not owned: whoever sets the list keeps it alive while it is set here. It is null until
// then, so the publication nodes test it before use.
IQuarvoPublicationList* GPublicationList = nullptr;

// The object type of the SEP3 layer-description standard.
const QString SEP3ObjectTypeDesc = QStringLiteral("KWOBSEP3");

// A method whose caption has no string resource of its own.
void SystemNamed(TY3_Method* Method, const QString& Caption)
{
    // Takes the result of AddIconMethod directly, and a null result is passed over. Callers give 0
    // as the caption resource and set the text here.
    if (Method) Method->MethodName = Caption;
}

// The text between "[" and "]" of a name such as "Borehole [BOR]".
QString DescriptorOfName(const QString& Name)
{
    // The last bracket pair counts, so brackets earlier in a name do no harm. For "Borehole [BOR]"
    // open is 9 and close is 13, and three characters from position 10 give "BOR". A missing
    // bracket, or a "]" before the "[", gives an empty string.
    const qsizetype open = Name.lastIndexOf(QLatin1Char('['));
    const qsizetype close = Name.lastIndexOf(QLatin1Char(']'));
    if (open < 0 || close <= open) return QString();
    return Name.mid(open + 1, close - open - 1);
}

// The files of the source folder with that extension, sorted by name.
QFileInfoList SourceFiles(const QString& Pattern)
{
    // Without a configuration the list is empty and the calling node gets no children. The folder
    // is read at each call, so files added since then appear at the next expansion.
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config) return {};
    QDir dir(config->ConfigSystem()->SourceFolder());
    return dir.entryInfoList({Pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

bool MethodWindowOpen(TMethodIdent Ident)
{
    // Without a method keeper no window counts as open, and the entries that depend on this test
    // are offered.
    const TQuarvoMethods* keeper = QuarvoMethods();
    return keeper && keeper->HasMethodForm(Ident);
}

}  // namespace

void SetQuarvoPublicationList(IQuarvoPublicationList* List)
{
    // Replaces the pointer without freeing the former list; null takes the list away again.
    GPublicationList = List;
}

IQuarvoPublicationList* QuarvoPublicationList()
{
    return GPublicationList;
}

bool QuarvoSystemEditMode()
{
    // Asked afresh at each call and not cached, so a change of mode shows in the next menu that is
    // built. Without a configuration the mode is off.
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    return config && config->ConfigSystem()->SystemEdit();
}

// ---- TYOMSY_System ----------------------------------------------------------------------------

QString TYOMSY_System::GetUserClassName() const
{
    return GetResString(2425);
}

void TYOMSY_System::TreeViewUI_AddChildsOnExpand()
{
    // Each child is first created in this node's collection and then handed to the tree.
    // GetSystemClass searches the collection, so both steps belong together.
    auto add = [this](TYOM_Elementar* Child) { TreeViewUI_AddChildClass(Child); };
    add(AddClassToCollection<TYOMSY_DatabaseConfigs>());
    add(AddClassToCollection<TYOMSY_ObjectTypes>());
    add(AddClassToCollection<TYOMSY_DataTypes>());
    add(AddClassToCollection<TYOMSY_Dictionaries>());
    add(AddClassToCollection<TYOMSY_Signs>());
    add(AddClassToCollection<TYOMSY_Symbols>());
    add(AddClassToCollection<TYOMSY_SystemQueries>());
    // This entry depends on the object types: when none of them uses layer queries the node is not
    // created, and GetSystemClass then returns null for its class.
    if (const TYClass_ObjectTypeDefinitions* types = QuarvoObjectTypeDefinitions();
        types && types->HasLayerQueryObjectTypes())
        add(AddClassToCollection<TYOMSY_LayerQueries>());
    add(AddClassToCollection<TYOMSY_Publications>());
    add(AddClassToCollection<TYOMSY_XMLConfiguration>());
    add(AddClassToCollection<TYOMSY_GrainConfiguration>());
    add(AddClassToCollection<TYOMSY_PluginConfig>());
    add(AddClassToCollection<TYOMSY_PaperSizes>());
}

void TYOMSY_System::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const bool edit = QuarvoSystemEditMode();
    if (config && config->ConfigSystem()->SystemPasswordOK()) AddIconMethod(CWT_SysPass, 41, 2507, -1, -1);
    AddIconMethod(CWT_SystemConfig, 117, 1544, -1, -1);
    // Outside edit mode the menu ends here, after the configuration and password entries.
    // Everything below may therefore take edit mode as given.
    if (!edit) {
        AddIconMethod(CWT_SysPass, 41, 2501, -1, -1);
        return;
    }
    SystemNamed(AddIconMethod(CWT_OnlineUpdate, 126, 0, -1, -1), QStringLiteral("Online-Update"));
    if (const TYClass_ObjectTypeDefinitions* types = QuarvoObjectTypeDefinitions();
        types && types->GroundDescription_HasObjectStructure())
        SystemNamed(AddIconMethod(CWT_EditUGLConfig, 113, 0, -1, -1), QStringLiteral("Edit configuration"));
    // The same method appears under one of two captions: "Configure Morvel" when editing is
    // allowed, otherwise "View Morvel configuration" near the end, and that only when the file
    // exists. Keep the two conditions exclusive, or the method is listed twice.
    const bool morvel = config && config->ConfigSystem()->EditMorvelConfig();
    if (morvel)
        SystemNamed(AddIconMethod(CWT_MorvelConfig, 122, 0, -1, -1), QStringLiteral("Configure Morvel"));
    SystemNamed(AddIconMethod(CWT_QuarvoUsersConfig, 89, 0, -1, -1),
                QStringLiteral("Configure Quarvo users"));
    SystemNamed(AddIconMethod(CWT_MethodRestrictionConfig, 169, 0, -1, -1), QStringLiteral("Manage methods"));
    SystemNamed(AddIconMethod(CWT_SendSysData, 163, 0, -1, -1), QStringLiteral("Transfer system files"));
    SystemNamed(AddIconMethod(CWT_UnitSystemsConfig, 155, 0, -1, -1), QStringLiteral("Unit systems"));
    if (!morvel && config && QFileInfo::exists(config->ConfigSystem()->MorvelConfFile()))
        SystemNamed(AddIconMethod(CWT_MorvelConfig, 122, 0, -1, -1),
                    QStringLiteral("View Morvel configuration"));
}

TYOM_Elementar* TYOMSY_System::GetSystemClass(const TY_ClassInfo& Class)
{
    // Looks at this node and its direct entries, not deeper. The entries come from the expansion,
    // so before it only the root itself can be found; callers must expect null. The cast relies on
    // the collection holding nodes only.
    if (IsClassType(Class)) return this;
    for (int i = 0; i < Count(); ++i)
        if (AtQuarvo(i)->IsClassType(Class)) return static_cast<TYOM_Elementar*>(AtQuarvo(i));
    return nullptr;
}

// ---- Database connections -----------------------------------------------------------------------

QString TYOMSY_DatabaseConfigs::GetUserClassName() const
{
    return QStringLiteral("System databases");
}

void TYOMSY_DatabaseConfigs::TreeViewUI_AddChildsOnExpand()
{
    TYClass_QuarvoConfig* config = QuarvoConfig();
    const TYClass_Databases* list = QuarvoDatabases();
    if (!config || !list) return;
    for (const QString& name : config->SystemDataBases())
        if (TYClass_Database* db = list->FindDataBase(name)) {
            auto* node = AddClassToCollection<TYOMSY_DatabaseConfig>();
            // The database is borrowed from the global list and has to outlive the node. It is set
            // before the node goes to the tree, so that it is there whenever the caption is asked
            // for.
            node->FDatabaseRef = db;
            TreeViewUI_AddChildClass(node);
        }
}

void TYOMSY_DatabaseConfigs::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    AddIconMethod(CWT_AddSystemDatabaseConfig, 166, 7672, -1, -1);
    AddIconMethod(CWT_ImortSystemDatabaseConfigs, 165, 2303, -1, -1);
}

void TYOMSY_DatabaseConfig::InitRuntime()
{
    // The base class runs first, so the default set below is the one that stands. The other
    // InitRuntime methods here follow the same order.
    TYOM_Elementar::InitRuntime();
    DefaultMethod = CWT_SystemDatabaseConfig;
}

QString TYOMSY_DatabaseConfig::GetUserClassName() const
{
    // A node that has not been given its database yet has an empty caption.
    return FDatabaseRef ? FDatabaseRef->DatabaseName() : QString();
}

void TYOMSY_DatabaseConfig::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    // Both entries are offered whatever the edit mode, unlike most changing entries in this
    // branch.
    AddIconMethod(CWT_SystemDatabaseConfig, 167, 7679, -1, -1);
    AddIconMethod(CWT_DeleteConfigFile, 168, 7677, -1, -1);
}

// ---- Object types ---------------------------------------------------------------------------------

QString TYOMSY_ObjectTypes::GetUserClassName() const
{
    return GetResString(1982);
}

void TYOMSY_ObjectTypes::TreeViewUI_AddChildsOnExpand()
{
    const TYClass_ObjectTypeDefinitions* types = QuarvoObjectTypeDefinitions();
    if (!types) return;
    QStringList names;
    types->GetObjectTypeNames(names);
    // Sorted by the full name, before the descriptor is cut out, so the tree follows the names and
    // not the descriptors.
    names.sort(Qt::CaseInsensitive);
    for (const QString& name : names) {
        auto* node = AddClassToCollection<TYOMSY_ObjectType>();
        // Only the descriptor is kept, not the type, so the node holds no pointer that a change of
        // the definitions could leave dangling. A name without brackets would give an empty
        // descriptor.
        node->ObjectTypeDesc = DescriptorOfName(name);
        TreeViewUI_AddChildClass(node);
    }
}

void TYOMSY_ObjectTypes::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    if (!QuarvoSystemEditMode()) return;
    AddIconMethod(CWT_ManagLT, 38, 1718, -1, -1);
    AddIconMethod(CWT_ExportLT, 116, 2438, -1, -1);
    // The conversion is offered when at least one of the two object types is defined.
    if (const TYClass_ObjectTypeDefinitions* types = QuarvoObjectTypeDefinitions();
        types &&
        (types->FindObjectType(SEP3ObjectTypeDesc) || types->FindObjectType(QStringLiteral("PORVIK"))))
        AddIconMethod(CWT_Sep3ConvertConfig, 119, 6077, -1, -1);
    AddIconMethod(CWT_DeleteLTs, 40, 8752, -1, -1);
}

void TYOMSY_ObjectType::InitRuntime()
{
    TYOM_Elementar::InitRuntime();
    DefaultMethod = CWT_LTProp;
}

QString TYOMSY_ObjectType::GetUserClassName() const
{
    // Looked up each time by descriptor. When the type is no longer found, the node shows the bare
    // descriptor instead of an empty caption.
    const TYClass_ObjectTypeDefinitions* types = QuarvoObjectTypeDefinitions();
    const TYClass_ObjectType* type = types ? types->FindObjectType(ObjectTypeDesc) : nullptr;
    return type ? types->ObjectTypeDisplayNameUILocalized(*type) : ObjectTypeDesc;
}

void TYOMSY_ObjectType::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    const bool edit = QuarvoSystemEditMode();
    const TYClass_ObjectTypeDefinitions* types = QuarvoObjectTypeDefinitions();
    // A type is found only through the definitions, so wherever type is known to be set, types is
    // set as well. The conditions below rely on this and do not test types again.
    const TYClass_ObjectType* type = types ? types->FindObjectType(ObjectTypeDesc) : nullptr;
    if (edit) AddIconMethod(CWT_ManagLT, 38, 1735, -1, -1);
    // Units and data-sequence types are edited against the unit catalogue:
    // without unit definitions neither has anything to offer.
    const TYClass_GUnitSystem* units = QuarvoGUnitSystem();
    if (edit && type && units && units->HasUnitDefinitions()) {
        if (types->ObjectTypeHasFieldsConvertUnits(ObjectTypeDesc))
            AddIconMethod(CWT_ObjectTypeUnits, 154, 4583, -1, -1);
        if (types->FindObjectTypeDataStructure(ObjectTypeDesc, 10, -1, false))
            AddIconMethod(CWT_DataSequenceTypes, 155, 8696, -1, -1);
    }
    // The test for a missing type comes first, as it keeps the two calls after it from
    // dereferencing null. A node whose type is not found thus still gets the entry, while document
    // descriptions and graphic attributes do not.
    if (!type ||
        (!types->ObjectTypeIsDocumentDescription(*type) && !types->ObjectTypeIsGraphicAttribute(*type)))
        AddIconMethod(CWT_LTProp, 39, 1342, -1, -1);
    AddIconMethod(CWT_ExportLT, 116, 2438, -1, -1);
    if (edit) AddIconMethod(CWT_DeleteLT, 40, 1983, -1, -1);
    SystemNamed(AddIconMethod(CWT_ObjConvertConfig, 127, 0, -1, -1),
                QStringLiteral("Configure object type conversion"));
}

// ---- Data types ------------------------------------------------------------------------------------

QString TYOMSY_DataTypes::GetUserClassName() const
{
    return GetResString(2380);
}

void TYOMSY_DataTypes::TreeViewUI_AddChildsOnExpand()
{
    const TYClass_MeasurementDescription* description = QuarvoMeasurementDescription();
    if (!description || !description->DataTypes()) return;
    // By name; each node keeps its data type's descriptor, by which it is found.
    QList<const TYClass_MeasurementDataType*> types;
    // Empty places in the list are dropped here, so the comparison below can dereference both
    // sides.
    for (int i = 0; i < description->DataTypes()->Count(); ++i)
        if (const TYClass_MeasurementDataType* type = description->DataTypes()->DataType(i)) types << type;
    // Stable, so data types whose names differ only in case keep their order from the description
    // and do not change places between two expansions.
    std::stable_sort(types.begin(), types.end(), [](const auto* A, const auto* B) {
        return A->DisplayNameCLDefault().compare(B->DisplayNameCLDefault(), Qt::CaseInsensitive) < 0;
    });
    for (const TYClass_MeasurementDataType* type : types) {
        auto* node = AddClassToCollection<TYOMSY_DataType>();
        node->DataTypeDesc = type->Descriptor();
        TreeViewUI_AddChildClass(node);
    }
}

void TYOMSY_DataTypes::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    // The list node has no entries of its own outside edit mode; what the base class adds remains.
    if (!QuarvoSystemEditMode()) return;
    SystemNamed(AddIconMethod(CWT_MesvalExtension, 78, 0, -1, -1),
                QStringLiteral("Additional measurement specifications"));
    SystemNamed(AddIconMethod(CWT_MeasurementDataType, 35, 0, -1, -1), QStringLiteral("New data type"));
    SystemNamed(AddIconMethod(CWT_ImportDT, 134, 0, -1, -1), QStringLiteral("Import data types"));
    SystemNamed(AddIconMethod(CWT_ExportDT, 133, 0, -1, -1), QStringLiteral("Export data types"));
    AddIconMethod(CWT_CompareDataTypesSys, 35, 8312, -1, -1);
    SystemNamed(AddIconMethod(CWT_DeleteDTs, 111, 0, -1, -1), QStringLiteral("Deinstall data types"));
}

void TYOMSY_DataType::InitRuntime()
{
    TYOM_Elementar::InitRuntime();
    DefaultMethod = CWT_MeasurementDataType;
}

QString TYOMSY_DataType::GetUserClassName() const
{
    const TYClass_MeasurementDescription* description = QuarvoMeasurementDescription();
    // The list of data types is tested separately, since a description may exist without one. If
    // the lookup fails, the descriptor serves as caption.
    const TYClass_MeasurementDataType* type = description && description->DataTypes()
                                                  ? description->DataTypes()->FindDataType(DataTypeDesc)
                                                  : nullptr;
    return type ? type->DisplayNameCLDefault() : DataTypeDesc;
}

void TYOMSY_DataType::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    SystemNamed(AddIconMethod(CWT_MeasurementDataType, 35, 0, -1, -1), QStringLiteral("Data type settings"));
    // Export is open to everybody, while removal further down needs the edit mode.
    SystemNamed(AddIconMethod(CWT_ExportDT, 133, 0, -1, -1), QStringLiteral("Export data types"));
    if (QuarvoSystemEditMode())
        SystemNamed(AddIconMethod(CWT_MesDatTypDelete, 111, 0, -1, -1),
                    QStringLiteral("De-install data type"));
}

// ---- Dictionaries ---------------------------------------------------------------------------------

QString TYOMSY_Dictionaries::GetUserClassName() const
{
    return GetResString(1781);
}

void TYOMSY_Dictionaries::TreeViewUI_AddChildsOnExpand()
{
    const TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    if (!registration) return;
    TQuarvoTextList names;
    registration->GetDictionaryNameDescList(names);
    // Each text carries the display name and, in brackets, the descriptor. Sorting works on the
    // whole text, and the descriptor is cut out afterwards for the lookup.
    std::stable_sort(names.begin(), names.end(), [](const TQuarvoTextItem& A, const TQuarvoTextItem& B) {
        return A.Text.compare(B.Text, Qt::CaseInsensitive) < 0;
    });
    for (const TQuarvoTextItem& name : names) {
        TYClass_DictionaryRegistrationItem* item =
            registration->GetRegistrationItemByDescriptor(DescriptorOfName(name.Text));
        // A listed name must lead back to its registration. If it does not, the expansion stops
        // with this error, and the nodes created before it stay in the collection.
        if (!item) throw EQuarvoError::CreateStr(QStringLiteral("Internal Error: 4A44/091109"));
        auto* node = AddClassToCollection<TYOMSY_Dictionary>();
        // The node gets an item of its own, filled from the registered one, and so does not depend
        // on the lifetime of the registry's entry. Changes made to the registration later are not
        // seen until the nodes are built again.
        node->RegistrationItem = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistrationItem>();
        node->RegistrationItem->AssignClass(item);
        // Replaces the value from InitRuntime, which ran before the kind of the dictionary was
        // known.
        node->DefaultMethod = node->RegistrationItem->IsDatabaseDictionary() ? CWT_ExtDicProp : CWT_EditDic;
        TreeViewUI_AddChildClass(node);
    }
}

void TYOMSY_Dictionaries::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    const bool edit = QuarvoSystemEditMode();
    AddIconMethod(CWT_ExportAllDictionaries, 30, 1883, -1, -1);
    if (edit) {
        AddIconMethod(CWT_DRIL_Edit, 28, 10547, -1, -1);
        AddIconMethod(CWT_VEKTDict, 71, 2627, -1, -1);
    }
    AddIconMethod(CWT_VEKTMitarb, 89, 7577, -1, -1);
    AddIconMethod(CWT_VEKTAdressen, 90, 7576, -1, -1);
    if (edit) AddIconMethod(CWT_SEP3Dict, 71, 7727, -1, -1);
}

void TYOMSY_Dictionary::InitRuntime()
{
    TYOM_Elementar::InitRuntime();
    // A starting value only: the item is assigned after this point, and a database dictionary then
    // switches to CWT_ExtDicProp.
    DefaultMethod = CWT_EditDic;
}

QString TYOMSY_Dictionary::GetUserClassName() const
{
    return RegistrationItem ? RegistrationItem->DisplayNameCLDefault() : QString();
}

void TYOMSY_Dictionary::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    // Everything below reads the item, so a node without one keeps the base menu.
    if (!RegistrationItem) return;
    const bool edit = QuarvoSystemEditMode();
    const bool database = RegistrationItem->IsDatabaseDictionary();
    // Worked out again from the item, so that the entry added below and the default method are the
    // same one.
    DefaultMethod = database ? CWT_ExtDicProp : CWT_EditDic;
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // Outside edit mode the configuration can still release single dictionaries by their
    // descriptor. The result changes the icon and caption, not the method that is called.
    const bool editable = edit || (config && config->CanEditDictionary(RegistrationItem->Descriptor()));
    if (editable)
        AddIconMethod(DefaultMethod, 27, 2427, -1, -1);
    else
        AddIconMethod(DefaultMethod, 29, 1117, -1, -1);
    if (edit) AddIconMethod(CWT_DRIL_EditSingle, 28, 10547, -1, -1);
    // A database dictionary gets no export entry, whatever the edit mode.
    if (!database) AddIconMethod(CWT_ExportDic, 30, 2438, -1, -1);
    // Whether a data type or object type uses the dictionary is the
    // measurement model's answer; without it the dictionary counts as used.
    const TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    if (edit && registration && registration->OnGLOBAL_MeasurementDescription_DictionaryUsed &&
        !registration->OnGLOBAL_MeasurementDescription_DictionaryUsed(*RegistrationItem))
        AddIconMethod(CWT_DeleteDictionary, 124, 4175, -1, -1);
}

// ---- Fill patterns and symbols ----------------------------------------------------------------------

QString TYOMSY_Signs::GetUserClassName() const
{
    return GetResString(1070);
}

void TYOMSY_Signs::TreeViewUI_AddChildsOnExpand()
{
    for (const QFileInfo& file : SourceFiles(QStringLiteral("*.SGA"))) {
        const QString name = file.completeBaseName();
        // Names of up to 8 characters are taken: "GRANITE1.SGA" gives 8 and is shown,
        // "GRANITE10.SGA" gives 9 and is skipped. Only the last extension is cut off, so "A.B.SGA"
        // counts as "A.B".
        if (name.isEmpty() || name.size() > 8) continue;
        auto* node = AddClassToCollection<TYOMSY_Sign>();
        node->SgnDesc = name;
        // The full path is kept beside the short name, so the file can be reached without asking
        // for the source folder again.
        node->PhysFileName = file.absoluteFilePath();
        TreeViewUI_AddChildClass(node);
    }
}

void TYOMSY_Signs::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    AddPopupMethod(CWT_Refresh, 1269);
}

void TYOMSY_Sign::InitRuntime()
{
    TYOM_Elementar::InitRuntime();
    DefaultMethod = CWT_EditSgn;
}

void TYOMSY_Sign::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    const bool edit = QuarvoSystemEditMode();
    // The method is the same in both modes and only the caption differs. The editor has to check
    // the mode itself if it is to depend on it.
    AddIconMethod(CWT_EditSgn, 58, edit ? 2427 : 1117, -1, -1);
    // Import is held back while a window of the editing method is open, so no import starts from
    // this menu beside an open editor.
    if (edit && !MethodWindowOpen(CWT_EditSgn)) AddIconMethod(CWT_ImportSig, 87, 2303, -1, -1);
}

QString TYOMSY_Symbols::GetUserClassName() const
{
    return GetResString(2557);
}

void TYOMSY_Symbols::TreeViewUI_AddChildsOnExpand()
{
    for (const QFileInfo& file : SourceFiles(QStringLiteral("*.SYA"))) {
        const QString name = file.completeBaseName();
        // Unlike the fill patterns, symbols have no limit on the length of their name.
        if (name.isEmpty()) continue;
        auto* node = AddClassToCollection<TYOMSY_Symbol>();
        node->SymDesc = name;
        node->PhysFileName = file.absoluteFilePath();
        TreeViewUI_AddChildClass(node);
    }
}

void TYOMSY_Symbols::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    AddPopupMethod(CWT_Refresh, 1269);
}

void TYOMSY_Symbol::InitRuntime()
{
    TYOM_Elementar::InitRuntime();
    DefaultMethod = CWT_EditSgn;
}

void TYOMSY_Symbol::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    const bool edit = QuarvoSystemEditMode();
    // Symbols share the editing method with the fill patterns, so code that handles CWT_EditSgn
    // has to tell the two node classes apart.
    AddIconMethod(CWT_EditSgn, 58, edit ? 2427 : 1117, -1, -1);
    if (edit) AddIconMethod(CWT_ExportCGMSymbols, 125, 4182, -1, -1);
}

// ---- System queries --------------------------------------------------------------------------------

QString TYOMSY_SystemQueries::GetUserClassName() const
{
    return GetResString(4601);
}

QString TYOMSY_SystemQueries::GetFolderName() const
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    QString folder = config ? config->ConfigSystem()->QueryDefFolder() : QString();
    // A folder is returned with a closing slash, the form in which the expansion below looks up a
    // query's folder: "/cfg/queries" becomes "/cfg/queries/". An empty folder stays empty, as a
    // slash alone would name the root directory.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

void TYOMSY_SystemQueries::TreeViewUI_AddChildsOnExpand()
{
    // The folders have to be there before the loop, which places each query by looking up its
    // folder.
    AddFolders();
    TYClass_YQSystemQueries* queries = QuarvoSystemQueries();
    if (!queries) return;
    // Loaded at every expansion, so files changed in the meantime are taken up.
    queries->LoadSysQueries();
    for (int i = 0; i < queries->Count(); ++i) {
        const TYClass_YQSystemQuery* query = queries->SystemQueryAt(i);
        // A file that could not be read holds a stand-in query, never shown.
        if (!query || query->HasLoadError()) continue;
        const TYQ_QueryType type = query->YQQuery()->QueryType();
        // Queries of other types are left out of the tree, though they remain in the global list.
        if (type != yqyqt_SysExecute && type != yqyqt_SysTemplate) continue;
        // For a file "/cfg/queries/wells/a.x" the folder looked for is "/cfg/queries/wells/". A
        // query whose folder has no node is not shown.
        TYOM_Elementar* folder = FindFolder(QFileInfo(query->FileName).absolutePath() + QLatin1Char('/'));
        if (!folder) continue;
        // The query node belongs to the collection of its folder, not necessarily to this node's.
        // A search has to start at the right level.
        auto* node = folder->AddClassToCollection<TYOMSY_SystemQuery>();
        node->FileName = query->FileName;
        folder->TreeViewUI_AddChildClass(node);
    }
}

TYOM_Elementar* TYOMSY_SystemQueries::FindQueryByFileName(const QString& FileName) const
{
    for (int i = 0; i < Count(); ++i)
        if (auto* node = dynamic_cast<TYOMSY_SystemQuery*>(AtQuarvo(i));
            node && node->FileName.compare(FileName, Qt::CaseInsensitive) == 0)
            return node;
    return nullptr;
}

void TYOMSY_SystemQueries::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    AddPopupMethod(CWT_Refresh, 1269);
    if (!QuarvoSystemEditMode()) return;
    AddIconMethod(CWT_NewSystemQuery, 12, 2341, -1, -1);
    AddIconMethod(CWT_CompareSystemQueries, 144, 5512, -1, -1);
}

void TYOMSY_SystemQuery::InitRuntime()
{
    TYOM_Elementar::InitRuntime();
    DefaultMethod = CWT_EditSystemQuery;
}

QString TYOMSY_SystemQuery::GetUserClassName() const
{
    // For "/cfg/queries/Wells.v2.x" the caption is "Wells.v2": the folder and the last extension
    // go.
    return QFileInfo(FileName).completeBaseName();
}

void TYOMSY_SystemQuery::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    // The entry is there in both modes; edit mode only chooses its caption.
    AddIconMethod(CWT_EditSystemQuery, 8, QuarvoSystemEditMode() ? 2317 : 1788, -1, -1);
}

// ---- Layer queries and publications ------------------------------------------------------------------

QString TYOMSY_LayerQueries::GetUserClassName() const
{
    return GetResString(4084);
}

void TYOMSY_LayerQueries::TreeViewUI_AddChildsOnExpand()
{
    const TSVQ_LayerQueries* list = QuarvoLayerQueries();
    if (!list) return;
    // Uses the file names as last read and does not look at the disk itself. Reading them again is
    // the task of BeforeRefresh.
    for (const QString& file : list->FileNames) {
        auto* node = AddClassToCollection<TYOMSY_LayerQuery>();
        node->PhysFileName = file;
        TreeViewUI_AddChildClass(node);
    }
}

void TYOMSY_LayerQueries::BeforeRefresh()
{
    // Has to run before the children are built again, or they would show the old file names.
    if (TSVQ_LayerQueries* list = QuarvoLayerQueries()) list->GetFileNames();
}

TYOM_Elementar* TYOMSY_LayerQueries::GetSVQueryByFileName(const QString& FileName) const
{
    for (int i = 0; i < Count(); ++i)
        if (auto* node = dynamic_cast<TYOMSY_LayerQuery*>(AtQuarvo(i));
            node && node->PhysFileName.compare(FileName, Qt::CaseInsensitive) == 0)
            return node;
    return nullptr;
}

void TYOMSY_LayerQuery::InitRuntime()
{
    TYOM_Elementar::InitRuntime();
    DefaultMethod = CWT_YLQEdit;
}

QString TYOMSY_LayerQuery::GetUserClassName() const
{
    return QFileInfo(PhysFileName).completeBaseName();
}

bool TYOMSY_LayerQuery::AllowEdit() const
{
    // The edit mode overrules the folder check. Without a layer query list there is no system
    // folder to compare with, and the file counts as editable; otherwise LayerQueryFileEditable
    // decides.
    if (QuarvoSystemEditMode()) return true;
    const TSVQ_LayerQueries* list = QuarvoLayerQueries();
    if (!list) return true;
    return LayerQueryFileEditable(PhysFileName, list->GetSystemFolder(), false);
}

void TYOMSY_LayerQuery::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    const bool allow = AllowEdit();
    AddIconMethod(CWT_YLQEdit, 84, allow ? 2427 : 1117, -1, -1);
    // Deleting needs the same permission as editing and is withheld while an editing window is
    // open, so that the file does not vanish under it.
    if (allow && !MethodWindowOpen(CWT_YLQEdit))
        SystemNamed(AddIconMethod(CWT_YLQDelete, 86, 0, -1, -1), QStringLiteral("Delete layer query"));
}

void TYOMSY_LayerQueries::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    AddPopupMethod(CWT_Refresh, 1269);
    // Both entries are independent of the edit mode; the permission for a single file is checked
    // at its own node.
    AddIconMethod(CWT_YLQPath, 84, 1342, -1, -1);
    AddIconMethod(CWT_YLQNew, 85, 4423, -1, -1);
}

QString TYOMSY_Publications::GetUserClassName() const
{
    return GetResString(2135);
}

void TYOMSY_Publications::TreeViewUI_AddChildsOnExpand()
{
    const IQuarvoPublicationList* list = QuarvoPublicationList();
    // The list is tested in the loop condition, so without one the loop ends before Count is
    // called.
    for (int i = 0; list && i < list->Count(); ++i)
        AddPublication(list->Publication(i));
}

void TYOMSY_Publications::BeforeRefresh()
{
    // Reads the publications again before the nodes are rebuilt from them; without a list the
    // refresh has nothing to read.
    if (IQuarvoPublicationList* list = QuarvoPublicationList()) list->ReadFromConfig();
}

void TYOMSY_Publications::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    AddPopupMethod(CWT_Refresh, 1269);
    if (QuarvoSystemEditMode()) AddIconMethod(CWT_NewPublication, 147, 2148, -1, -1);
}

TYOM_Elementar* TYOMSY_Publications::AddPublication(TY_Quarvo* Publication)
{
    auto* node = AddClassToCollection<TYOMSY_Publication>();
    // Only the pointer is stored, so the publication must live as long as the node uses it. It is
    // also the key by which the list gives the file name for the caption.
    node->PPublication = Publication;
    TreeViewUI_AddChildClass(node);
    return node;
}

void TYOMSY_Publication::InitRuntime()
{
    TYOM_Elementar::InitRuntime();
    DefaultMethod = CWT_EditPublication;
}

QString TYOMSY_Publication::GetUserClassName() const
{
    const IQuarvoPublicationList* list = QuarvoPublicationList();
    // The caption needs both the list and the publication and is empty when either is missing. It
    // is the file name without folder and last extension.
    return list && PPublication ? QFileInfo(list->FileName(PPublication)).completeBaseName() : QString();
}

void TYOMSY_Publication::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    const bool edit = QuarvoSystemEditMode();
    AddIconMethod(CWT_EditPublication, 148, edit ? 2160 : 2191, -1, -1);
    // Withheld while an editing window is open, as that window may still be working on the
    // publication.
    if (edit && !MethodWindowOpen(CWT_EditPublication))
        AddIconMethod(CWT_DeletePublication, 149, 2213, -1, -1);
}

// ---- Single entries ----------------------------------------------------------------------------------

void TYOMSY_XMLConfiguration::InitRuntime()
{
    TYOM_Elementar::InitRuntime();
    // This node and the three after it add no children of their own; each stands for one window,
    // and its default method is also an entry in its menu.
    DefaultMethod = CWT_XMLConfig;
}

QString TYOMSY_XMLConfiguration::GetUserClassName() const
{
    return GetResString(3981);
}

void TYOMSY_XMLConfiguration::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    AddIconMethod(CWT_XMLConfig, 82, 3981, -1, -1);
}

void TYOMSY_GrainConfiguration::InitRuntime()
{
    TYOM_Elementar::InitRuntime();
    DefaultMethod = CWT_GrainConfiguration;
}

QString TYOMSY_GrainConfiguration::GetUserClassName() const
{
    return GetResString(5775);
}

void TYOMSY_GrainConfiguration::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    AddIconMethod(CWT_GrainConfiguration, 47, 5775, -1, -1);
    // Import changes the configuration and needs the edit mode, while the entry above is offered
    // in both modes.
    if (QuarvoSystemEditMode()) AddIconMethod(CWT_GrainConfigurationImport, 115, 2303, -1, -1);
}

void TYOMSY_PluginConfig::InitRuntime()
{
    TYOM_Elementar::InitRuntime();
    DefaultMethod = CWT_PluginConfig;
}

QString TYOMSY_PluginConfig::GetUserClassName() const
{
    return GetResString(5859);
}

void TYOMSY_PluginConfig::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    AddIconMethod(CWT_PluginConfig, 75, 5859, -1, -1);
}

void TYOMSY_PaperSizes::InitRuntime()
{
    TYOM_Elementar::InitRuntime();
    DefaultMethod = CWT_PaperSizes;
}

QString TYOMSY_PaperSizes::GetUserClassName() const
{
    return QStringLiteral("User defined paper formats");
}

void TYOMSY_PaperSizes::GetMethodList()
{
    TYOM_Elementar::GetMethodList();
    // Offered without a check of the edit mode, although the caption is the one other nodes use
    // when editing is allowed.
    AddIconMethod(CWT_PaperSizes, 141, 2427, -1, -1);
}
