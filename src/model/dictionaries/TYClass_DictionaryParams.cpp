#include "model/dictionaries/TYClass_DictionaryParams.h"

#include "core/QuarvoAsciiText.h"
#include "core/TY_ValueLists.h"
#include "model/dictionaries/DictionaryCollectionOptions.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"

QUARVO_CLASS_IMPL(TYClass_DictionaryParamDef)
QUARVO_ITEMS_IMPL(TYClass_DictionaryParamDef)
QUARVO_CLASS_IMPL(TYClass_DictionaryParamDefs)
QUARVO_ITEMS_IMPL(TYClass_DictionaryParamDefs)
QUARVO_CLASS_IMPL(TYClass_DictionaryParam)
QUARVO_ITEMS_IMPL(TYClass_DictionaryParam)
QUARVO_CLASS_IMPL(TYClass_DictionaryParams)
QUARVO_ITEMS_IMPL(TYClass_DictionaryParams)
QUARVO_CLASS_IMPL(TYClass_DictionaryTypeParam)
QUARVO_ITEMS_IMPL(TYClass_DictionaryTypeParam)
QUARVO_CLASS_IMPL(TYClass_DictionaryTypeParams)
QUARVO_ITEMS_IMPL(TYClass_DictionaryTypeParams)

void TYClass_DictionaryParamDef::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_DictionaryParamDef::GetUserClassName() const
{
    return GetResString(3469);
}

void TYClass_DictionaryParamDef::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("ClassLanguage"), QStringLiteral("Content"), QStringLiteral("Norm")};
}

void TYClass_DictionaryParamDefs::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DictionaryParamDefs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetDictionaryListCollectionOptions(CollectionOptions);
}

QString TYClass_DictionaryParamDefs::GetUserClassName() const
{
    return GetResString(1795);
}

quint16 TYClass_DictionaryParamDefs::OwnerLanguage() const
{
    for (const TY_Quarvo* p = ParentQuarvo; p; p = p->ParentQuarvo)
        if (const auto* dic = QuarvoCast<TYClass_Dictionary>(p)) return dic->DefaultLanguage();
    return 0;
}

TYClass_DictionaryParamDef* TYClass_DictionaryParamDefs::FindCodeDef(quint16 Language) const
{
    if (Language == 0) Language = OwnerLanguage();
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DictionaryParamDef* d = Def(i); d && d->ClassLanguage() == Language) return d;
    return nullptr;
}

TYClass_DictionaryParamDef* TYClass_DictionaryParamDefs::GetDefaultCodeDef() const
{
    return FindCodeDef(OwnerLanguage());
}

void TYClass_DictionaryParamDefs::CheckDefaultItem()
{
    LanguageCodeDefNeeded(OwnerLanguage());
}

TYClass_DictionaryParamDef* TYClass_DictionaryParamDefs::LanguageCodeDefNeeded(quint16 Language)
{
    if (Language == 0) Language = OwnerLanguage();
    if (TYClass_DictionaryParamDef* d = FindCodeDef(Language)) return d;
    auto* d = AddClassToCollection<TYClass_DictionaryParamDef>();
    d->SetClassLanguage(Language);
    return d;
}

void TYClass_DictionaryParamDefs::RemoveCodeDef(quint16 Language)
{
    if (TYClass_DictionaryParamDef* d = FindCodeDef(Language)) FreeI(d);
}

void TYClass_DictionaryParamDefs::ChangeCodeDefLanguage(quint16 From, quint16 To)
{
    if (TYClass_DictionaryParamDef* d = FindCodeDef(From)) d->SetClassLanguage(To);
}

void TYClass_DictionaryParamDefs::CopyCodeDef(quint16 From, quint16 To)
{
    if (const TYClass_DictionaryParamDef* d = FindCodeDef(From))
        AddClassCopyToCollection(d)->SetClassLanguage(To);
}

QString TYClass_DictionaryParamDefs::ParamContent(quint16 Language) const
{
    const TYClass_DictionaryParamDef* d = FindCodeDef(Language);
    return d ? d->Content() : QString();
}

QString TYClass_DictionaryParamDefs::ParamNorm(quint16 Language) const
{
    const TYClass_DictionaryParamDef* d = FindCodeDef(Language);
    return d ? d->Norm() : QString();
}

void TYClass_DictionaryParam::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

bool TYClass_DictionaryParam::GetTreeViewUI_NodeHasChildren() const
{
    if (TYClass_DictionaryParamDefs* defs = ParamDefs()) defs->CheckDefaultItem();
    return true;
}

void TYClass_DictionaryParam::AfterAddCollectionItem()
{
    inherited::AfterAddCollectionItem();
    if (TYClass_DictionaryParamDefs* defs = ParamDefs()) defs->CheckDefaultItem();
}

void TYClass_DictionaryParam::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("ParamName"), QStringLiteral("ParamDefs")};
}

QString TYClass_DictionaryParam::DefaultContent() const
{
    const TYClass_DictionaryParamDefs* defs = ParamDefs();
    return defs ? defs->ParamContent(0) : QString();
}

void TYClass_DictionaryParam::SetDefaultContent(const QString& Text)
{
    if (TYClass_DictionaryParamDefs* defs = ParamDefs())
        if (TYClass_DictionaryParamDef* d = defs->GetDefaultCodeDef()) d->SetContent(Text);
}

bool TYClass_DictionaryParam::IsTRNUMBVar() const
{
    return SameTextAscii(QStringView(ParamName()).left(7), QLatin1StringView("$TRNUMB"));
}

void TYClass_DictionaryParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DictionaryParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetDictionaryListCollectionOptions(CollectionOptions);
}

QString TYClass_DictionaryParams::GetUserClassName() const
{
    return GetResString(4071);
}

TYClass_DictionaryParam* TYClass_DictionaryParams::FindParam(const QString& Name) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DictionaryParam* p = Param(i); p && SameTextAscii(p->ParamName(), Name)) return p;
    return nullptr;
}

QString TYClass_DictionaryParams::GetParamContent(const QString& Name, quint16 Language) const
{
    const TYClass_DictionaryParam* p = FindParam(Name);
    return p && p->ParamDefs() ? p->ParamDefs()->ParamContent(Language) : QString();
}

QString TYClass_DictionaryParams::GetParamNorm(const QString& Name, quint16 Language) const
{
    const TYClass_DictionaryParam* p = FindParam(Name);
    return p && p->ParamDefs() ? p->ParamDefs()->ParamNorm(Language) : QString();
}

void TYClass_DictionaryTypeParam::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_DictionaryTypeParam::GetUserClassName() const
{
    return TypeName().isEmpty() ? GetResString(1778) : TypeName();
}

void TYClass_DictionaryTypeParam::GetJSONExportPropertyNames(QStringList& AList) const
{
    AList = {QStringLiteral("TypeID"), QStringLiteral("TypeName"), QStringLiteral("TypeOption"),
             QStringLiteral("TypeTypes")};
}

void TYClass_DictionaryTypeParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_DictionaryTypeParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetDictionaryListCollectionOptions(CollectionOptions);
}

QString TYClass_DictionaryTypeParams::GetUserClassName() const
{
    return GetResString(4071);
}

TYClass_DictionaryTypeParam* TYClass_DictionaryTypeParams::FindParamByID(quint32 ID) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DictionaryTypeParam* p = TypeParam(i); p && p->TypeID() == ID) return p;
    return nullptr;
}

TYClass_DictionaryTypeParam* TYClass_DictionaryTypeParams::FindParamByTypeName(const QString& Name) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DictionaryTypeParam* p = TypeParam(i); p && SameTextAscii(p->TypeName(), Name)) return p;
    return nullptr;
}

TYClass_DictionaryTypeParam* TYClass_DictionaryTypeParams::FindParamByTypeOption(quint32 Option) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_DictionaryTypeParam* p = TypeParam(i); p && p->TypeOption() == Option) return p;
    return nullptr;
}
