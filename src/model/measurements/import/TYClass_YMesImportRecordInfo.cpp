/*
 * Keeps the import state of one record and its values, and turns it into cell colours, hint texts,
 * reason texts and codes for filtering. A record info holds a collection of value infos keyed by
 * field index; the Add calls create an entry on first use and later change it in place. A field
 * without an entry has implied states, which GetFieldStates supplies from whether the field is
 * linked. The free functions at the end only read these states, so their results depend on what
 * was recorded before they are called.
 */
#include "model/measurements/import/TYClass_YMesImportRecordInfo.h"

#include "core/TY_Resources.h"

QUARVO_CLASS_IMPL(TYClass_YMesImportRecordValueInfo)
QUARVO_ITEMS_IMPL(TYClass_YMesImportRecordValueInfo)
QUARVO_CLASS_IMPL(TYClass_YMesImportRecordValueInfos)
QUARVO_ITEMS_IMPL(TYClass_YMesImportRecordValueInfos)
QUARVO_CLASS_IMPL(TYClass_YMesImportRecordInfo)
QUARVO_ITEMS_IMPL(TYClass_YMesImportRecordInfo)

namespace {

constexpr TYMesImportColor kWhite = 0xFFFFFF;
constexpr TYMesImportColor kBlack = 0x000000;

// Update and NoUpdate share one colour, so only the hint tells a replaced value from an ignored
// one.
TYMesImportColor UpdateStateBackground(TYMesImportValueUpdateState AState)
{
    switch (AState) {
    case ymius_New: return 0xA6C26B;
    case ymius_Keep: return 0xD7E4BC;
    case ymius_Update:
    case ymius_NoUpdate: return 0xB2A1C7;
    case ymius_Calculate: return 0x95B3D7;
    default: return kWhite;
    }
}

}  // namespace

void TYClass_YMesImportRecordValueInfo::InitProperties()
{
    inherited::InitProperties();
    // Only a newly created item gets this default. An info made just for a validity result thus
    // reads as new, as a linked field without an info does.
    if (InitItems(QItems).Created(4)) SetUpdateState(ymius_New);
}

QString TYClass_YMesImportRecordValueInfo::GetCellHint() const
{
    // Validity goes first: an invalid value shows its message even when an update state is also
    // set.
    if (ValidState() != ymivs_IsValid) return ValidMessage();
    switch (UpdateState()) {
    case ymius_Update: return GetResStringFmt(8909, {OldValue()});
    case ymius_NoUpdate: return GetResStringFmt(8915, {OldValue(), GetResString(8900)});
    case ymius_Calculate: return GetResString(7057);
    default: return QString();
    }
}

void TYClass_YMesImportRecordValueInfos::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_YMesImportRecordValueInfo* TYClass_YMesImportRecordValueInfos::ValueInfo(int Index) const
{
    return Index >= 0 && Index < Count() ? QuarvoCast<TYClass_YMesImportRecordValueInfo>(At(Index)) : nullptr;
}

// Linear search by field index; null when the field has no info yet, which callers read as the
// implied states.
TYClass_YMesImportRecordValueInfo* TYClass_YMesImportRecordValueInfos::FindValueInfo(int AFieldIndex) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_YMesImportRecordValueInfo* v = ValueInfo(i); v && v->FieldIndex() == AFieldIndex)
            return v;
    return nullptr;
}

// Searching before adding is what keeps a single info per field. The index is stored as a qint16,
// so it has to fit that range to be found again.
TYClass_YMesImportRecordValueInfo* TYClass_YMesImportRecordValueInfos::NeedValueInfo(int AFieldIndex)
{
    if (TYClass_YMesImportRecordValueInfo* v = FindValueInfo(AFieldIndex)) return v;
    auto* v = AddClassToCollection<TYClass_YMesImportRecordValueInfo>();
    v->SetFieldIndex(qint16(AFieldIndex));
    return v;
}

TYClass_YMesImportRecordValueInfo*
TYClass_YMesImportRecordValueInfos::AddValidInfo(int AFieldIndex, TYMesImportValueValidState AState,
                                                 const QString& AMessage)
{
    // Only the validity and its message change here; the update state of an existing info stays,
    // just as AddUpdateInfo leaves the validity alone. The two can be called in either order, and
    // a repeated call overwrites the earlier result.
    TYClass_YMesImportRecordValueInfo* v = NeedValueInfo(AFieldIndex);
    v->SetValidState(AState);
    v->SetValidMessage(AMessage);
    return v;
}

TYClass_YMesImportRecordValueInfo*
TYClass_YMesImportRecordValueInfos::AddUpdateInfo(int AFieldIndex, TYMesImportValueUpdateState AState)
{
    TYClass_YMesImportRecordValueInfo* v = NeedValueInfo(AFieldIndex);
    v->SetUpdateState(AState);
    return v;
}

void TYClass_YMesImportRecordInfo::InitProperties()
{
    inherited::InitProperties();
    // The default is not the first enumerator, so it has to be set explicitly; until another state
    // is set, the record counts as not imported.
    if (InitItems(QItems).Created(1)) SetRecordState(ymirs_WithoutMesPointLink);
}

void TYClass_YMesImportRecordInfo::SetValueInvalid(int AFieldIndex, bool AInvalidEmpty,
                                                   const QString& AErrorMessage)
{
    // Marks the value only. RecordState is untouched, so a record in an import state still counts
    // as imported afterwards.
    AddValidInfo(AFieldIndex, AInvalidEmpty ? ymivs_IsInValidEmpty : ymivs_IsInValid, AErrorMessage);
}

TYClass_YMesImportRecordValueInfo* TYClass_YMesImportRecordInfo::FindValueInfo(int AFieldIndex) const
{
    return ValueInfos()->FindValueInfo(AFieldIndex);
}

TYClass_YMesImportRecordValueInfo*
TYClass_YMesImportRecordInfo::AddValidInfo(int AFieldIndex, TYMesImportValueValidState AState,
                                           const QString& AMessage)
{
    return ValueInfos()->AddValidInfo(AFieldIndex, AState, AMessage);
}

TYClass_YMesImportRecordValueInfo*
TYClass_YMesImportRecordInfo::AddUpdateInfo(int AFieldIndex, TYMesImportValueUpdateState AState)
{
    return ValueInfos()->AddUpdateInfo(AFieldIndex, AState);
}

// Looks at recorded infos only: a field without one is implicitly valid but does not make this
// true for ymivs_IsValid.
bool TYClass_YMesImportRecordInfo::HasValidState(TYMesImportValueValidState AState) const
{
    const TYClass_YMesImportRecordValueInfos* infos = ValueInfos();
    for (int i = 0; i < infos->Count(); ++i)
        if (infos->ValueInfo(i)->ValidState() == AState) return true;
    return false;
}

bool TYClass_YMesImportRecordInfo::HasUpdateState(TYMesImportValueUpdateState AState) const
{
    const TYClass_YMesImportRecordValueInfos* infos = ValueInfos();
    for (int i = 0; i < infos->Count(); ++i)
        if (infos->ValueInfo(i)->UpdateState() == AState) return true;
    return false;
}

void TYClass_YMesImportRecordInfo::GetFieldStates(int AFieldIndex, bool AFieldLinked,
                                                  TYMesImportValueValidState& AValidState,
                                                  TYMesImportValueUpdateState& AUpdateState) const
{
    // Recorded states win, and AFieldLinked is then ignored: an unlinked field with an info can
    // report ymius_New.
    if (const TYClass_YMesImportRecordValueInfo* v = FindValueInfo(AFieldIndex)) {
        AValidState = v->ValidState();
        AUpdateState = v->UpdateState();
        return;
    }
    AValidState = ymivs_IsValid;
    AUpdateState = AFieldLinked ? ymius_New : ymius_WithoutParameter;
}

void GetCellDrawInfo(const TYClass_YMesImportRecordInfo* AInfo, int AFieldIndex, bool AFieldLinked,
                     TYMesImportColor& ABackground, TYMesImportColor& AText)
{
    ABackground = kWhite;
    AText = YMesImportSystemGrayText;
    // The same implied states as in GetFieldStates, needed for a null AInfo. A linked field then
    // gets 0xA6C26B with black text, an unlinked one white with grey text.
    TYMesImportValueValidState valid = ymivs_IsValid;
    TYMesImportValueUpdateState update = AFieldLinked ? ymius_New : ymius_WithoutParameter;
    if (AInfo) AInfo->GetFieldStates(AFieldIndex, AFieldLinked, valid, update);
    if (update != ymius_WithoutParameter) {
        if (valid == ymivs_IsInValid || valid == ymivs_IsInValidEmpty) {
            ABackground = valid == ymivs_IsInValid ? 0xC0504D : 0xD99795;
            AText = kWhite;
        } else {
            ABackground = UpdateStateBackground(update);
            AText = kBlack;
        }
    }
    // Runs last to override the block above. An unlinked field whose info came from AddValidInfo
    // with ymivs_IsInValidEmpty has update state new, so it got white text there and gets grey
    // here; with ymius_WithoutParameter the block was skipped and the background is set here too.
    if (!AFieldLinked && valid == ymivs_IsInValidEmpty) {
        ABackground = 0xD99795;
        AText = YMesImportSystemGrayText;
    }
}

QString GetCellHint(const TYClass_YMesImportRecordValueInfo* AValueInfo)
{
    return AValueInfo ? AValueInfo->GetCellHint() : QString();
}

QString GetRecordStateText(const TYClass_YMesImportRecordInfo& AInfo, bool AUpdateRecords,
                           bool AGenDataImport)
{
    const QChar lineBreak = QLatin1Char('\n');
    switch (AInfo.RecordState()) {
    case ymirs_WithoutMesParamLink: return GetResString(8939);
    case ymirs_WithoutMesPointLink: return GetResString(AGenDataImport ? 6035 : 8904);
    case ymirs_WithoutData: return GetResString(8940);
    case ymirs_UpdateIgnore:
        return GetResString(8905) + lineBreak + GetResStringFmt(8906, {GetResString(8902)});
    case ymirs_NewIgnore: {
        const QString notActive = GetResStringFmt(8908, {GetResString(8898)});
        // The "not active" line is always given; with AUpdateRecords another line precedes it.
        return AUpdateRecords ? GetResString(8907) + lineBreak + notActive : notActive;
    }
    case ymirs_NotPlausible: return AInfo.PlausiMessage();
    case ymirs_WithoutSampleData: {
        // Each set flag adds its field name on a line of its own; with none set only the heading
        // text remains.
        QString text = GetResString(3639);
        if (AInfo.NeedINVZBEG()) text += lineBreak + QStringLiteral("#INVZBEG");
        if (AInfo.NeedINVZEND()) text += lineBreak + QStringLiteral("#INVZEND");
        if (AInfo.NeedINVZNAME()) text += lineBreak + QStringLiteral("#INVNAME");
        return text;
    }
    case ymirs_ErrorInSampleData: return GetResString(8982);
    case ymirs_ExistingSampleData: return GetResString(8981);
    default: return QString();
    }
}

TYMesImportStateColumns YMesImportStateColumnsOf(const TYClass_YMesImportRecordInfo& AInfo,
                                                 TRecordState ARecordState)
{
    TYMesImportStateColumns columns;
    const bool imported = YMesImportStateImport(AInfo.RecordState());
    // A record that is not imported keeps the initial 4. For an imported one, trst_new gives 1,
    // trst_update 2 and any other table state 3.
    if (imported) columns.WriteState = ARecordState == trst_new ? 1 : ARecordState == trst_update ? 2 : 3;
    // An implausible record counts as invalid even when none of its values is marked.
    const bool invalid =
        AInfo.HasValidState(ymivs_IsInValid) || (!imported && AInfo.RecordState() == ymirs_NotPlausible);
    // The worst state wins: one invalid value gives 1 even beside invalid empty ones. Without
    // either, the column is 0, but stays unset for write state 3.
    if (invalid)
        columns.ValueState = 1;
    else if (AInfo.HasValidState(ymivs_IsInValidEmpty))
        columns.ValueState = 2;
    else if (columns.WriteState != 3)
        columns.ValueState = 0;
    // A replaced value gives 1 whatever the write state. Ignored values give 2 only for new or
    // updated records, so a record with write state 3 or 4 and only ignored values leaves the
    // column unset.
    if (AInfo.HasUpdateState(ymius_Update))
        columns.UpdateState = 1;
    else if ((columns.WriteState == 1 || columns.WriteState == 2) && AInfo.HasUpdateState(ymius_NoUpdate))
        columns.UpdateState = 2;
    return columns;
}
