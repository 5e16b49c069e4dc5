// Layer rows and depth intervals. A layer table describes a borehole as a
// sequence of depth intervals in table order (nothing here sorts it). Plain
// layer tables hold one row per layer and often only its bottom: the top is
// the bottom of the row before. Tables with components hold a main row
// (counter 0) and component rows (counter 1, 2 ...) per layer, all with the
// layer's ID; a component may leave its depths empty and then spans its main
// layer's range. Layer IDs and counters read as integers (0 when empty),
// depths as reals (NaN when empty).
#include "core/QuarvoAsciiText.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"

#include <cmath>

// Field numbers of the layer columns; a negative number stands for a column that is not there.
// They are read from the structure on each call and not kept.
TYClass_Table::TLayerFields TYClass_Table::LayerFields() const
{
    const TYClass_TableStructure* structure = GetTableStructure();
    TLayerFields f;
    f.LayerID = structure->GetDepthLayerIDFld();
    f.Counter = structure->GetDepthLayerCntFld();
    f.DepthFrom = structure->GetDepthFromFldNr();
    f.DepthTo = structure->GetDepthToFldNr();
    return f;
}

bool TYClass_Table::HasLayerComponents() const
{
    const TLayerFields f = LayerFields();
    return f.LayerID >= 0 && f.Counter >= 0;
}

// ALayerID -1 starts a new main layer with counter 0. Another ID gives the next row of that layer,
// so layer 3 with counters 0, 1, 2 gets 3. A layer without rows gets counter 0, which makes the
// new row its main row. APosition -1 appends.
TYClass_Record* TYClass_Table::CreateLayerRecord(qint32 ALayerID, bool AUseDefaults, int APosition)
{
    TYClass_TableData* data = TableData();
    const TLayerFields f = LayerFields();
    const bool components = HasLayerComponents();
    // Taken before the new row exists: its empty fields would read as layer 0.
    qint32 layer = ALayerID;
    qint32 counter = 0;
    if (components) {
        if (ALayerID == -1)
            layer = data->LAYER_GetFreeLayerID(f.LayerID);
        else
            counter = data->LAYER_GetFreeLayerCntr(ALayerID, f.LayerID, f.Counter);
    }
    // The ID is also fetched before the row is added. It is then written straight into the row, so
    // RecordIDs_Used below reports it as taken.
    const qint32 id = data->RecordIDs_GetFreeRecordID();
    TYClass_Record* row = APosition == -1 ? data->AppendRecord() : data->InsertRecord(APosition);
    row->RecordID = id;
    row->SetRecordState(trst_update);
    data->RecordIDs_Used(row);
    if (AUseDefaults) SetDefaultValues(row);
    // Set after the defaults, which could otherwise overwrite the layer ID and counter.
    if (components) {
        row->SetValueInt(f.LayerID, layer);
        row->SetValueInt(f.Counter, counter);
    }
    if (TableType() == 19) {
        // The version number of the layer description is part of the descriptor.
        qint32 version = 0;
        // Characters 4 to 7 of the descriptor, counted from 0: Y1SV0012X gives 0012 and so version
        // 12. If they are no number, field 2 keeps what it has.
        if (TryIntText(Trim(QStringView(TableDescriptor()).mid(4, 4)), version)) row->SetValueInt(2, version);
    }
    return row;
}

// With ALayerID -1 counts the main rows, with another ID the components of that layer without its
// main row. A table without components ignores the ID and counts all rows.
int TYClass_Table::GetTypeDependedRecordCount(qint32 ALayerID) const
{
    const TYClass_TableData* data = TableData();
    if (!HasLayerComponents()) return data->Count();
    const TLayerFields f = LayerFields();
    int n = 0;
    for (int i = 0; i < data->Count(); ++i) {
        const TYClass_Record* row = data->Row(size_t(i));
        const qint32 counter = row->GetValueInt(f.Counter);
        if (ALayerID == -1 ? counter == 0 : (counter > 0 && row->GetValueInt(f.LayerID) == ALayerID)) ++n;
    }
    return n;
}

TYClass_Record* TYClass_Table::FindTypeDependedRecord(int AIndex) const
{
    if (!HasLayerComponents()) return FindRecord(AIndex);
    const TLayerFields f = LayerFields();
    return FindRecord(AIndex, -1, f.LayerID, f.Counter);
}

// Finds row number AIndex, from 0, among the rows that GetTypeDependedRecordCount counts for the
// same ALayerID. The two conditions must stay alike, or a loop up to that count would miss rows or
// run past them.
TYClass_Record* TYClass_Table::FindRecord(int AIndex, qint32 ALayerID, int ALayerIDFld,
                                          int ALayerCntFld) const
{
    // GetLayerTopBottom relies on this: for the top layer it asks for index -1 and gets no row
    // above.
    if (AIndex < 0) return nullptr;
    const TYClass_TableData* data = TableData();
    int n = -1;
    for (int i = 0; i < data->Count(); ++i) {
        TYClass_Record* row = data->Row(size_t(i));
        const qint32 counter = row->GetValueInt(ALayerCntFld);
        const bool counts =
            ALayerID == -1 ? counter == 0 : (counter > 0 && row->GetValueInt(ALayerIDFld) == ALayerID);
        // The order matters: n grows just for rows that count, since && skips the increment for
        // the others.
        if (counts && ++n == AIndex) return row;
    }
    return nullptr;
}

// AIndex is the position among the main rows, not the table row. After a miss it holds the number
// of main rows less 1, so it is the returned pointer that tells whether the layer was found.
TYClass_Record* TYClass_Table::FindMainRecord(qint32 ALayerID, int ALayerIDFld, int ALayerCntFld,
                                              int& AIndex) const
{
    AIndex = -1;
    const TYClass_TableData* data = TableData();
    for (int i = 0; i < data->Count(); ++i) {
        TYClass_Record* row = data->Row(size_t(i));
        if (!row->IsMainLayer(ALayerCntFld)) continue;
        ++AIndex;
        if (row->GetValueInt(ALayerIDFld) == ALayerID) return row;
    }
    return nullptr;
}

TYClass_Record* TYClass_Table::FindMainRecord(const TYClass_Record* ARecord, int& AMainIndex) const
{
    AMainIndex = -1;
    if (!ARecord) return nullptr;
    if (!HasLayerComponents()) {
        AMainIndex = TableData()->IndexOf(ARecord);
        return const_cast<TYClass_Record*>(ARecord);
    }
    const TLayerFields f = LayerFields();
    return FindMainRecord(ARecord->GetValueInt(f.LayerID), f.LayerID, f.Counter, AMainIndex);
}

// Previous means earlier in the table, not a smaller ID. Null comes back both for the first main
// row and for a layer without a main row.
TYClass_Record* TYClass_Table::FindPreviousMainRecord(qint32 ALayerID, int ALayerIDFld,
                                                      int ALayerCntFld) const
{
    const TYClass_TableData* data = TableData();
    TYClass_Record* previous = nullptr;
    for (int i = 0; i < data->Count(); ++i) {
        TYClass_Record* row = data->Row(size_t(i));
        if (!row->IsMainLayer(ALayerCntFld)) continue;
        if (row->GetValueInt(ALayerIDFld) == ALayerID) return previous;
        previous = row;
    }
    return nullptr;
}

// Resolves a table row into its layer ID, its layer's position among the main rows and its own
// position among the layer's components, both from 0. ASubDS stays -1 for a main row. The result
// is false for an index out of range and for a component without a main row; in the second case
// ALayerID is set all the same.
bool TYClass_Table::FindLayerRecord(int ARecordIndex, int ALayerIDFld, int ALayerCntFld, qint32& ALayerID,
                                    int& AMainDS, int& ASubDS) const
{
    ALayerID = -1;
    AMainDS = -1;
    ASubDS = -1;
    const TYClass_Record* record = FindRecord(ARecordIndex);
    if (!record) return false;
    ALayerID = record->GetValueInt(ALayerIDFld);
    const TYClass_Record* main = FindMainRecord(ALayerID, ALayerIDFld, ALayerCntFld, AMainDS);
    if (!main) return false;
    if (main == record) return true;
    const TYClass_TableData* data = TableData();
    for (int i = 0; i < data->Count(); ++i) {
        const TYClass_Record* row = data->Row(size_t(i));
        if (row->GetValueInt(ALayerIDFld) != ALayerID) continue;
        // Counted before the comparison so that the row itself is included: the second component
        // gets 1.
        if (row->GetValueInt(ALayerCntFld) > 0) ++ASubDS;
        if (row == record) return true;
    }
    return false;
}

void TYClass_Table::GetLayerTopBottom(const TYClass_Record* ALayerRecord, double& ADepthFrom,
                                      double& ADepthTo, bool& ATopCalculated, bool& ABottomCalculated) const
{
    ADepthFrom = 0;
    ADepthTo = 0;
    ATopCalculated = false;
    ABottomCalculated = false;
    if (!ALayerRecord) return;
    const TLayerFields f = LayerFields();
    const TYClass_TableData* data = TableData();

    if (HasLayerComponents()) {
        const qint32 layer = ALayerRecord->GetValueInt(f.LayerID);
        if (ALayerRecord->IsMainLayer(f.Counter)) {
            ADepthTo = ALayerRecord->GetValueReal(f.DepthTo);
            if (const TYClass_Record* previous = FindPreviousMainRecord(layer, f.LayerID, f.Counter))
                ADepthFrom = previous->GetValueReal(f.DepthTo);
            return;
        }
        // A component starts with its main layer's range, or 0 to 0 if there is no main row. The
        // flags then report each end for which it holds no depth of its own.
        int mainIndex = -1;
        if (const TYClass_Record* main = FindMainRecord(layer, f.LayerID, f.Counter, mainIndex)) {
            ADepthTo = main->GetValueReal(f.DepthTo);
            if (const TYClass_Record* above = FindRecord(mainIndex - 1, -1, f.LayerID, f.Counter))
                ADepthFrom = above->GetValueReal(f.DepthTo);
        }
        // The component's own depths win over its main layer's.
        if (!ALayerRecord->GetValueEmpty(f.DepthFrom))
            ADepthFrom = StrToFloatPoint(ALayerRecord->GetValue(f.DepthFrom));
        else
            ATopCalculated = true;
        if (!ALayerRecord->GetValueEmpty(f.DepthTo))
            ADepthTo = StrToFloatPoint(ALayerRecord->GetValue(f.DepthTo));
        else
            ABottomCalculated = true;
        return;
    }

    const int index = data->IndexOf(ALayerRecord);
    const double depth = ALayerRecord->GetValueReal(f.DepthTo);
    // An empty depth is NaN, fails this comparison and is handled below with the negative ones.
    // Bottoms 2 and 5 give 2..5 for the second row.
    if (depth >= 0) {
        ADepthTo = depth;
        if (index > 0) {
            const double above = data->Row(size_t(index - 1))->GetValueReal(f.DepthTo);
            ADepthFrom = std::isnan(above) || above < 0 ? 0 : above;
        }
        return;
    }
    // Negative (or no) depth: a layer above the ground surface, measured upwards.
    ADepthFrom = depth;
    const double below =
        index >= 0 && index + 1 < data->Count() ? data->Row(size_t(index + 1))->GetValueReal(f.DepthTo) : NAN;
    // NaN fails this test as well, so without a usable row below the layer ends at the surface:
    // depths -3, -1, 2 give -3..-1 and then -1..0.
    ADepthTo = below <= 0 ? below : 0;
}

void TYClass_Table::GetLayerTopBottom(const TYClass_Record* ALayerRecord, double& ADepthFrom,
                                      double& ADepthTo) const
{
    bool topCalculated = false, bottomCalculated = false;
    GetLayerTopBottom(ALayerRecord, ADepthFrom, ADepthTo, topCalculated, bottomCalculated);
}

// ADepthFrom is written only where a negative depth is found, so the caller has to give it a start
// value. False means no row, or the last row in the null based form, where no next row marks the
// end; ADepthTo is then the row's own depth.
bool TYClass_Table::CheckLayerRecordRange(const TYClass_Record* ALayerRecord, int I, bool IsNullBased,
                                          bool IsDepthNumb, int DepthFromFld, int DepthToFld,
                                          double& ADepthFrom, double& ADepthTo) const
{
    if (!ALayerRecord) return false;
    const TYClass_Record* next = FindRecord(I + 1);
    if (IsNullBased && !IsDepthNumb) {
        // Each depth marks where the next interval starts.
        if (next) {
            ADepthTo = next->GetValueReal(DepthToFld);
            return true;
        }
        ADepthTo = ALayerRecord->GetValueReal(DepthToFld);
        return false;
    }
    ADepthTo = ALayerRecord->GetValueReal(DepthToFld);
    if (IsDepthNumb || DepthFromFld != -1) {
        const double from = ALayerRecord->GetValueReal(DepthFromFld);
        // An empty or non-negative top leaves ADepthFrom to the caller. With IsDepthNumb set and
        // no depth-from field the value reads as empty, and the method ends here too.
        if (std::isnan(from) || from >= 0) return true;
        ADepthFrom = from;
        if (DepthFromFld == -1 && (std::isnan(ADepthTo) || ADepthTo > 0)) ADepthTo = 0;
        return true;
    }
    if (ADepthTo < 0) {
        ADepthFrom = ADepthTo;
        const double below = next ? next->GetValueReal(DepthToFld) : NAN;
        ADepthTo = below <= 0 ? below : 0;
    }
    return true;
}
