// Layout collections (".YLC", "Quarvo-LayoutReferenceList"): each layout in a
// layout file of its own (".YLO"), the collection holding references to
// those files (a name relative to the collection file's folder and a
// number) and the reports, which name reference numbers.
//
// A reference loads its layout as soon as it is created or loaded while the
// collection has a file name; a missing file leaves it without a layout
// ("Invalid: " and the file), and the run-time copies of the layouts
// (PrepareRuntimeLayouts) then hold an empty layout in its place.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"

#include <QString>

#include <functional>
#include <optional>

class TYClass_LayoutReferenceList;

#define TYClass_LayoutReference_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyString, String, RelativeFileName, SetRelativeFileName, "RelativeFileName")        \
    X(VALUE, 2, TY_PropertyWord16, Word16, ID, SetID, "ID")

class TYClass_LayoutReference : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LayoutReference, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LayoutReference)

public:
    void InitProperties() override;
    void DoneRuntime() override;
    // Loads the layout (AddLayoutRuntimeInstance).
    void AfterCreateOrLoad() override;
    // The loaded layout's display name, else "Invalid: " and RealFileName.
    QString GetUserClassName() const override;
    // 489 when the file exists, 490 when not.
    qint32 GetImageIndex() const override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    // The owning collection (null without one).
    TYClass_LayoutReferenceList* ReferenceList() const;
    // RelativeFileName resolved against the collection file's folder;
    // empty while the collection has no file name.
    QString RealFileName() const;
    // Stores the name relative to that folder, only while the collection
    // has a file name and only when it differs ignoring case.
    void SetRealFileName(const QString& AFileName);

    // Loads the file as a new layout when the collection has a file name,
    // none is loaded yet and the file exists. A file that does not load
    // leaves the reference without a layout.
    void AddLayoutRuntimeInstance();
    void ClearLayoutRuntimeInstance() { FReferencedLayout.reset(); }
    TYClass_Graphic* ReferencedLayout() const { return FReferencedLayout.get(); }

private:
    QuarvoPtr<TYClass_Graphic> FReferencedLayout;
};

#define TYClass_LayoutReferences_ITEMS(X) X(COLLECTION, TYClass_LayoutReference, "")

class TYClass_LayoutReferences : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LayoutReferences, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LayoutReferences)

public:
    void InitProperties() override;
    // "Available layouts" (3511).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 333; }
    // Add, delete and import.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // A reference the user adds gets the next free number at once.
    void AfterUserAddCollectionItem() override;
    // A deleted reference's number leaves every report of the collection.
    void BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved) override;
    // The folder import (ImportFromFolder with the folder the user picks).
    bool ImportCollectionClass() override;

    TYClass_LayoutReference* ReferenceAt(int Index) const
    {
        return CollectionItemClass<TYClass_LayoutReference>(Index);
    }
    TYClass_LayoutReference* ReferenceByID(quint16 ID) const;
    // The smallest positive number no reference has.
    quint16 GetFreeID() const;
    // A reference to the file with the number, its layout loaded.
    TYClass_LayoutReference* AddLayoutReferenceFromYLL(const QString& AFileName, quint16 Number);
    // Every "*.YLO" file of the folder (not its subfolders), in
    // alphabetical order ignoring case, each once, becomes a reference with
    // the next free number and its layout loaded; the number added.
    int ImportFromFolder(const QString& AFolder);

    // The folder dialog of the import: titled "Folder" (1658), starting in
    // StartFolder; no value when the user cancels. Installed by the user
    // interface; without one nothing is imported.
    using TFolderDialog =
        std::function<std::optional<QString>(const QString& Title, const QString& StartFolder)>;
    static void SetFolderDialog(TFolderDialog Dialog);
};

#define TYClass_LayoutReferenceList_ITEMS(X)                                                                 \
    X(CHILD_AT, 1, TYClass_LayoutReferences, 1, LayoutReferences, "LayoutReferences")                        \
    X(CHILD_AT, 2, TYClass_LayoutReports, 2, LayoutReports, "LayoutReports")

class TYClass_LayoutReferenceList : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_LayoutReferenceList, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LayoutReferenceList)

public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // "Layout list" (1552) without a file name, else Displayname.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 144; }
    QString GetClassFileName() const override { return FFileName; }
    void SetClassFileName(const QString& Value) override { FFileName = Value; }
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;

    // The file name without folder, up to its first ".".
    QString Displayname() const;
    bool WasLoaded() const { return !FFileName.isEmpty(); }
    // Whether the reference at the index has a loaded layout.
    bool GetIsValidLayout(int Index) const;

    // Sorts the references by number and fills RuntimeLayouts with a copy
    // of each one's layout (an empty layout for a reference without one):
    // run-time layout n belongs to the n-th reference by number.
    void PrepareRuntimeLayouts();
    TYClass_LayoutCollection* RuntimeLayouts() const { return FRuntimeLayouts.get(); }

    // The header is checked (another identifier or a newer version raise
    // the stream's error); the file name must be set before, so that the
    // references find their files.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // The whole file; every error is raised again with 1632 and the file.
    void LoadFromFile(const QString& AFileName);
    // Through QSaveFile: a failure raises 1709 naming the file and keeps
    // the old file. The references keep their names relative to the file.
    void SaveToFile(const QString& AFileName);

private:
    QString FFileName;
    QuarvoPtr<TYClass_LayoutCollection> FRuntimeLayouts;
};

#define TYClass_LayoutReferenceLists_ITEMS(X) X(COLLECTION, TYClass_LayoutReferenceList, "")

class TYClass_LayoutReferenceLists : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LayoutReferenceLists, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LayoutReferenceLists)
    void InitProperties() override;
};
