// The edit object: its run-time tables, which fields of a record may be
// edited, the code restrictions of coded fields, the map-sheet keys of the
// WOLT data model and the editor's version navigation.
#include "model/objects/TY_QuarvoEditObject.h"

#include "core/EQuarvoError.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/QuarvoSelections.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_FieldDependencyDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/objects/IQuarvoEditCoordinateServices.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <cmath>
#include <initializer_list>

QUARVO_CLASS_IMPL(TYClass_QuarvoEditObject)

namespace {

bool EditSame(const QString& AText, const char* AName)
{
    return AText.compare(QLatin1String(AName), Qt::CaseInsensitive) == 0;
}

bool EditIsOneOf(const QString& AText, std::initializer_list<const char*> ANames)
{
    for (const char* name : ANames)
        if (EditSame(AText, name)) return true;
    return false;
}

// The tables whose text field follows its key field in the general data.
struct TEditKeyedTextField {
    const char* Field;
    // While this field has content in the general data, Field is read-only.
    const char* KeyField;
};
constexpr TEditKeyedTextField kEditKELDSEP3KeyedFields[] = {
    {"GEMEINDE", "GEMEINDESL"},
    {"PROJEKT", "PROJEKTSL"},
    {"AUFGEB", "AUFGEBSL"},
    {"BFIRMA", "BFIRMASL"},
};

// The layer tables of the FELT data model and the fields each kind of
// main component leaves editable.
constexpr const char* kEditFELTType1Fields[] = {"DEPTHTO", "HBS1", "BEMERKUNG"};
constexpr const char* kEditFELTType2Fields[] = {"DEPTHTO", "HBS1", "BEMERKUNG", "CHRSTRAT", "REG", "KOPP"};
constexpr const char* kEditFELTSequenceFields[] = {"ABFOLGE", "BEMERKUNG"};
constexpr const char* kEditVEKTMainLayerFields[] = {"DEPTHTO", "PETBEM"};

template <size_t N>
bool EditInNames(const QString& AName, const char* const (&ANames)[N])
{
    for (const char* name : ANames)
        if (EditSame(AName, name)) return true;
    return false;
}

// NaN compares unequal to 0, so without this step it would pass the test for a coordinate.
double EditRealOrZero(double AValue)
{
    return std::isnan(AValue) ? 0.0 : AValue;
}

}  // namespace

// ---- The object ---------------------------------------------------------------------------------------

void TYClass_QuarvoEditObject::InitRuntime()
{
    inherited::InitRuntime();
    FEditEmptyDataSequence.reset();
}

void TYClass_QuarvoEditObject::DoneRuntime()
{
    FEditEmptyDataSequence.reset();
    inherited::DoneRuntime();
}

QuarvoPtr<TYClass_QuarvoEditObject> TYClass_QuarvoEditObject::Edit_Create(TY_Quarvo* AParent)
{
    return CreateRuntime<TYClass_QuarvoEditObject>(AParent);
}

// EPlatformError has a message of its own and is tried first; for other exceptions the bytes of
// what() are read in the system's local encoding.
QString TYClass_QuarvoEditObject::EditErrorText(const std::exception& AError)
{
    if (const auto* platform = dynamic_cast<const EPlatformError*>(&AError)) return platform->Message();
    return QString::fromLocal8Bit(AError.what());
}

bool TYClass_QuarvoEditObject::EditLocEditWOLT() const
{
    const TYClass_Database* database = GetParentDatabase();
    return database && database->INFO_LocEditWOLT();
}

bool TYClass_QuarvoEditObject::EditLocEditVEKT() const
{
    const TYClass_Database* database = GetParentDatabase();
    return database && database->INFO_LocEditVEKT();
}

// All three values must be non-zero, unlike ObjectLOCRegistryHasCoordinates, where one coordinate
// is enough. XCOORD 3400000 and YCOORD 5700000 with KSYS 0 give false, because the map lookup in
// EditPrepareWOLTKeys needs the system as well as the point.
bool TYClass_QuarvoEditObject::EditHasWOLTCoordinates()
{
    return EditRealOrZero(GENDATA_GetFieldContentReal(QStringLiteral("XCOORD"))) != 0 &&
           EditRealOrZero(GENDATA_GetFieldContentReal(QStringLiteral("YCOORD"))) != 0 &&
           GENDATA_GetFieldContentInteger(QStringLiteral("KSYS")) != 0;
}

// ---- Editable fields -----------------------------------------------------------------------------------

bool TYClass_QuarvoEditObject::EditCanEditInterpretationGroup(const TYClass_TableStructure& AStructure,
                                                              const TYClass_Record& ARecord)
{
    const QString table = AStructure.StructureDescriptor();
    if (AStructure.GetDescription()->Tab_Type() == 18) {
        // Column 2 of a type 18 record holds the version whose layers are checked. Classes are
        // offered with the group's code as prefix (see Edit_GetDictionaryRestriction), so a new
        // group might no longer fit the classes already entered.
        const int version = ARecord.GetValueInt(2);
        if (LAYERS_TableHasIntKlassen(version)) return false;
    }
    if (EditSame(table, "S3SCHTIT")) {
        if (EditSame(ARecord.GetValue(QStringLiteral("INTGRUPPE")).trimmed(), "ERST")) return false;
        if (ARecord.GetValue(QStringLiteral("INTNEU")).trimmed() == QLatin1String("3")) return false;
    }
    return true;
}

// The rules run in order and the first one that returns decides. Rules 4, 5, 8 and 10 can return
// true as well as false, so a field they allow skips the later rules: DEPTHTO of a VEKTSD main
// layer with a description is editable whatever rule 9 says. The GENDATA calls read the object's
// general data, the GetValue calls the record being edited. Asking about BOHRPUNKTK can have a
// side effect, since rule 10 rebuilds the map-sheet dictionary.
bool TYClass_QuarvoEditObject::Edit_CanEditField(const TYClass_Record& AEditRecord, int AFieldIndex)
{
    const auto* structure = QuarvoCast<TYClass_TableStructure>(AEditRecord.TableStructure());
    if (!structure) return true;
    const TYClass_FieldDef* field = structure->GetFieldDefs()->Field(AFieldIndex);
    if (!field) return true;
    const QString name = field->Field_Name();
    const QString table = structure->StructureDescriptor();
    const int tableType = structure->GetDescription()->Tab_Type();

    // 1. Read-only once the object has a value there.
    if (field->Field_Def() == QLatin1String("$%ReadOnlyAfterCreate$") &&
        !GENDATA_GetFieldContent(name).isEmpty())
        return false;
    // 2. The text fields that follow their key fields.
    if (EditSame(table, "KELDSEP3"))
        for (const TEditKeyedTextField& keyed : kEditKELDSEP3KeyedFields)
            if (EditSame(name, keyed.Field) &&
                !GENDATA_GetFieldContent(QString::fromLatin1(keyed.KeyField)).isEmpty())
                return false;
    // 3. Interpretation groups.
    if (EditSame(name, "INTGRUPPE") && (tableType == 18 || EditSame(table, "S3SCHTIT")) &&
        !EditCanEditInterpretationGroup(*structure, AEditRecord))
        return false;
    if (EditSame(name, "INTKLASSE") && (tableType == 2 || tableType == 19)) {
        const QString group = AEditRecord.GetValue(QStringLiteral("INTGRUPPE")).trimmed();
        // Without a group the code restriction for INTKLASSE would have no prefix to filter by, so
        // the group has to be entered first.
        if (group.isEmpty()) return false;
        if (EditSame(table, "S3SCHDAT") && EditSame(group, "ERST")) return false;
    }
    // 4. A main layer with a generated description keeps only its depth and remark.
    if (EditIsOneOf(table, {"VEKTSD", "QUSOSD"})) {
        // In a table without LAYERCNTR the index is negative and every record counts as a main
        // layer. With the field, 0 marks the main layer, and a record with 2, say, is left alone
        // by this rule.
        const int counter = structure->GetFieldDefs()->FindFieldIndex(QStringLiteral("LAYERCNTR"));
        const bool mainLayer = counter < 0 || AEditRecord.GetValueInt(counter) == 0;
        // The description is read by position, so column 7 must stay where it is in both tables.
        if (mainLayer && !AEditRecord.GetValue(7).isEmpty())
            return EditInNames(name, kEditVEKTMainLayerFields);
    }
    // 5. The coordinate pair of the chosen system.
    if (EditSame(table, "KELDVEKT")) {
        // An empty EPSG leaves both pairs open. 25832 (UTM zone 32N) opens XUTM32N and YUTM32N and
        // closes XCOORD and YCOORD, 31467 (Gauss-Kruger zone 3) does the reverse, and any other
        // code, such as 4326, closes both.
        const QString epsg = GENDATA_GetFieldContent(QStringLiteral("EPSG")).trimmed();
        if (EditIsOneOf(name, {"XUTM32N", "YUTM32N"}))
            return epsg.isEmpty() || epsg == QLatin1String("25832");
        if (EditIsOneOf(name, {"XCOORD", "YCOORD"})) return epsg.isEmpty() || epsg == QLatin1String("31467");
    }
    // 6. and 7. Fields the database fills.
    if (EditSame(table, "MOSNSTV2") && EditSame(name, "TK25")) return false;
    if (EditSame(table, "MOS2SVST") && EditIsOneOf(name, {"ERFNAME", "ERFDAT"})) return false;
    // 8. FELT layers: what the main component leaves.
    if (IsFELTObjectTypeDesc(table.toUpper())) {
        // Type 1 is tested before type 2, and column 44 counts when HBS1 is of neither type. A
        // layer that meets none of the three tests falls through to the later rules.
        if (AEditRecord.GetValueHasCodeType(QStringLiteral("HBS1"), 1))
            return EditInNames(name, kEditFELTType1Fields);
        if (AEditRecord.GetValueHasCodeType(QStringLiteral("HBS1"), 2))
            return EditInNames(name, kEditFELTType2Fields);
        if (!AEditRecord.GetValue(44).isEmpty()) return EditInNames(name, kEditFELTSequenceFields);
    }
    // 9. MELTO location editing.
    if (RUNTIME_LocEditMELTO()) {
        if (EditSame(name, "HFIND") &&
            GENDATA_GetFieldContent(QStringLiteral("HFIND")).trimmed() == QLatin1String("D"))
            return false;
        // This looks at the value in the record being edited, not in the general data: "15001"
        // locks the field, an empty value does not.
        if (EditSame(name, "GEMSCHL") && AEditRecord.GetValue(AFieldIndex).startsWith(QLatin1String("15")))
            return false;
        if (EditSame(name, "GEMARKUNG") && !Runtime.REM_MELTO_CalcGemError) return false;
    }
    // 10. The map-sheet key needs a sheet at the coordinates.
    if (EditSame(name, "BOHRPUNKTK") && EditLocEditWOLT() && EditHasWOLTCoordinates())
        return Edit_PrepareWOLT_DictionaryBPKART();
    // What no rule has settled is editable; BOHRPUNKTK ends here too when WOLT editing is off or
    // the coordinates are incomplete.
    return true;
}

// ---- Code restrictions ---------------------------------------------------------------------------------

bool TYClass_QuarvoEditObject::Edit_GetDictionaryRestriction(const TYClass_Record& AEditRecord,
                                                             int AFieldIndex,
                                                             const QString& ADefaultClassName,
                                                             TDictionaryQueryRestriction& ARestriction)
{
    // Starts empty so that nothing from an earlier call remains. The steps below write ClassNodes
    // in turn and a later one replaces an earlier one, which makes their order part of the result;
    // CodeStartsWith and the input category are each set in one place and stay.
    ARestriction.Clear();
    if (const TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectDefinitions())
        definitions->ObjectTypeInputCategoryInfo(ObjectDescriptor(), ARestriction.InputCategory,
                                                 ARestriction.InputCategoryName);
    const auto* structure = QuarvoCast<TYClass_TableStructure>(AEditRecord.TableStructure());
    if (!structure) return false;
    const TYClass_FieldDefs* fields = structure->GetFieldDefs();
    const TYClass_FieldDef* field = fields->Field(AFieldIndex);
    if (field) {
        const QString name = field->Field_Name();
        const QString table = structure->StructureDescriptor();
        const int tableType = structure->GetDescription()->Tab_Type();
        const bool layerTable = tableType == 2 || tableType == 19;
        const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();

        // 2. Interpretation classes of the record's group.
        if (EditSame(name, "INTKLASSE") && layerTable &&
            fields->FindFieldIndex(QStringLiteral("INTGRUPPE")) >= 0)
            ARestriction.CodeStartsWith = AEditRecord.GetValue(QStringLiteral("INTGRUPPE"));
        // 3. The regional stratigraphy of the chronostratigraphy.
        if (EditSame(name, "REG") && IsFELTObjectTypeDesc(table.toUpper()) &&
            fields->FindFieldIndex(QStringLiteral("CHRSTRAT")) >= 0) {
            int count = 0;
            bool alterOK = true;
            ARestriction.ClassNodes = LAYERS_GetFELTRegStratClassData(
                AEditRecord.GetValue(QStringLiteral("CHRSTRAT")), nullptr, count, alterOK);
        }
        // 4. Ground descriptions offer the nodes of the default class.
        if (layerTable && TABLES_TableIsClassData(table)) {
            // Provisional: taken back below when the field's dictionary has no tree, since there
            // are then no nodes to offer.
            ARestriction.ClassNodes = ADefaultClassName;
            if (field->IsDicField() && registration && registration->CanUseDictionary(field->Field_Dic())) {
                const IQuarvoDictionary* dictionary =
                    registration->GetDictionaryByDescriptor(field->Field_Dic());
                if (dictionary && !dictionary->TREE_HasTree()) ARestriction.ClassNodes.clear();
            }
        }
        // 5. Field dependencies: the value one position before in the chain.
        TYClass_FieldDependencyDefs* dependencies = nullptr;
        if (QuarvoObjectDefinitions()->GetObjectFieldDependencyDefs(table, dependencies) && dependencies) {
            // For a chain A, B, C and the field B, the value of A becomes the restriction; for C
            // it is the value of B. A has no predecessor and gets none, which is why p starts at
            // 1. If several chains name the field, the last match wins.
            for (int d = 0; d < dependencies->Count(); ++d) {
                const TYClass_FieldDependencyDef* dependency = dependencies->DependencyDef(d);
                if (!dependency) continue;
                QStringList chain;
                dependency->GetFieldNames(chain);
                for (int p = 1; p < chain.size(); ++p) {
                    if (chain[p].compare(name, Qt::CaseInsensitive) != 0) continue;
                    // Type 1 tables take the predecessor from the object's general data, other
                    // tables from the record being edited.
                    const QString previous = tableType == 1 ? GENDATA_GetFieldContent(chain[p - 1])
                                                            : AEditRecord.GetValue(chain[p - 1]);
                    // The prefix makes the text non-empty even for an empty predecessor, so the
                    // method then still reports a restriction.
                    ARestriction.ClassNodes = QStringLiteral("U\t") + previous;
                }
            }
        }
        // 6. The map-sheet keys of the coordinates.
        if (EditSame(table, "KELDSEP3") && EditSame(name, "BOHRPUNKTK") && EditLocEditWOLT() &&
            EditHasWOLTCoordinates())
            ARestriction.ClassNodes = QStringLiteral("U\t%ValidKeys");
        // 7. A dictionary that is not visible for this record offers nothing.
        if (field->IsDicField())
            if (const TYClass_DictionaryRegistration* global = QuarvoGlobalDictionaryRegistration())
                if (const TYClass_DictionaryRegistrationItem* item =
                        global->GetRegistrationItemByDescriptor(field->Field_Dic()))
                    if (const TYClass_DRI_DBOption* option = item->DRI_DBOption()) {
                        const QString condition = option->VisibleCondition().trimmed();
                        // Replaces whatever ClassNodes an earlier step chose; as the text is not
                        // empty, the method returns true.
                        if (!condition.isEmpty() && !RecordMatchesSelection(condition, &AEditRecord, fields))
                            ARestriction.ClassNodes = QStringLiteral("VisibleConditionFalse");
                    }
    }
    // True when at least one of the three is set. INTKLASSE with an empty group, for instance,
    // gets no prefix and so no restriction from step 2.
    return !(ARestriction.ClassNodes.isEmpty() && ARestriction.CodeStartsWith.isEmpty() &&
             ARestriction.InputCategory.isEmpty());
}

// For callers that need just the yes or no. A failed map lookup also comes back as false, which
// makes BOHRPUNKTK read-only in Edit_CanEditField.
bool TYClass_QuarvoEditObject::Edit_PrepareWOLT_DictionaryBPKART()
{
    QString error;
    return EditPrepareWOLTKeys(error);
}

// Builds the tree of valid keys from the map sheets at the object's coordinates. False with a text
// in AError means that a lookup raised an exception; false with an empty text means that the
// editing mode, object type or dictionary does not fit, or that no sheet was found.
bool TYClass_QuarvoEditObject::EditPrepareWOLTKeys(QString& AError)
{
    AError.clear();
    if (!EditLocEditWOLT() || !EditSame(ObjectDescriptor(), "KELDSEP3")) return false;
    const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
    const QString descriptor = QStringLiteral("WOBPKART");
    if (!registration || !registration->CanUseDictionary(descriptor)) return false;
    auto* dictionary = dynamic_cast<TYClass_Dictionary*>(registration->GetDictionaryByDescriptor(descriptor));
    if (!dictionary) return false;
    // Without coordinates the tree is reset, so keys of an earlier position are not offered; this
    // counts as success.
    if (!EditHasWOLTCoordinates()) {
        dictionary->TREE_Reset();
        return true;
    }
    const double x = GENDATA_GetFieldContentReal(QStringLiteral("XCOORD"));
    const double y = GENDATA_GetFieldContentReal(QStringLiteral("YCOORD"));
    const int epsg = GENDATA_GetFieldContentInteger(QStringLiteral("KSYS"));
    TWOLTSettings settings;
    if (const TYClass_QuarvoConfig* config = QuarvoConfig())
        if (const TYClass_QuarvoConfigSpecialFunctions* special = config->ConfigSpecialFunctions())
            settings = special->WoltSettings();
    // Each file goes with the field that holds its sheet key, and the order here is the order of
    // the keys in the list.
    const struct {
        QString File;
        QString Field;
    } series[] = {{settings.GISTK25, settings.GISTK25Field},
                  {settings.GISDGK5, settings.GISDGK5Field},
                  {settings.GISTK2, settings.GISTK2Field}};
    QStringList keys;
    // One failing file ends the whole run: keys already collected are discarded and the
    // dictionary's tree is not rebuilt.
    try {
        for (const auto& one : series) {
            if (one.File.isEmpty()) continue;
            const QString value = RequiredQuarvoEditCoordinateServices()
                                      .GetFieldValueFromGISFile(one.File, one.Field, x, y, epsg)
                                      .trimmed();
            // Empty and "0" both mean no sheet. The results "4508", "0" and "" leave the one key
            // 4508, and the method returns true.
            if (!value.isEmpty() && value != QLatin1String("0")) keys << value;
        }
    } catch (const std::exception& error) {
        AError = EditErrorText(error);
        return false;
    }
    QString message;
    // Called for an empty list too, so that the tree matches the current coordinates before the
    // method returns false.
    dictionary->TREE_BuildValidKeysTree(keys, message);
    return !keys.isEmpty();
}

// ---- Versions ------------------------------------------------------------------------------------------

TYClass_Table* TYClass_QuarvoEditObject::EDIT_PrepareVersion(TCategorieTableType ACategorieTableType,
                                                             qint32& AVersion, int& AVersionRecordIndex)
{
    // -1 asks for the first version and is replaced in the caller's variable: by the first
    // existing one if there is one, otherwise by 1 for MOSNSTV2 and 0 for other objects. A given
    // version passes unchanged.
    if (AVersion == -1) {
        AVersion = CATTABS_GetFirstVersion(ACategorieTableType);
        if (AVersion == -1) AVersion = EditSame(ObjectDescriptor(), "MOSNSTV2") ? 1 : 0;
    }
    return CATTABS_VersionNeeded(ACategorieTableType, AVersion, AVersionRecordIndex);
}

TYClass_Table* TYClass_QuarvoEditObject::EDIT_PrepareVersion(TCategorieTableType ACategorieTableType,
                                                             qint32& AVersion)
{
    int index = -1;
    return EDIT_PrepareVersion(ACategorieTableType, AVersion, index);
}

qint32 TYClass_QuarvoEditObject::EDIT_NavigateVersion(TCategorieTableType ACategorieTableType,
                                                      TEditorNavigation ANavigation, int& AVersionRecordIndex)
{
    qint32 version = -1;
    if (ANavigation == engd_Create) {
        version = CATTABS_GetNewVersionNumber(ACategorieTableType);
        if (version == -1) return -1;
    } else {
        const TYClass_Table* master = CATTABS_FindMasterTable(ACategorieTableType);
        if (!master) return -1;
        int index = -1;
        switch (ANavigation) {
        case engd_GotoFirst: index = 0; break;
        // An empty table gives -1 here, as does going back from record 0 below; both find no
        // record and return -1.
        case engd_GotoLast: index = master->GetRecordCount() - 1; break;
        case engd_GotoPrev: index = AVersionRecordIndex - 1; break;
        case engd_GotoNext: index = AVersionRecordIndex + 1; break;
        case engd_Create: break;
        }
        const TYClass_Record* record = index >= 0 ? master->FindRecord(index) : nullptr;
        // The index is a position, not a version: record 1 may hold version 5, so the number is
        // read from the master table's ID field.
        const int field = master->FindFieldIndex(
            QString::fromLatin1(CategorieTableDef(ACategorieTableType).MasterTableIDField));
        if (!record || field < 0) return -1;
        version = record->GetValueInt(field);
    }
    // AVersionRecordIndex is handed on for update here; the returns above leave it alone, so after
    // a refused move the editor keeps its position.
    if (!CATTABS_VersionNeeded(ACategorieTableType, version, AVersionRecordIndex)) return -1;
    return version;
}
