// Comparison of table rows with limit-value lists.
#include "data/tables/table/TY_Table.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/limits/IQuarvoCompLists.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include <cmath>

namespace {

// List must not be null; the callers test it first.
QString CompListName(const IQuarvoCompList* List)
{
    const QString display = List->DisplayName();
    return display.isEmpty() ? List->Name() : display;
}

}  // namespace

// Finds the highest list whose limit some field exceeds and names the list after it. With limits
// 10, 20 and 50, a value of 15 exceeds only the first and gives the second list; 60 exceeds all
// and gives ">" and the last name. A later field can raise the class but never lower it.
QString TYClass_Table::LISTCOMPARE_ClassificateRecord(const IQuarvoCompListGroup* ACompListGroup,
                                                      const TYClass_Record* ARecord)
{
    if (!ACompListGroup || !ARecord) return QString();
    const int lists = ACompListGroup->CompListCount();
    if (lists <= 0) return QString();
    int classIndex = -1;
    bool used = false;
    for (TRecordValueEnumerator e = ARecord->GetEnumerator(); e.MoveNext();) {
        // Once the last list is exceeded no field can raise the class further, so the remaining
        // ones are not even converted.
        if (classIndex >= lists - 1) break;
        const TReadYRecValue value = e.Current();
        const double number = StrToFloatPoint(value.Value);
        // The negated comparison also skips NaN. Skipped values do not count as compared.
        if (!(number > 0)) continue;
        const TYClass_FieldDef* field = ARecord->HasFieldDef(value.FieldIndex);
        if (!field) continue;
        const QString name = field->Field_Name();
        // Starting above the class reached so far relies on the lists being ordered by increasing
        // limits. A list without this field is passed over and does not end the search.
        for (int l = classIndex + 1; l < lists; ++l) {
            const IQuarvoCompList* list = ACompListGroup->CompList(l);
            const IQuarvoCompListField* listField = list ? list->FIELD_Get(name) : nullptr;
            if (!listField) continue;
            // Separates a record with nothing to compare, which gives an empty text, from one that
            // exceeds no limit, which gives the first list.
            used = true;
            double compare = 0;
            // One value that cannot be converted ends the whole classification, and the text comes
            // back in place of a list name.
            if (!ACompListGroup->LISTCOMPARE_TryGetRecordCompareValue(field, listField, compare, number))
                return QStringLiteral("Unit Error");
            // A value equal to the limit stays within that list.
            if (!(compare > listField->Limit())) break;
            classIndex = l;
        }
    }
    if (!used) return QString();
    ++classIndex;
    if (classIndex < lists) {
        const IQuarvoCompList* list = ACompListGroup->CompList(classIndex);
        return list ? CompListName(list) : QString();
    }
    const IQuarvoCompList* last = ACompListGroup->CompList(lists - 1);
    return last ? QLatin1Char('>') + CompListName(last) : QString();
}

// Returns true only when the converted value exceeds the limit, and fills CompareResult only then;
// null asks for the check alone.
bool TYClass_Table::LISTCOMPARE_CalculateField(const IQuarvoCompListGroup* ACompListGroup,
                                               const TYClass_Record* ARecord, const TYClass_FieldDef* AField,
                                               int AFieldIndex, const IQuarvoCompListField* CompListField,
                                               TYClass_Record* CompareResult)
{
    if (!ACompListGroup || !ARecord || !CompListField) return false;
    if (ARecord->GetValueEmpty(AFieldIndex)) return false;
    const double value = ARecord->GetValueReal(AFieldIndex);
    if (std::isnan(value)) return false;
    double compare = 0;
    if (!ACompListGroup->LISTCOMPARE_TryGetRecordCompareValue(AField, CompListField, compare, value))
        return false;
    const double limit = CompListField->Limit();
    // A limit of zero, below zero or NaN counts as no limit. This also protects the divisions by
    // limit below.
    if (!(limit > 0) || !(compare > limit)) return false;
    if (CompareResult) {
        CompareResult->SetValue(0, AField ? AField->Field_Name() : QString());
        CompareResult->SetValue(1, AField ? AField->Field_Long() : QString());
        CompareResult->SetValueReal(2, limit);
        CompareResult->SetValue(3, CompListField->Unit());
        CompareResult->SetValueReal(4, compare);
        // For a limit of 20 and a value of 25 the ratio is 1.25, and the excess in the next column
        // is 25 percent.
        CompareResult->SetValueReal(5, DecimalRound(4, drHalfEven, compare / limit, 0));
        CompareResult->SetValueReal(6, DecimalRound(2, drHalfEven, (compare - limit) * 100 / limit, 0));
        // The record ID carries the field's index, which leads from a result row back to the
        // compared field.
        CompareResult->RecordID = AFieldIndex;
    }
    return true;
}

bool TYClass_Table::LISTCOMPARE_CalculateField(const IQuarvoCompListGroup* ACompListGroup,
                                               const TYClass_Record* ARecord, const TYClass_FieldDef* AField,
                                               int AFieldIndex, const IQuarvoCompListField* CompListField)
{
    return LISTCOMPARE_CalculateField(ACompListGroup, ARecord, AField, AFieldIndex, CompListField, nullptr);
}

void TYClass_Table::LISTCOMPARE_CalculateRecord(const IQuarvoCompListGroup* ACompListGroup,
                                                const IQuarvoCompList* ACompList,
                                                const TYClass_Record* ARecord,
                                                const TYClass_FieldDefs* ARecordFieldDefs,
                                                const QStringList& ACalculateFields)
{
    // Only the pointers used directly here are tested; a null group or record makes
    // LISTCOMPARE_CalculateField return false, so no row is added.
    if (!ACompList || !ARecordFieldDefs) return;
    for (const QString& name : ACalculateFields) {
        const IQuarvoCompListField* listField = ACompList->FIELD_Get(name);
        if (!listField) continue;
        const int index = ARecordFieldDefs->FindFieldIndex(name);
        if (index < 0) continue;
        // Each field gets its own record, which joins the table only if the limit is exceeded.
        // Names missing in the list or in the field definitions are passed over silently.
        QuarvoPtr<TYClass_Record> result = TY_Quarvo::Create<TYClass_Record>();
        if (LISTCOMPARE_CalculateField(ACompListGroup, ARecord, ARecordFieldDefs->Field(index), index,
                                       listField, result.get()))
            AddRecord(result.get());
    }
}
