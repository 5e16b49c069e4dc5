/*
 * Finds and changes which display unit a numeric field shows in a given unit system. The link is a
 * GUID held in a view's string list: the collection searches its views in order for that GUID, and
 * the database unit stands in when the search fails. Deleting or reassigning a unit system
 * therefore edits these lists and leaves the views in place. Conversion checks go to the unit
 * catalogue, and validation goes up to the enclosing field definition.
 */
#include "foundation/units/TYClass_ParameterView.h"

#include "core/TY_ValidInfo.h"
#include "foundation/units/TYClass_GUnitSystem.h"

namespace {
constexpr quint16 kFieldDefClassID = 327;
constexpr int kDefaultViewDecimals = 4;
}  // namespace

QUARVO_CLASS_IMPL(TYClass_ParameterView)
QUARVO_ITEMS_IMPL(TYClass_ParameterView)

void TYClass_ParameterView::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

int TYClass_ParameterView::ViewDecimals() const
{
    const QString format = Format();
    const qsizetype point = format.indexOf(QLatin1Char('.'));
    if (point < 0) return kDefaultViewDecimals;
    qsizetype end = point + 1;
    // isDigit also accepts digits of other scripts, so the limit of 128 keeps the run to ASCII. In
    // "20.15x" the point is at 2 and end stops at 5, which gives 15.
    while (end < format.size() && format[end].isDigit() && format[end].unicode() < 128)
        ++end;
    // Covers a point with no digit after it, as in "20.", and runs of more than nine digits; nine
    // digits still fit into an int.
    if (end == point + 1 || end - point - 1 > 9) return kDefaultViewDecimals;
    return format.mid(point + 1, end - point - 1).toInt();
}

void TYClass_ParameterView::SetViewDecimals(int Value)
{
    SetFormat(QStringLiteral("20.") + QString::number(Value));
}

void TYClass_ParameterView::DeleteUnitSystem(const QString& AUnitSystemGUID)
{
    TYClass_StringList* systems = UnitSystems();
    // Repeats until the list no longer reports the GUID, so duplicate entries go too. Both calls
    // must pass the same flag, or the loop might not end.
    while (systems->HasString(AUnitSystemGUID, false))
        systems->DeleteString(AUnitSystemGUID, false);
}

QString TYClass_ParameterView::GetUserClassName() const
{
    const QString symbol = UnitSymbol();
    return symbol.isEmpty() ? GetResString(8369) : symbol;
}

void TYClass_ParameterView::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("UnitSymbol"), QStringLiteral("Format"), QStringLiteral("DefaultValue"),
             QStringLiteral("UnitSystems")};
}

bool TYClass_ParameterView::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    if (UnitSymbol().isEmpty()) {
        ValidInfo.IsValid = false;
        ValidInfo.InvalidClass = this;
        ValidInfo.ErrorNumber = 8400;
        ValidInfo.ErrorMessage = GetResString(8400);
        return false;
    }
    // The inherited check runs only for a view that has no such field definition above it.
    if (TY_Quarvo* field = GetParentClass(kFieldDefClassID)) return field->ClassIsValid(AClass, ValidInfo);
    return inherited::ClassIsValid(AClass, ValidInfo);
}

QUARVO_CLASS_IMPL(TYClass_ParameterViews)
QUARVO_ITEMS_IMPL(TYClass_ParameterViews)

void TYClass_ParameterViews::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ParameterViews::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.MinItemCount = 0;
}

QString TYClass_ParameterViews::GetUserClassName() const
{
    return GetResString(8354);
}

bool TYClass_ParameterViews::IsConvertable(const QString& ASourceUnit,
                                           const TYClass_GUnitSystem* ACatalogue) const
{
    // The catalogue is tested inside the loop, so a null one gives false only when there is a view
    // to convert to.
    for (int i = 0; i < Count(); ++i)
        if (!ACatalogue || !ACatalogue->IsConvertable(ASourceUnit, View(i)->UnitSymbol())) return false;
    return true;
}

bool TYClass_ParameterViews::IsConvertable(const QString& ASourceUnit) const
{
    return IsConvertable(ASourceUnit, QuarvoGUnitSystem());
}

bool TYClass_ParameterViews::IsUnitSystemAvailable(const QString& AGUID) const
{
    return GetByUnitSystemGUID(AGUID) == nullptr;
}

TYClass_ParameterView* TYClass_ParameterViews::GetByUnitSystemGUID(const QString& AGUID) const
{
    for (int i = 0; i < Count(); ++i)
        if (View(i)->UnitSystems()->HasString(AGUID, false)) return View(i);
    return nullptr;
}

QString TYClass_ParameterViews::GetUnitSymbolByUnitSystemGUID(const QString& AGUID) const
{
    const TYClass_ParameterView* view = GetByUnitSystemGUID(AGUID);
    return view ? view->UnitSymbol() : GetResString(8628);
}

void TYClass_ParameterViews::GetSymbolList(QStringList& AList) const
{
    AList.append(GetResString(8628));
    for (int i = 0; i < Count(); ++i)
        AList.append(View(i)->UnitSymbol());
}

void TYClass_ParameterViews::DeleteUnitSystem(const QString& AUnitSystemGUID)
{
    for (int i = 0; i < Count(); ++i)
        View(i)->DeleteUnitSystem(AUnitSystemGUID);
}

void TYClass_ParameterViews::SetUnitSystem(const QString& AUnitSymbol, const QString& AGUID)
{
    // Removal comes first, so passing the 8628 text from GetSymbolList puts the unit system back
    // to the database unit, provided no view has that text as its symbol.
    if (TYClass_ParameterView* former = GetByUnitSystemGUID(AGUID))
        former->UnitSystems()->DeleteString(AGUID, false);
    for (int i = 0; i < Count(); ++i)
        if (View(i)->UnitSymbol() == AUnitSymbol) {
            View(i)->UnitSystems()->AddString(AGUID);
            return;
        }
}
