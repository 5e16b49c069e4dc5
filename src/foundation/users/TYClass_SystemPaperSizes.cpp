/*
 * Provides named paper sizes, lists that take over sizes from a graphic, and one global list
 * stored in the system library folder. Sizes are matched by an ident that ignores orientation: the
 * merging methods look it up through GetIndexByIdent and append a copy only when nothing matches.
 * Two flags tie a size to a graphic; one is a stored item that loading clears, the other exists in
 * memory only. The global list is loaded and saved through a path taken from the configuration, so
 * that has to be in place first.
 */
#include "foundation/users/TYClass_SystemPaperSizes.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "foundation/config/ConfigLocal.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Text.h"

#include <QFileInfo>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_PaperSize)
QUARVO_ITEMS_IMPL(TYClass_PaperSize)
QUARVO_CLASS_IMPL(TYClass_PaperSizes)
QUARVO_CLASS_IMPL(TYFrame_Graphic_PaperSizes)
QUARVO_CLASS_IMPL(TYFrame_QVC_PaperSizes)
QUARVO_ITEMS_IMPL(TYClass_PaperSizes)
QUARVO_CLASS_IMPL(TYClass_SystemPaperSizes)
QUARVO_ITEMS_IMPL(TYClass_SystemPaperSizes)

namespace {
// Owns the one global object. Creating or freeing destroys what it held, so pointers obtained
// earlier become invalid.
QuarvoPtr<TYClass_SystemPaperSizes> gSystemPaperSizes;
}  // namespace

// ---- TYClass_PaperSize -------------------------------------------------------------

void TYClass_PaperSize::InitProperties()
{
    inherited::InitProperties();
    // Defaults go only to items reported as newly created, so an item that was there before keeps
    // its value. Items 5 and 6, the two stored flags, get no default here.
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
    // Both flags relate a size to one particular graphic, so no earlier state may survive a load.
    // This one can come in from the file; the other is not stored but may have been set on the
    // object before it was loaded.
    SetIsInGraphic(false);
    FIsGraphicOnly = false;
}

void TYClass_PaperSize::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // The flag is not an item, so it is carried over here by hand. A source of another class, or
    // null, leaves it unchanged. The methods that append copies to a list still set the flag on
    // the copy themselves.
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
    // Rounding to whole thousandths keeps small binary errors out of the ident: 29.7 gives 29700
    // even if the product is slightly off. GUnit plays no part.
    const qint64 w = std::llround(Width() * 1000);
    const qint64 h = std::llround(Height() * 1000);
    return QString::number(std::min(w, h)) + QLatin1Char('+') + QString::number(std::max(w, h));
}

bool TYClass_PaperSize::SetPageAlign(bool ALandscape)
{
    // A square counts as portrait, since IsLandscape needs the greater width. Asked for landscape,
    // it passes through the swap and returns true.
    if (ALandscape == IsLandscape()) return false;
    const double w = Width();
    SetWidth(Height());
    SetHeight(w);
    return true;
}

bool TYClass_PaperSize::HasValidSize() const
{
    return Width() > 0 && Height() > 0;
}

bool TYClass_PaperSize::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    // ValidInfo is written only on failure. A valid size leaves what it held before, so the return
    // value is the result to go by.
    if (HasValidSize()) return true;
    ValidInfo.IsValid = false;
    ValidInfo.InvalidClass = this;
    ValidInfo.ErrorNumber = 8676;
    ValidInfo.ErrorMessage = GetResString(8676);
    return false;
}

// ---- TYClass_PaperSizes ------------------------------------------------------------

void TYClass_PaperSizes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_PaperSizes::InitRuntime()
{
    inherited::InitRuntime();
    IsQVC = false;
}

void TYClass_PaperSizes::AfterTGLoad()
{
    inherited::AfterTGLoad();
    IsQVC = false;
}

const TY_ClassInfo& TYClass_PaperSizes::GetFrameClass(TY_Quarvo* ReferenzType)
{
    // By name: the page parameters belong to the graphics, above this library.
    const quint16 pageParams = QuarvoTableClassID(QStringLiteral("TYClass_PageParams"));
    // With an ID of 0 the parent search is skipped and the list keeps the inherited frame, as it
    // does when no page parameters are found above it.
    if (pageParams != 0 && GetParentClass(pageParams))
        return IsQVC ? TYFrame_QVC_PaperSizes::QClass : TYFrame_Graphic_PaperSizes::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

void TYClass_PaperSizes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_hideworkbutton;
    // The list may be empty, as a new system list is until a file or a graphic supplies sizes.
    CollectionOptions.MinItemCount = 0;
}

QString TYClass_PaperSizes::GetUserClassName() const
{
    return GetResString(8673);
}

namespace {

struct TStandardPaperSize {
    const char* Name;
    double Width;
    double Height;
};

// The standard sizes offered to the user, in centimetres, in this order.
constexpr TStandardPaperSize kStandardPaperSizes[] = {
    {"A0", 84.1, 118.9},
    {"A1", 59.4, 84.1},
    {"A2", 42, 59.4},
    {"A3", 29.7, 42},
    {"A4", 21, 29.7},
    {"A5", 14.8, 21},
    {"A6", 10.5, 14.8},
    {"A7", 7.4, 10.5},
    {"A8", 5.2, 7.4},
    {"A9", 3.7, 5.2},
    {"A10", 2.6, 3.7},
    {"Extra", 30.48, 47.52},
    {"Tabloid", 27.94, 43.18},
    {"Legal", 21.59, 35.56},
    {"Legal 13", 21.59, 33.02},
    {"Letter", 21.59, 27.94},
    {"Executive", 18.41, 26.67},
    {"Statement", 13.97, 21.59},
    {"Commercial #10", 10.48, 24.13},
    {"Monarch", 9.84, 19.05},
    {"5 x 7 Card", 12.7, 17.78},
    {"4 x 6 Card", 10.16, 15.24},
};

// The shortest ident a size can have ("1000+1000", 1 x 1 cm): shorter
// texts are no ident at all.
constexpr int kMinPaperIdentLength = 9;

}  // namespace

TYClass_PaperSize* TYClass_PaperSizes::AddPaperSize(const QString& AName, double AWidth, double AHeight)
{
    TYClass_PaperSize* size = AddPaperSize();
    size->SetName(AName);
    size->SetWidth(AWidth);
    size->SetHeight(AHeight);
    return size;
}

void TYClass_PaperSizes::AddSystemPaperSizes()
{
    // Nothing checks for duplicates here, so a second call on the same list would append all 22
    // again.
    for (const TStandardPaperSize& size : kStandardPaperSizes)
        AddPaperSize(QString::fromLatin1(size.Name), size.Width, size.Height);
}

TYClass_PaperSize* TYClass_PaperSizes::Find(double AWidth, double AHeight) const
{
    // Compares the doubles exactly, without tolerance, so a calculated width may miss an entry it
    // seems to equal. GetIndexByIdent is the rounded search that ignores orientation.
    for (TY_Object* item : *this)
        if (auto* size = dynamic_cast<TYClass_PaperSize*>(item);
            size && size->Width() == AWidth && size->Height() == AHeight)
            return size;
    return nullptr;
}

void TYClass_PaperSizes::MarkInGraphic(const TYClass_PaperSizes* AGraphicList)
{
    if (!AGraphicList) return;
    for (TY_Object* item : *AGraphicList) {
        const auto* size = dynamic_cast<const TYClass_PaperSize*>(item);
        if (!size) continue;
        // Searched anew for each size, so copies appended in earlier rounds count: a graphic with
        // 20 x 100 and 100 x 20 gets one copy, which the second size only marks.
        const int index = GetIndexByIdent(size->Ident());
        if (index >= 0) {
            PaperSizeAt(index)->SetIsInGraphic(true);
            continue;
        }
        auto* copy = AddClassCopyToCollection(size);
        copy->SetIsGraphicOnly(true);
        copy->SetIsInGraphic(true);
    }
}

void TYClass_PaperSizes::AddGraphicPaperSize(TYClass_PaperSize* APaperSize)
{
    if (!APaperSize) return;
    const QString ident = APaperSize->Ident();
    // GetIndexByIdent answers -1 for a short ident as well, which would read as "not in the list"
    // below and append the size, so such sizes have to leave here.
    if (ident.size() < kMinPaperIdentLength) return;
    const int index = GetIndexByIdent(ident);
    if (index >= 0) {
        TYClass_PaperSize* found = PaperSizeAt(index);
        found->SetIsInGraphic(true);
        // Assigned and not just switched on: a mark left from before is cleared when the match is,
        // say, the standard A4.
        APaperSize->SetIsUserDefined(found->Name() == GetResString(1219));
        return;
    }
    // The marks and the name are set before the copy is made, so that the copy takes over the
    // stored ones. Graphic-only is not stored and is set on the copy again.
    APaperSize->SetIsGraphicOnly(true);
    APaperSize->SetIsUserDefined(true);
    if (APaperSize->Name().isEmpty()) APaperSize->SetName(GetResString(4721));
    AddClassCopyToCollection(APaperSize)->SetIsGraphicOnly(true);
}

void TYClass_PaperSizes::PrepareForQVC(const TYClass_PaperSizes* AGraphicList,
                                       TYClass_PaperSize* AGraphicPaperSize)
{
    // The order matters. The standard sizes must be there before the graphic's are matched, or its
    // A4 would become a second row; the page size comes third so that it can also match a size of
    // the graphic. The list should be empty at the start, and sorting comes last to cover all
    // rows.
    AddSystemPaperSizes();
    MarkInGraphic(AGraphicList);
    AddGraphicPaperSize(AGraphicPaperSize);
    if (Count() > 1) SortUp(false);
}

int TYClass_PaperSizes::GetIndexByIdent(const QString& AIdent) const
{
    if (AIdent.size() < kMinPaperIdentLength) return -1;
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
            // Later rounds search the list with this copy in it, so A3 given as 29.7 x 42 and
            // again as 42 x 29.7 yields one entry.
            auto* copy = list->AddClassCopyToCollection(size);
            copy->SetIsGraphicOnly(false);
        }
    }
    // Runs even when nothing was added or APaperSizes is null, so the file follows the list in
    // memory. Without a file name the save throws.
    SaveQuarvoClassToFile(PaperSizesFileName());
}

QString TYClass_SystemPaperSizes::PaperSizesFileName()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config || config->ConfigSystem()->SyslibFolder().isEmpty()) return QString();
    // The separator is ensured before the name is appended, so the folder may be configured with
    // or without one.
    const QString folder = ConfigLocal::IncludeTrailingSeparator(
        ConfigLocal::LocalPathFromStored(config->ConfigSystem()->SyslibFolder()));
    return ConfigLocal::ResolvePathCase(folder + QStringLiteral("PAPERSIZES.SYS"));
}

void TYClass_SystemPaperSizes::LoadFromSyslib()
{
    const QString file = PaperSizesFileName();
    // A missing file is no error and leaves the list as it is; it does not empty it.
    if (!file.isEmpty() && QFileInfo(file).isFile()) LoadQuarvoClassFromFile(file, true);
}

// ---- The global object -------------------------------------------------------------

TYClass_SystemPaperSizes* CreateSystemPaperSizes()
{
    // The old object is destroyed before the new one is built, so two never exist side by side.
    FreeSystemPaperSizes();
    gSystemPaperSizes = TY_Quarvo::CreateRoot<TYClass_SystemPaperSizes>();
    return gSystemPaperSizes.get();
}

void FreeSystemPaperSizes()
{
    gSystemPaperSizes.reset();
}

// Returns null before the first create and after a free; the caller does not own the object.
TYClass_SystemPaperSizes* QuarvoSystemPaperSizes()
{
    return gSystemPaperSizes.get();
}
