/*
 * Keeps one item per SYS_RIGHTS row and answers questions about projects and methods by scanning
 * the items in their order. ReadRights fills the collection and has to run before the questions
 * mean anything. Project options take two steps: CheckProjectOptions turns the matching text into
 * a number, and the caller hands that number to CheckProjectHidden, which notes hidden IDs in a
 * sorted list. That list is separate from the items, so a new reading does not empty it.
 */
#include "foundation/users/TYClass_UserRights.h"

#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_UserRight)
QUARVO_ITEMS_IMPL(TYClass_UserRight)
QUARVO_CLASS_IMPL(TYClass_UserRights)
QUARVO_ITEMS_IMPL(TYClass_UserRights)

namespace {

// Gives 0 to 15, or -1 for any other character. The caller also compares the digit with its base,
// so "a" (10) ends a decimal number.
int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

}  // namespace

qint32 ProjectOptionsValue(const QString& Text)
{
    qint32 value = 0;
    // A complete integer text ends here with its sign applied: "-40" gives -40. The scan below
    // only sees what TryIntText refuses, such as "-5a", which gives 5.
    if (TryIntText(Text, value)) return value;
    qsizetype i = 0;
    while (i < Text.size() && Text[i] == QLatin1Char(' '))
        ++i;
    if (i < Text.size() && (Text[i] == QLatin1Char('+') || Text[i] == QLatin1Char('-'))) ++i;
    int base = 10;
    if (i < Text.size() &&
        (Text[i] == QLatin1Char('$') || Text[i] == QLatin1Char('x') || Text[i] == QLatin1Char('X'))) {
        base = 16;
        ++i;
    } else if (i + 1 < Text.size() && Text[i] == QLatin1Char('0') &&
               (Text[i + 1] == QLatin1Char('x') || Text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    quint32 result = 0;
    for (; i < Text.size(); ++i) {
        const int d = HexDigit(Text[i]);
        if (d < 0 || d >= base) break;
        // Computed in 64 bits so that the range test sees the true value. "99999999999" stops at
        // 999999999, because a tenth digit would make 9999999999, more than 2147483647.
        const quint64 next = quint64(result) * quint64(base) + quint64(d);
        // A digit that would leave the 32-bit range does not fit either.
        if (next > (base == 16 ? 0xFFFFFFFFull : quint64(INT32_MAX))) break;
        result = quint32(next);
    }
    // Hexadecimal digits may fill all 32 bits, so a result of 0xFFFFFFFF comes out as -1.
    return qint32(result);
}

// ---- TYClass_UserRight -------------------------------------------------------------

void TYClass_UserRight::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// A column the row lacks reads as 0 or as an empty text, so a short row still gives a complete
// item.
void TYClass_UserRight::AssignFromDFRecord(const TYDO_DF_DataRecord& ARecord)
{
    SetId(ARecord.GetIntValue(0));
    SetUser(ARecord.GetStringValue(1));
    SetTyp(ARecord.GetIntValue(2));
    SetOpt(ARecord.GetIntValue(3));
    SetVal(ARecord.GetStringValue(4));
    SetDes(ARecord.GetStringValue(5));
    SetSel(ARecord.GetStringValue(6));
}

// ---- TYClass_UserRights ------------------------------------------------------------

void TYClass_UserRights::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_UserRights::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
}

void TYClass_UserRights::ReadRights(const TYDO_DF_DataRecords* AllUsersRows,
                                    const TYDO_DF_DataRecords* OwnerRows)
{
    FreeAll();
    // Without the ALLUSERS rows the owner's rows are not read either, and the flag keeps its
    // value.
    if (!AllUsersRows) return;
    // ALLUSERS must come first, because GetValByTyp and CheckProjectOptions stop at the first
    // match.
    for (const TYDO_DF_DataRecord* row : *AllUsersRows)
        AddRight()->AssignFromDFRecord(*row);
    if (!OwnerRows) return;
    for (const TYDO_DF_DataRecord* row : *OwnerRows)
        AddRight()->AssignFromDFRecord(*row);
    FDatabaseHasUserConfigEntries = OwnerRows->Count() > 0;
}

bool TYClass_UserRights::HasRightVal(qint32 ARightVal) const
{
    // Compared as text, not as a number: a Val of "034" does not match 34.
    const QString text = QString::number(ARightVal);
    for (TY_Object* item : *this)
        if (const auto* r = dynamic_cast<const TYClass_UserRight*>(item); r && r->Val() == text) return true;
    return false;
}

QString TYClass_UserRights::GetValByTyp(qint32 ARightTyp) const
{
    for (TY_Object* item : *this)
        if (const auto* r = dynamic_cast<const TYClass_UserRight*>(item); r && r->Typ() == ARightTyp)
            return r->Val();
    return QString();
}

qint32 TYClass_UserRights::CheckProjectOptions(const QString& AProjectID, qint32 ALoadedOptions) const
{
    for (TY_Object* item : *this) {
        const auto* r = dynamic_cast<const TYClass_UserRight*>(item);
        if (!r || r->Typ() != urk_ProjectOptions) continue;
        const QString val = r->Val();
        // A Val without "=" gives an empty ID here, so it can only match an empty AProjectID.
        if (TextBefore(val, QLatin1Char('='), false) == AProjectID)
            return ProjectOptionsValue(TextAfter(val, QLatin1Char('='), false));
    }
    return ALoadedOptions;
}

bool TYClass_UserRights::FindHiddenProject(const QString& AProjectID, qsizetype& Index) const
{
    const auto less = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    };
    // The binary search relies on the list being sorted by this same comparison, so an insertion
    // has to use the Index found here.
    const auto it = std::lower_bound(FHiddenProjects.begin(), FHiddenProjects.end(), AProjectID, less);
    Index = it - FHiddenProjects.begin();
    return it != FHiddenProjects.end() && it->compare(AProjectID, Qt::CaseInsensitive) == 0;
}

bool TYClass_UserRights::CheckProjectHidden(const QString& AProjectID, qint32 AProjectOptions)
{
    if (!BitIsSet(AProjectOptions, 5)) return false;
    qsizetype at = 0;
    // An ID already present in another case is not added again; the first spelling stays.
    if (!FindHiddenProject(AProjectID, at)) FHiddenProjects.insert(at, AProjectID);
    return true;
}

bool TYClass_UserRights::IsHiddenProject(const QString& AProjectID) const
{
    qsizetype at = 0;
    return FindHiddenProject(AProjectID, at);
}

bool TYClass_UserRights::NamesMethod(qint32 AKind, qint32 MethodVUID) const
{
    // Tested before the scan, since a Val of "-1" would otherwise match.
    if (MethodVUID == -1) return false;
    for (TY_Object* item : *this)
        if (const auto* r = dynamic_cast<const TYClass_UserRight*>(item);
            r && r->Typ() == AKind && StrToIntZero(r->Val()) == MethodVUID)
            return true;
    return false;
}
