/*
 * Keeps a row condition with its optional parameter as four stored values and mirrors them into a
 * run-time selector, which does the interpreting. The setters store first and then sync, and the
 * readers go through Selector(), which syncs again, so a value written straight to the storage is
 * still picked up. The typed parameter setters run the other way: the selector takes the date or
 * number, and its resulting text is stored back.
 */
#include "graphics/logs/TYClass_TableSelection.h"

#include "foundation/helpers/Quarvo_Macros.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/logs/TYClass_Samples.h"

QUARVO_CLASS_IMPL(TYClass_TableSelection)
QUARVO_ITEMS_IMPL(TYClass_TableSelection)

void TYClass_TableSelection::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_TableSelection::InitRuntime()
{
    inherited::InitRuntime();
    // SyncSelector creates the selector on demand as well, so one that already exists is kept.
    if (!FSelector) FSelector = TY_Quarvo::CreateRuntime<TYClass_Selector>(this);
}

void TYClass_TableSelection::DoneRuntime()
{
    FSelector.reset();
    inherited::DoneRuntime();
}

void TYClass_TableSelection::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    SyncSelector();
}

void TYClass_TableSelection::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    const auto* source = QuarvoCast<TYClass_TableSelection>(Source);
    // The sync has to follow the copy: where the copied selector differs from this object's stored
    // values, the stored values win.
    if (source && source->FSelector && FSelector) FSelector->AssignClass(source->FSelector.get());
    SyncSelector();
}

QString TYClass_TableSelection::GetUserClassName() const
{
    return GetResString(QuarvoCast<TYClass_SampleSourceOptions>(ParentQuarvo) ? 7550 : 3323);
}

// Every way in (setters, loads, copies, the frames' generic writes) ends in
// the stored values; the selector takes them over whenever it is read.
void TYClass_TableSelection::SyncSelector() const
{
    if (!FSelector)
        FSelector = TY_Quarvo::CreateRuntime<TYClass_Selector>(const_cast<TYClass_TableSelection*>(this));
    // Writes only what differs, so reading an up-to-date selector triggers none of its setters.
    if (FSelector->SelectorName() != SelectionName()) FSelector->SetSelectorName(SelectionName());
    if (FSelector->ExpressionMacro() != ExpressionMacro()) FSelector->SetExpressionMacro(ExpressionMacro());
    if (FSelector->SelectorDefaultParam() != SelectorDefaultParam())
        FSelector->SetSelectorDefaultParam(SelectorDefaultParam());
    if (FSelector->AllowQuickConfig() != AllowQuickConfig())
        FSelector->SetAllowQuickConfig(AllowQuickConfig());
}

void TYClass_TableSelection::SetExpressionMacro(const QString& Value)
{
    StoreExpressionMacro(Value);
    SyncSelector();
}

void TYClass_TableSelection::SetSelectionName(const QString& Value)
{
    StoreSelectionName(Value);
    SyncSelector();
}

void TYClass_TableSelection::SetSelectorDefaultParam(const QString& Value)
{
    StoreSelectorDefaultParam(Value);
    SyncSelector();
}

void TYClass_TableSelection::SetAllowQuickConfig(bool Value)
{
    StoreAllowQuickConfig(Value);
    SyncSelector();
}

TYClass_Selector* TYClass_TableSelection::Selector() const
{
    SyncSelector();
    return FSelector.get();
}

QString TYClass_TableSelection::Expression() const
{
    return Selector()->Expression();
}

TSelectorParamType TYClass_TableSelection::ParamType() const
{
    return Selector()->ParamType();
}

double TYClass_TableSelection::ParamAsDate() const
{
    return Selector()->ParamAsDate();
}

void TYClass_TableSelection::SetParamAsDate(double Value)
{
    Selector()->SetParamAsDate(Value);
    // FSelector can be used directly because Selector() above has just created or synced it. The
    // stored text must follow at once, or the next sync would put the old parameter back.
    StoreSelectorDefaultParam(FSelector->SelectorDefaultParam());
}

double TYClass_TableSelection::ParamAsNumber() const
{
    return Selector()->ParamAsNumber();
}

void TYClass_TableSelection::SetParamAsNumber(double Value)
{
    Selector()->SetParamAsNumber(Value);
    StoreSelectorDefaultParam(FSelector->SelectorDefaultParam());
}

QString TYClass_TableSelection::GetParamFrameText() const
{
    return Selector()->GetParamFrameText();
}

void TYClass_TableSelection::GetUsedDatTypes(QStringList& List) const
{
    AddUsedDataTypeCodes(ExpressionMacro(), List);
}

void TYClass_TableSelection::AddQueryFieldNames(QStringList& List) const
{
    AddDollarMacrosUpper(ExpressionMacro(), List);
}

bool TYClass_TableSelection::HasQVSelector(QList<QPair<QString, TYClass_Selector*>>* List) const
{
    if (!AllowQuickConfig()) return false;
    // The appended pointer still belongs to FSelector, so the list must not delete it or use it
    // after DoneRuntime.
    if (List) List->append({SelectionName(), Selector()});
    return true;
}

bool TYClass_TableSelection::HasChangedQVSelector(const QString& SelectorName, const QString& Value)
{
    if (!AllowQuickConfig() || SelectorName.compare(SelectionName(), Qt::CaseInsensitive) != 0) return false;
    // Quick-view values come from portal pages too: they may set only the
    // parameter, never the condition, and only with a value of its type
    // (the text and date literals double their quotes).
    switch (ParamType()) {
    case tspt_without: return false;
    case tspt_numeric: {
        double number = 0;
        // The number serves only as a check. The text is stored as it came, so surrounding blanks
        // pass and stay in the parameter.
        if (!TryStrToFloatPointOut(Value.trimmed(), number)) return false;
        break;
    }
    case tspt_date: {
        const QString old = SelectorDefaultParam();
        SetSelectorDefaultParam(Value);
        // A date is tested by storing it, because the conversion works on the selector's own
        // parameter. A result of 0 counts as no date, and the old text is then put back.
        const bool isDate = Selector()->ParamAsDate() != 0;
        if (!isDate) SetSelectorDefaultParam(old);
        return isDate;
    }
    case tspt_string: break;
    }
    SetSelectorDefaultParam(Value);
    return true;
}
