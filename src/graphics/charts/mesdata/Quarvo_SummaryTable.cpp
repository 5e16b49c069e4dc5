/*
 * Builds one summary table for a list of INVIDs, putting measurement records of several data types
 * side by side in linked rows and the fields of the object's own tables behind them. The table
 * maker first lays out the columns and creates one link part per root data type, then handles the
 * INVIDs in request order, and last applies selections and interpretation to the whole result. For
 * each INVID the parts are given their records, the linker pairs these by equal text or by date,
 * and the pairs become table rows. The linker also carries the column positions found during
 * layout, so nothing else may run before the layout has succeeded. A negative position means that
 * the column does not exist, and later steps test for it.
 */
#include "graphics/charts/mesdata/Quarvo_SummaryTable.h"

#include "core/EQuarvoError.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/queries/object/TYClass_Selector.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <numeric>

// ---- Parts and linker ---------------------------------------------------------------------------------

void TIDO_LinkPart::ClearPartData()
{
    // A table that was only borrowed is not destroyed here; the part just forgets its pointer to
    // it.
    FOwned.reset();
    PartData = nullptr;
}

// The part keeps the table alive until the next call or ClearPartData. A table owned before is
// destroyed by the move, so pointers to its records must not be kept across this call.
void TIDO_LinkPart::SetOwnedPartData(QuarvoPtr<TYClass_Table> AData)
{
    FOwned = std::move(AData);
    PartData = FOwned.get();
    FreePartData = true;
}

// A part without data counts as empty, which lets Link build its index for each part without a
// null test of its own.
int TIDO_LinkPart::RecordCount() const
{
    return PartData ? PartData->GetRecordCount() : 0;
}

// Keeps the parts sorted by StateIndex. Parts with equal indexes, such as several state parts,
// stay in the order of insertion: with 0 and 2 present, 1 goes between them and a second 2 goes
// last. The returned reference is to the part itself, not to the vector slot, so it survives later
// insertions.
TIDO_LinkPart& TIDO_Linker::Insert(std::unique_ptr<TIDO_LinkPart> APart)
{
    const auto at = std::upper_bound(
        FParts.begin(), FParts.end(), APart->StateIndex,
        [](int key, const std::unique_ptr<TIDO_LinkPart>& part) { return key < part->StateIndex; });
    return **FParts.insert(at, std::move(APart));
}

// State parts are passed over, so the result is null when they alone have records.
TIDO_LinkPart* TIDO_Linker::SearchPartWithData() const
{
    for (const auto& part : FParts)
        if (part->StateIndex != kStatePartIndex && part->RecordCount() > 0) return part.get();
    return nullptr;
}

void TIDO_Linker::ClearPartData()
{
    for (const auto& part : FParts)
        part->ClearPartData();
}

// A negative field number means that there is nothing to link by. The empty text returned then
// keeps the record from being paired in Link.
QString LinkText(const TYClass_Record& ARecord, int ALinkField)
{
    return ALinkField < 0 ? QString() : ARecord.GetValue(ALinkField);
}

// Text after the tenth character is ignored, so "05.03.2020 14:30" counts as the plain date.
double LinkDate(const QString& AText)
{
    // Day, month and year at fixed places: "DD.MM.YYYY"; anything else is 0.
    if (AText.size() < 10 || AText.at(2) != QLatin1Char('.') || AText.at(5) != QLatin1Char('.')) return 0;
    // Text with dots in the right places can still be no date; if the conversion throws, the
    // record is treated as undated instead of ending the whole table.
    try {
        return DMYStrToDate(AText.left(10));
    } catch (const std::exception&) {
        return 0;
    }
}

namespace {

// The records of one part for the linking: a cursor over the first
// unplaced record and, per link text, the ascending indexes still unplaced.
struct TPartIndex {
    int Count = 0;
    // One flag per record, set when the record has gone into a row. State parts never set it,
    // since their records may serve many rows.
    std::vector<char> Placed;
    // Moves forward only. A placed record is never released, so those already passed need no
    // second look.
    int Cursor = 0;
    // The records of one link text, ascending, and the first unplaced one.
    struct TLinkList {
        std::vector<int> Records;
        size_t Cursor = 0;
    };
    // Equal texts share one list, and each list has its own cursor, so repeated values are used up
    // one by one in record order.
    QHash<QString, TLinkList> ByLink;
    // The link text by record number, kept so that Link can look up the text of the record that
    // starts a row.
    std::vector<QString> Links;
    // State parts by date: (date, record) ascending, equal dates in record order.
    std::vector<std::pair<double, int>> ByDate;

    // Gives -1 when all records are placed. Link asks only while its count of records left is
    // above zero, so there it gets a valid record.
    int NextUnplaced()
    {
        while (Cursor < Count && Placed[size_t(Cursor)])
            ++Cursor;
        return Cursor < Count ? Cursor : -1;
    }
    // Finds the record but does not mark it. The caller must set Placed, or the next call with the
    // same text returns the same record.
    int TakeFirstWithLink(const QString& AValue)
    {
        const auto it = ByLink.find(AValue);
        if (it == ByLink.end()) return -1;
        TLinkList& list = *it;
        // Records may also have been placed as the start of a row, without this list knowing, so
        // the flags decide and not the cursor alone.
        while (list.Cursor < list.Records.size() && Placed[size_t(list.Records[list.Cursor])])
            ++list.Cursor;
        return list.Cursor < list.Records.size() ? list.Records[list.Cursor] : -1;
    }
    // Ignores the Placed flags, so the same state record can be given to each row with that link
    // text.
    int FirstWithLink(const QString& AValue) const
    {
        const auto it = ByLink.constFind(AValue);
        return it == ByLink.cend() || it->Records.empty() ? -1 : it->Records.front();
    }
    // With dates 10, 20, 20 and 30 and a wanted date of 25, the search stops at 30, steps back to
    // the second 20 and then returns the record of the first 20. If the earliest date is already
    // later than the wanted one, the result is -1. State records without a readable date stand at
    // 0 and can be found like others.
    int LatestOnOrBefore(double ADate) const
    {
        auto it = std::upper_bound(ByDate.begin(), ByDate.end(), ADate,
                                   [](double d, const std::pair<double, int>& e) { return d < e.first; });
        if (it == ByDate.begin()) return -1;
        const double found = std::prev(it)->first;
        // The first record of that date, as a scan keeping the first maximum.
        const auto first = std::lower_bound(
            ByDate.begin(), it, found, [](const std::pair<double, int>& e, double d) { return e.first < d; });
        return first->second;
    }
};

}  // namespace

// Each ordinary record lands in exactly one row. The first part with records left starts a row,
// and each other part adds at most one record with the same link text. With texts 1, 2 in part A
// and 2, 2, 3 in part B, the rows are A1 alone, A2 with the first B2, the second B2 alone and B3
// alone.
std::vector<TIDO_LinkedRow> TIDO_Linker::Link() const
{
    std::vector<TIDO_LinkedRow> rows;
    const int n = Count();
    if (n == 0) return rows;
    std::vector<TPartIndex> index(static_cast<size_t>(n));
    for (int p = 0; p < n; ++p) {
        const TIDO_LinkPart& part = Part(p);
        TPartIndex& ix = index[size_t(p)];
        ix.Count = part.RecordCount();
        ix.Placed.assign(size_t(ix.Count), 0);
        ix.Links.reserve(size_t(ix.Count));
        ix.ByLink.reserve(ix.Count);
        for (int r = 0; r < ix.Count; ++r) {
            ix.Links.push_back(LinkText(*part.PartData->GetRecord(r), part.LinkField));
            const QString& link = ix.Links.back();
            // Records are visited in ascending order, which keeps each list ascending, as the
            // cursors and FirstWithLink need.
            ix.ByLink[link].Records.push_back(r);
            // Dates are worked out for state parts under date linking only; ordinary parts are
            // paired by text even then.
            if (part.StateIndex == kStatePartIndex && LinkType == tidolt_smpdate)
                ix.ByDate.emplace_back(LinkDate(link), r);
        }
        // The sort must be stable: LatestOnOrBefore returns the first entry of a date and expects
        // it to be the lowest record number.
        std::stable_sort(ix.ByDate.begin(), ix.ByDate.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    // Placed records of ordinary parts count down; the first part (in
    // order) with any left starts the next row.
    std::vector<int> left(static_cast<size_t>(n));
    // State parts start at 0 and therefore never start a row. A state record that suits no
    // ordinary record does not appear in the result.
    for (int p = 0; p < n; ++p)
        left[size_t(p)] = Part(p).StateIndex == kStatePartIndex ? 0 : index[size_t(p)].Count;
    int startPart = 0;
    while (true) {
        // The counts only go down, so a part found empty stays empty and the search need not
        // return to it.
        while (startPart < n && left[size_t(startPart)] == 0)
            ++startPart;
        if (startPart >= n) break;
        TPartIndex& starter = index[size_t(startPart)];
        const int first = starter.NextUnplaced();
        TIDO_LinkedRow row;
        row.Starter = startPart;
        // A value of -1 means that the part has no record in this row; LinkInvid leaves its
        // columns unfilled.
        row.Records.assign(size_t(n), -1);
        row.Records[size_t(startPart)] = first;
        starter.Placed[size_t(first)] = 1;
        --left[size_t(startPart)];
        const QString value = starter.Links[size_t(first)];
        // A record with an empty link text stays alone in its row. Otherwise records that merely
        // lack a value would be paired with each other.
        if (n > 1 && !value.isEmpty()) {
            for (int q = 0; q < n; ++q) {
                if (q == startPart) continue;
                const TIDO_LinkPart& other = Part(q);
                // Once one part links by offset, parts without an offset field are not paired, as
                // their link field holds a name or a date instead. Their records still get rows of
                // their own, unless they are state parts.
                if (LinkOffsets && other.OffsetField < 0) continue;
                TPartIndex& ix = index[size_t(q)];
                if (other.StateIndex == kStatePartIndex) {
                    // The state record is neither marked nor counted down, so it stays available
                    // for the following rows.
                    row.Records[size_t(q)] = LinkType == tidolt_smpdate ? ix.LatestOnOrBefore(LinkDate(value))
                                                                        : ix.FirstWithLink(value);
                    continue;
                }
                // The texts must be equal character for character, so "1.5" and "1.50" do not
                // link.
                const int match = ix.TakeFirstWithLink(value);
                if (match < 0) continue;
                row.Records[size_t(q)] = match;
                ix.Placed[size_t(match)] = 1;
                --left[size_t(q)];
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// ---- The table ----------------------------------------------------------------------------------------

namespace {

// Upper and lower case count as equal. The answer decides whether BuildStructure adds the columns
// for sample layers.
bool IsSampleTable(const QString& ADescriptor)
{
    for (const char* name : {"Y1SAMPLE", "GTSAMPLE", "UGSAMPLE"})
        if (ADescriptor.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The structures of the object type of that table type, in its order.
QList<TYClass_TableStructure*> ObjectStructures(const TYClass_QuarvoObject& AObject, quint8 ATableType)
{
    QList<TYClass_TableStructure*> result;
    // Types other than location have at most one structure, so later code may use the first entry
    // of the list for them.
    if (ATableType != kSummaryLocation) {
        if (TYClass_TableStructure* s = AObject.TABLES_FindDataStructure(ATableType)) result << s;
        return result;
    }
    const TYClass_ObjectType* type = AObject.ObjectType();
    // Without an object type there are no core table names to go through, so the lookup by table
    // type number has to do.
    if (!type) {
        if (TYClass_TableStructure* s = AObject.TABLES_FindDataStructure(ATableType)) result << s;
        return result;
    }
    // The order of the core tables fixes the order of the columns. AddInvid walks the same list
    // with a running offset, so the two must agree.
    for (const QString& name : type->CoreTableNames()->Strings())
        if (TYClass_TableStructure* s = AObject.TABLES_FindDataStructure(name))
            if (s->GetDescription()->Tab_Type() == kSummaryLocation) result << s;
    return result;
}

// A copy of the template depth field under the name, or a new number field.
void AddDepthLikeField(TYClass_FieldDefs& AFields, const TYClass_FieldDef* ATemplate, const QString& AName)
{
    TYClass_FieldDef* f = ATemplate ? AFields.AddClassCopyToCollection(ATemplate)
                                    : AFields.AddField(AName, QStringLiteral("N"), 12, 4);
    // A copied template still carries the name of the field it came from, so both names are
    // replaced in either case.
    f->SetField_Name(AName);
    f->SetField_Long(AName);
}

// Whether a selector of the pre-selection applies to records of the data type.
bool SelectorApplies(const IQuarvoLayerSelector& ASelector, const QString& ADataType)
{
    // A selector without a table name applies to each data type.
    const QString object = ASelector.SelectedTable();
    return object.isEmpty() || object.compare(ADataType, Qt::CaseInsensitive) == 0;
}

// Unlike SelectorApplies, this does not accept a selector without a table name, unless the data
// type itself is empty.
bool SelectorNames(const IQuarvoLayerSelector& ASelector, const QString& ADataType)
{
    return ASelector.SelectedTable().compare(ADataType, Qt::CaseInsensitive) == 0;
}

// The object type's ground-description structure, or null.
const TYClass_TableStructure* GroundDescriptionStructure(const TYClass_QuarvoObject& AObject)
{
    // The first match in the order of the core table names is taken.
    if (const TYClass_ObjectType* type = AObject.ObjectType())
        for (const QString& name : type->CoreTableNames()->Strings())
            if (const TYClass_TableStructure* s = AObject.TABLES_FindDataStructure(name))
                if (s->GetDescription()->IsObjectGroundDescription()) return s;
    return nullptr;
}

// Equal texts are kept once, so an expression that fails for a thousand records is reported a
// single time. A null list switches reporting off.
void AddProblem(QStringList* AProblems, const QString& AText)
{
    if (AProblems && !AProblems->contains(AText)) AProblems->append(AText);
}

// Applies a selection to the table. A selection that fails keeps the table
// as it was and says so, so that unfiltered data never passes as filtered.
void SelectKeepingData(TYClass_Table& ATable, const QString& ASelection, QStringList* AProblems)
{
    if (ASelection.trimmed().isEmpty()) return;
    // The selection changes the table in place, so the fields and records are put aside first;
    // after a failure there would be nothing else to restore from.
    QuarvoPtr<TYClass_Table> before = TY_Quarvo::CreateRoot<TYClass_Table>();
    before->FieldDefs()->AppendFields(ATable.FieldDefs(), 0, QString());
    for (int i = 0; i < ATable.GetRecordCount(); ++i)
        before->AddRecord(ATable.GetRecord(i));
    try {
        ATable.MakeSelection(ASelection, QLatin1Char('%'), QLatin1Char('_'));
    } catch (const std::exception& E) {
        // The failed selection may have left some records behind. Without clearing, these would
        // stand in the table beside the restored ones.
        ATable.ClearRecords();
        ATable.TableData()->AppendCollectionItemsFrom(before->TableData());
        AddProblem(AProblems, QStringLiteral("%1: %2").arg(ASelection, QString::fromUtf8(E.what())));
    }
}

// The state of one run of the table maker. It owns neither the table, the list nor the linker, so
// these must outlive it. BuildStructure has to succeed first, then AddInvid runs once per INVID,
// and Finish comes last.
struct TSummaryBuilder {
    const TYClass_MesdataInvidList& List;
    const TSummaryTableRequest& Req;
    TYClass_Table& Result;
    TIDO_Linker& Linker;
    // May be null; AddProblem tests for it.
    QStringList* Problems;
    TSVO_InterpretationTypes Options;
    // The first depth field copied into the result table. It points into that table's field
    // definitions and serves as the pattern for the depth columns added later.
    const TYClass_FieldDef* DepthTemplate = nullptr;
    // In the same order as their fields stand in the result, starting at GenDataStart.
    QList<TYClass_TableStructure*> ObjectStructuresOfType;
    // Lets the build go on when a structure was found but brought no fields.
    bool ObjectStructureFound = false;

    bool BuildStructure();
    void AddInvid(const QString& AInvid);
    void LinkInvid(const QString& AInvid, TYClass_Table& ARows);
    void PreparePartData(TIDO_LinkPart& APart, const TYClass_Table& ALoaded);
    bool PassesPreSelection(const TYClass_Table& ATable, int ARecord, const QString& ADataType);
    void JoinComplex(TIDO_LinkPart& APart, const TYClass_DBData_Measurements& AEntry);
    void JoinRecord(const TYClass_DBData_Measurements& AEntry, const TYClass_MeasurementDataType& ADataType,
                    TYClass_Record& ARow, TYClass_Table& AJoined);
    void AddSampleLayers(const QString& AInvid, const TYClass_Record& ABase, TYClass_Table& ARows);
    void Finish();
};

// Lays out the columns from left to right: one block per root data type, the common depth column,
// the object's fields, then the sample layer and style columns. The blocks follow DTListMain,
// while the linker sorts its parts by StateIndex, so each part remembers where its block starts.
// The result is false for other INVID types, or when neither fields nor an object structure were
// found.
bool TSummaryBuilder::BuildStructure()
{
    Linker.INVIDType = Req.INVIDType;
    if (Req.INVIDType == kSummaryLocation || Req.INVIDType == kSummaryFilters)
        Linker.LinkType = tidolt_smpdate;
    else if (Req.INVIDType == kSummarySamples)
        Linker.LinkType = tidolt_smpname;
    else
        return false;
    TYClass_FieldDefs& fields = *Result.FieldDefs();
    // The join's selection and structure are run-time state of the list's
    // own copy of the description, made for this preparation.
    if (auto* description = const_cast<TYClass_MeasurementDescription*>(List.MesDescription()))
        description->COMPLEX_PrepareJoin(Req.DatTypList, Linker.DTListMain);
    // Read after the join has been prepared, because the loop depends on the list of main data
    // types and on the join state of each type.
    const TYClass_MeasurementDescription* description = List.MesDescription();
    for (int p = 0; p < Linker.DTListMain.size(); ++p) {
        const QString& desc = Linker.DTListMain[p];
        const TYClass_MeasurementDataType* dataType =
            description ? description->DATATYPE_COMPLEX_FindDataType(desc) : nullptr;
        // Names that are unknown or not root types get no part. Selected sub data types come in
        // through the joined fields of their root.
        if (!dataType || !dataType->INFO_IsRootDataType()) continue;
        auto part = std::make_unique<TIDO_LinkPart>();
        part->DatTypeDesc = desc;
        part->RootDatType = dataType;
        // A data type with selected sub data types takes the joined fields
        // (named by their data types already), any other its own.
        const bool complex = dataType->ComplexDataTypeJoin().HasSelectedSubs;
        QuarvoPtr<TYClass_FieldDefs> own = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        if (complex)
            own->AppendFields(dataType->ComplexDataTypeJoin().ComplexStructure()->FieldDefs(), 0, QString());
        else
            dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(own.get(), dtfltp_CompleteTable);
        // Must be taken before the fields are added, while the count still equals the position of
        // the first new column.
        part->SumStrStart = fields.Count();
        part->PartFieldCnt = own->Count();
        for (int f = 0; f < own->Count(); ++f) {
            const TYClass_FieldDef* source = own->Field(f);
            TYClass_FieldDef* copy = fields.AddClassCopyToCollection(source);
            // The prefix keeps equal field names of different data types apart: field F of data
            // type D1 becomes "D1:F".
            if (!complex) copy->SetField_Name(desc + QLatin1Char(':') + source->Field_Name());
            if (source->IsDEPTHField()) {
                // This is a column of the result table, whereas OffsetField below counts within
                // the part's own records.
                Linker.DepthFields.append(fields.Count() - 1);
                if (!DepthTemplate) DepthTemplate = copy;
            }
            // Only the first offset field of a data type is used for linking. One such field in
            // one part is enough to switch the whole linker to offsets.
            if (part->OffsetField < 0 && source->IsMesParamOffset()) {
                part->OffsetField = f;
                Linker.LinkOffsets = true;
            }
        }
        // State parts share one index and so stand together, in order of insertion; the others are
        // ordered by their place in the list of main types.
        part->StateIndex = dataType->Option_DescribeStateOrDefaults() ? kStatePartIndex : p;
        // An offset field takes precedence. Without one, the sample date or the sample name is
        // used, according to the link type.
        part->LinkField = part->OffsetField >= 0              ? part->OffsetField
                          : Linker.LinkType == tidolt_smpdate ? int(mrf_SMPDATE)
                                                              : int(mrf_SMPNAME);
        Linker.Insert(std::move(part));
    }
    if (fields.Count() > 0) {
        AddDepthLikeField(fields, DepthTemplate, kSummaryDepthField);
        // The column that holds the depth of a row. It is present only if the data types brought
        // in fields, so each later use tests the index first.
        Linker.MESCBEGPOFF = fields.Count() - 1;
    }
    if (Req.Object) {
        ObjectStructuresOfType = ObjectStructures(*Req.Object, Req.INVIDType);
        if (!ObjectStructuresOfType.isEmpty()) {
            ObjectStructureFound = true;
            Linker.GenDataStart = fields.Count();
            for (const TYClass_TableStructure* s : ObjectStructuresOfType)
                fields.AppendFields(s->GetFieldDefs(), 0, QString());
            const QString zBeg =
                Req.INVIDType == kSummaryLocation ? QStringLiteral("ZCOORDB") : QStringLiteral("INVZBEG");
            // Serves as the depth of a row without measurements and as the sample's top in
            // AddSampleLayers. Both uses test for a negative index.
            Linker.ZBegField = fields.FindFieldIndex(zBeg);
            const TYClass_TableStructure* own = ObjectStructuresOfType.first();
            // The layer columns are added for the sample tables only; a set MESCDADORIVU index is
            // also what makes AddInvid look for layers.
            if (Req.INVIDType != kSummaryLocation && IsSampleTable(own->GetDescription()->Tab_Desc())) {
                fields.AddMemoFieldDef(QStringLiteral("%DADORIVU"), QStringLiteral("%DADORIVU"));
                Linker.MESCDADORIVU = fields.Count() - 1;
                AddDepthLikeField(fields, DepthTemplate, QStringLiteral("%DADORIVU_FROM"));
                Linker.SMPDADORIVU_FROM = fields.Count() - 1;
                AddDepthLikeField(fields, DepthTemplate, QStringLiteral("%DADORIVU_TO"));
                Linker.SMPDADORIVU_TO = fields.Count() - 1;
                fields.AddTextFieldDef(QStringLiteral("%DADORIVU_GROUNDUNIT"), 50,
                                       QStringLiteral("%DADORIVU_GROUNDUNIT"));
                Linker.SMPGROUNDUNIT = fields.Count() - 1;
                // Each named style set of the ground description's configuration
                // gives a column, filled from the sample layer like "%DADORIVU".
                if (HasInterpretation(Options, tsvo_TranslateSpecialStyleSheets))
                    if (const TUGLConfigs* configs = QuarvoUGLConfigs())
                        if (const TYClass_TableStructure* gd = GroundDescriptionStructure(*Req.Object))
                            configs->AddSpecialTranslationStyleFields(gd->GetDescription()->Tab_Desc(),
                                                                      fields);
            }
        }
    }
    if (fields.Count() == 0 && !ObjectStructureFound) return false;
    // Looked up once all columns exist, so the sort field may come from a data type or from the
    // object's tables.
    Linker.AddSortFieldIndex = Req.AddSortField.isEmpty() ? -1 : fields.FindFieldIndex(Req.AddSortField);
    Linker.AddSortFieldSortUp = Req.AddSortFieldSortUp;
    return true;
}

// The loaded table is used in place as long as no selector names this data type. Otherwise a
// filtered copy is made and owned by the part, so the list's own table keeps its records.
void TSummaryBuilder::PreparePartData(TIDO_LinkPart& APart, const TYClass_Table& ALoaded)
{
    APart.PartData = &ALoaded;
    APart.FreePartData = false;
    if (!Req.PreSelection) return;
    const QList<const IQuarvoLayerSelector*> selectors = Req.PreSelection->GetSelectors();
    // Selectors without a table name do not cause filtering by themselves, but once another
    // selector names the type they are applied too.
    if (std::none_of(selectors.begin(), selectors.end(),
                     [&](const IQuarvoLayerSelector* s) { return SelectorNames(*s, APart.DatTypeDesc); }))
        return;
    QuarvoPtr<TYClass_Table> copy = TY_Quarvo::CreateRoot<TYClass_Table>();
    copy->FieldDefs()->AppendFields(ALoaded.FieldDefs(), 0, QString());
    for (int i = 0; i < ALoaded.GetRecordCount(); ++i)
        copy->AddRecord(ALoaded.GetRecord(i));
    for (const IQuarvoLayerSelector* s : selectors)
        if (SelectorApplies(*s, APart.DatTypeDesc)) SelectKeepingData(*copy, s->GetExpression(), Problems);
    APart.SetOwnedPartData(std::move(copy));
}

// A record passes if it satisfies each selector that applies to its data type. A selection that
// throws is reported and does not reject the record.
bool TSummaryBuilder::PassesPreSelection(const TYClass_Table& ATable, int ARecord, const QString& ADataType)
{
    if (!Req.PreSelection) return true;
    for (const IQuarvoLayerSelector* selector : Req.PreSelection->GetSelectors()) {
        if (!SelectorApplies(*selector, ADataType) || selector->GetExpression().trimmed().isEmpty()) continue;
        // The record alone in a table of its fields, selected there.
        QuarvoPtr<TYClass_Table> one = TY_Quarvo::CreateRoot<TYClass_Table>();
        one->FieldDefs()->AppendFields(ATable.FieldDefs(), 0, QString());
        one->AddRecord(ATable.GetRecord(ARecord));
        try {
            one->MakeSelection(selector->GetExpression(), QLatin1Char('%'), QLatin1Char('_'));
        } catch (const std::exception& E) {
            AddProblem(Problems,
                       QStringLiteral("%1: %2").arg(selector->GetExpression(), QString::fromUtf8(E.what())));
            continue;
        }
        if (one->GetRecordCount() == 0) return false;
    }
    return true;
}

// Extends the row with the matching records of the selected sub data types, level by level, and
// adds it to the joined table once no further level matches. A root record with two sub records,
// the first of which has three children, gives four rows: three through the first and one for the
// second. On entry the row holds the columns up to and including this data type.
void TSummaryBuilder::JoinRecord(const TYClass_DBData_Measurements& AEntry,
                                 const TYClass_MeasurementDataType& ADataType, TYClass_Record& ARow,
                                 TYClass_Table& AJoined)
{
    const TComplexDataTypeJoin& join = ADataType.ComplexDataTypeJoin();
    bool matched = false;
    // Without an id column no children can be found, so the row is added as it stands.
    if (join.DataTypeSMPID >= 0) {
        bool ok = false;
        // Ids are compared as numbers, so " 7" and "007" mean the same parent. If the id is not a
        // number, the loops below are not entered.
        const qint64 smpid = ARow.GetValue(join.DataTypeSMPID).trimmed().toLongLong(&ok);
        const TYClass_MeasurementDataTypeGroups* groups = ADataType.MeasurementDataTypeGroups();
        for (int g = 0; ok && g < groups->Count(); ++g) {
            const TYClass_MeasurementDataTypeGroup* group = groups->Group(g);
            for (int i = 0; group && i < group->MeasurementDataTypes()->Count(); ++i) {
                const TYClass_MeasurementDataType* sub = group->MeasurementDataTypes()->DataType(i);
                // A sub data type takes part only if it is selected and has a column with the id
                // of its parent.
                if (!sub || !sub->ComplexDataTypeJoin().Selected ||
                    sub->ComplexDataTypeJoin().DataTypeParentSMPID < 0)
                    continue;
                const TComplexDataTypeJoin& subJoin = sub->ComplexDataTypeJoin();
                const TYClass_DBData_DataType* loaded =
                    AEntry.DBData_DataTypes()->FindLoadedMesdataDataType(sub->Descriptor());
                const TYClass_Table* records = loaded ? loaded->LoadedDataTypeTable() : nullptr;
                for (int r = 0; records && r < records->GetRecordCount(); ++r) {
                    bool parentOK = false;
                    const qint64 parent = records->GetRecord(r)
                                              ->GetValue(subJoin.DataTypeParentSMPID)
                                              .trimmed()
                                              .toLongLong(&parentOK);
                    // The parent id is tested first because the pre-selection builds a small table
                    // for each record it checks.
                    if (!parentOK || parent != smpid || !PassesPreSelection(*records, r, sub->Descriptor()))
                        continue;
                    // The row is reused for all children, so the columns of the previous child and
                    // its descendants are cut off before the next child is added.
                    ARow.RemoveColumns(join.DataTypeEnd + 1);
                    // The end column is inclusive: start 5 and end 8 make four columns.
                    ARow.AddValues(records->GetRecord(r), subJoin.DataTypeEnd - subJoin.DataTypeStart + 1,
                                   subJoin.DataTypeStart, HasInterpretation(Options, tsvo_AppendExtMesData));
                    JoinRecord(AEntry, *sub, ARow, AJoined);
                    matched = true;
                }
            }
        }
    }
    // A record without children still gives a row, also when the pre-selection rejected all of
    // them.
    if (!matched) AJoined.AddRecord(&ARow);
}

// The caller has already checked that the root data type is loaded with a table, so the lookup
// result is used here without a test.
void TSummaryBuilder::JoinComplex(TIDO_LinkPart& APart, const TYClass_DBData_Measurements& AEntry)
{
    const TYClass_MeasurementDataType& root = *APart.RootDatType;
    const TComplexDataTypeJoin& join = root.ComplexDataTypeJoin();
    // Rebuilt on every use and consumed by it: the part owns it.
    QuarvoPtr<TYClass_Table> joined = TY_Quarvo::CreateRoot<TYClass_Table>();
    joined->FieldDefs()->AppendFields(join.ComplexStructure()->FieldDefs(), 0, QString());
    const TYClass_Table& records =
        *AEntry.DBData_DataTypes()->FindLoadedMesdataDataType(root.Descriptor())->LoadedDataTypeTable();
    for (int r = 0; r < records.GetRecordCount(); ++r) {
        // A rejected root record takes its sub records with it, because these are reached only
        // through their parent.
        if (!PassesPreSelection(records, r, root.Descriptor())) continue;
        QuarvoPtr<TYClass_Record> row = TY_Quarvo::CreateRoot<TYClass_Record>();
        row->AddValues(records.GetRecord(r), join.DataTypeEnd - join.DataTypeStart + 1, join.DataTypeStart,
                       HasInterpretation(Options, tsvo_AppendExtMesData));
        JoinRecord(AEntry, root, *row, *joined);
    }
    APart.SetOwnedPartData(std::move(joined));
}

// Gives each part the records of this INVID, links them and writes one row per link result. The
// rows table must have the fields of the result, since values are placed by column number.
void TSummaryBuilder::LinkInvid(const QString& AInvid, TYClass_Table& ARows)
{
    const TYClass_DBData_Measurements* entry = List.GetInvidMesdataData(AInvid);
    if (!entry || Linker.Count() == 0) return;
    for (int p = 0; p < Linker.Count(); ++p) {
        TIDO_LinkPart& part = Linker.Part(p);
        const TYClass_DBData_DataType* loaded =
            entry->DBData_DataTypes()->FindLoadedMesdataDataType(part.DatTypeDesc);
        // The parts are reused from one INVID to the next, so a data type that is not loaded here
        // must be emptied explicitly.
        if (!loaded || !loaded->LoadedDataTypeTable())
            part.ClearPartData();
        else if (part.RootDatType->ComplexDataTypeJoin().HasSelectedSubs)
            JoinComplex(part, *entry);
        else
            PreparePartData(part, *loaded->LoadedDataTypeTable());
    }
    const bool extensions = HasInterpretation(Options, tsvo_AppendExtMesData);
    for (const TIDO_LinkedRow& linked : Linker.Link()) {
        TYClass_Record* row = ARows.AppendRecord();
        for (int p = 0; p < Linker.Count(); ++p) {
            const int r = linked.Records[size_t(p)];
            if (r < 0) continue;
            const TIDO_LinkPart& part = Linker.Part(p);
            row->AddValues(part.PartData->GetRecord(r), part.PartFieldCnt, part.SumStrStart, extensions);
        }
        const TIDO_LinkPart& starter = Linker.Part(linked.Starter);
        // Only the starter's offset is written. Records paired with it by offset have the same
        // text, so nothing is lost.
        if (starter.OffsetField >= 0 && Linker.MESCBEGPOFF >= 0)
            row->SetValue(Linker.MESCBEGPOFF,
                          LinkText(*starter.PartData->GetRecord(linked.Records[size_t(linked.Starter)]),
                                   starter.LinkField));
    }
    // Must come after the rows are filled, because owned tables end here. It also leaves no
    // pointers to loaded tables in a linker that belongs to the caller.
    Linker.ClearPartData();
    // A depth field's value replaces the offset written above.
    if (Linker.MESCBEGPOFF >= 0 && !Linker.DepthFields.isEmpty())
        for (int i = 0; i < ARows.GetRecordCount(); ++i) {
            TYClass_Record* row = ARows.GetRecord(i);
            // The first depth field with a value wins, in column order. With an offset of "2.5"
            // and depth fields "" and "3.0", the row gets "3.0".
            for (int f : Linker.DepthFields) {
                const QString depth = row->GetValue(f);
                if (!depth.isEmpty()) {
                    row->SetValue(Linker.MESCBEGPOFF, depth);
                    break;
                }
            }
        }
}

// Collects the rows of one INVID in a table of their own, so that sorting and the added layers
// concern this INVID alone, and then appends them to the result.
void TSummaryBuilder::AddInvid(const QString& AInvid)
{
    QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    rows->FieldDefs()->AppendFields(Result.FieldDefs(), 0, QString());
    if (!Req.Object) {
        LinkInvid(AInvid, *rows);
        Result.TableData()->AppendCollectionItemsFrom(rows->TableData());
        return;
    }
    const TYClass_Table* objectTable = Req.Object->TABLES_FindTableByType(Req.INVIDType);
    if (!objectTable || objectTable->GetRecordCount() == 0 || Linker.GenDataStart < 0) return;
    const TYClass_Record* base = nullptr;
    if (Req.INVIDType == kSummaryLocation) {
        // A location has one set of object data, so the first record serves whatever the INVID is.
        base = objectTable->GetRecord(0);
    } else {
        // If the table has no such field, the loop is not entered and the INVID gives no rows.
        const int invidField = objectTable->FindFieldIndex(QStringLiteral("INVID"));
        for (int i = 0; invidField >= 0 && i < objectTable->GetRecordCount() && !base; ++i)
            if (objectTable->GetRecord(i)->GetValue(invidField) == AInvid) base = objectTable->GetRecord(i);
    }
    if (!base) return;
    // Without a measurement entry there is no row at all. The empty row below is meant for an
    // entry whose data types yielded no records.
    if (!List.GetInvidMesdataData(AInvid) || Linker.Count() == 0) return;
    LinkInvid(AInvid, *rows);
    if (rows->GetRecordCount() == 0 && !HasInterpretation(Options, tsvo_AddEmptyMesDS)) return;
    // Must be noted before the row is appended, since the count is no longer zero afterwards.
    const bool emptyRow = rows->GetRecordCount() == 0;
    if (emptyRow) rows->AppendRecord();
    for (int i = 0; i < rows->GetRecordCount(); ++i) {
        TYClass_Record* row = rows->GetRecord(i);
        if (Req.INVIDType == kSummaryLocation) {
            int offset = Linker.GenDataStart;
            for (const TYClass_TableStructure* s : ObjectStructuresOfType) {
                const TYClass_Table* t = Req.Object->TABLES_FindTable(s->GetDescription()->Tab_Desc());
                if (t && t->GetRecordCount() > 0)
                    row->AddValues(t->GetRecord(0), s->GetFieldDefs()->Count(), offset, false);
                // The offset moves on even if a table has no record. With GenDataStart at 20 and
                // structures of 10 and 5 fields, the second always starts at column 30.
                offset += s->GetFieldDefs()->Count();
            }
        } else {
            row->AddValues(base, ObjectStructuresOfType.first()->GetFieldDefs()->Count(), Linker.GenDataStart,
                           false);
        }
    }
    // The empty row has no measured depth, so it takes the start depth from the object's fields,
    // which therefore have to be filled in first.
    if (emptyRow && Linker.MESCBEGPOFF >= 0 && Linker.ZBegField >= 0)
        rows->GetRecord(0)->SetValue(Linker.MESCBEGPOFF, rows->GetRecord(0)->GetValue(Linker.ZBegField));
    // Runs after the object's fields are copied, because it reads the sample's top from the rows,
    // and before sorting, so that added layers are put in order too.
    if (Req.INVIDType == kSummarySamples && Linker.MESCDADORIVU >= 0) AddSampleLayers(AInvid, *base, *rows);
    if (Linker.LinkOffsets && Linker.MESCBEGPOFF >= 0 && rows->GetRecordCount() > 1) {
        // Stable: rows of equal depth and equal sort value keep their order.
        struct TKey {
            double Depth;
            bool DepthOK;
            double Sort;
            bool SortOK;
            QString SortText;
        };
        // Indexed by row number. Sorting rearranges only the list of row numbers and leaves the
        // keys and rows where they are.
        std::vector<TKey> keys;
        std::vector<int> order(size_t(rows->GetRecordCount()));
        std::iota(order.begin(), order.end(), 0);
        for (int i = 0; i < rows->GetRecordCount(); ++i) {
            const TYClass_Record* row = rows->GetRecord(i);
            // The braces set the flags to false, so a row counts as having no sort number unless
            // one was read.
            TKey key{};
            key.Depth = row->GetValue(Linker.MESCBEGPOFF).toDouble(&key.DepthOK);
            if (Linker.AddSortFieldIndex >= 0) {
                key.SortText = row->GetValue(Linker.AddSortFieldIndex);
                key.Sort = key.SortText.toDouble(&key.SortOK);
            }
            keys.push_back(key);
        }
        const bool up = Linker.AddSortFieldSortUp;
        const bool bySort = Linker.AddSortFieldIndex >= 0;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const TKey& x = keys[size_t(a)];
            const TKey& y = keys[size_t(b)];
            // Depths that are no number go last.
            if (x.DepthOK != y.DepthOK) return x.DepthOK;
            if (x.DepthOK && x.Depth != y.Depth) return x.Depth < y.Depth;
            if (!bySort) return false;
            int c = 0;
            // Two numbers are compared by value, so 9 comes before 10. If either text is no
            // number, both are compared as text, regardless of case.
            if (x.SortOK && y.SortOK)
                c = x.Sort < y.Sort ? -1 : (x.Sort > y.Sort ? 1 : 0);
            else
                c = QString::compare(x.SortText, y.SortText, Qt::CaseInsensitive);
            // The direction affects the additional sort field only; depths are ascending in either
            // case.
            return up ? c < 0 : c > 0;
        });
        for (int i : order)
            Result.AddRecord(rows->GetRecord(i));
        return;
    }
    Result.TableData()->AppendCollectionItemsFrom(rows->TableData());
}

// Works in two passes. Existing rows first get the description of the sample layer at their depth;
// then, if empty data sets are wanted, each layer of this INVID that no row has used gets a row of
// its own.
void TSummaryBuilder::AddSampleLayers(const QString& AInvid, const TYClass_Record& ABase,
                                      TYClass_Table& ARows)
{
    if (Linker.MESCBEGPOFF < 0) return;
    // The object type's ground description; a sample report's data source
    // names one of its description types after its first colon.
    const TYClass_TableStructure* gd = GroundDescriptionStructure(*Req.Object);
    if (!gd) return;
    QString source = gd->GetDescription()->Tab_Desc();
    // The part after the first colon is appended to the table name: with table "G", "->SMPREP:X"
    // gives "G:X".
    if (Req.DataSourceDesc.startsWith(QLatin1String("->SMPREP:")))
        source += QLatin1Char(':') + Req.DataSourceDesc.mid(Req.DataSourceDesc.indexOf(QLatin1Char(':')) + 1);
    auto* borehole = QuarvoCast<TYClass_UGL_Borehole>(Req.Object->TABLES_FindLayerDataClass(source));
    if (!borehole) return;
    TYClass_UGL_SampleData* samples = borehole->SampleData();
    // The flags live in the object's own layers and may still be set from an earlier INVID or
    // table. Without the reset, such layers would be missing from the second pass.
    samples->ResetWasAddedToReportFlag();
    const bool atTop = HasInterpretation(Options, tsvo_SampleGroundDescriptionAtTop);
    const bool styles = HasInterpretation(Options, tsvo_TranslateSpecialStyleSheets);
    // Shared by both passes, so found layers and added layers fill the same columns in the same
    // way.
    auto describe = [&](TYClass_Record& ARow, TYClass_UGL_Layer& ALayer) {
        ARow.SetValue(Linker.MESCDADORIVU, ALayer.Description());
        if (Linker.SMPDADORIVU_FROM >= 0)
            ARow.SetValueReal(Linker.SMPDADORIVU_FROM, ALayer.TopSampleLayer(), 2);
        if (Linker.SMPDADORIVU_TO >= 0)
            ARow.SetValueReal(Linker.SMPDADORIVU_TO, ALayer.BottomSampleLayer(), 2);
        if (!styles) return;
        // A style sheet that does not transform leaves its column empty and
        // says so; the rest of the table is still made.
        try {
            borehole->TranslateSpecialStyles(&ALayer, *ARows.FieldDefs(), ARow);
        } catch (const std::exception& E) {
            AddProblem(Problems, QString::fromUtf8(E.what()));
        }
    };
    for (int i = 0; i < ARows.GetRecordCount(); ++i) {
        TYClass_Record& row = *ARows.GetRecord(i);
        bool ok = false;
        const double depth = row.GetValue(Linker.MESCBEGPOFF).trimmed().toDouble(&ok);
        // A row without a numeric depth keeps its layer columns empty.
        if (!ok) continue;
        bool topOK = false;
        // With a top of 2.00, a depth of 2.50 is looked up at 2.51, while a depth of 2.00 is
        // looked up unchanged. If the top is missing or not a number, there is no shift.
        const double top =
            Linker.ZBegField >= 0 ? row.GetValue(Linker.ZBegField).trimmed().toDouble(&topOK) : 0;
        // Below the sample's top the main layer is the one just beneath.
        const double mainDepth = topOK && CompareFloatTolerant(depth, top) != 0 ? depth + 0.01 : depth;
        if (Linker.SMPGROUNDUNIT >= 0)
            if (const TYClass_UGL_Layer* main = borehole->LayerData()->FindMainLayerByDepth(mainDepth))
                row.SetValue(Linker.SMPGROUNDUNIT, main->GroundUnit());
        if (TYClass_UGL_Layer* layer = samples->FindLayerByFromDepth(AInvid, atTop, depth)) {
            describe(row, *layer);
            // Several rows may show the same layer; the flag only prevents the second pass from
            // adding it again.
            layer->WasAddedToReport = true;
        }
    }
    if (!HasInterpretation(Options, tsvo_AddEmptyMesDS)) return;
    const int baseCount = ObjectStructuresOfType.first()->GetFieldDefs()->Count();
    for (int s = 0; s < samples->SampleCount(); ++s) {
        const TYClass_UGL_Sample* sample = samples->Sample(s);
        if (sample->INVID().compare(AInvid, Qt::CaseInsensitive) != 0) continue;
        const TYClass_UGL_LayerData* layers = sample->LayerData();
        for (int l = 0; l < layers->LayerCount(); ++l) {
            TYClass_UGL_Layer* layer = layers->Layer(l);
            if (layer->WasAddedToReport) continue;
            TYClass_Record* row = ARows.AppendRecord();
            // Only the object's fields and the layer columns are filled; the measurement columns
            // of such a row stay empty.
            row->AddValues(&ABase, baseCount, Linker.GenDataStart, false);
            describe(*row, *layer);
            // The layer's top becomes the depth of the row, so that AddInvid can sort it among the
            // measured rows.
            row->SetValueReal(Linker.MESCBEGPOFF, layer->TopSampleLayer(), 2);
            layer->WasAddedToReport = true;
        }
    }
}

// The depth selection comes first, then the table selection, and interpretation last, so that both
// selections see values that have not been interpreted yet.
void TSummaryBuilder::Finish()
{
    if (HasInterpretation(Options, tsvo_MakeLayerSelection)) {
        // With linked offsets the row's own depth is tested, otherwise the INVZEND column. If that
        // is missing too, the negative index makes CheckDepthSelection do nothing.
        int bottom = Linker.LinkOffsets && Linker.MESCBEGPOFF >= 0
                         ? Linker.MESCBEGPOFF
                         : Result.FindFieldIndex(QStringLiteral("INVZEND"));
        CheckDepthSelection(bottom, Req.PreSelection, Req.Object, Result);
    }
    SelectKeepingData(Result, Req.TableSelection, Problems);
    if (HasInterpretation(Options, tsvo_DoInterpret)) Result.MakeInterpretation(Req.Options);
}

}  // namespace

// The result table is emptied in any case, also when false is returned. True means that the
// columns could be built, not that there are rows.
bool MakeSummaryTable(const TYClass_MesdataInvidList& AList, const TSummaryTableRequest& ARequest,
                      TYClass_Table& AResult, TIDO_Linker* ALinker, QStringList* AProblems)
{
    AResult.ClearRecords();
    AResult.FieldDefs()->FreeAll();
    if (ARequest.INVIDList.isEmpty()) return false;
    TIDO_Linker own;
    TIDO_Linker& linker = ALinker ? *ALinker : own;
    // A linker passed in by the caller may still hold parts and column numbers of an earlier
    // table. After the run it describes the new one.
    linker = TIDO_Linker();
    TSummaryBuilder builder{AList,   ARequest, AResult, linker, AProblems, ARequest.Options,
                            nullptr, {},       false};
    if (!builder.BuildStructure()) return false;
    // The rows follow the order of the request, and an INVID listed twice is processed twice.
    for (const QString& invid : ARequest.INVIDList)
        builder.AddInvid(invid);
    builder.Finish();
    return true;
}

// Short form for a single INVID. The additional sort field and the data source description keep
// their defaults, and the linker is not handed back.
bool MakeSummaryTable(const TYClass_MesdataInvidList& AList, TYClass_QuarvoObject* AObject, quint8 AINVIDType,
                      const QString& AINVID, const QStringList& ADatTypList,
                      const TYClass_PreSelection* APreSelection, const QString& ATableSelection,
                      TSVO_InterpretationTypes AOptions, TYClass_Table& AResult, QStringList* AProblems)
{
    TSummaryTableRequest request;
    request.Object = AObject;
    request.INVIDType = AINVIDType;
    request.INVIDList = QStringList{AINVID};
    request.DatTypList = ADatTypList;
    request.PreSelection = APreSelection;
    request.TableSelection = ATableSelection;
    request.Options = AOptions;
    return MakeSummaryTable(AList, request, AResult, nullptr, AProblems);
}

// Removes the rows whose depth lies outside the pre-selection's depth selection. If there is no
// such selection, no object or no field, the table stays unchanged.
void CheckDepthSelection(int AField, const TYClass_PreSelection* APreSelection,
                         const TYClass_QuarvoObject* AObject, TYClass_Table& AResult)
{
    if (AField < 0 || !AObject || !APreSelection || !AObject->LAYERS_HasDepthSelection(APreSelection)) return;
    // Goes backwards because deleting moves the later records up: after deleting row 3 in an
    // ascending loop, the old row 4 would be skipped.
    for (int i = AResult.GetRecordCount() - 1; i >= 0; --i) {
        bool ok = false;
        const double depth = AResult.GetRecord(i)->GetValue(AField).toDouble(&ok);
        // While a depth selection is active, rows with an empty or non-numeric depth are removed
        // as well.
        if (!ok || !AObject->LAYERS_CheckDepthSelection(APreSelection, depth)) AResult.DeleteRecord(i);
    }
}
