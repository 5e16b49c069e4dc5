#include "model/measurements/model/TYClass_MeasurementInvType.h"

#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "foundation/config/TYClass_LocalizeStrings.h"

QUARVO_CLASS_IMPL(TYClass_MeasurementInvType)
QUARVO_ITEMS_IMPL(TYClass_MeasurementInvType)
QUARVO_CLASS_IMPL(TYClass_MeasurementInvTypes)
QUARVO_ITEMS_IMPL(TYClass_MeasurementInvTypes)

void TYClass_MeasurementInvType::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MeasurementInvType::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    TYClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    if (names && names->Count() == 0 && !StoredDisplayName().isEmpty())
        names->SetString(ystr_automatic, StoredDisplayName());
}

QString TYClass_MeasurementInvType::DisplayNameCLDefault() const
{
    const TYClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    return names && names->Count() > 0 ? names->GetUIString() : StoredDisplayName();
}

QString TYClass_MeasurementInvType::GetUserClassName() const
{
    const QString name = DisplayNameCLDefault();
    return name.isEmpty() ? GetResString(3982) : name;
}

TMesPointRegType TYClass_MeasurementInvType::GetRegTyp() const
{
    switch (Options()) {
    case 1: return mprt_LocReg;
    case 2: return mprt_FilReg;
    case 3: return mprt_PrbReg;
    default: return mprt_Unknown;
    }
}

bool TYClass_MeasurementInvType::HasDataType(const QString& ADescriptor) const
{
    return !ADescriptor.isEmpty() && DataTypes()->HasString(ADescriptor, false);
}

void TYClass_MeasurementInvType::RemoveDataType(const QString& ADescriptor)
{
    TYClass_StringList* list = DataTypes();
    for (int i = list->Count() - 1; i >= 0; --i)
        if (list->GetString(i) == ADescriptor) list->AtFree(i);
}

void TYClass_MeasurementInvTypes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_MeasurementInvTypes::GetUserClassName() const
{
    return GetResString(8730);
}

TYClass_MeasurementInvType* TYClass_MeasurementInvTypes::InvType(int Index) const
{
    return Index >= 0 && Index < Count() ? dynamic_cast<TYClass_MeasurementInvType*>(AtQuarvo(Index))
                                         : nullptr;
}

TYClass_MeasurementInvType* TYClass_MeasurementInvTypes::FindInvType(const QString& ADescriptor) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_MeasurementInvType* t = InvType(i);
            t && t->Descriptor().compare(ADescriptor, Qt::CaseInsensitive) == 0)
            return t;
    return nullptr;
}
