#include "foundation/users/TYClass_SystemPaperSizes.h"

#include "core/TY_Resources.h"
#include "foundation/config/ConfigLocal.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Text.h"

#include <QFileInfo>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_PaperSize)
QUARVO_ITEMS_IMPL(TYClass_PaperSize)
QUARVO_CLASS_IMPL(TYClass_PaperSizes)
QUARVO_ITEMS_IMPL(TYClass_PaperSizes)
QUARVO_CLASS_IMPL(TYClass_SystemPaperSizes)
QUARVO_ITEMS_IMPL(TYClass_SystemPaperSizes)

namespace {
QuarvoPtr<TYClass_SystemPaperSizes> gSystemPaperSizes;
}  // namespace

// ---- TYClass_PaperSize -------------------------------------------------------------

void TYClass_PaperSize::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetName(GetResString(4721));
    if (created.Created(2)) SetWidth(5);
    if (created.Created(3)) SetHeight(5);
    if (created.Created(4)) SetGUnit(QStringLiteral("cm"));
}

void TYClass_PaperSize::InitHelp()
{
    SetHelpClassID(8814);
}

void TYClass_PaperSize::AfterTGLoad()
{
    inherited::AfterTGLoad();
    SetIsInGraphic(false);
    FIsGraphicOnly = false;
}

void TYClass_PaperSize::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* size = dynamic_cast<const TYClass_PaperSize*>(Source))
        FIsGraphicOnly = size->FIsGraphicOnly;
}

QString TYClass_PaperSize::GetUserClassName() const
{
    return GetTextOrResource(Name(), 1046);
}

TY_Variant TYClass_PaperSize::GetSortValue() const
{
    return TY_Variant(LocaleUpperCase(Name()));
}

QString TYClass_PaperSize::Ident() const
{
    const qint64 w = std::llround(Width() * 1000);
    const qint64 h = std::llround(Height() * 1000);
    return QString::number(std::min(w, h)) + QLatin1Char('+') + QString::number(std::max(w, h));
}

// ---- TYClass_PaperSizes ------------------------------------------------------------

void TYClass_PaperSizes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_PaperSizes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_hideworkbutton;
    CollectionOptions.MinItemCount = 0;
}

QString TYClass_PaperSizes::GetUserClassName() const
{
    return GetResString(8673);
}

int TYClass_PaperSizes::GetIndexByIdent(const QString& AIdent) const
{
    for (int i = 0; i < Count(); ++i)
        if (const auto* size = dynamic_cast<const TYClass_PaperSize*>(At(i)); size && size->Ident() == AIdent)
            return i;
    return -1;
}

bool TYClass_PaperSizes::HasGraphicOnlyPaperSize() const
{
    for (TY_Object* item : *this)
        if (const auto* size = dynamic_cast<const TYClass_PaperSize*>(item); size && size->IsGraphicOnly())
            return true;
    return false;
}

// ---- TYClass_SystemPaperSizes ------------------------------------------------------

void TYClass_SystemPaperSizes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SystemPaperSizes::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = QuarvoStmIdf(u"Quarvo-SystemPaperSizes");
}

void TYClass_SystemPaperSizes::AddGraphicToUser(const TYClass_PaperSizes* APaperSizes)
{
    TYClass_PaperSizes* list = PaperSizes();
    if (APaperSizes && list) {
        for (TY_Object* item : *APaperSizes) {
            const auto* size = dynamic_cast<const TYClass_PaperSize*>(item);
            // A size the list holds already is not added again: the button
            // that calls this stays until the graphic's list is refreshed.
            if (!size || !size->IsGraphicOnly() || list->GetIndexByIdent(size->Ident()) >= 0) continue;
            auto* copy = list->AddClassCopyToCollection(size);
            copy->SetIsGraphicOnly(false);
        }
    }
    SaveQuarvoClassToFile(PaperSizesFileName());
}

QString TYClass_SystemPaperSizes::PaperSizesFileName()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config || config->ConfigSystem()->SyslibFolder().isEmpty()) return QString();
    const QString folder = ConfigLocal::IncludeTrailingSeparator(
        ConfigLocal::LocalPathFromStored(config->ConfigSystem()->SyslibFolder()));
    return ConfigLocal::ResolvePathCase(folder + QStringLiteral("PAPERSIZES.SYS"));
}

void TYClass_SystemPaperSizes::LoadFromSyslib()
{
    const QString file = PaperSizesFileName();
    if (!file.isEmpty() && QFileInfo(file).isFile()) LoadQuarvoClassFromFile(file, true);
}

// ---- The global object -------------------------------------------------------------

TYClass_SystemPaperSizes* CreateSystemPaperSizes()
{
    FreeSystemPaperSizes();
    gSystemPaperSizes = TY_Quarvo::CreateRoot<TYClass_SystemPaperSizes>();
    return gSystemPaperSizes.get();
}

void FreeSystemPaperSizes()
{
    gSystemPaperSizes.reset();
}

TYClass_SystemPaperSizes* QuarvoSystemPaperSizes()
{
    return gSystemPaperSizes.get();
}
