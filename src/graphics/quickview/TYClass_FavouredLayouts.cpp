/*
 * Turns stored favourites into the captions, images and parameter strings by which the quick-view
 * tree finds them, and runs the tree's favoured mode. An entry builds its parameter from its
 * expanded file and optional list name; the set joins its entries into an identity text.
 * HandleFavouredLayouts enters, updates or leaves the mode, and calls FavouredLayoutsNeeded to
 * resolve the parameters to nodes only on entering or when that identity has changed. The resolved
 * pairs in ActiveFavouredLayouts then serve to find the start node. Entries that fail are reported
 * in EStack and do not stop the others.
 */
#include "graphics/quickview/TYClass_FavouredLayouts.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "graphics/quickview/TYClass_QVLayouts.h"

#include <QFileInfo>

QUARVO_CLASS_IMPL(TYClass_FavouredLayout)
QUARVO_ITEMS_IMPL(TYClass_FavouredLayout)
QUARVO_CLASS_IMPL(TYClass_FavouredLayouts)
QUARVO_ITEMS_IMPL(TYClass_FavouredLayouts)
QUARVO_CLASS_IMPL(TYClass_FavouredQueryLayouts)
QUARVO_ITEMS_IMPL(TYClass_FavouredQueryLayouts)

namespace {
// Compared by ID through HasAsParent; they decide which caption a set gets from its place.
constexpr quint16 kMapLayerQueryClassID = 686;
constexpr quint16 kFavouredQueryLayoutsClassID = 632;
}  // namespace

// ---- One entry -----------------------------------------------------------------------------------

void TYClass_FavouredLayout::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_FavouredLayout::GetFavLayoutFileName() const
{
    return ExpandRootMacro(FavLayoutFile());
}

QString TYClass_FavouredLayout::Layout() const
{
    // Removes the last extension only: Site.v2.YLL gives Site.v2.
    return QFileInfo(GetFavLayoutFileName()).completeBaseName();
}

QString TYClass_FavouredLayout::GetUserClassName() const
{
    // Without a file a fixed text stands in, even if a name is set. Otherwise
    // $%QUARVOROOT$/Site.YLL with REPORT:Annual gives "Site / REPORT:Annual".
    if (FavLayoutFile().isEmpty()) return GetResString(3469);
    QString name = Layout();
    if (!FavLayoutName().isEmpty()) name += QStringLiteral(" / ") + FavLayoutName();
    return name;
}

qint32 TYClass_FavouredLayout::GetImageIndex() const
{
    // Goes by the caption, which includes the descriptor, so an entry with REPORT:Annual gets 266
    // and a plain layout 145.
    return GetUserClassName().contains(QStringLiteral("REPORT:")) ? 266 : 145;
}

QString TYClass_FavouredLayout::GetCOMParameter() const
{
    // The name comes first, as in LAYOUT:x|b.yll; a file without a name stands alone, with no bar.
    // The tree resolves this string and later compares it to find the entry's node again, so both
    // uses depend on one format.
    if (FavLayoutName().isEmpty()) return GetFavLayoutFileName();
    return FavLayoutName() + QLatin1Char('|') + GetFavLayoutFileName();
}

QList<TYClass_FavouredLayout::TChoice> TYClass_FavouredLayout::BuildParameterChoices() const
{
    const QString file = GetFavLayoutFileName();
    // The list is loaded into a temporary root that goes when the method returns; the choices
    // therefore hold copied texts and no pointers into it.
    QuarvoPtr<TYClass_LayoutList> list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    list->LoadFromFile(file);
    QList<TChoice> choices;
    choices.append({GetResString(1552), file, 144, 0});
    // Level builds the hierarchy: 0 is the list itself with the file as its descriptor, 1 a
    // heading and 2 an entry below it. The headings have an empty descriptor, which sets them
    // apart from the other rows.
    choices.append({GetResString(3511), QString(), 145, 1});
    for (TYClass_Graphic* layout : list->Layouts()->LayoutsByDisplayName()) {
        const QString name = TYClass_LayoutCollection::LayoutDisplayName(*layout);
        choices.append({name, QStringLiteral("LAYOUT:") + name, 145, 2});
    }
    choices.append({GetResString(5944), QString(), 266, 1});
    for (int i = 0; i < list->Reports()->Count(); ++i) {
        const QString name = list->Reports()->ReportAt(i)->GetUserClassName();
        choices.append({name, QStringLiteral("REPORT:") + name, 266, 2});
    }
    return choices;
}

// ---- A set of entries ----------------------------------------------------------------------------

void TYClass_FavouredLayouts::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_FavouredLayouts::GetUserClassName() const
{
    // The two sets below one parent differ only in Ident, 1 being the first and any other value
    // the second. The map layer query is asked first and wins if both are parents; a set with
    // neither gets the general caption.
    if (HasAsParent(kMapLayerQueryClassID)) return GetResString(Ident == 1 ? 3115 : 11024);
    if (HasAsParent(kFavouredQueryLayoutsClassID)) return GetResString(Ident == 1 ? 1062 : 1091);
    return GetResString(1058);
}

void TYClass_FavouredLayouts::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.CollectionClass = &TYClass_FavouredLayout::QClass;
    CollectionOptions.HintRes = 3256;
}

QString TYClass_FavouredLayouts::GetFullIdent() const
{
    // The tree keeps this text to notice a new set. Entries a.ylo and b.yll with Layout:x give
    // A.YLOB.YLLLAYOUT:X, so a change of case alone is no change. The start mark is not part of
    // it, as HandleFavouredLayouts looks for the start entry afresh on each call.
    QString ident;
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FavouredLayout* entry = EntryAt(i))
            ident += entry->FavLayoutFile().toUpper() + entry->FavLayoutName().toUpper();
    return ident;
}

TYClass_FavouredLayout* TYClass_FavouredLayouts::FindStartLayout() const
{
    // The first marked entry wins; with none marked the first entry serves, and an empty set gives
    // null.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FavouredLayout* entry = EntryAt(i); entry && entry->IsStartLayout()) return entry;
    return EntryAt(0);
}

TYClass_FavouredLayout* TYClass_FavouredLayouts::HasLayout(const QString& COMParameter) const
{
    // Expects the format of GetCOMParameter, with the name before the file, and ignores case.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_FavouredLayout* entry = EntryAt(i);
            entry && entry->GetCOMParameter().compare(COMParameter, Qt::CaseInsensitive) == 0)
            return entry;
    return nullptr;
}

// ---- Of a query ----------------------------------------------------------------------------------

void TYClass_FavouredQueryLayouts::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_FavouredQueryLayouts::GetUserClassName() const
{
    return GetResString(1058);
}

// ---- The tree's favoured mode --------------------------------------------------------------------

void TYClass_QVLayouts::HandleFavouredLayouts(TYClass_FavouredLayouts* AFavouredLayouts, QStringList& EStack,
                                              bool& DoAutoFullScreen)
{
    // Set before the early returns, so that leaving the mode answers no full screen whatever the
    // caller passed in.
    DoAutoFullScreen = false;
    if (!AFavouredLayouts) {
        // Null means to leave the mode; if it is not shown, tree and selection stay as they are.
        if (!ShowFavouredLayouts) return;
        // The lists and the flag are reset before the nodes are rebuilt, so that the rebuild
        // already works with the normal mode.
        ActiveFavouredLayouts.clear();
        ActiveJumpLayouts.clear();
        ShowFavouredLayouts = false;
        LastFavouredLayouts.clear();
        RebuildChildNodes();
        Config()->LastLayoutObject = nullptr;
        CheckSelectDefaultNode();
        return;
    }
    // Entering always resolves the entries; once the mode is shown, only a different identity
    // does. Another found object of the same query thus keeps its nodes.
    if (!ShowFavouredLayouts) {
        Config()->LastLayoutObject = nullptr;
        ShowFavouredLayouts = true;
        FavouredLayoutsNeeded(AFavouredLayouts, EStack);
    } else if (AFavouredLayouts->GetFullIdent() != LastFavouredLayouts) {
        Config()->LastLayoutObject = nullptr;
        FavouredLayoutsNeeded(AFavouredLayouts, EStack);
    }
    const QVLConfigAutoFullScreenType mode = Config()->AutoFullScreenType;
    DoAutoFullScreen = mode == qvft_ever;
    TY_Quarvo* start = nullptr;
    // Tries the marked entries in order until one has a node. An entry that could not be resolved
    // is missing from ActiveFavouredLayouts, so the next marked one gets its turn.
    for (int i = 0; i < AFavouredLayouts->Count() && !start; ++i) {
        TYClass_FavouredLayout* entry = AFavouredLayouts->EntryAt(i);
        if (!entry || !entry->IsStartLayout()) continue;
        const QString parameter = entry->GetCOMParameter();
        for (const auto& active : ActiveFavouredLayouts)
            if (active.first.compare(parameter, Qt::CaseInsensitive) == 0) {
                start = active.second;
                break;
            }
    }
    // Without a usable start entry the default node is chosen, and full screen remains on only for
    // qvft_ever.
    if (!start) {
        CheckSelectDefaultNode();
        return;
    }
    // A report is a folder in the tree: it is expanded, entered in ExpandedNodes only once, and
    // its first layout is selected. An empty report is selected itself.
    if (auto* report = QuarvoCast<TYClass_QVLayoutFolder>(start)) {
        if (!ExpandedNodes.contains(report)) ExpandedNodes << report;
        SelectedNode = report->ObjectCount() > 0 ? report->ObjectAt(0) : report;
    } else {
        SelectedNode = start;
    }
    if (SelectedNode->TreeViewUI_HasConnection()) SelectedNode->TreeViewUI_SelectNode();
    // Null for a report, so qvft_startportallayout does not apply to it, whereas qvft_startlayout
    // holds for any start node.
    auto* layout = QuarvoCast<TYClass_QVLayout>(start);
    if (mode == qvft_startlayout || (mode == qvft_startportallayout && layout && layout->IsPortalLayout()))
        DoAutoFullScreen = true;
}

void TYClass_QVLayouts::FavouredLayoutsNeeded(TYClass_FavouredLayouts* AFavouredLayouts, QStringList& EStack)
{
    ActiveFavouredLayouts.clear();
    ActiveJumpLayouts.clear();
    if (AFavouredLayouts)
        for (int i = 0; i < AFavouredLayouts->Count(); ++i) {
            TYClass_FavouredLayout* entry = AFavouredLayouts->EntryAt(i);
            if (!entry) continue;
            const QString parameter = entry->GetCOMParameter();
            // Caught for each entry, so a missing file adds its error lines to EStack and the
            // remaining entries are still resolved.
            try {
                TYClass_QVLayoutFolder* report = nullptr;
                // The call delivers the layout as its result and a report through the reference.
                // For a REPORT: entry the folder is stored instead of the layout; the cast gives
                // both branches a common pointer type.
                if (TYClass_QVLayout* layout = COMLayoutNeeded(parameter, false, report)) {
                    const bool isReport =
                        entry->FavLayoutName().startsWith(QStringLiteral("REPORT:"), Qt::CaseInsensitive);
                    ActiveFavouredLayouts.append(
                        {parameter, isReport && report ? static_cast<TY_Quarvo*>(report) : layout});
                }
            } catch (...) {
                QStringList lines;
                GetQuarvoErrorLines(std::current_exception(), lines);
                EStack << lines;
            }
        }
    // Stored even if entries failed, so the same set is not resolved, and its errors not reported,
    // again on the next call.
    LastFavouredLayouts = AFavouredLayouts ? AFavouredLayouts->GetFullIdent() : QString();
    RebuildChildNodes();
}
