// The parameter trees from which diagrams pick what to draw (the object's
// data sequences, its sample and layer fields) and a data sequence computed
// from a formula over others.
#include "model/objects/TY_QuarvoObject.h"

#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/objects/TY_DynamicMeasurementData.h"
#include "model/objecttypes/TYClass_DataSequenceTypes.h"
#include "model/objecttypes/TYClass_MacroParser.h"

#include <cmath>

namespace {

// Only the selectable parameter lines take this image; the group nodes above them show the image
// of their structure or table.
constexpr qint32 ParameterItemImage = 110;

// AOptions is a set of bits while AOption names a single option, so the option has to pass through
// BuildFieldListOption to become a mask before the two can be compared.
bool HasTreeOption(TLTO_BuildFieldListOptions AOptions, TLTO_BuildFieldListOption AOption)
{
    return (AOptions & BuildFieldListOption(AOption)) != 0;
}

// Makes the group node under which the fields of one structure are hung. The structure must have a
// description, since the result of GetDescription is used without a test, and callers check the
// structure itself for null first.
TYClass_QuarvoTreeNode* AddStructureNode(TYClass_QuarvoTree& ATree, TYClass_QuarvoTreeNode* AParent,
                                         const TYClass_TableStructure& AStructure)
{
    return ATree.AddNameDescriptorNode(AParent, AStructure.GetDescription()->DisplayNameCLDefault(),
                                       AStructure.StructureDescriptor(), AStructure.GetImageIndex(), nullptr);
}

// Gathers the fields in a temporary list, so that sorting touches only this structure's lines and
// not what the tree already holds. APrefix is handed on with the field names and lets a caller
// mark where the lines come from, such as "-> " for samples.
void AddFieldItems(TYClass_QuarvoTree& ATree, TYClass_QuarvoTreeNode* ANode,
                   const TYClass_TableStructure& AStructure, const QString& APrefix,
                   TLTO_BuildFieldListOptions AOptions)
{
    QuarvoPtr<TYClass_TreeNodeDatas> items = TY_Quarvo::CreateRoot<TYClass_TreeNodeDatas>();
    const TYClass_FieldDefs* fields = AStructure.GetFieldDefs();
    fields->GetFieldNamesExt(items.get(), AOptions, ParameterItemImage, fields->Count() - 1, 0, APrefix);
    items->SortUp(true);
    items->AddToTree(&ATree, ANode);
}

}  // namespace

// Builds one group node with two blocks below it: first the special entries chosen by AOptions,
// then the object's sequences in sorted order. Without a tree or a data sequence structure nothing
// is added, not even the group node.
void TYClass_QuarvoObject::DATASEQ_BuildParameters(TYClass_QuarvoTree* ATree, TYClass_QuarvoTreeNode* AParent,
                                                   const QString& AUnitSystem,
                                                   TLTO_BuildFieldListOptions AOptions) const
{
    const TYClass_TableStructure* values = TABLES_FindDataStructure(11);
    if (!ATree || !values) return;
    TYClass_QuarvoTreeNode* node = AddStructureNode(*ATree, AParent, *values);
    // The special entries have a list of their own because the sequence list is sorted later. In a
    // common list the automatic, the empty and the depth entry would end up somewhere among the
    // sequence names.
    QuarvoPtr<TYClass_TreeNodeDatas> first = CreateRoot<TYClass_TreeNodeDatas>();
    // The automatic entry shows the name of the first sequence behind its label, but its
    // descriptor stays empty, as does that of the next entry. Code that reads the choice back
    // can't tell these two apart by descriptor.
    if (HasTreeOption(AOptions, lbtvo_AddAuto))
        first->AddFieldItem(QLatin1Char('(') + GetResString(1038) + QStringLiteral(") ") +
                                DATASEQ_GetFirstName(),
                            QString(), QString(), ParameterItemImage, nullptr);
    if (HasTreeOption(AOptions, lbtvo_AddKein))
        first->AddFieldItem(GetResString(1810), QString(), QString(), ParameterItemImage, nullptr);
    // The depth entry appears only if the structure really has a DEPTH field. Its descriptor
    // starts with ">DS:" like that of a sequence, so for a field named DEPTH it is ">DS:DEPTH",
    // the column name that DATASEQ_CalculateFormula looks up in its summary table.
    if (HasTreeOption(AOptions, lbtvo_SndAddDepth))
        if (TYClass_FieldDef* depth = values->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTH")))
            first->AddFieldItem(depth->Field_Long(), QStringLiteral(">DS:") + depth->Field_Name(),
                                depth->Field_Unit(), ParameterItemImage, depth);
    first->AddToTree(ATree, node);

    // A sequence's unit is its type's value unit in the unit system; a
    // sequence of no type has none.
    const TYClass_DataSequenceTypesHolder* holder = DATASEQ_TypesHolder();
    QStringList names;
    DATASEQ_AddNames(names, false, sndlt_all, false, true);
    QuarvoPtr<TYClass_TreeNodeDatas> items = CreateRoot<TYClass_TreeNodeDatas>();
    for (const QString& name : names) {
        QString descriptor;
        // Only the descriptor is wanted here; the returned answer is ignored, so a name is listed
        // whatever the call reports.
        DATASEQ_IsRegistered(name, &descriptor);
        // For XY use the descriptor is built from the name, so a sequence "GAMMA" gets
        // ">DS:GAMMA", the form in which formulas refer to sequences. Otherwise the registered
        // descriptor is used. Without a type holder the unit is left empty.
        items->AddFieldItem(
            name, HasTreeOption(AOptions, lbtvo_SndForXY) ? QStringLiteral(">DS:") + name : descriptor,
            holder ? holder->GetUnitSymbol(name, AUnitSystem) : QString(), ParameterItemImage, nullptr);
    }
    items->SortUp(true);
    items->AddToTree(ATree, node);
}

// Adds one group node per dynamic table with the table's fields below it. An empty ATableDesc
// takes all tables; otherwise only those whose descriptor matches, ignoring case, are shown. An
// object without dynamic measurement data adds nothing.
void TYClass_QuarvoObject::DYNMESDATA_BuildParameters(TYClass_QuarvoTree* ATree,
                                                      TYClass_QuarvoTreeNode* AParent,
                                                      TLTO_BuildFieldListOptions AOptions,
                                                      const QString& ATableDesc) const
{
    const TYClass_DynamicMeasurementData* data = DYNMESDATA_Data();
    if (!ATree || !data) return;
    const TYClass_Tables* tables = data->DynTables();
    for (int i = 0; i < tables->Count(); ++i) {
        const TYClass_Table* table = tables->Table(i);
        // A slot in the table list may be null, so the count alone doesn't guarantee a table.
        if (!table) continue;
        const QString descriptor = table->StructureDescriptor();
        if (!ATableDesc.isEmpty() && descriptor.compare(ATableDesc, Qt::CaseInsensitive) != 0) continue;
        const QString macro = QLatin1String(kDynamicFieldPrefix) + descriptor;
        TYClass_QuarvoTreeNode* node = ATree->AddNameDescriptorNode(AParent, table->DisplayName(), macro,
                                                                    table->GetImageIndex(), nullptr);
        // The group node always carries the prefixed descriptor, but the fields get it as their
        // prefix only for XY use. Other callers receive an empty prefix and must know the table
        // from the parent node.
        table->FieldDefs()->AddFieldNamesToTree(
            ATree, node, HasTreeOption(AOptions, lbtvo_DynForXY) ? macro : QString(), AOptions);
    }
}

// Besides filling the tree, this returns the investigation type from the description of the sample
// structure. The result is an empty string when the tree or the structure is missing, and then no
// node has been added.
QString TYClass_QuarvoObject::DATASEQ_BuildSampleParameters(TYClass_QuarvoTree* ATree,
                                                            TYClass_QuarvoTreeNode* AParent) const
{
    const TYClass_TableStructure* samples = TABLES_FindDataStructure(9);
    if (!ATree || !samples) return QString();
    TYClass_QuarvoTreeNode* node = AddStructureNode(*ATree, AParent, *samples);
    AddFieldItems(*ATree, node, *samples, QStringLiteral("-> "),
                  BuildFieldListOption(lbtvo_PrefixDelCharNone));
    return samples->GetDescription()->Tab_InvestigationType();
}

void TYClass_QuarvoObject::DATASEQ_BuildLayerParameters(TYClass_QuarvoTree* ATree,
                                                        TYClass_QuarvoTreeNode* AParent) const
{
    if (!ATree) return;
    // The layer tables of the object, each line naming its descriptor in "[ ]".
    QStringList lines;
    LAYERS_AddTableNames(lines, false);
    for (const QString& line : std::as_const(lines)) {
        // The last bracket pair counts, so brackets in a display name do no harm: "Layers [old]
        // [LAY1]" yields "LAY1". If "]" is missing, close is -1 and thus smaller than open, which
        // skips the line.
        const qsizetype open = line.lastIndexOf(QLatin1Char('['));
        const qsizetype close = line.lastIndexOf(QLatin1Char(']'));
        if (open < 0 || close < open) continue;
        const QString descriptor = line.mid(open + 1, close - open - 1).trimmed();
        // A descriptor without a structure of its own may still belong to a table, whose structure
        // is used then. If both lookups fail, the line is dropped without a node.
        const TYClass_TableStructure* s = TABLES_FindDataStructure(descriptor);
        if (!s)
            if (const TYClass_Table* table = TABLES_FindTable(descriptor)) s = table->GetTableStructure();
        if (!s) continue;
        TYClass_QuarvoTreeNode* node = AddStructureNode(*ATree, AParent, *s);
        AddFieldItems(*ATree, node, *s, QStringLiteral("-|  ") + descriptor,
                      BuildFieldListOption(lbtvo_PrefixDelCharDD));
    }
}

void TYClass_QuarvoObject::TABLES_AddFieldNames(const QString& ATableDesc, TYClass_QuarvoTree* ATree,
                                                const QString& APrefix, TLTO_BuildFieldListOptions AOptions,
                                                TYClass_QuarvoTreeNode* AParent) const
{
    const TYClass_TableStructure* s = TABLES_FindDataStructure(ATableDesc);
    if (!ATree || !s) return;
    // The group node is created while the arguments are evaluated, so it exists before the fields
    // are added below it. The null tests must stay ahead of this line because both pointers are
    // dereferenced in it.
    s->GetFieldDefs()->AddFieldNamesToTree(ATree, AddStructureNode(*ATree, AParent, *s), APrefix, AOptions);
}

// Same result as the overload above, except that the structure is found by its table type number
// instead of its descriptor.
void TYClass_QuarvoObject::TABLES_AddFieldNames(int ATableType, TYClass_QuarvoTree* ATree,
                                                const QString& APrefix, TLTO_BuildFieldListOptions AOptions,
                                                TYClass_QuarvoTreeNode* AParent) const
{
    const TYClass_TableStructure* s = TABLES_FindDataStructure(ATableType);
    if (!ATree || !s) return;
    s->GetFieldDefs()->AddFieldNamesToTree(ATree, AddStructureNode(*ATree, AParent, *s), APrefix, AOptions);
}

// The formula has the form "$NAME[format]$ = expression", and the expression refers to sequences
// as "$>DS:NAME$". A missing "=", target name or expression ends the call before any table is
// touched; past that point the old records of the target are replaced.
void TYClass_QuarvoObject::DATASEQ_CalculateFormula(const QString& AFormula)
{
    // The first "=" splits the formula, so any further "=" belongs to the expression.
    const qsizetype equals = AFormula.indexOf(QLatin1Char('='));
    if (equals < 0) return;
    const QString left = AFormula.left(equals);
    const qsizetype open = left.indexOf(QLatin1Char('$'));
    const qsizetype close = open < 0 ? -1 : left.indexOf(QLatin1Char('$'), open + 1);
    if (close < 0) return;
    const QString target = left.mid(open + 1, close - open - 1);
    if (target.isEmpty()) return;
    // The format in brackets is optional and gives a decimal separator followed by the number of
    // decimals. In "$Q[,3]$" the name is "Q", the separator "," and the count 3, so 1.5 is stored
    // as "1,500". With "[3]" the point stays, and without brackets the value becomes "1.50".
    const qsizetype bracket = target.indexOf(QLatin1Char('['));
    const QString name = (bracket < 0 ? target : target.left(bracket)).trimmed();
    if (name.isEmpty()) return;
    QChar separator = QLatin1Char('.');
    int decimals = 2;
    if (bracket >= 0) {
        const qsizetype end = target.indexOf(QLatin1Char(']'), bracket + 1);
        QString format = target.mid(bracket + 1, end < 0 ? -1 : end - bracket - 1);
        if (!format.isEmpty()) {
            // A first character that is no digit is taken as the separator and removed, so that
            // the rest can be read as a number.
            if (!(format[0] >= QLatin1Char('0') && format[0] <= QLatin1Char('9'))) {
                separator = format[0];
                format.remove(0, 1);
            }
            bool ok = false;
            const int n = format.trimmed().toInt(&ok);
            // Counts outside 0 to 18 and unreadable ones keep the default of two decimals, as in
            // "[,]", which changes only the separator.
            if (ok && n >= 0 && n <= 18) decimals = n;
        }
    }
    const QString expression = AFormula.mid(equals + 1);
    if (expression.trimmed().isEmpty()) return;

    QStringList macros, names;
    ExtractDollarMacros(expression, macros, nullptr, false, false, true);
    for (const QString& m : macros)
        if (m.startsWith(QLatin1String(">DS:"), Qt::CaseInsensitive)) {
            const QString sequence = m.mid(4).trimmed();
            // A sequence used several times, even in different case, gets a single column in the
            // summary table.
            if (!sequence.isEmpty() && !names.contains(sequence, Qt::CaseInsensitive)) names << sequence;
        }
    QuarvoPtr<TYClass_Table> summary = DATASEQ_CreateSummaryTable(names, QString());
    // The summary has to be filled before ClearRecords empties the target. A formula may read the
    // sequence it writes, and filled afterwards the summary would find no values there.
    DATASEQ_FillSummaryTable(names, *summary);

    TYClass_Table* sequence = DATASEQ_TableNeeded(name);
    if (!sequence) return;
    sequence->ClearRecords();
    const int depthField = sequence->FindFieldIndex(QStringLiteral("DEPTH"));
    const int summaryDepth = summary->FindFieldIndex(QStringLiteral(">DS:DEPTH"));
    QuarvoPtr<TYClass_MacroParser> parser = CreateRuntime<TYClass_MacroParser>();
    parser->InitializeRecordFormula(expression, summary->FieldDefs(), TFormulaCalculationOptions());
    for (int i = 0; i < summary->GetRecordCount(); ++i) {
        const TYClass_Record* row = summary->GetRecord(i);
        // The record is appended before the formula is evaluated, so each summary row leaves a
        // record in the target. Where the result is no finite number, the record keeps its depth
        // and gets no value in field 4.
        TYClass_Record* record = sequence->AppendObjectRecord(false);
        if (depthField >= 0 && summaryDepth >= 0) record->SetValue(depthField, row->GetValue(summaryDepth));
        bool ok = false;
        const double value = parser->CalculateRecordFormula(*row, ok);
        if (!ok || std::isnan(value) || std::isinf(value)) continue;
        QString text = FloatToStrFixedPoint(decimals, value);
        if (separator != QLatin1Char('.')) text.replace(QLatin1Char('.'), separator);
        record->SetValue(4, text);
    }
}
