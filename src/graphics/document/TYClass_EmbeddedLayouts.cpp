/*
 * Keeps the list of layout files embedded in a graphic document, and for each its layers, its
 * messages and a runtime list of the layouts nested inside it. A stored file name is relative to
 * the owning document, and the absolute name is the link that survives a move to another document:
 * copying refreshes it and pasting derives the relative name from it again. Before an entry is
 * replaced or deleted, the parent that supports IQuarvoLayoutSnippets is told to remove its
 * layout. Searches by file name walk the nested lists recursively.
 */
#include "graphics/document/TYClass_EmbeddedLayouts.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "graphics/document/TYClass_Graphic.h"

#include <QDir>
#include <QFileInfo>

QUARVO_CLASS_IMPL(TYClass_EmbeddedLayoutLayer)
QUARVO_ITEMS_IMPL(TYClass_EmbeddedLayoutLayer)
QUARVO_CLASS_IMPL(TYClass_EmbeddedLayout)
QUARVO_ITEMS_IMPL(TYClass_EmbeddedLayout)
QUARVO_CLASS_IMPL(TYClass_EmbeddedLayouts)
QUARVO_ITEMS_IMPL(TYClass_EmbeddedLayouts)
QUARVO_CLASS_IMPL(TYClass_EmbeddedLayoutsConfig)
QUARVO_ITEMS_IMPL(TYClass_EmbeddedLayoutsConfig)

namespace {

// The file of the nearest owning document; empty without one or before it
// was saved.
QString OwningGraphicFileName(const TY_Quarvo& Object)
{
    const TY_Quarvo* graphic = Object.GetParentClass(TYClass_Graphic::QClass);
    return graphic ? graphic->GetClassFileName() : QString();
}

QString WithSlashes(QString Name)
{
    return Name.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool SameFileName(const QString& A, const QString& B)
{
    return SameLayoutFile(A, B);
}

}  // namespace

// Names that differ only in case count as one file, and so do two empty names. Otherwise the
// canonical paths decide, so a link and its target match too. A file that does not exist has an
// empty canonical path, and two of those must not be taken for equal, hence the check on a.
bool SameLayoutFile(const QString& A, const QString& B)
{
    if (A.compare(B, Qt::CaseInsensitive) == 0) return true;
    if (A.isEmpty() || B.isEmpty()) return false;
    const QString a = QFileInfo(A).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(B).canonicalFilePath();
}

// Finds a file whose name is stored in another case, as happens on a case-sensitive file system:
// for LOGO.DAT it returns the path of an existing logo.dat. Just the last part of the path is
// searched for; with a missing folder or no match the name comes back unchanged.
QString ExistingNameIgnoringCase(const QString& FileName)
{
    if (FileName.isEmpty() || QFileInfo::exists(FileName)) return FileName;
    const QFileInfo info(FileName);
    const QDir folder = info.dir();
    if (!folder.exists()) return FileName;
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries)
        if (SameFileName(entry, info.fileName())) return folder.filePath(entry);
    return FileName;
}

// ---- The layer of a snippet ----------------------------------------------------------------------

void TYClass_EmbeddedLayoutLayer::InitProperties()
{
    inherited::InitProperties();
    // The defaults are set only when InitItems reports the options as created, so that options
    // already there are not overwritten.
    if (InitItems(QItems).Created(1))
        SetOptions((1 << elo_LayerVisible) | (1 << elo_LayerScreen) | (1 << elo_LayerPrinter));
}

QString TYClass_EmbeddedLayoutLayer::GetUserClassName() const
{
    return GetResString(2019);
}

// Bit is the position of the option, not its mask: 3 changes the value 8. The work is done
// unsigned, so that bit 31 can be shifted as well.
void TYClass_EmbeddedLayoutLayer::SetOption(int Bit, bool Value)
{
    const quint32 mask = 1u << Bit;
    const quint32 options = quint32(Options());
    SetOptions(qint32(Value ? options | mask : options & ~mask));
}

// ---- One snippet ---------------------------------------------------------------------------------

void TYClass_EmbeddedLayout::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetIsActive(true);
    if (created.Created(8)) SetAddFrameQueries(true);
}

void TYClass_EmbeddedLayout::InitRuntime()
{
    inherited::InitRuntime();
    CurrentLayerNumber = -1;
    FMessage.clear();
    // The nested list belongs to the runtime part of the entry and is built anew for each object.
    FChildLayouts = TY_Quarvo::CreateRuntime<TYClass_EmbeddedLayouts>(this);
}

void TYClass_EmbeddedLayout::DoneRuntime()
{
    // The nested list was created with this entry as its parent, so it goes before the inherited
    // part is taken down.
    FChildLayouts.reset();
    inherited::DoneRuntime();
}

// Copies the runtime state too, with the nested list copied in content and not shared. A source
// without such a list empties this one, so no old children stay behind; a source of another class
// leaves these fields alone.
void TYClass_EmbeddedLayout::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    const auto* source = QuarvoCast<TYClass_EmbeddedLayout>(Source);
    if (!source) return;
    CurrentLayerNumber = source->CurrentLayerNumber;
    FMessage = source->FMessage;
    if (!FChildLayouts) FChildLayouts = TY_Quarvo::CreateRuntime<TYClass_EmbeddedLayouts>(this);
    if (source->FChildLayouts)
        FChildLayouts->AssignClass(source->FChildLayouts.get());
    else
        FChildLayouts->FreeAll();
}

// Empties the nested list but keeps the list object, so pointers to the list stay valid while
// those to its entries do not.
void TYClass_EmbeddedLayout::ResetRuntimeState()
{
    CurrentLayerNumber = -1;
    FMessage.clear();
    if (FChildLayouts) FChildLayouts->FreeAll();
}

QString TYClass_EmbeddedLayout::GetUserClassName() const
{
    if (!Name().isEmpty()) return Name();
    if (!LayoutFileName().isEmpty()) return LayoutFileName();
    return GetResString(1993);
}

qint32 TYClass_EmbeddedLayout::GetImageIndex() const
{
    // Being inactive wins over a message: 481 is returned even when one is present.
    if (!IsActive()) return 481;
    return FMessage.isEmpty() ? 482 : 483;
}

void TYClass_EmbeddedLayout::CopyToClipboard()
{
    // The paste rebuilds the file name from the absolute name, so that has to be current before
    // the copy is taken.
    RefreshAbsoluteLayoutFileName();
    inherited::CopyToClipboard();
}

void TYClass_EmbeddedLayout::ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption)
{
    if (InsertOption != tclpo_PasteClass) {
        inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
        return;
    }
    const auto* pasted = QuarvoCast<TYClass_EmbeddedLayout>(ClipClass);
    if (!pasted) return;
    // Must run before the inherited paste, while this entry still holds the content whose layout
    // is to be removed.
    if (auto* snippets = ParentSupports<IQuarvoLayoutSnippets>())
        snippets->LAYOUTSNIPPETS_RemoveLayout(*this);
    inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
    // The copy came from another document, perhaps in another folder: the
    // file it names stays the same. A copy without absolute name (never
    // resolved) keeps its name as it was.
    if (!AbsoluteFileName().isEmpty()) SetLayoutFileName(GetRelativeLayoutFileName(AbsoluteFileName()));
}

// Without a saved document there is no folder to relate to, so only the slashes are unified.
QString TYClass_EmbeddedLayout::GetRelativeLayoutFileName(const QString& FileName) const
{
    const QString base = OwningGraphicFileName(*this);
    if (base.isEmpty()) return WithSlashes(FileName);
    return MakeRelativeFileName(base, FileName);
}

// The result can still be relative: before the document is saved the stored name is returned with
// unified slashes only. For a saved document the case of the file name is matched to the one on
// disk.
QString TYClass_EmbeddedLayout::GetAbsoluteLayoutFileName() const
{
    const QString stored = LayoutFileName();
    if (stored.isEmpty()) return stored;
    const QString base = OwningGraphicFileName(*this);
    if (base.isEmpty()) return WithSlashes(stored);
    return ExistingNameIgnoringCase(MakeAbsoluteFileName(base, stored));
}

void TYClass_EmbeddedLayout::AddMessage(const QString& Text)
{
    if (!FMessage.isEmpty()) FMessage += QLatin1Char('\n');
    FMessage += Text;
}

// Takes over the messages of the direct children only. Deeper ones arrive if each child has built
// its own summary first, so work from the innermost level outwards. Messages are appended: "a"
// with a child's "b" gives "a", a line break and "b", and a second call adds "b" again.
void TYClass_EmbeddedLayout::BuildSummaryMessage()
{
    if (!FChildLayouts) return;
    for (int i = 0; i < FChildLayouts->Count(); ++i)
        if (const TYClass_EmbeddedLayout* child = FChildLayouts->LayoutAt(i);
            child && !child->Message().isEmpty())
            AddMessage(child->Message());
}

// Tells whether this entry or anything nested below it is that file; HasChildLayoutName leaves out
// the entry itself.
bool TYClass_EmbeddedLayout::DependingOn(const QString& AbsoluteName) const
{
    if (SameFileName(AbsoluteFileName(), AbsoluteName)) return true;
    for (int i = 0; FChildLayouts && i < FChildLayouts->Count(); ++i)
        if (const TYClass_EmbeddedLayout* child = FChildLayouts->LayoutAt(i);
            child && child->DependingOn(AbsoluteName))
            return true;
    return false;
}

bool TYClass_EmbeddedLayout::HasChildLayoutName(const QString& AbsoluteName) const
{
    for (int i = 0; FChildLayouts && i < FChildLayouts->Count(); ++i) {
        const TYClass_EmbeddedLayout* child = FChildLayouts->LayoutAt(i);
        if (!child) continue;
        if (SameFileName(child->AbsoluteFileName(), AbsoluteName) || child->HasChildLayoutName(AbsoluteName))
            return true;
    }
    return false;
}

// ---- The snippets of a document ----------------------------------------------------------------

void TYClass_EmbeddedLayouts::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_EmbeddedLayouts::GetUserClassName() const
{
    return GetResString(1992);
}

void TYClass_EmbeddedLayouts::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameButton =
        tcfbtn_Add | tcfbtn_Insert | tcfbtn_Delete | tcfbtn_Up | tcfbtn_Down;
    CollectionOptions.PropsMsg = 301;
    CollectionOptions.HintRes = 3256;
}

void TYClass_EmbeddedLayouts::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                               TTY_ClipboardInfo& ClipboardInfo)
{
    CheckCollectionClipboardInfo(ClipboardClass, &TYClass_EmbeddedLayout::QClass, ClipboardInfo, 301,
                                 GetResString(1993));
}

void TYClass_EmbeddedLayouts::CopyToClipboard()
{
    RefreshAbsoluteLayoutFileNames();
    inherited::CopyToClipboard();
}

void TYClass_EmbeddedLayouts::ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption)
{
    if (!ClipClass) return;
    if (InsertOption != tclpo_PasteClass && InsertOption != tclpo_ReplaceItems &&
        InsertOption != tclpo_AddItems) {
        inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
        return;
    }
    // The loop below rewrites the name of each entry with an absolute name, including those that
    // were there before items were added. A stale absolute name would therefore replace a good
    // stored one.
    RefreshAbsoluteLayoutFileNames();
    if (auto* snippets = ParentSupports<IQuarvoLayoutSnippets>()) snippets->LAYOUTSNIPPETS_RemoveLayouts();
    inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
    for (int i = 0; i < Count(); ++i)
        if (TYClass_EmbeddedLayout* entry = LayoutAt(i); entry && !entry->AbsoluteFileName().isEmpty())
            entry->SetLayoutFileName(entry->GetRelativeLayoutFileName(entry->AbsoluteFileName()));
}

// The entry is still whole at this point, so the parent can find the layout that belongs to it.
// Items of another class are left to the inherited method.
void TYClass_EmbeddedLayouts::BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved)
{
    inherited::BeforeDeleteCollectionItem(Item, ItemRemoved);
    auto* entry = QuarvoCast<TYClass_EmbeddedLayout>(Item);
    if (!entry) return;
    if (auto* snippets = ParentSupports<IQuarvoLayoutSnippets>())
        snippets->LAYOUTSNIPPETS_RemoveLayout(*entry);
}

bool TYClass_EmbeddedLayouts::HasActiveLayouts() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_EmbeddedLayout* entry = LayoutAt(i); entry && entry->IsActive()) return true;
    return false;
}

// Looks at the document's own file and at what is nested inside the entries, not at the names of
// the entries themselves. If A embeds B and B embeds C, then A and C are found, while B is not
// unless it also occurs deeper down.
bool TYClass_EmbeddedLayouts::HasLayoutName(const QString& AbsoluteName) const
{
    const QString own = OwningGraphicFileName(*this);
    if (!own.isEmpty() && SameFileName(own, AbsoluteName)) return true;
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_EmbeddedLayout* entry = LayoutAt(i);
            entry && entry->HasChildLayoutName(AbsoluteName))
            return true;
    return false;
}

void TYClass_EmbeddedLayouts::RefreshAbsoluteLayoutFileNames()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_EmbeddedLayout* entry = LayoutAt(i)) entry->RefreshAbsoluteLayoutFileName();
}

void TYClass_EmbeddedLayoutsConfig::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}
