// The linked measurement table of an object: per INVID, the records of
// several measurement data types joined by sample name (samples) or by date
// (filters and locations) into rows, each with a computed depth column and
// the object's general data. Charts, reports, time lines and depth curves
// all read it. It reads only what the measurement-data list has cached.
//
// The linking is indexed (a cursor per data type, a hash from link text to
// the ascending record indexes, the state records sorted by date) and gives
// the rows of the plain take-first-and-scan algorithm, in its order.
#pragma once

#include "core/TY_Quarvo.h"
#include "data/tables/records/TY_Record.h"
#include "model/objects/access/TYClass_MesdataInvidList.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

#include <memory>
#include <vector>

class TYClass_MeasurementDataType;
class TYClass_PreSelection;
class TYClass_QuarvoObject;
class TYClass_Table;

// Whether the option set (bit i for the option of ordinal i) holds the option.
constexpr bool HasInterpretation(TSVO_InterpretationTypes AOptions, TSVO_InterpretationType AOption)
{
    return (AOptions & InterpretationOption(AOption)) != 0;
}
constexpr TSVO_InterpretationTypes InterpretationBits(std::initializer_list<TSVO_InterpretationType> AOptions)
{
    TSVO_InterpretationTypes bits = 0;
    for (TSVO_InterpretationType o : AOptions)
        bits |= InterpretationOption(o);
    return bits;
}

// The table types of INVIDs the table is made for.
inline constexpr quint8 kSummaryLocation = 1;
inline constexpr quint8 kSummaryFilters = 8;
inline constexpr quint8 kSummarySamples = 9;
// The state index of a data type whose records describe states or defaults:
// they never start a row and are reused by every row.
inline constexpr int kStatePartIndex = 999;
// The computed depth column.
inline const QString kSummaryDepthField = QStringLiteral("___:%BEG+OFF");

// One data type taking part in the table.
class TIDO_LinkPart {
public:
    QString DatTypeDesc;
    const TYClass_MeasurementDataType* RootDatType = nullptr;
    // The records still to be placed, for the INVID in work: the loaded
    // table itself or, after a selection, a copy the part owns.
    const TYClass_Table* PartData = nullptr;
    bool FreePartData = true;
    int SumStrStart = -1;
    int PartFieldCnt = 0;
    int OffsetField = -1;
    int LinkField = -1;
    int StateIndex = 0;

    void ClearPartData();
    void SetOwnedPartData(QuarvoPtr<TYClass_Table> AData);
    int RecordCount() const;

private:
    QuarvoPtr<TYClass_Table> FOwned;
};

// One linked row: the record index of each part (in the linker's order),
// -1 where the part gave none, and the part that started the row.
struct TIDO_LinkedRow {
    int Starter = -1;
    std::vector<int> Records;
};

// The parts sorted by StateIndex; a part goes after those with an equal key.
class TIDO_Linker {
public:
    quint8 INVIDType = 0;
    TIDO_LinkType LinkType = tidolt_smpname;
    bool LinkOffsets = false;
    int MESCBEGPOFF = -1;
    int MESCDADORIVU = -1;
    int SMPDADORIVU_FROM = -1;
    int SMPDADORIVU_TO = -1;
    int SMPGROUNDUNIT = -1;
    int ZBegField = -1;
    int GenDataStart = -1;
    int AddSortFieldIndex = -1;
    bool AddSortFieldSortUp = true;
    QStringList DTListMain;
    QList<int> DepthFields;

    TIDO_LinkPart& Insert(std::unique_ptr<TIDO_LinkPart> APart);
    int Count() const { return int(FParts.size()); }
    TIDO_LinkPart& Part(int AIndex) const { return *FParts[size_t(AIndex)]; }
    // The first part (in order) that is no state part and still has records
    // in the literal sense: with records in its PartData.
    TIDO_LinkPart* SearchPartWithData() const;
    void ClearPartData();

    // The rows of the parts' data for one INVID.
    std::vector<TIDO_LinkedRow> Link() const;

private:
    std::vector<std::unique_ptr<TIDO_LinkPart>> FParts;
};

// The link text of a record, and the "DD.MM.YYYY" date it names (0 when it
// names none).
QString LinkText(const TYClass_Record& ARecord, int ALinkField);
double LinkDate(const QString& AText);

struct TSummaryTableRequest {
    TYClass_QuarvoObject* Object = nullptr;
    quint8 INVIDType = kSummaryLocation;
    QStringList INVIDList;
    QStringList DatTypList;
    const TYClass_PreSelection* PreSelection = nullptr;
    QString TableSelection;
    TSVO_InterpretationTypes Options = 0;
    QString DataSourceDesc;
    QString AddSortField;
    bool AddSortFieldSortUp = true;
};

// Fills AResult with a new structure and the linked rows of the INVIDs, in
// their order. False when no structure could be built (no INVID, a table
// type other than 1, 8 and 9, no known data type and no object table).
// Selections that cannot be applied keep their data and add a text to
// AProblems (when given).
bool MakeSummaryTable(const TYClass_MesdataInvidList& AList, const TSummaryTableRequest& ARequest,
                      TYClass_Table& AResult, TIDO_Linker* ALinker = nullptr,
                      QStringList* AProblems = nullptr);
// The single-INVID form: no data source, no additional sort field.
bool MakeSummaryTable(const TYClass_MesdataInvidList& AList, TYClass_QuarvoObject* AObject, quint8 AINVIDType,
                      const QString& AINVID, const QStringList& ADatTypList,
                      const TYClass_PreSelection* APreSelection, const QString& ATableSelection,
                      TSVO_InterpretationTypes AOptions, TYClass_Table& AResult,
                      QStringList* AProblems = nullptr);

// Deletes every row whose value in AField, as a bottom depth, fails the
// object's depth selection of the pre-selection.
void CheckDepthSelection(int AField, const TYClass_PreSelection* APreSelection,
                         const TYClass_QuarvoObject* AObject, TYClass_Table& AResult);
