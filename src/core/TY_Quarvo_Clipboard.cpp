// The clipboard forms of TY_Quarvo: one object record of the object stream
// under the private format, and the decisions an editor asks of an object
// about what the clipboard allows.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

bool ClipboardHasFormat(const QString& Format)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasFormat(Format);
}

// The collection options of an object, as the clipboard decisions read them.
TCollectionOptions OptionsOf(TY_Quarvo& Object)
{
    TCollectionOptions options;
    Object.GetCollectionClassInfo(options);
    return options;
}

// The parent shows this object as one of its collection items in a tree
// view: the editor may add, insert or delete siblings of it.
bool ParentShowsItemsOf(TY_Quarvo& Object, TCollectionOptions& ParentOptions)
{
    TY_Quarvo* parent = Object.ParentQuarvo;
    if (!parent || !parent->TreeViewUI_HasConnection()) return false;
    ParentOptions = OptionsOf(*parent);
    return ParentOptions.CollectionClass == &Object.ClassType();
}

// The class of a new item made from a clipboard item: the clipboard item's
// own class when it descends from the item class, so that a copy keeps what
// the descendant adds; else the item class.
const TY_ClassInfo& PastedItemClass(const TY_Quarvo& ClipItem, const TY_ClassInfo& ItemClass)
{
    return ClipItem.IsClassType(ItemClass) ? ClipItem.ClassType() : ItemClass;
}

}  // namespace

QString TY_Quarvo::QuarvoClassClipboardFormat()
{
    return QStringLiteral("application/x-CFQuarvoClass");
}

// ---- Copying and pasting -------------------------------------------------------------------

void TY_Quarvo::CopyToClipboard()
{
    TQuarvoStream S;
    {
        TSWriter W(S);
        TYStore(W);
    }
    S.CopyToClipboardFormat(QuarvoClassClipboardFormat());
}

const TY_ClassInfo* TY_Quarvo::GetClipboardClass()
{
    try {
        if (!ClipboardHasFormat(QuarvoClassClipboardFormat())) return nullptr;
        TQuarvoStream S;
        S.PasteFromClipboardFormat(QuarvoClassClipboardFormat());
        TSReader R(S);
        if (R.ReadByte() != ptObject) return nullptr;
        R.ReadByte();  // the ident
        return QuarvoClassRegistry().GetQuarvoClass(R.ReadWord16());
    } catch (const EPlatformError&) {
        return nullptr;
    }
}

QuarvoPtr<TY_Quarvo> TY_Quarvo::PasteClipboardObject()
{
    if (!ClipboardHasFormat(QuarvoClassClipboardFormat())) return nullptr;
    TQuarvoStream S;
    S.PasteFromClipboardFormat(QuarvoClassClipboardFormat());
    TSReader R(S);
    if (R.ReadByte() != ptObject) RaiseQuarvoBadBlock();
    R.ReadByte();  // the ident
    const TY_ClassInfo* cls = QuarvoClassRegistry().GetQuarvoClass(R.ReadWord16());
    if (!cls) return nullptr;
    QuarvoPtr<TY_Quarvo> object = CreateRoot(*cls);
    S.SetPosition(0);
    // As the stream load reads the record after the header; on a failure the
    // owner frees the half-made object.
    QuarvoPtr<TY_QuarvoLoaded> node = ReadQuarvoObjectRecord(R);
    object->ReloadFrom(node.get());
    return object;
}

// ---- What the clipboard allows -----------------------------------------------------------------

void TY_Quarvo::GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo)
{
    const TCollectionOptions options = OptionsOf(*this);
    ClipboardInfo = TTY_ClipboardInfo();
    ClipboardInfo.ClipboardInfo = {tclpo_CopyClass};
    if (options.CollectionClass) {
        if (options.MaxItemCount == 0 && ClipboardClass == &ClassType())
            ClipboardInfo.ClipboardInfo = {tclpo_CopyClass, tclpo_ReplaceItems, tclpo_AddItems};
        if (options.MaxItemCount > 0 && Count() >= options.MaxItemCount) return;
        if (ClipboardClass == options.CollectionClass) ClipboardInfo.ClipboardInfo.Include(tclpo_AddItems);
        ClipboardInfo.ClipboardInfo.Include(tclpo_AddNewElement);
        ClipboardInfo.ItemsChangeMsg = options.PropsMsg;
        ClipboardInfo.ItemClassName = CollectionClassUserClassName();
        return;
    }
    if (ClipboardClass == &ClassType()) ClipboardInfo.ClipboardInfo = {tclpo_CopyClass, tclpo_PasteClass};
    ClipboardInfo.ClassChangeMsg = GetClassChangeMsg();
    TCollectionOptions parentOptions;
    if (ParentShowsItemsOf(*this, parentOptions)) {
        const int siblings = ParentQuarvo->Count();
        if (parentOptions.MaxItemCount == 0 || siblings < parentOptions.MaxItemCount) {
            ClipboardInfo.ClipboardInfo.Include(tclpo_AddNewElement);
            ClipboardInfo.ClipboardInfo.Include(tclpo_InsertNewElement);
        }
        if (siblings > parentOptions.MinItemCount) ClipboardInfo.ClipboardInfo.Include(tclpo_DeleteElement);
        ClipboardInfo.ItemsChangeMsg = parentOptions.PropsMsg;
    }
    ClipboardInfo.ItemClassName = GetUserClassName();
}

void TY_Quarvo::CheckBasicClipboardInfo(const TY_ClassInfo* ClipboardClass, quint16 PastePropertiesMsg,
                                        TTY_ClipboardInfo& ClipboardInfo)
{
    ClipboardInfo = TTY_ClipboardInfo();
    ClipboardInfo.ClipboardInfo = {tclpo_CopyClass};
    if (ClipboardClass == &ClassType()) ClipboardInfo.ClipboardInfo.Include(tclpo_PasteClass);
    ClipboardInfo.ClassChangeMsg = PastePropertiesMsg;
    ClipboardInfo.ItemsChangeMsg = 0;
    ClipboardInfo.ItemClassName = GetUserClassName();
    TCollectionOptions parentOptions;
    if (!CollectionClassType() && ParentShowsItemsOf(*this, parentOptions)) {
        ClipboardInfo.ClipboardInfo.Include(tclpo_AddNewElement);
        ClipboardInfo.ClipboardInfo.Include(tclpo_InsertNewElement);
        if (ParentQuarvo->Count() > parentOptions.MinItemCount)
            ClipboardInfo.ClipboardInfo.Include(tclpo_DeleteElement);
    }
}

void TY_Quarvo::CheckCollectionClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                             const TY_ClassInfo* CollectionClass,
                                             TTY_ClipboardInfo& ClipboardInfo, quint16 PropsMsg,
                                             const QString& ItemClassName)
{
    ClipboardInfo = TTY_ClipboardInfo();
    ClipboardInfo.ClipboardInfo = {tclpo_CopyClass};
    if (ClipboardClass == &ClassType())
        ClipboardInfo.ClipboardInfo = {tclpo_CopyClass, tclpo_ReplaceItems, tclpo_AddItems};
    if (ClipboardClass && ClipboardClass == CollectionClass)
        ClipboardInfo.ClipboardInfo.Include(tclpo_AddItems);
    if (CollectionClassType()) ClipboardInfo.ClipboardInfo.Include(tclpo_AddNewElement);
    ClipboardInfo.ClassChangeMsg = 0;
    ClipboardInfo.ItemsChangeMsg = PropsMsg;
    ClipboardInfo.ItemClassName = ItemClassName;
}

void TY_Quarvo::ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption)
{
    if (!ClipClass) return;
    switch (InsertOption) {
    case tclpo_PasteClass:
        AssignClass(ClipClass);
        AfterNewUserCollectionItem();
        break;
    case tclpo_ReplaceItems: AssignClass(ClipClass); break;
    case tclpo_AddItems: {
        const TY_ClassInfo* itemClass = CollectionClassType();
        if (!itemClass || !BeforeUserAddCollectionItem()) return;
        const auto addCopy = [&](const TY_Quarvo& source) {
            InitQuarvoClass(PastedItemClass(source, *itemClass), 0, Count() + 1);
            TY_Quarvo* item = static_cast<TY_Quarvo*>(FItems.back());
            item->AssignClass(&source);
            item->AfterAddCollectionItem();
            item->AfterNewUserCollectionItem();
        };
        if (&ClipClass->ClassType() == &ClassType()) {
            // The whole collection: its items, by the count taken first in
            // case the clipboard object is this collection itself.
            const int n = ClipClass->Count();
            for (int i = 0; i < n; ++i)
                if (const TY_Quarvo* source = ClipClass->AtQuarvo(i)) addCopy(*source);
        } else if (BeforeUserDuplicateCollectionItem(ClipClass)) {
            addCopy(*ClipClass);
        }
        break;
    }
    default: break;
    }
}
