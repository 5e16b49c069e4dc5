// Copies between two objects whose object types may differ: general data
// field by field, tables by field name, class data, whole objects; and the
// code-aware replacement inside a coded field content.
#include "model/objects/TY_QuarvoObject.h"

#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TDictionaryParseHelper.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QHash>

namespace {

// The dictionaries the registration has loaded, as the cutter asks for them.
class TRegisteredDictionaryLookup : public IDictionaryLookup {
public:
    TYClass_Dictionary* LoadedDictionary(const QString& Descriptor) const override
    {
        const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
        IQuarvoDictionary* dictionary =
            registration ? registration->GetDictionaryByDescriptor(Descriptor) : nullptr;
        // The cast yields null for a null pointer too, so no registration, an unknown descriptor
        // and a dictionary of another class all look the same to the caller: not loaded.
        return dynamic_cast<TYClass_Dictionary*>(dictionary);
    }
};

// Whether a destination column takes a source column's values without
// loss: a memo takes everything, a text field anything that fits its
// length, numbers and dates only their own kind.
bool FieldTakesData(const TYClass_FieldDef& ADestination, const TYClass_FieldDef& ASource)
{
    const QChar to = ADestination.Field_TypeC();
    const QChar from = ASource.Field_TypeC();
    if (to == u'M') return true;
    // A text column of length 5 takes a number column of length 5 but not a text column of length
    // 10. A memo is refused whatever its declared length.
    if (to == u'C') return from != u'M' && ADestination.Field_Len() >= ASource.Field_Len();
    return to == from;
}

}  // namespace

// Works in two passes: first the fields of the source's type 1 structures by name, then QUARVOGUID
// directly from record to record. Fields are looked up by name in both, so the two object types
// need not agree in their positions.
void TYClass_QuarvoObject::TABLES_AssignGENDATA(const TYClass_QuarvoObject& ASource)
{
    auto& source = const_cast<TYClass_QuarvoObject&>(ASource);
    for (const TYClass_TableStructure* s : source.ObjectTypeDataStructures(1)) {
        const TYClass_FieldDefs* fields = s->GetFieldDefs();
        for (int i = 0; i < fields->Count(); ++i) {
            const QString name = fields->GetFieldName(i);
            GENDATA_SetFieldContent(name, source.GENDATA_GetFieldContent(name), false, true);
        }
    }
    const QString guid = QStringLiteral("QUARVOGUID");
    for (const TYClass_Table* from : source.ObjectDataTables()) {
        if (!from || from->TableType() != 1) continue;
        const int sourceField = from->FindFieldIndex(guid);
        if (sourceField < 0 || from->GetRecordCount() == 0) continue;
        // The destination table is only searched for, not created; without it, without the field
        // or without a record the value is left out.
        TYClass_Table* to = DataTables()->FindTableByDescriptor(from->TableDescriptor());
        const int field = to ? to->FindFieldIndex(guid) : -1;
        if (field < 0 || to->GetRecordCount() == 0) continue;
        TYClass_Record* record = to->GetRecord(0);
        record->SetValue(field, from->GetRecord(0)->GetValue(sourceField));
        // SetValue is used on the record itself here, so the record and its table are both marked
        // as changed by hand.
        record->SetRecordState(trst_update);
        to->TableData()->WasUpdateC = true;
    }
}

void TYClass_QuarvoObject::TABLES_AssignDataByFieldName(const TYClass_QuarvoObject& ASource,
                                                        const QString& ASourceDescriptor,
                                                        const QStringList* AChangeList,
                                                        const QString& ADestinationDescriptor)
{
    const TYClass_Table* from = ASource.TABLES_FindTable(ASourceDescriptor);
    // A missing or empty source returns before the destination is touched, so rows already there
    // survive; only a source with rows replaces them.
    if (!from || from->GetRecordCount() == 0) return;
    TYClass_Table* to = TABLES_TableNeeded(ADestinationDescriptor);
    if (!to) return;
    // Source and destination must be different tables: clearing comes before reading, so a table
    // copied onto itself would have no rows left to read.
    to->ClearRecords();
    // The change list once as a map: source name -> destination name (the
    // first line of a name counts).
    QHash<QString, QString> renames;
    if (AChangeList)
        for (const QString& line : *AChangeList) {
            const qsizetype bar = line.indexOf(QLatin1Char('|'));
            // A line without a bar, or with nothing before it, is ignored. "SOIL|GROUND" renames
            // SOIL; "DEPTH|" is stored with an empty destination, which the mapping below treats
            // as no renaming.
            if (bar <= 0) continue;
            const QString source = line.left(bar);
            const QString destination = line.mid(bar + 1);
            if (!renames.contains(source)) renames.insert(source, destination);
        }
    // Positions 0 and 1 are the leading keys (PRJ_ID, LOCID) and never copied;
    // every later position is mapped, however wide the table.
    const TYClass_FieldDefs* sourceFields = from->FieldDefs();
    const TYClass_FieldDefs* destinationFields = to->FieldDefs();
    // Pairs of source and destination position, worked out once before the rows are read, so names
    // and types are not compared again for each record.
    QList<QPair<int, int>> map;
    for (int i = 2; i < sourceFields->Count(); ++i) {
        const TYClass_FieldDef* field = sourceFields->Field(i);
        QString name = field->Field_Name();
        const auto renamed = renames.constFind(name);
        if (renamed != renames.constEnd() && !renamed->isEmpty()) name = *renamed;
        const int destination = destinationFields->FindFieldIndex(name);
        if (destination <= 0) continue;
        // A column that does not fit is dropped from the map as a whole, even if the single values
        // would be short enough: the declared types and lengths decide, not the contents.
        if (!FieldTakesData(*destinationFields->Field(destination), *field)) continue;
        map.append({i, destination});
    }
    for (int r = 0; r < from->GetRecordCount(); ++r) {
        const TYClass_Record* record = from->GetRecord(r);
        if (record->IsEmpty()) continue;
        // The copy keeps the RecordID of its source row. Skipped empty rows therefore leave holes
        // in the numbering instead of shifting the rows behind them.
        TYClass_Record* copy = to->TableData()->AppendRecord(record->RecordID, true);
        for (const auto& [source, destination] : map) {
            const QString value = record->GetValue(source);
            if (!value.isEmpty()) copy->SetValue(destination, value);
        }
    }
    // Reported once after the loop, since the records were appended with ids given from outside.
    to->TableData()->RecordIDs_Changed();
    to->TableData()->WasUpdateC = true;
}

void TYClass_QuarvoObject::TABLES_AssignClassData(const TYClass_QuarvoObject& ASource, QStringList* ASkipped)
{
    for (const TYClass_Table* from : ASource.ObjectDataTables()) {
        if (!from) continue;
        const TYClass_TableStructure* sourceStructure =
            ASource.TABLES_FindDataStructure(from->TableDescriptor());
        // Both sides must describe the table as class data: the source here, this object's own
        // structure further down.
        if (!sourceStructure || !sourceStructure->GetDescription()->HasClassData()) continue;
        TYClass_Table* to = TABLES_TableNeeded(from->TableDescriptor());
        // A table this type cannot make is skipped; the others are still
        // copied (stopping here would leave them uncopied without notice).
        if (!to) {
            if (ASkipped) ASkipped->append(from->TableDescriptor());
            continue;
        }
        const TYClass_TableStructure* own = TABLES_FindDataStructure(from->TableDescriptor());
        if (!own || !own->GetDescription()->HasClassData()) continue;
        to->TableData()->WasUpdateC = true;
        // The destination receives an object of its own, either a copy or, when the source holds
        // none, a new plain root. The two tables do not share one.
        to->SetTableClassData(from->EmptyTableClassData() ? CreateRoot<TY_Quarvo>()
                                                          : from->GetTableClassData()->CreateRootClassCopy());
    }
}

// General data, class data and then the row tables are copied, each by its own method. Tables of
// type 1 are left out of the loop because TABLES_AssignGENDATA has handled them; for the same
// reason AClearSourceData does not empty them.
void TYClass_QuarvoObject::TABLES_AssignMapObjectType(TYClass_QuarvoObject& ASource, bool AClearSourceData)
{
    TABLES_AssignGENDATA(ASource);
    TABLES_AssignClassData(ASource);
    for (TYClass_Table* from : ASource.ObjectDataTables()) {
        if (!from || from->TableType() == 1) continue;
        const QString descriptor = from->TableDescriptor();
        // No change list is passed, so only columns with the same name in both types are filled.
        TABLES_AssignDataByFieldName(ASource, descriptor, nullptr, descriptor);
        if (AClearSourceData) from->ClearRecords();
    }
}

// Returns whether something was replaced and builds the whole new content in ANewContent. A search
// that begins with an apostrophe is compared with quoted texts only, any other search with codes
// only, as long as the field has a loaded dictionary.
bool TYClass_QuarvoObject::TABLES_ReplaceCodes(const TYClass_TableStructure& AStructure, int AFieldIndex,
                                               QString& ANewContent, const QString& AReplacement,
                                               const QString& ASearch, const QString& AOldContent) const
{
    // Cleared before the first return, so an empty content or search gives false together with an
    // empty result.
    ANewContent.clear();
    if (AOldContent.isEmpty() || ASearch.isEmpty()) return false;
    const bool searchText = ASearch.startsWith(QLatin1Char('\''));
    const QString dictionaryDesc = AStructure.GetFieldDefs()->GetFieldDictionaryDesc(AFieldIndex);
    const TRegisteredDictionaryLookup lookup;
    if (dictionaryDesc.isEmpty() || !lookup.LoadedDictionary(dictionaryDesc)) {
        // Without a dictionary the content is plain text: the first occurrence only.
        const qsizetype at = AOldContent.indexOf(ASearch, 0, Qt::CaseSensitive);
        // Assigned before the test for a match: a search that is not found returns false but hands
        // back the old content unchanged.
        ANewContent = AOldContent;
        if (at < 0) return false;
        ANewContent.replace(at, ASearch.size(), AReplacement);
        return true;
    }
    bool replaced = false;
    TDictionaryParseHelper cutter(AOldContent, dictionaryDesc, AStructure.IsSEPCompatible(AFieldIndex),
                                  AStructure.GetSEPDefWB(AFieldIndex), lookup);
    auto appendDelimiter = [&] {
        // A null CutChar means that the piece had no delimiter behind it, as at the end of the
        // content, so none is added.
        if (!cutter.CutChar.isNull()) ANewContent += cutter.CutChar;
    };
    for (cutter.NextCut(); cutter.CutCode != dck_End; cutter.NextCut()) {
        // A text whose closing apostrophe is missing is put back as it was, without adding one,
        // and ends the loop. It is not compared with the search.
        if (cutter.CutCode == dck_OpenText) {
            ANewContent += QLatin1Char('\'') + cutter.CutTeil;
            break;
        }
        if (cutter.CutCode == dck_Text) {
            // The apostrophes are put back before comparing, since the search text carries them
            // too.
            const QString text = QLatin1Char('\'') + cutter.CutTeil + QLatin1Char('\'');
            if (searchText && text == ASearch) {
                replaced = true;
                // A deletion removes the text with the delimiter that followed it.
                if (AReplacement.isEmpty()) continue;
                ANewContent += AReplacement;
            } else {
                ANewContent += text;
            }
            appendDelimiter();
            continue;
        }
        if (cutter.IsCodePiece()) {
            // The code is put together again from its parts, so the search must match the whole
            // piece: with Zahl 2 the text is "GS2", which a search for "GS" leaves alone.
            QString text = TDictionaryParseHelper::SectionCommand(cutter.CutCode) + cutter.CutTeil;
            if (cutter.Zahl > 0) text += QString::number(cutter.Zahl);
            if (cutter.FZ != QLatin1Char(' ') && !cutter.FZ.isNull()) text += cutter.FZ;
            if (!searchText && text == ASearch) {
                replaced = true;
                // Skips the delimiter as well, so that deleting MS from "GS,MS,fS" gives "GS,fS"
                // and not two commas in a row.
                if (AReplacement.isEmpty()) continue;
                ANewContent += AReplacement;
            } else {
                ANewContent += text;
            }
            appendDelimiter();
            continue;
        }
        appendDelimiter();
    }
    // Unlike the plain text branch, this loop replaces all matching pieces, not just the first.
    return replaced;
}
