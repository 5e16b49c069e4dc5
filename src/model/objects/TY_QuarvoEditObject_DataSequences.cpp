// Data sequences and design profiles in the editor's grid, the CSV export of
// a sequence and the general-data mask chosen from the object's own values.
#include "model/objects/TY_QuarvoEditObject.h"

#include "core/EQuarvoError.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/files/Quarvo_DelimitedText.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace {

// Ties a derived sequence to the column of the design profile that feeds it. The prefix plus the
// profile's name forms the descriptor of the sequence.
struct TEditProfileSequence {
    const char* Prefix;
    int Column;
};
// For a profile named P1, the second entry fills the sequence "_DPLE:P1" from column 5. The
// columns must match the layout of the design profile's structure, since rows are read by
// position.
constexpr TEditProfileSequence kEditProfileSequences[] = {
    {"_DPBE:", 4},
    {"_DPLE:", 5},
    {"_DPHE:", 6},
};

// The variable kind whose value selects the general-data mask.
constexpr qint32 kMaskSelectingVarType = 17;

// A sequence's parameter header becomes the depth field's name in every language.
void EditSetDepthHeader(TYClass_TableStructure& AStructure, const QString& AHeader)
{
    // A structure without a DEPTH field, or an empty header, leaves the names as they are.
    TYClass_FieldDef* depth = AStructure.GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTH"));
    if (!depth || AHeader.isEmpty()) return;
    // The names per language go first; otherwise a translated depth name would remain beside the
    // new header.
    if (TYClass_LocalizeStrings* names = depth->Field_LongLocalizeStrings()) names->FreeAll();
    depth->SetField_Long(AHeader);
}

// The column title of a CSV export: the name and, for a field with a unit,
// the unit's symbol in brackets.
QString EditCsvTitle(const QString& AName, const TYClass_FieldDef& AField, const QString& AUnitSystem)
{
    // The symbol is that of the given unit system, so the title fits only values converted to the
    // same system. A depth in metres gives "DEPTH [m]".
    if (AField.Field_Unit().trimmed().isEmpty()) return AName;
    return AName + QStringLiteral(" [") + AField.GetUnitSymbol(FieldUnitSystemUnit, AUnitSystem) +
           QLatin1Char(']');
}

QString EditCsvNumber(const QString& AText)
{
    // Stored numbers use a decimal point and are rewritten in the local format. Text that is no
    // number, or not a finite one, is returned unchanged, so nothing is lost in the export.
    bool ok = false;
    const double value = TryStrToFloatPoint(AText.trimmed(), ok);
    return ok && std::isfinite(value) ? FloatToStrLocal(value) : AText;
}

}  // namespace

// Looks up and creates nothing; null means that the sequence has no table yet. The design profile
// is a single table, so for sndlt_dp the descriptor does not select anything, but an empty one
// still gives null.
TYClass_Table* TYClass_QuarvoEditObject::Edit_FindDataSequenceTable(TSVO_SndListType ASndListType,
                                                                    const QString& ADataSeqDesc) const
{
    if (ADataSeqDesc.isEmpty()) return nullptr;
    switch (ASndListType) {
    case sndlt_dp: return EditDesignProfileTable();
    case sndlt_all:
    case sndlt_pcpt:
    case sndlt_gds: return DATASEQ_GetTable(ADataSeqDesc);
    }
    return nullptr;
}

// Gives the grid a table even when the sequence has none yet. The result is null only when no
// structure can be found to build one from.
TYClass_Table* TYClass_QuarvoEditObject::Edit_PrepareDataSequenceTable(TSVO_SndListType ASndListType,
                                                                       const QString& ADataSeqDesc)
{
    const TYClass_TableStructure* source = nullptr;
    if (ASndListType == sndlt_dp)
        source = EditDesignProfileTable() ? EditDesignProfileTable()->GetTableStructure() : nullptr;
    else
        source = TABLES_FindDataStructure(11);
    if (!source) return nullptr;
    TYClass_Table* table = Edit_FindDataSequenceTable(ASndListType, ADataSeqDesc);
    if (!table) {
        // The empty table is held by this member and is not registered as a sequence here. The
        // next call that finds no table puts a new one in its place, so callers must not keep the
        // pointer across calls. Edit_CreateDataSequenceTable makes the real table.
        FEditEmptyDataSequence = CreateRuntime<TYClass_Table>(this);
        FEditEmptyDataSequence->TableStructure()->AssignClass(source);
        table = FEditEmptyDataSequence.get();
    }
    // The header names the depth of the table's own structure: a shared
    // structure of the definitions is never renamed for one sequence.
    if (TYClass_TableStructure* own = table->TableStructure())
        EditSetDepthHeader(*own, DATASEQ_GetUniplotParamDescriptionHeader(ADataSeqDesc));
    DATASEQ_PrepareEditStructure(*table, ADataSeqDesc);
    return table;
}

void TYClass_QuarvoEditObject::Edit_CreateDataSequenceTable(TSVO_SndListType ASndListType,
                                                            const QString& ADataSeqDesc,
                                                            const QString& ADataSeqName)
{
    // A design profile is prepared by its name alone; the descriptor is not used.
    if (ASndListType == sndlt_dp) {
        DATASEQ_PrepareDesignProfileTable(ADataSeqName);
        return;
    }
    if (ASndListType != sndlt_all && ASndListType != sndlt_pcpt && ASndListType != sndlt_gds) return;
    // The name of a sndlt_gds sequence gets a prefix: "A1" is registered as "_GDS:A1". The other
    // two kinds keep the name as given.
    const QString name = ASndListType == sndlt_gds ? QStringLiteral("_GDS:") + ADataSeqName : ADataSeqName;
    // An existing table is not created a second time; only its register entry is checked against
    // the name.
    if (DATASEQ_GetTable(ADataSeqDesc))
        DATASEQ_CheckRegister(ADataSeqDesc, name);
    else
        DATASEQ_CreateDataTable(ADataSeqDesc, name);
}

// Carries an edit on to what depends on it. Without deleted, changed or inserted records it does
// nothing, so merely opening a sequence marks nothing for update.
void TYClass_QuarvoEditObject::Edit_CheckDataSequenceUpdate(TYClass_Table& AEditTable,
                                                            const QString& ADataSeqDesc)
{
    if (!AEditTable.TableData()->RecordIDs_HasDelUpdIns()) return;
    // The design profile is recognised by its address, not by its descriptor. Its edits lead to
    // the rebuilding of the derived sequences, which mark their own register records.
    if (&AEditTable == EditDesignProfileTable()) {
        Edit_UpdateDesignProfileSequences();
        return;
    }
    // With blobs, a change in the rows must also mark the sequence's register record, even though
    // no field of that record was edited.
    if (DATASEQ_HasBlobs())
        if (TYClass_Record* record = DATASEQ_ReturnSndRegRecord(ADataSeqDesc))
            record->SetRecordState(trst_update);
}

// Rebuilds the derived sequences completely from the design profile, one row for each profile row.
// Anything typed directly into a derived sequence is replaced.
void TYClass_QuarvoEditObject::Edit_UpdateDesignProfileSequences()
{
    const TYClass_Table* profile = EditDesignProfileTable();
    if (!profile) return;
    const QString name = profile->Description()->DisplayNameCLDefault();
    for (const TEditProfileSequence& estimate : kEditProfileSequences) {
        TYClass_Table* sequence = DATASEQ_TableNeeded(QString::fromLatin1(estimate.Prefix) + name);
        if (!sequence) continue;
        sequence->ClearRecords();
        for (int i = 0; i < profile->GetRecordCount(); ++i) {
            const TYClass_Record* row = profile->GetRecord(i);
            TYClass_Record* value = sequence->AppendObjectRecord(false);
            // Column 3 is the depth on both sides. The value always goes to column 4, whatever
            // column it comes from: a profile row with depth 2 and 10, 8 and 12 in columns 4 to 6
            // gives the "_DPLE:" sequence a row with 2 and 8.
            value->SetValue(3, row->GetValue(3));
            value->SetValue(4, row->GetValue(estimate.Column));
        }
        if (DATASEQ_HasBlobs())
            if (TYClass_Record* record = DATASEQ_ReturnSndRegRecord(sequence->TableDescriptor()))
                record->SetRecordState(trst_update);
    }
}

bool TYClass_QuarvoEditObject::Edit_CanEditDataSequenceRegisterRecord(
    TYClass_TableStructure*& ARegisterStructure) const
{
    // The structure is handed back even when the answer is false because no mask exists; it is
    // null only when the object has no such structure.
    ARegisterStructure = TABLES_FindDataStructure(10);
    if (!ARegisterStructure) return false;
    const TYClass_InputMaskRegistration* masks = QuarvoInputMaskRegistration();
    const TYClass_InputMaskList* list =
        masks ? masks->GetMaskList(ARegisterStructure->StructureDescriptor()) : nullptr;
    // A mask list alone is not enough: it must contain at least one mask descriptor.
    return list && list->MaskDescriptors() && list->MaskDescriptors()->Count() > 0;
}

bool TYClass_QuarvoEditObject::Edit_CanEditDataSequenceRegisterRecord() const
{
    TYClass_TableStructure* structure = nullptr;
    return Edit_CanEditDataSequenceRegisterRecord(structure);
}

// Returns the path of the written file, or an empty string when the sequence has no table. An
// unsuitable path raises an error before anything is written.
QString TYClass_QuarvoEditObject::DATASEQ_ExportCsv(TSVO_SndListType ASndListType,
                                                    const QString& ADataSeqDesc, const QString& ADataSeqName,
                                                    const QString& AFolderName)
{
    const TYClass_Table* table = Edit_FindDataSequenceTable(ASndListType, ADataSeqDesc);
    if (!table) return QString();
    // A copy in the current unit system; the numbers keep their types so
    // that they are written in the program's number format.
    const QString unitSystem = CurrentUserUnitSystem();
    QuarvoPtr<TYClass_Table> copy = CreateRuntime<TYClass_Table>(this);
    copy->TableStructure()->AssignClass(table->GetTableStructure());
    // The rows are copied before the conversion, so the unit change touches only the copy and the
    // object's own records keep their values.
    copy->AppendTable(table, false);
    EditSetDepthHeader(*copy->TableStructure(), DATASEQ_GetUniplotParamDescriptionHeader(ADataSeqDesc));
    copy->UNITSYSTEM_ConvertValues(unitSystem, 0);

    const QChar separator = DATASEQ_CsvListSeparator();
    // Every line passes through this quoting, so a name or text that contains the list separator
    // does not split into two columns.
    const auto line = [&](const QStringList& AValues) {
        QStringList quoted;
        for (const QString& value : AValues)
            quoted << QuoteDelimitedValue(value, separator);
        return quoted.join(separator);
    };
    const QString longName = GENDATA_GetLongName();
    QStringList lines;
    lines << line({QStringLiteral("LONGNAME"), longName});
    lines << line({QStringLiteral("SNDNAME"), ADataSeqName});
    const TYClass_FieldDefs* fields = copy->FieldDefs();
    QStringList header;
    // The first three columns are left out of the export. Column 3 always has the title DEPTH,
    // independent of the language, while later columns use their long names.
    header << (fields->Count() > 3 ? EditCsvTitle(QStringLiteral("DEPTH"), *fields->Field(3), unitSystem)
                                   : QStringLiteral("DEPTH"));
    for (int f = 4; f < fields->Count(); ++f)
        header << EditCsvTitle(fields->Field(f)->Field_Long(), *fields->Field(f), unitSystem);
    lines << line(header);
    for (int r = 0; r < copy->GetRecordCount(); ++r) {
        const TYClass_Record* record = copy->GetRecord(r);
        QStringList values;
        values << EditCsvNumber(record->GetValue(3));
        // Only numeric fields get the local number format. A text field that happens to look like
        // a number is written exactly as stored.
        for (int f = 4; f < fields->Count(); ++f)
            values << (fields->Field(f)->IsNumeric() ? EditCsvNumber(record->GetValue(f))
                                                     : record->GetValue(f));
        lines << line(values);
    }
    // One name inside the folder: the names are the user's text, so control
    // characters go as well as the separators and dots.
    QString name = MakeValidFileName(longName + QLatin1Char('_') + ADataSeqName);
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control) c = QLatin1Char('_');
    const QDir folder(AFolderName);
    const QString path = folder.filePath(name + QStringLiteral(".CSV"));
    // Checks the finished path once more: if the name still led out of the given folder, the error
    // is raised here, before the file is saved.
    if (QFileInfo(path).absolutePath() != folder.absolutePath())
        throw EQuarvoError::CreateResFmt(1709, {path});
    SaveAnsiLinesFile(path, lines);
    return path;
}

// Returns true only when the chosen mask is the one used last. False covers two cases: no variable
// matches, which changes nothing, or a different mask was chosen. Whether the mask could be loaded
// does not affect the result.
bool TYClass_QuarvoEditObject::GENDATA_SetMaskFromLocVars()
{
    const TYClass_ObjectType* type = ObjectType();
    const TYClass_ObjectTypeVars* vars = type ? type->ObjectTypeVars() : nullptr;
    if (!vars || vars->Count() == 0) return false;
    const TYClass_ObjectTypeVar* chosen = nullptr;
    // The first variable of the right kind whose value equals the object's field content wins,
    // ignoring case, so the order of the variables matters when several match.
    for (int i = 0; i < vars->Count() && !chosen; ++i) {
        const TYClass_ObjectTypeVar* var = vars->Var(i);
        if (var && var->VarType() == kMaskSelectingVarType &&
            var->ObjectTypeVarValue().compare(GENDATA_GetFieldContent(var->Name()), Qt::CaseInsensitive) == 0)
            chosen = var;
    }
    if (!chosen) return false;
    const QString mask = chosen->Descriptor();
    // The reference points into a list shared by all edit objects. The comparison has to come
    // before the assignment, since afterwards both texts would be equal and the result always
    // true.
    QString& last = TYClass_InputMaskRegistration::LastUsedMasks[ymaskt_GeneralData];
    const bool result = last.compare(mask, Qt::CaseInsensitive) == 0;
    last = mask;
    if (TYClass_InputMaskRegistration* masks = QuarvoInputMaskRegistration()) {
        try {
            masks->TryLoadQuarvoMask(ymaskt_GeneralData, mask);
        } catch (const EPlatformError&) {
            // When the chosen mask cannot be loaded, the one for this object's type is tried. Only
            // platform errors are caught; other exceptions reach the caller.
            try {
                masks->PrepareSpecificMask(ObjectDescriptor(), ymaskt_GeneralData, QString(), 0);
            } catch (const EPlatformError&) {
                // Without a mask the editor opens its default form.
            }
        }
    }
    return result;
}
