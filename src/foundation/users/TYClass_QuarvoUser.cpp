#include "foundation/users/TYClass_QuarvoUser.h"

#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Secrets.h"
#include "foundation/helpers/Quarvo_Text.h"

QUARVO_CLASS_IMPL(TYClass_QuarvoUserWGISConfig)
QUARVO_ITEMS_IMPL(TYClass_QuarvoUserWGISConfig)
QUARVO_CLASS_IMPL(TYClass_QuarvoUserRestriction)
QUARVO_ITEMS_IMPL(TYClass_QuarvoUserRestriction)
QUARVO_CLASS_IMPL(TYClass_QuarvoUser)
QUARVO_ITEMS_IMPL(TYClass_QuarvoUser)
QUARVO_CLASS_IMPL(TYClass_Permission_Website)
QUARVO_ITEMS_IMPL(TYClass_Permission_Website)
QUARVO_CLASS_IMPL(TYClass_Permission_Websites)
QUARVO_ITEMS_IMPL(TYClass_Permission_Websites)
QUARVO_CLASS_IMPL(TYClass_Permission_Token)
QUARVO_ITEMS_IMPL(TYClass_Permission_Token)

namespace {

// The prefix of the protected form of the secret helpers.
bool IsProtectedForm(const QString& Text)
{
    return Text.startsWith(QLatin1String("QPv1:"));
}

}  // namespace

// ---- TYClass_QuarvoUserWGISConfig --------------------------------------------------

void TYClass_QuarvoUserWGISConfig::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QuarvoUserWGISConfig::AfterTGLoad()
{
    inherited::AfterTGLoad();
    // A text of the protected form that this user's key cannot read stays:
    // it holds no password in the clear. Any other form may.
    const QString stored = WGISPassword();
    FWGISPasswordReset = !stored.isEmpty() && !IsProtectedForm(stored);
    if (FWGISPasswordReset) SetWGISPassword(QString());
}

void TYClass_QuarvoUserWGISConfig::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* config = dynamic_cast<const TYClass_QuarvoUserWGISConfig*>(Source))
        FWGISPasswordReset = config->FWGISPasswordReset;
}

void TYClass_QuarvoUserWGISConfig::TYStore(TSWriter& Writer)
{
    // The object record of the base class, with class ID 0 in place of a
    // registered one: the owner adopts the record by its declared class.
    BeforeTGStore();
    try {
        quint8 head[8] = {ptObject, Ident, 0, 0, 0, 0, 0, 0};
        const quint32 count = quint32(FItems.size());
        for (int i = 0; i < 4; ++i)
            head[4 + i] = quint8(count >> (8 * i));
        Writer.WriteRaw(head, sizeof head);
        for (TY_Object* item : FItems)
            item->TYStore(Writer);
    } catch (...) {
        AfterTGStore();
        throw;
    }
    AfterTGStore();
}

QString TYClass_QuarvoUserWGISConfig::GetUserClassName() const
{
    return GetResString(4210);
}

QString TYClass_QuarvoUserWGISConfig::DecodedWGISPassword() const
{
    const QString stored = WGISPassword();
    return stored.isEmpty() ? QString() : UnprotectSecret(stored);
}

void TYClass_QuarvoUserWGISConfig::SetDecodedWGISPassword(const QString& Value)
{
    SetWGISPassword(ProtectSecret(Value));
    FWGISPasswordReset = false;
}

QString TYClass_QuarvoUserWGISConfig::WGISPasswordResetMessage() const
{
    const TY_Quarvo* user = GetParentClass(TYClass_QuarvoUser::QClass);
    const QString who = user ? user->GetUserClassName() : GetUserClassName();
    return who + QStringLiteral(": ") + GetResString(2509);
}

void TYClass_QuarvoUserWGISConfig::AddGISParamNames(QStringList& List) const
{
    if (const TYClass_StringList* params = WGISParams()) params->GetParamList(List);
}

QString TYClass_QuarvoUserWGISConfig::AssignWGISParams(const QString& S) const
{
    QString result = ReplaceAllIgnoreCase(S, EncloseInDollars(QStringLiteral("%WebPortalPassword"), false),
                                          DecodedWGISPassword());
    const TYClass_StringList* params = WGISParams();
    if (!params) return result;
    for (const QString& line : params->Strings()) {
        const QString name = TextBefore(line, QLatin1Char('='), false);
        if (name.isEmpty()) continue;
        result = ReplaceAllIgnoreCase(result, EncloseInDollars(QLatin1Char('%') + name, false),
                                      TextAfter(line, QLatin1Char('='), false));
    }
    return result;
}

// ---- TYClass_QuarvoUserRestriction -------------------------------------------------

void TYClass_QuarvoUserRestriction::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(2)) SetEnableGRFYLL(true);
}

QString TYClass_QuarvoUserRestriction::GetUserClassName() const
{
    return GetResString(8758);
}

// ---- TYClass_QuarvoUser ------------------------------------------------------------

void TYClass_QuarvoUser::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_QuarvoUser::GetUserClassName() const
{
    return GetTextOrResource(UserDisplayName(), 1042);
}

void TYClass_QuarvoUser::TreeViewUI_CreateChildNodes()
{
    if (TYClass_QuarvoUserWGISConfig* config = WGISConfig()) TreeViewUI_AddChildClass(config);
}

// ---- Permissions -------------------------------------------------------------------

void TYClass_Permission_Website::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Permission_Websites::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Permission_Websites::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
}

TYClass_Permission_Website* TYClass_Permission_Websites::FindWebsite(const QString& AName) const
{
    for (TY_Object* item : *this)
        if (auto* site = dynamic_cast<TYClass_Permission_Website*>(item); site && site->Name() == AName)
            return site;
    return nullptr;
}

void TYClass_Permission_Token::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

bool TYClass_Permission_Token::WebSiteAvailable(const QString& AName) const
{
    return Permission_Websites() && Permission_Websites()->FindWebsite(AName);
}

bool TYClass_Permission_Token::LayoutAvailable(const QString& AWebsiteName, const QString& ALayoutName) const
{
    const TYClass_Permission_Website* site =
        Permission_Websites() ? Permission_Websites()->FindWebsite(AWebsiteName) : nullptr;
    return site && site->Layouts() && site->Layouts()->HasString(ALayoutName, false);
}
