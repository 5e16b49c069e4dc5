// The reduction of a row list by a selection text: rows addressed by
// position, or a record condition prepared once and evaluated per row.
#include "core/EQuarvoError.h"
#include "data/tables/records/QuarvoSelections.h"
#include "data/tables/table/TY_TableData.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"

bool TYClass_TableData::IsPositionSelection(const QString& ASelection)
{
    return ASelection.startsWith(QLatin1String("%FIRST"), Qt::CaseInsensitive) ||
           ASelection.startsWith(QLatin1String("%LAST"), Qt::CaseInsensitive);
}

void TYClass_TableData::RaiseSelectionError(const QString& ASelection, const QString& Reduced)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = GetResString(3291) + QLatin1Char(':') + crlf + crlf + ASelection;
    if (!Reduced.isEmpty()) text += crlf + GetResString(3292) + QLatin1Char(':') + crlf + Reduced;
    throw EQuarvoError::Create(3291, text, EC_Unknown, -1);
}

void TYClass_TableData::EvaluateSelectionRows(const TYClass_FieldDefs* FieldDefs, const QString& ACondition,
                                              QChar MultiJoker, QChar SingleJoker, int ProgressBase,
                                              const std::function<void(size_t, bool)>& Matched,
                                              QString& Reduced) const
{
    Reduced.clear();
    int_OpParams elements;
    QString prepared;
    PrepareRecordSelection(FieldDefs, quarft_Text, ACondition, prepared, elements);
    // Without a window nobody reads the texts: they are not made.
    const bool progress = QuarvoActionWindow() != nullptr;
    const int count = Count();
    for (size_t i = 0; i < FItems.size(); ++i) {
        if (QuarvoActionCancelled()) break;
        if (progress) QuarvoActionTxtInc(GetResStringFmt(3293, {qint32(i) + ProgressBase, count}));
        const TYClass_Record* row = Row(i);
        bool hadEmpty = false;
        bool matched = false;
        try {
            matched = EvaluatePreparedSelection(prepared, elements, row, QString(), nullptr, false, true,
                                                hadEmpty, MultiJoker, SingleJoker);
        } catch (...) {
            // The condition as this row reduced it, for the message; the
            // evaluation is repeated only on this path.
            try {
                EvaluatePreparedSelection(prepared, elements, row, QString(), &Reduced, false, true, hadEmpty,
                                          MultiJoker, SingleJoker);
            } catch (const EPlatformError&) {
            }
            throw;
        }
        Matched(i, matched);
    }
}

void TYClass_TableData::MakeSelection(const TYClass_FieldDefs* FieldDefs, const QString& ASelection,
                                      QChar MultiJoker, QChar SingleJoker)
{
    if (ASelection.isEmpty() || FItems.empty()) return;
    TQuarvoActionScope progress(true, 2370, Count() + 1, ydaOpt_AllowCancel);
    QString reduced;
    try {
        if (IsPositionSelection(ASelection)) {
            const int keep = CalculateFirstLastRecordIndex(ASelection);
            size_t index = 0;
            FreeRecordsWhere([&](const TYClass_Record*) { return int(index++) != keep; });
            return;
        }
        // One pass that frees the rows found false; rows not evaluated (after
        // a cancel or a failure) stay.
        std::vector<char> drop(FItems.size(), 0);
        const auto freeDropped = [&] {
            size_t index = 0;
            FreeRecordsWhere([&](const TYClass_Record*) { return drop[index++] != 0; });
        };
        try {
            EvaluateSelectionRows(
                FieldDefs, ASelection, MultiJoker, SingleJoker, 1,
                [&](size_t i, bool matched) { drop[i] = !matched; }, reduced);
        } catch (...) {
            freeDropped();
            throw;
        }
        freeDropped();
    } catch (const EPlatformError&) {
        RaiseSelectionError(ASelection, reduced);
    }
}
