// The laboratory report's grid: the result fields it appends to an object's
// measurement table, the defaults prepared per parameter line, and the grid
// built record by record (or group by group for combined analyses).
#include "core/TY_QuarvoTree.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "graphics/reports/Quarvo_ReportGrid.h"
#include "graphics/reports/Quarvo_ReportParameters.h"
#include "graphics/reports/TYClass_Report.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "graphics/reports/TYClass_ReportLabor.h"
#include "graphics/reports/TYClass_YReport.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MesValueExtensions.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// One row of the result field table. Caption and CaptionSuffix are message numbers for
// GetResString; a suffix of 0 means there is none. Rows are addressed by position: LaborField,
// kLaborDefaults and the bare offsets in CopyExtensions all count from the first row, so a row put
// in the middle shifts the meaning of those numbers and they have to be changed with it.
struct TLaborResultField {
    const char* Name;
    quint32 Caption;
    // A second caption part after a blank: a message, or a fixed text.
    quint32 CaptionSuffix = 0;
    const char* SuffixText = nullptr;
    // Makes AddLaborParams create the field as type "D" with length 10; the others become "C" with
    // length 254.
    bool Date = false;
};

// The result fields in their fixed order; their place is the field's index
// after the table's own fields.
const TLaborResultField kLaborResultFields[LaborField::Count] = {
    {"%MESPARAMLONG", 3712},
    {"%MESPARAMSHORT", 3713},
    {"%MESPARAMVALUE", 6151},
    {"%MESPARAMDEFAULTUNIT", 5876},
    {"%MESPARAMDEFAULTMETHOD", 3687},
    {"%MESPARAMDEFAULTQUANTIFLIMIT", 3688},
    {"%MESPARAMADDCHAR", 7403},
    {"%MESPARAMUNIT", 6317},
    {"%MESPARAMQUANTIFLIMIT", 7441},
    {"%MESPARAMMETHODNAME", 7457},
    {"%MESPARAMMETHODDIN", 6575, 7452},
    {"%MESPARAMMETHODEU", 6575, 7454},
    {"%MESPARAMMETHODISO", 6575, 7455},
    {"%MESPARAMMETHODCOMMENT", 6575, 2778},
    {"%MESPARAMCOMMENT", 6802},
    {"%MESPARAMLABORATORY", 7891},
    {"%MESPARAMSAMPLENR", 7892},
    {"%MESPARAMDETECTIONLIMIT", 6607},
    {"%MESPARAMCONFIDENCE", 7893},
    {"%MESPARAMMATRIX", 7888},
    {"%MESPARAMEXTRACTION", 7894},
    {"%MESPARAMLABDATE", 6161, 0, nullptr, true},
    {"%MESPARAMLABTIME", 6167},
    {"%MESPARAMPLAUSIBILITY", 7895},
    {"%MESPARAMSAMPLEPREPARATION", 7896},
    {"%MESPARAMRESULTREFERENCE", 7897},
    {"%MESPARAMINTERPRETATION", 7898},
    {"%MESPARAMDEFAULTMETHDIN", 7912},
    {"%MESPARAMDEFAULTMETHEU", 7913},
    {"%MESPARAMDEFAULTMETHISO", 7914},
    {"%MESPARAMDEFAULTMETHCOMMENT", 7915},
    {"%MESPARAMDEFAULTCOMMENT", 7916},
    {"%MESPARAMDEFAULTLABORATORY", 7917},
    {"%MESPARAMDEFAULTSAMPLENR", 7918},
    {"%MESPARAMDEFAULTDETECTIONLIMIT", 7919},
    {"%MESPARAMDEFAULTCONFIDENCE", 7920},
    {"%MESPARAMDEFAULTMATRIX", 7921},
    {"%MESPARAMDEFAULTEXTRACTION", 7922},
    {"%MESPARAMDEFAULTLABDATE", 7923},
    {"%MESPARAMDEFAULTLABTIME", 7924},
    {"%MESPARAMDEFAULTPLAUSIBILITY", 7925},
    {"%MESPARAMDEFAULTSAMPLEPREPARATION", 7926},
    {"%MESPARAMDEFAULTRESULTREFERENCE", 7927},
    {"%MESPARAMDEFAULTINTERPRETATION", 7928},
    {"%MESPARAMLABCONDITION", 6044},
    {"%MESPARAMLABDEPARTMENT", 6047},
    {"%MESPARAMMATURITY", 6043, 0, nullptr, true},
    {"%MESPARAMCREATEDATE", 6048, 0, nullptr, true},
    {"%MESPARAMCREATEUSER", 6050},
    {"%MESPARAMMODIFYDATE", 6054, 0, nullptr, true},
    {"%MESPARAMMODIFYUSER", 6055},
    {"%MESPARAMLONGENG", 6072},
    {"%MESPARAMLONGFRA", 6073},
    {"%MESPARAMLONGPRT", 6074},
    {"%MESPARAMQUALITYFLAG", 6160},
    {"%MESPARAMQUALITYTEXT", 6162},
    {"%MESPARAMQUALITYDATE", 6165},
    {"%MESPARAMQUALITYUSER", 6166},
    {"%MESPARAMAGS", 8688},
    {"%MESPARAMSYSPROPEXP", 7095, 0, "EXP"},
    {"%MESPARAMSYSPROPCAS", 7095, 0, "CAS"},
};

// Joins up to three parts with blanks. "%MESPARAMMETHODDIN" gives message 6575, a blank and
// message 7452; "%MESPARAMSYSPROPCAS" gives message 7095 followed by " CAS".
QString LaborFieldCaption(const TLaborResultField& AField)
{
    QString caption = GetResString(AField.Caption);
    if (AField.CaptionSuffix) caption += QLatin1Char(' ') + GetResString(AField.CaptionSuffix);
    if (AField.SuffixText) caption += QLatin1Char(' ') + QString::fromLatin1(AField.SuffixText);
    return caption;
}

// A default looked up per parameter and the result fields it fills.
struct TLaborDefault {
    // The property name asked of the field definition. It has to match the stored spelling letter
    // for letter, so correcting a misspelt key here would stop it from finding its value.
    const char* Key;
    // Offsets from the first result field, with -1 for an unused place. {5, 8} writes one text to
    // both the default quantification limit and the limit of the measurement itself, where
    // CopyExtensions may later replace the second.
    int Fields[2];
    // The key is skipped when no project description was given. With one, the lookup order is the
    // same as for the other keys: system first, then project.
    bool ProjectOnly = false;
};

// The keys as the stored definitions write them (two of them misspelt).
const TLaborDefault kLaborDefaults[] = {
    {"DEFAULTMETHOD", {4, 9}},
    {"DEFAULTQUANTIFLIMIT", {5, 8}},
    {"DEFAULTCOMMENT", {14, 31}},
    {"DEFAULTLABORATY", {15, 32}},
    {"DEFAULTSAMPLENR", {16, 33}},
    {"DEFAULTDETECTIONLIMIT", {17, 34}},
    {"DEFAULTCONFIDENCE", {18, 35}},
    {"DEFAULTMATRIX", {19, 36}},
    {"DEFAULTEXTRACTION", {20, 37}},
    {"DFEAULTLABDATE", {21, 38}},
    {"DFEAULTLABTIME", {22, 39}},
    {"DEFAULTPLAUSIBILITY", {23, 40}},
    {"DEFAULTSAMPLEPREPARATION", {24, 41}},
    {"DEFAULTRESULTREFERENCE", {25, 42}},
    {"DEFAULTINTERPRETATION", {26, 43}},
    {"%MESPARAMLONGENG", {51, -1}, true},
    {"%MESPARAMLONGFRA", {52, -1}, true},
    {"%MESPARAMLONGPRT", {53, -1}, true},
    {"%MESPARAMAGS", {58, -1}, true},
    {"%MESPARAMQUALITYFLAG", {54, -1}},
    {"%MESPARAMQUALITYTEXT", {55, -1}},
    {"%MESPARAMQUALITYDATE", {56, -1}},
    {"%MESPARAMQUALITYUSER", {57, -1}},
    {"EXP", {59, -1}},
    {"CAS", {60, -1}},
};

// Splits "datatype:parameter" at the first colon, so "XYZ:A:B" gives "A:B". Text without a colon
// gives an empty string here and in BeforeFirstColon, so such a name has neither data type nor
// parameter.
QString AfterFirstColon(const QString& AText)
{
    const qsizetype colon = AText.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : AText.mid(colon + 1);
}

QString BeforeFirstColon(const QString& AText)
{
    const qsizetype colon = AText.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : AText.left(colon);
}

// Finds a parameter's definition in two steps, data type and then parameter. Null comes back when
// the description is null or either step finds nothing, so callers need a single check.
const TYClass_FieldDef* LaborFieldDefinition(const TYClass_MeasurementDescription* ADescription,
                                             const QString& ADatType, const QString& AParameter)
{
    if (!ADescription) return nullptr;
    const TYClass_MeasurementDataType* type = ADescription->DATATYPE_COMPLEX_FindDataType(ADatType);
    return type ? type->MESPARAM_DATTYPE_FindFieldDef(AParameter) : nullptr;
}

// A limit text with the exponent written out and the user's decimal separator.
QString NormalisedLimit(const QString& AText)
{
    // The result is meant for display. To calculate with it, the decimal separator must first be
    // turned back into a point, as CopyExtensions does before its test for zero.
    return PointToDecimalSeparator(ExpandExponentNotation(AText.trimmed()));
}

// The value of a record's field, rounded to ADigits significant digits when
// asked and it reads as a number.
QString LaborValueText(const TYClass_Record& ARecord, int AField, int ADigits)
{
    const QString text = ARecord.GetValue(AField);
    // Zero digits means no rounding: the stored text is passed on unchanged. Lines for a single
    // parameter use this, as do programme lines without UseSignifikant.
    if (ADigits <= 0 || text.isEmpty()) return text;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return text;
    return FloatToGeneralPointText(value, ADigits);
}

// Switches the number-valued result fields to numbers while a cell's design
// is computed (its conditions compare numbers), and back to texts on every
// way out.
class TLaborNumberFieldsScope {
public:
    // The field definitions belong to the whole table, so the switch affects its other records too
    // while the scope lives. Keep the scope short and do not nest two over the same fields: the
    // inner one would turn them back to text too early.
    TLaborNumberFieldsScope(TYClass_FieldDefs& AFields, std::vector<int> AIndexes)
        : FFields(AFields), FIndexes(std::move(AIndexes))
    {
        Switch(QStringLiteral("N"), 20, 4);
    }
    // Restores fixed settings, not remembered ones. They equal those AddLaborParams uses for text
    // fields, so an index passed in must belong to a field created as "C" with length 254; a date
    // field would come back as text.
    ~TLaborNumberFieldsScope() { Switch(QStringLiteral("C"), 254, 0); }
    TLaborNumberFieldsScope(const TLaborNumberFieldsScope&) = delete;
    TLaborNumberFieldsScope& operator=(const TLaborNumberFieldsScope&) = delete;

private:
    void Switch(const QString& AType, quint8 ALength, quint8 ADecimals)
    {
        // Looks the definitions up again on both switches, so no pointer to one is held while the
        // design is computed. An index without a definition is passed over.
        for (int i : FIndexes)
            if (TYClass_FieldDef* def = FFields.Field(i)) {
                def->SetField_Type(AType);
                def->SetField_Len(ALength);
                def->SetField_Dec(ADecimals);
            }
    }
    TYClass_FieldDefs& FFields;
    std::vector<int> FIndexes;
};

// Copies font and fill into the cell's own design, so that the cell does not depend on the line
// definition for its look.
void LaborCopyDesign(TQuarvoReportGridCell& ACell, const TYClass_ReportLaborLineText& AText)
{
    TYClass_GraphicCellDesign& design = ACell.CellDesignNeeded().Design();
    design.Font()->AssignClass(AText.Font());
    design.BackGround()->AssignClass(AText.BackGround());
}

// The three flags given to lines with RemoveHeaders set. Their "Fixed" counterparts are left out,
// which is what keeps those lines in the grid in RemoveOrphanLines.
bool IsRemovableLaborLine(TYReportLaborCellFlag AFlag)
{
    return AFlag == grcf_ReportLaborTextLineRemove || AFlag == grcf_ReportLaborNewPageRemove ||
           AFlag == grcf_ReportLaborDynCaptionRemove;
}

}  // namespace

// ---- Result fields ---------------------------------------------------------------------------------

void TYClass_ReportLabor::DoneRuntime()
{
    // The collected table and its owner map go before the base class ends the run time of this
    // object.
    DoneObjectData();
    inherited::DoneRuntime();
}

// Appends in a fixed order: result fields, list-comparison values, further analyses.
// PrepareListCompareReferences has to run before this, because the references decide how many
// fields the middle part gets, and PrepareLaborParameters after it, because it uses the start
// index set here.
void TYClass_ReportLabor::AddLaborParams(TYClass_Table& ATable, bool AAddLCValues)
{
    TYClass_FieldDefs& fields = *ATable.FieldDefs();
    for (const TLaborResultField& f : kLaborResultFields) {
        TYClass_FieldDef* def =
            f.Date ? fields.AddField(QString::fromLatin1(f.Name), QStringLiteral("D"), 10, 0)
                   : fields.AddField(QString::fromLatin1(f.Name), QStringLiteral("C"), 254, 0);
        if (def) def->SetField_Long(LaborFieldCaption(f));
    }
    // -1 says the table has no list-comparison fields. PrepareParameter and NumberFields test for
    // it, so a start index left over from an earlier table must not survive.
    LCValuesStartFld = -1;
    if (AAddLCValues && !ListCompareReferences.empty()) {
        // Taken before the first field is appended, so reference j belongs at LCValuesStartFld +
        // j.
        LCValuesStartFld = fields.Count();
        for (const TLaborListCompareReference& ref : ListCompareReferences)
            if (TYClass_FieldDef* def = fields.AddField(ref.FieldName, QStringLiteral("C"), 254, 0))
                def->SetField_Long(ref.FieldName);
    }
    // Set even when no further analyses follow. It then equals the field count, and the loop in
    // NumberFields that runs from here to the end of the table does nothing.
    MultiAnalysesStartFld = fields.Count();
    // Depends on the count alone, not on ShowMultiAnalyses. With a count of 3 the table gets
    // "%MESPARAMVALUE2" and "%MESPARAMVALUE3"; the first analysis uses the plain "%MESPARAMVALUE".
    // These fields must stay the last ones of the table, since NumberFields treats everything from
    // their start as numbers.
    if (MultiAnalysesCount() > 1)
        for (int n = 2; n <= MultiAnalysesCount(); ++n) {
            const QString name = QStringLiteral("%MESPARAMVALUE") + QString::number(n);
            if (TYClass_FieldDef* def = fields.AddField(name, QStringLiteral("C"), 254, 0))
                def->SetField_Long(GetResString(6151) + QLatin1Char(' ') + QString::number(n));
        }
}

// Offers the same names and captions that AddLaborParams gives the table, built from the same
// array. A change to the naming of the further analyses must be made in both methods, or the tree
// would offer names the table does not have.
void TYClass_ReportLabor::AddLaborParameters(TYClass_QuarvoTree* ATree) const
{
    if (!ATree) return;
    TYClass_QuarvoTreeNode* root =
        ATree->AddNameDescriptorNode(nullptr, 3681u, QStringLiteral("CALCPARS"), 131, nullptr);
    for (const TLaborResultField& f : kLaborResultFields)
        ATree->AddNameDescriptorNode(root, LaborFieldCaption(f), QString::fromLatin1(f.Name), 46, nullptr);
    if (MultiAnalysesCount() > 1)
        for (int n = 2; n <= MultiAnalysesCount(); ++n)
            ATree->AddNameDescriptorNode(root, GetResString(6151) + QLatin1Char(' ') + QString::number(n),
                                         QStringLiteral("%MESPARAMVALUE") + QString::number(n), 46, nullptr);
}

// ---- Prepared defaults -----------------------------------------------------------------------------

QStringList TYClass_ReportLabor::ProgrammeParameters(const TYClass_ReportLaborLineMesProg& AProgramme) const
{
    QStringList names;
    // AddProgrammeLines makes this call with the same arguments. Both must yield the same names in
    // the same order, because prepared defaults and grid lines are paired by counting.
    ListReportParameters(*this, AProgramme.DatType(), AProgramme.MesProgName(), false, names);
    return names;
}

// Collects the defaults of one parameter as pairs of field index and text, to be written into a
// record later by AddParameterLine. The work is done once per parameter and not once per record.
void TYClass_ReportLabor::PrepareParameter(const QString& AField, int ALaborStart,
                                           const TYClass_MeasurementDescription* APrjInv,
                                           const TYClass_MeasurementDescription* ASysInv)
{
    // The entry is added before anything can return, so a parameter without a definition still
    // takes up a place. Without that empty entry, the parameters after it would receive the
    // defaults of their neighbours.
    TLaborParameter& parameter = LaborParameters.emplace_back();
    const QString datType = BeforeFirstColon(AField);
    const QString name = AfterFirstColon(AField);
    const TYClass_FieldDef* system = LaborFieldDefinition(ASysInv, datType, name);
    const TYClass_FieldDef* project = LaborFieldDefinition(APrjInv, datType, name);
    if (!system && !project) return;
    for (const TLaborDefault& d : kLaborDefaults) {
        if (d.ProjectOnly && !APrjInv) continue;
        const QString key = QString::fromLatin1(d.Key);
        QString value;
        // The system definition has priority, and two of its keys are read from fields of their
        // own: the method is stored as an ID and turned into its name, the quantification limit
        // comes from Field_Dtl.
        if (system) {
            if (key == QLatin1String("DEFAULTMETHOD"))
                value = GetMethodNameByID(system->Field_Met());
            else if (key == QLatin1String("DEFAULTQUANTIFLIMIT"))
                value = system->Field_Dtl();
            else
                value = system->GetProperty(key);
        }
        // The project fills in only what the system left empty. Here all keys, including the two
        // special ones, are read as plain properties.
        if (value.isEmpty() && project) value = project->GetProperty(key);
        if (value.isEmpty()) continue;
        // With 12 fields of the table's own, ALaborStart is 12 and a DEFAULTQUANTIFLIMIT of "0.05"
        // is noted for fields 17 and 20.
        for (int f : d.Fields)
            if (f >= 0) parameter.push_back({ALaborStart + f, value});
    }
    // List-comparison values need the project description, which supplies the display unit, and
    // the fields AddLaborParams made for them.
    if (!APrjInv || LCValuesStartFld < 0) return;
    const TYClass_FieldDef* graphic = APrjInv->COMPLEX_FindGraphicParam(AField);
    const QString displayUnit = graphic ? graphic->Field_Unit() : QString();
    for (size_t j = 0; j < ListCompareReferences.size(); ++j) {
        const TLaborListCompareReference& ref = ListCompareReferences[j];
        // Several references can share a field name and differ in data type. This picks the ones
        // whose comparison list belongs to the data type of this parameter.
        if (ref.DatType != datType || !ref.CompList) continue;
        const TYClass_CompListField* entry = ref.CompList->FindField(name);
        if (!entry) continue;
        double limit = entry->Limit();
        const QString unit = entry->Unit();
        // Converts only when both units are known and differ. If the conversion fails or gives no
        // finite number, the limit stays as the list has it.
        if (!displayUnit.isEmpty() && !unit.isEmpty() && unit != displayUnit)
            if (const TYClass_GUnitSystem* units = QuarvoGUnitSystem()) {
                double converted = limit;
                if (units->Convert(unit, displayUnit, converted, limit) && std::isfinite(converted))
                    limit = converted;
            }
        // The offset is the place in ListCompareReferences, so that vector must not be reordered
        // or refilled between AddLaborParams and this point. With a start of 73, the third
        // reference goes to field 75.
        parameter.push_back({LCValuesStartFld + int(j), FloatToStrPoint(limit)});
    }
}

// Goes through the lines in the order AddLines will use and makes one entry per parameter, with a
// programme line contributing one for each of its parameters. A new line type that produces
// parameter lines has to be added in both places.
void TYClass_ReportLabor::PrepareLaborParameters(int ALaborStart,
                                                 const TYClass_MeasurementDescription* APrjInv,
                                                 const TYClass_MeasurementDescription* ASysInv)
{
    LaborParameters.clear();
    // The caller's description wins; the program-wide one is the fallback and may itself be null,
    // in which case the project alone supplies defaults.
    const TYClass_MeasurementDescription* system = ASysInv ? ASysInv : QuarvoMeasurementDescription();
    const TYClass_ReportLaborLines& lines = *LaborLines();
    for (int i = 0; i < lines.Count(); ++i) {
        const TYClass_ReportLaborLine* line = lines.LineAt(i);
        if (!line) continue;
        if (line->LineType() == rplb_MesParam) {
            PrepareParameter(line->LineParam()->ParameterName(), ALaborStart, APrjInv, system);
        } else if (line->LineType() == rplb_MesProg) {
            const TYClass_ReportLaborLineMesProg& programme = *line->LineMesProg();
            for (const QString& n : ProgrammeParameters(programme))
                PrepareParameter(programme.DatType() + QLatin1Char(':') + n, ALaborStart, APrjInv, system);
        }
    }
}

void TYClass_ReportLabor::PrepareListCompareReferences(const TYClass_MeasurementDescription* ASysInv)
{
    ListCompareReferences.clear();
    // The columns are reached through the parent. When that is not a report, or there is no
    // measurement description, the list stays empty and no list-comparison fields are created.
    const auto* report = dynamic_cast<const TYClass_Report*>(ParentQuarvo);
    const TYClass_MeasurementDescription* system = ASysInv ? ASysInv : QuarvoMeasurementDescription();
    if (!report || !system) return;
    QStringList texts;
    // Matches a pair of "$" with no "$" between them. The search goes on after the closing sign,
    // so in "$A$ to $B$" the pieces found are "A" and "B" but not " to ".
    static const QRegularExpression variable(QStringLiteral("\\$([^$]*)\\$"));
    const TYClass_ReportCols& columns = *report->ReportCols();
    for (int c = 0; c < columns.Count(); ++c) {
        const TYClass_ReportCol* column = columns.ColumnAt(c);
        if (!column) continue;
        auto it = variable.globalMatch(column->TextParams()->Text());
        while (it.hasNext()) {
            const QString inner = it.next().captured(1);
            if (!inner.contains(QLatin1String("%LCVALUE:"), Qt::CaseInsensitive)) continue;
            // From "%LCVALUE:G#L" this keeps "G#L". The comparison in the next step is
            // case-sensitive, so two spellings of a group count as two texts.
            const QString text = AfterFirstColon(inner);
            if (!texts.contains(text)) texts << text;
        }
    }
    // Sorting makes the order of the fields depend on the macros themselves and not on the order
    // of the report's columns.
    texts.sort();
    QStringList datTypes;
    system->DATATYPE_COMPLEX_GetList(datTypes);
    for (const QString& text : texts) {
        // Without "#" the group cannot be told from the list, so the macro gets no field.
        const qsizetype hash = text.indexOf(QLatin1Char('#'));
        if (hash < 0) continue;
        const QString group = text.left(hash);
        const QString list = text.mid(hash + 1);
        // One macro can yield several references, one per data type that has the list, all with
        // the same field name. The list is held as a plain pointer, so its owner must outlive the
        // references.
        for (const QString& datType : datTypes)
            if (const TYClass_CompList* found = system->COMPLIST_FindList(datType, group, list))
                ListCompareReferences.push_back({QStringLiteral("%LCVALUE:") + text, datType, found});
    }
}

// ---- Collected object data -------------------------------------------------------------------------

void TYClass_ReportLabor::AppendToObjectData(const TYClass_Table& ASource, TYClass_QuarvoObject* AObject)
{
    if (!FObjectData) {
        FObjectData = TY_Quarvo::CreateRoot<TYClass_Table>();
        // The collecting table gets a structure of its own, so fields added to it later do not
        // depend on the first source table.
        FObjectData->MakeOwnTableStructure()->AssignClass(ASource.GetTableStructure());
    } else {
        const TYClass_FieldDefs& mine = *FObjectData->FieldDefs();
        const TYClass_FieldDefs& theirs = *ASource.FieldDefs();
        // A source whose fields differ in number, order or name (case aside) is left out as a
        // whole, without a message. This also applies once the result fields have been added to
        // the collected table: sources without them no longer match.
        if (mine.Count() != theirs.Count()) return;
        for (int i = 0; i < mine.Count(); ++i)
            if (mine.GetFieldName(i).compare(theirs.GetFieldName(i), Qt::CaseInsensitive) != 0) return;
    }
    // The owner is stored under the address of the new record in the collected table, not that of
    // the source record, because the grid later asks with the collected records.
    for (int r = 0; r < ASource.GetRecordCount(); ++r)
        if (const TYClass_Record* record = FObjectData->AddRecord(ASource.GetRecord(r)))
            FObjectDataOwners[record] = AObject;
}

void TYClass_ReportLabor::DoneObjectData()
{
    // The map's keys are addresses of records in FObjectData. Both must be dropped together, or a
    // later record at a reused address could be given the wrong owner.
    FObjectDataOwners.clear();
    FObjectData.reset();
}

// ---- The grid --------------------------------------------------------------------------------------

namespace {

// One computation: the request, the grid, the group of records being
// combined and the state the lines share.
struct TLaborGridBuild {
    TYClass_ReportLabor& Labor;
    // Request, owners and grid are held by reference, so the build may not outlive the call that
    // set them up.
    const TLaborReportRequest& Request;
    const std::unordered_map<const TYClass_Record*, TYClass_QuarvoObject*>& Owners;
    TQuarvoReportGrid& Grid;
    int LaborStart = 0;
    // Plain pointers to records of the data table, in table order. The first one also serves as
    // the working record: the result fields of the whole group are written into it.
    std::vector<TYClass_Record*> Group;
    // Place of the current parameter in Labor.LaborParameters; -1 stands before the first. It must
    // advance once per parameter in each group, whether or not a line results.
    int ParameterCounter = -1;

    TYClass_Table& Table() const { return *Request.DataTable; }
    TYClass_ReportCols& Columns() const { return *Request.ReportCols; }
    TYClass_QuarvoObject* OwnerOf(const TYClass_Record* ARecord) const
    {
        // Falls back to the request's object for a null record, a record not in the map and an
        // entry with a null object. With the empty map used for ordinary tables, that is the
        // result for all records.
        const auto it = ARecord ? Owners.find(ARecord) : Owners.end();
        return it != Owners.end() && it->second ? it->second : Request.Object;
    }
    QString Translate(const TYClass_TextParams& AText, const TYClass_Record* ARecord) const
    {
        TYClass_QuarvoObject* object = OwnerOf(ARecord);
        // Without an object there is nothing to resolve macros against, so the text appears as
        // written in the definition.
        if (!object) return AText.Text();
        qint32 language = 0;
        TSVO_TransOpts options = 0;
        AText.PrepareTranslationParams(Request.DefaultTrc, language, options);
        TLTO_CalculatedLocTypeVars vars;
        return object->TRANSLATE_RecordData(AText.Text(), language, options, &vars,
                                            Table().GetTableStructure(), ARecord, Request.UnitSystem);
    }
    // The fields that hold numbers while a cell's design is computed.
    std::vector<int> NumberFields() const
    {
        // The indexes listed here must be text fields of the table, because
        // TLaborNumberFieldsScope turns them back into text fields afterwards.
        std::vector<int> indexes = {
            LaborStart + LaborField::Value, LaborStart + LaborField::DefaultQuantifLimit,
            LaborStart + LaborField::DetectionLimit, LaborStart + LaborField::DefaultDetectionLimit};
        const int count = Table().FieldDefs()->Count();
        for (int i = Labor.MultiAnalysesStartFld; i < count; ++i)
            indexes.push_back(i);
        if (Labor.LCValuesStartFld >= 0)
            for (size_t j = 0; j < Labor.ListCompareReferences.size(); ++j)
                indexes.push_back(Labor.LCValuesStartFld + int(j));
        return indexes;
    }

    // Fills the rest of a line that has its content in the first column. The columns must stay
    // equally long, since lines are read and deleted by one row index across all of them.
    void AddNullCells(int AFrom)
    {
        for (int j = AFrom; j < Grid.ColumnCount(); ++j)
            Grid.Column(j)->AddCell(rpct_Null, QString());
    }

    void FillLineFromRecord(TYClass_Record& ARecord)
    {
        // The text is translated while the result fields are still texts, and the number scope
        // opens after that. The scope ends with each pass of the loop, so the next column's text
        // is again translated from text fields. Moving it outside the loop would change how the
        // values read.
        for (int j = 0; j < Columns().Count(); ++j) {
            TYClass_ReportCol& column = *Columns().ColumnAt(j);
            TQuarvoReportGridCell& cell =
                Grid.Column(j)->AddCell(rpct_Simple, Translate(*column.TextParams(), &ARecord));
            TLaborNumberFieldsScope numbers(*Table().FieldDefs(), NumberFields());
            column.CalculateCellDesignAndURL(cell, OwnerOf(&ARecord), false, Table().GetTableStructure(),
                                             &ARecord);
        }
    }

    // Replaces prepared defaults with what is stored at the measured value, so it has to run after
    // the defaults were written. Besides the extension it handles the method, and there the
    // default method is looked up even without an extension.
    void CopyExtensions(TYClass_Record& AInto, const TMEMClass_MesValueExtension* AExt, const QString& AField)
    {
        // Writes empty texts too. Once the extension has data, an empty comment or laboratory
        // therefore replaces the default written before; only the fields with a check of their own
        // keep it.
        auto put = [&](int AOffset, const QString& AText) { AInto.SetValue(LaborStart + AOffset, AText); };
        if (const TYClass_MesValueExtensions* catalogue = QuarvoMesValueExtensions()) {
            const TYClass_MesValueMethods& methods = *catalogue->Methods();
            const TYClass_MeasurementDescription* system =
                Request.SysInv ? Request.SysInv : QuarvoMeasurementDescription();
            if (system) {
                bool ok = false;
                // An empty or non-numeric ID leaves ok false, and no method is looked up.
                const qint32 id =
                    system
                        ->COMPLEX_GetFieldProperty(BeforeFirstColon(AField), AfterFirstColon(AField),
                                                   QStringLiteral("DEFAULTMETHODID"))
                        .trimmed()
                        .toInt(&ok);
                if (const TYClass_MesValueMethod* method = ok ? methods.FindMethod(id) : nullptr) {
                    // An empty name does not overwrite the name already written from
                    // DEFAULTMETHOD. The four fields at offsets 27 to 30 have no such check and
                    // are filled from the method found.
                    if (!method->Name().isEmpty()) put(LaborField::DefaultMethod, method->Name());
                    put(27, method->DIN());
                    put(28, method->EU());
                    put(29, method->ISO());
                    put(30, method->Comment());
                }
            }
            // The method recorded at the value itself goes to offsets 9 to 13, beside the default
            // method and not over it. This happens before the check for data below, so it does not
            // depend on that check.
            if (AExt && AExt->MesMethod() > 0)
                if (const TYClass_MesValueMethod* method = methods.FindMethod(AExt->MesMethod())) {
                    if (!method->Name().isEmpty()) put(LaborField::MethodName, method->Name());
                    put(10, method->DIN());
                    put(11, method->EU());
                    put(12, method->ISO());
                    put(13, method->Comment());
                }
        }
        if (!AExt || !AExt->HasData()) return;
        const QString quantif = NormalisedLimit(AExt->MesSensib());
        put(LaborField::AddChar, AExt->MesChar());
        bool zero = false;
        // The flag named zero reports whether the text converted at all. "0" or "0,00" counts as
        // no limit, and the default stays in place; a text that does not convert, such as "<0,1",
        // is kept although q is 0 then.
        const double q = DecimalSeparatorToPoint(quantif).toDouble(&zero);
        if (!quantif.isEmpty() && !(zero && q == 0)) put(LaborField::QuantifLimit, quantif);
        put(LaborField::Comment, AExt->MesComment());
        put(LaborField::Laboratory, AExt->MesLaboratory());
        put(16, AExt->MesLabNr());
        put(LaborField::DetectionLimit, NormalisedLimit(AExt->MesEvidence()));
        put(LaborField::Confidence, NormalisedLimit(AExt->MesConfidence()));
        put(19, AExt->MesMatrix());
        put(20, AExt->MesExtraction());
        put(LaborField::LabDate, TMEMClass_MesValueExtension::DateText(AExt->MesDate()));
        put(22, AExt->MesTime());
        put(23, AExt->MesPlausibility());
        put(24, AExt->MesPreparation());
        put(25, AExt->MesResultRelation());
        put(26, AExt->MesInterpretation());
        put(44, AExt->MesCond());
        put(45, AExt->FieldLab());
        put(46, TMEMClass_MesValueExtension::DateText(AExt->MesMature()));
        // floor drops the fraction of the stored value before it is shown as a date. The same is
        // done for the edit and quality dates.
        put(47, TMEMClass_MesValueExtension::DateText(std::floor(AExt->CreateDate())));
        put(48, AExt->CreateUser());
        put(49, TMEMClass_MesValueExtension::DateText(std::floor(AExt->EditDate())));
        put(50, AExt->EditUser());
        // Asks for the raw text because the flag's number alone cannot tell "not set" from 0. When
        // it is empty, a default quality flag survives.
        if (!AExt->GetExtensionValue(27).isEmpty())
            put(LaborField::QualityFlag, QString::number(AExt->QualiFlag()));
        put(55, AExt->QualiText());
        put(56, TMEMClass_MesValueExtension::DateText(std::floor(AExt->QualiDate())));
        put(57, AExt->QualiUser());
    }

    // Produces at most one line for the whole group. The results are put into the first record,
    // then the columns' texts are translated from that record, so the order of the steps decides
    // which value is seen: clear, defaults, field data, extension, further analyses.
    void AddParameterLine(const QString& AField, int ADigits)
    {
        // Counted before any return. If a skipped parameter were not counted, the next line would
        // show its defaults.
        ++ParameterCounter;
        if (Group.empty()) return;
        const int x = Table().FindFieldIndex(AField);
        if (Request.RemoveEmptyMeasurementLines) {
            // The whole group decides: with three analyses, one value is enough to keep the line.
            // A field the table does not have counts as empty.
            const bool any = x >= 0 && std::any_of(Group.begin(), Group.end(), [x](const TYClass_Record* r) {
                                 return !r->GetValue(x).isEmpty();
                             });
            if (!any) return;
        }
        TYClass_Record& r = *Group.front();
        const int count = Table().FieldDefs()->Count();
        // The same record served the parameter line before this one, so its results must go first;
        // otherwise an empty unit or comment would show the previous parameter's text.
        for (int i = LaborStart; i < count; ++i)
            r.SetValue(i, QString());
        // When the table does not have the field, the line is still added, with blank result
        // fields, unless empty measurement lines are being removed.
        if (x >= 0) {
            if (ParameterCounter < int(Labor.LaborParameters.size()))
                for (const TLaborCellContent& content : Labor.LaborParameters[size_t(ParameterCounter)])
                    r.SetValue(content.FldIndex, content.CellContent);
            const TYClass_FieldDef& def = *Table().FieldDefs()->Field(x);
            r.SetValue(LaborStart + LaborField::Long, def.Field_Long());
            r.SetValue(LaborStart + LaborField::Short, AfterFirstColon(def.Field_Name()));
            r.SetValue(LaborStart + LaborField::Value, LaborValueText(r, x, ADigits));
            r.SetValue(LaborStart + LaborField::DefaultUnit, def.Field_Unit());
            r.SetValue(LaborStart + LaborField::Unit, def.Field_Unit());
            CopyExtensions(r, r.GetValueExtRead(x), AField);
            // Analysis k + 1 of the group goes to MultiAnalysesStartFld + k - 1: with three
            // records, Group[1] fills "%MESPARAMVALUE2" and Group[2] "%MESPARAMVALUE3". A group
            // grows beyond one record only with UseMultiAnalyses, which guarantees that these
            // fields exist.
            for (size_t k = 1; k < Group.size(); ++k) {
                const QString value = LaborValueText(*Group[k], x, ADigits);
                r.SetValue(Labor.MultiAnalysesStartFld + int(k) - 1, value);
                // Comment, laboratory and the other extension texts have a single field for the
                // group. Later analyses write over earlier ones, so the last analysis that has a
                // value decides; those without a value are passed over so that they do not blank
                // the fields.
                if (!value.isEmpty()) CopyExtensions(r, Group[k]->GetValueExtRead(x), AField);
            }
        }
        FillLineFromRecord(r);
    }

    // The text stands in the first column, and null cells fill the rest of the row. Without
    // records the group is empty, and the text is translated for the request's object alone.
    void AddTextLine(const TYClass_ReportLaborLine& ALine)
    {
        if (Grid.ColumnCount() == 0) return;
        const TYClass_Record* r = Group.empty() ? nullptr : Group.front();
        const TYClass_ReportLaborLineText& text = *ALine.LineText();
        TQuarvoReportGridCell& cell =
            Grid.Column(0)->AddCell(rpct_SimpleBottomWide, Translate(*text.TextParams(), r));
        // The flag sits in the first column only, which is where RemoveOrphanLines looks for it.
        cell.LaborCellFlag =
            ALine.RemoveHeaders() ? grcf_ReportLaborTextLineRemove : grcf_ReportLaborTextLineFixed;
        LaborCopyDesign(cell, text);
        AddNullCells(1);
    }

    void AddNewPageLine(const TYClass_ReportLaborLine& ALine)
    {
        if (Grid.ColumnCount() == 0) return;
        TQuarvoReportGridCell& cell = Grid.Column(0)->AddCell(rpct_NewPage, QString());
        cell.LaborCellFlag =
            ALine.RemoveHeaders() ? grcf_ReportLaborNewPageRemove : grcf_ReportLaborNewPageFixed;
        AddNullCells(1);
    }

    // Runs through AddParameterLine once per parameter, so the counter stays in step with the
    // entries PrepareLaborParameters made for this line.
    void AddProgrammeLines(const TYClass_ReportLaborLineMesProg& AProgramme)
    {
        QStringList names;
        ListReportParameters(Labor, AProgramme.DatType(), AProgramme.MesProgName(), false, names);
        const int digits = AProgramme.UseSignifikant() ? AProgramme.SignifikantAnzahl() : 0;
        for (const QString& n : names)
            AddParameterLine(AProgramme.DatType() + QLatin1Char(':') + n, digits);
    }

    void AddCaptionLine(const TYClass_ReportLaborLine& ALine)
    {
        // Needs at least one digit after the name, so a column with the plain "$%MESPARAMVALUE$"
        // does not match and takes its caption from the group's first record.
        static const QRegularExpression analysis(QStringLiteral("\\$\\%MESPARAMVALUE(\\d{1,})"),
                                                 QRegularExpression::CaseInsensitiveOption);
        const TYClass_ReportLaborDynamicCaptions& captions = *ALine.DynamicCaptions();
        // The row about to be filled, read before the first cell is added. The merging loop below
        // uses it to find the cells again.
        const int first = Grid.Column(0) ? Grid.Column(0)->Count() : 0;
        for (int j = 0; j < Columns().Count(); ++j) {
            const TYClass_ReportCol& column = *Columns().ColumnAt(j);
            TQuarvoReportGridCell& cell = Grid.Column(j)->AddCell(rpct_Simple, QString());
            TYClass_GraphicCellDesign& design = cell.CellDesignNeeded().Design();
            design.SetCellWide(column.ColParams()->ColumnWidth());
            const TYClass_ReportLaborLineText* caption =
                j < captions.Count() ? captions.CaptionAt(j) : nullptr;
            if (!caption) continue;
            // The first cell speaks for the whole row, both for its removal and for the repetition
            // of the captions.
            if (j == 0) {
                cell.LaborCellFlag = ALine.RemoveHeaders() ? grcf_ReportLaborDynCaptionRemove
                                                           : grcf_ReportLaborDynCaptionFixed;
                cell.RepeatDynCaption = ALine.RepeatDynamicCaptions();
            }
            const TYClass_Record* record = Group.empty() ? nullptr : Group.front();
            // A column showing analysis n gets a caption translated from that analysis:
            // "$%MESPARAMVALUE3$" uses Group[2]. In a group of two there is no such record, and
            // the result is null. A number of 1 or one too large for an int also ends up as null.
            if (const QRegularExpressionMatch m = analysis.match(column.TextParams()->Text()); m.hasMatch()) {
                const int n = m.captured(1).toInt();
                record = n - 1 >= 1 && n - 1 < int(Group.size()) ? Group[size_t(n - 1)] : nullptr;
            }
            const QString text = caption->TextParams()->Text();
            // Two "$" signs mean the caption contains a macro. Without a record it has nothing to
            // show, so the cell is left blank; a caption of plain text is still translated.
            if (!record && text.count(QLatin1Char('$')) > 1)
                cell.CellText.clear();
            else
                cell.CellText = Translate(*caption->TextParams(), record);
            design.Font()->AssignClass(caption->Font());
            design.BackGround()->AssignClass(caption->BackGround());
        }
        // A cell takes over the following ones whose captions are empty.
        for (int i = 0; i < Columns().Count(); ++i) {
            TQuarvoReportGridCell* cell = Grid.GetCell(i, first);
            if (!cell || cell->CellType == rpct_Null) continue;
            // With widths 30, 20, 20 and the captions "A", "", "B", the first cell grows to 50,
            // the second becomes a null cell of width 0, and the third keeps its 20. A column
            // beyond the end of the caption list counts as empty too.
            int k = i + 1;
            for (; k < Columns().Count(); ++k) {
                const TYClass_ReportLaborLineText* caption =
                    k < captions.Count() ? captions.CaptionAt(k) : nullptr;
                TQuarvoReportGridCell* next = Grid.GetCell(k, first);
                if ((caption && !caption->TextParams()->Text().isEmpty()) || !next ||
                    next->CellType == rpct_Null)
                    break;
                TYClass_GraphicCellDesign& mine = cell->CellDesignNeeded().Design();
                TYClass_GraphicCellDesign& theirs = next->CellDesignNeeded().Design();
                // The width is a 16-bit number. The sum is formed as an int and capped at 65535,
                // so that it cannot wrap round to a small width.
                mine.SetCellWide(quint16(std::min<int>(0xFFFF, mine.CellWide() + theirs.CellWide())));
                next->CellType = rpct_Null;
                theirs.SetCellWide(0);
            }
            // Continues with the cell that stopped the merge; the loop's own increment makes up
            // for the 1 taken off.
            i = k - 1;
        }
    }

    void AddLines()
    {
        // Each group starts again at the first prepared parameter, since all groups use the same
        // LaborParameters.
        ParameterCounter = -1;
        const TYClass_ReportLaborLines& lines = *Labor.LaborLines();
        for (int i = 0; i < lines.Count(); ++i) {
            const TYClass_ReportLaborLine* line = lines.LineAt(i);
            if (!line) continue;
            // A stored type outside the enumeration matches no case and adds no line.
            switch (line->LineType()) {
            case rplb_MesParam: AddParameterLine(line->LineParam()->ParameterName(), 0); break;
            case rplb_Text: AddTextLine(*line); break;
            case rplb_NewPage: AddNewPageLine(*line); break;
            case rplb_MesProg: AddProgrammeLines(*line->LineMesProg()); break;
            case rplb_DynamicCaptions: AddCaptionLine(*line); break;
            }
        }
    }

    // Removable lines not followed by a parameter line go. Walking from the
    // top and deleting in place judges every line by the line that followed
    // it before (a removed line is never a parameter line), so the lines
    // are marked first and the grid is compacted once.
    void RemoveOrphanLines()
    {
        const TQuarvoReportCells* first = Grid.Column(0);
        if (!first) return;
        const int count = first->Count();
        std::vector<char> remove(size_t(count), 0);
        bool any = false;
        for (int i = 0; i < count; ++i) {
            if (!IsRemovableLaborLine(first->At(i)->LaborCellFlag)) continue;
            // For a removable text, a second removable text and a parameter line, the second text
            // stays and the first goes, because the line directly after it is not a parameter
            // line. A removable line at the very end goes as well.
            if (i + 1 >= count || first->At(i + 1)->LaborCellFlag != grcf_ReportLaborParameterLine) {
                remove[size_t(i)] = 1;
                any = true;
            }
        }
        // Deletes from the bottom up, so the marks of the lines above still fit their row numbers.
        if (any)
            for (int i = count - 1; i >= 0; --i)
                if (remove[size_t(i)]) Grid.DeleteLine(i);
    }
};

}  // namespace

std::unique_ptr<TQuarvoReportGrid>
TYClass_ReportLabor::CreateYReportFromData(const TLaborReportRequest& ARequest)
{
    // The checks come before the table is touched, so a refused request leaves it without result
    // fields.
    if (!ARequest.DataTable || !ARequest.ReportCols || ARequest.ReportCols->Count() == 0) return nullptr;
    TYClass_Table& table = *ARequest.DataTable;
    // Must be read before AddLaborParams: it is the number of the table's own fields and thereby
    // the index of the first result field.
    const int laborStart = table.FieldDefs()->Count();
    // Changes the caller's table. It has to come before PrepareLaborParameters, which stores field
    // indexes based on the start of the list-comparison fields set here.
    AddLaborParams(table, true);
    PrepareLaborParameters(laborStart, ARequest.PrjInv, ARequest.SysInv);
    auto grid = std::make_unique<TQuarvoReportGrid>();
    for (int j = 0; j < ARequest.ReportCols->Count(); ++j)
        grid->AddColumn();
    // Only the collected data of several objects knows another owner per record.
    static const std::unordered_map<const TYClass_Record*, TYClass_QuarvoObject*> noOwners;
    // The owner map applies only when the request names the very table collected in FObjectData,
    // since its keys are that table's records.
    TLaborGridBuild build{*this, ARequest,   &table == FObjectData.get() ? FObjectDataOwners : noOwners,
                          *grid, laborStart, {},
                          -1};
    const int records = table.GetRecordCount();
    // Without records there are no values to show, so just the texts and page breaks are added;
    // parameter, programme and caption lines are left out.
    if (records == 0) {
        const TYClass_ReportLaborLines& lines = *LaborLines();
        for (int i = 0; i < lines.Count(); ++i)
            if (const TYClass_ReportLaborLine* line = lines.LineAt(i)) {
                if (line->LineType() == rplb_Text) build.AddTextLine(*line);
                if (line->LineType() == rplb_NewPage) build.AddNewPageLine(*line);
            }
    } else {
        TQuarvoActionScope progress(true, 1494, records + 1, ydaOpt_AllowCancel);
        for (int i = 0; i < records; ++i) {
            // Cancelling ends the loop but not the method: the lines built so far are cleaned and
            // returned, while records waiting in an unfinished group have not been added yet.
            if (QuarvoActionCancelled()) break;
            QuarvoActionTxtInc(QString::number(i));
            build.Group.push_back(table.GetRecord(i));
            // Collects records until the group is full, and the last record closes it in any case.
            // Seven records with a count of 3 give groups of 3, 3 and 1. Without combined analyses
            // each record is a group of its own.
            if (UseMultiAnalyses() && int(build.Group.size()) < MultiAnalysesCount() && i < records - 1)
                continue;
            build.AddLines();
            build.Group.clear();
        }
    }
    // Comes before the orphan check, because removing duplicate or empty lines can take away the
    // parameter line below a heading. In the other order such a heading would stay behind.
    grid->CheckRemoveLines(ARequest.ReportCols->CleaningOptions(), ARequest.RemoveDuplicateLines,
                           ARequest.EmptyCheckCol, ARequest.RemoveEmptyLines);
    build.RemoveOrphanLines();
    return grid;
}
