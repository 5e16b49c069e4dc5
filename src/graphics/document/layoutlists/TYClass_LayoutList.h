// Layout lists (".YLL", "Quarvo20-LAYLST"): many layouts in one file, each
// with a number unique in the list (its LListID), named groups and reports
// of layouts (reports are printed and exported together, their IDs in page
// order), and named pictures the layouts use as picture sources.
//
// Numbers are repaired on every load (FirstCalculation): a layout without
// one, or with the number of an earlier layout, gets the smallest free
// number, and groups and reports lose the numbers no layout has.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "core/TY_ValueLists.h"
#include "graphics/document/TYClass_Graphic.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TSObject;
class TYClass_LayoutList;

// ---- Named ID lists, groups and reports -----------------------------------------------------------

#define TYClass_NamedIDList_ITEMS(X)                                                                         \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(CHILD, 2, TYClass_IDList, IDs, "IDs")

class TYClass_NamedIDList : public TY_Quarvo {
    QUARVO_CLASS(TYClass_NamedIDList, TY_Quarvo)
    QUARVO_ITEMS(TYClass_NamedIDList)
    void InitProperties() override;
    QString GetUserClassName() const override { return Name(); }
    void SetUserClassName(const QString& AName) override { SetName(AName); }
};

// The common part of a layout group and a layout report: a name and the
// layout numbers (the page order of a report).
#define TYClass_LayoutIDSet_ITEMS(X) X(CHILD, 1, TYClass_NamedIDList, NamedIDs, "NamedIDs")

class TYClass_LayoutIDSet : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LayoutIDSet, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LayoutIDSet)
    void InitProperties() override;
    QString GetUserClassName() const override { return NamedIDs()->Name(); }
    void SetUserClassName(const QString& AName) override { NamedIDs()->SetName(AName); }
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // The owning list's layouts (or collection's references) of the IDs, in
    // the order of the IDs; numbers without a layout are left out.
    void ListViewUI_AddClassesByIDs(TY_Quarvo* ListViewClasses, const QList<qint32>& IDList) override;

    TYClass_IDList* LayoutIDs() const { return NamedIDs()->IDs(); }
};

class TYClass_LayoutGroup : public TYClass_LayoutIDSet {
    QUARVO_CLASS(TYClass_LayoutGroup, TYClass_LayoutIDSet)
    qint32 GetImageIndex() const override { return 129; }
};

class TYClass_LayoutReport : public TYClass_LayoutIDSet {
    QUARVO_CLASS(TYClass_LayoutReport, TYClass_LayoutIDSet)
    void InitHelp() override { SetHelpClassID(3728); }
    qint32 GetImageIndex() const override { return 266; }
};

#define TYClass_LayoutGroups_ITEMS(X) X(COLLECTION, TYClass_LayoutGroup, "")

class TYClass_LayoutGroups : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LayoutGroups, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LayoutGroups)
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(3728); }
    // "Layout groups" (2698).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 129; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    TYClass_LayoutGroup* GroupAt(int Index) const { return CollectionItemClass<TYClass_LayoutGroup>(Index); }
};

#define TYClass_LayoutReports_ITEMS(X) X(COLLECTION, TYClass_LayoutReport, "")

class TYClass_LayoutReports : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LayoutReports, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LayoutReports)
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(3728); }
    // "Reports" (2699).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 129; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    TYClass_LayoutReport* ReportAt(int Index) const
    {
        return CollectionItemClass<TYClass_LayoutReport>(Index);
    }
    // By name ignoring case; -1 / null when absent.
    int GetReportIdxByName(const QString& AName) const;
    TYClass_LayoutReport* GetReportByName(const QString& AName) const;
    // Takes every ID out of every report.
    void RemoveID(quint32 ID);
};

// ---- Pictures -------------------------------------------------------------------------------------

// Picture: the standard elements' picture class (147), made once they have
// registered it; without them a stored one is kept as read.
#define TYClass_LayoutListPicture_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyString, String, PictureName, SetPictureName, "PictureName")

class TYClass_LayoutListPicture : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LayoutListPicture, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LayoutListPicture)
    void InitProperties() override;
    QString GetUserClassName() const override { return PictureName(); }
    void SetUserClassName(const QString& AName) override { SetPictureName(AName); }
    qint32 GetImageIndex() const override { return 70; }
    void InitHelp() override { SetHelpClassID(3728); }
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    TY_Quarvo* Picture() const { return GetChild(2); }
};

#define TYClass_LayoutListPictures_ITEMS(X) X(COLLECTION, TYClass_LayoutListPicture, "")

class TYClass_LayoutListPictures : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LayoutListPictures, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LayoutListPictures)
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(3728); }
    // "Images" (2710).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 129; }
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    TYClass_LayoutListPicture* PictureAt(int Index) const
    {
        return CollectionItemClass<TYClass_LayoutListPicture>(Index);
    }
};

// ---- The layouts ----------------------------------------------------------------------------------

#define TYClass_LayoutCollection_ITEMS(X) X(COLLECTION, TYClass_Graphic, "")

class TYClass_LayoutCollection : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LayoutCollection, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LayoutCollection)
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(3728); }
    // "All layouts" (3514).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 129; }
    // Layouts are edited, never added or deleted here; one must remain.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // Shown in the tree and in lists sorted by display name ignoring case
    // (equal names all shown, in list order).
    void TreeViewUI_CreateChildNodes() override;
    void ListViewUI_AddClasses(TY_Quarvo* ListViewClasses) override;
    std::vector<TYClass_Graphic*> LayoutsByDisplayName() const;

    TYClass_Graphic* LayoutAt(int Index) const { return CollectionItemClass<TYClass_Graphic>(Index); }
    void SetAllToLayoutStyle();
    // No two display names equal ignoring case.
    bool IsLayoutNamesUnique() const;
    // A layout's display name: its description, else "Layout" (3032).
    static QString LayoutDisplayName(const TYClass_Graphic& Layout);
};

// ---- The list -------------------------------------------------------------------------------------

#define TYClass_LayoutList_ITEMS(X)                                                                          \
    X(CHILD_AT, 1, TYClass_LayoutCollection, 1, Layouts, "Layouts")                                          \
    X(CHILD_AT, 2, TYClass_LayoutListPictures, 4, LayoutListPictures, "LayoutListPictures")                  \
    X(CHILD_AT, 3, TYClass_LayoutGroups, 3, LayoutGroups, "LayoutGroups")                                    \
    X(CHILD_AT, 4, TYClass_LayoutReports, 2, Reports, "Reports")

class TYClass_LayoutList : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_LayoutList, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LayoutList)

public:
    static constexpr qint16 kOldStreamClassID = 3006;

    void InitProperties() override;
    void InitHelp() override;
    // The file name without folder and extension; else the archive name.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 144; }
    QString GetClassFileName() const override { return FFileName; }
    void SetClassFileName(const QString& Value) override { FFileName = Value; }
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;

    // ---- Layouts
    int LayoutCount() const { return Layouts()->Count(); }
    TYClass_Graphic* LayoutAt(int Index) const { return Layouts()->LayoutAt(Index); }
    int IndexOfLayout(const TYClass_Graphic* Layout) const;
    void AtFreeLayout(int Index);
    // The list's collection becomes the layout's owner.
    void AtInsertLayout(int Index, QuarvoPtr<TYClass_Graphic> Layout);
    // Gives the layout the smallest free number, appends it and marks the
    // list modified; returns the number.
    quint16 AddLayout(QuarvoPtr<TYClass_Graphic> Layout);
    // Old becomes a copy of New in place, keeping its number and owner.
    void ExchangeLayout(TYClass_Graphic& Old, const TYClass_Graphic& New);
    // Takes the number out of every group and report, then frees the
    // layout; nothing when no layout has it.
    void DeleteLayout(quint16 Number);
    // The layout of the number; else the first one when FirstWhenNotFound
    // (null for an empty list); else null.
    TYClass_Graphic* GetLayoutByLListID(quint16 Number, bool FirstWhenNotFound) const;
    // The first layout whose non-empty description equals the name
    // exactly (case matters); -1.
    qint32 GetLListIDByName(const QString& AName) const;
    // The smallest positive number no layout has.
    quint16 GetFreeLListID() const;

    // ---- Pictures (names ignoring case; an empty name finds nothing)
    TYClass_LayoutListPicture* GetLayoutListPictureByName(const QString& AName) const;
    TY_Quarvo* GetPictureByName(const QString& AName) const;
    void GetImageNames(QStringList& AList) const;

    // ---- Reports
    // Every layout of the report that exists has the page size of the
    // report's first layout; true when that one does not exist and for a
    // report without numbers (nothing to differ).
    bool EqualReportPageSizes(const TYClass_LayoutReport& Report) const;
    // The report's first number; -1 for an empty report or a bad index.
    qint32 GetFirstLayoutIdxOfReport(const TYClass_LayoutReport& Report) const;
    qint32 GetFirstLayoutIdxOfReport(int ReportIndex) const;
    TYClass_Graphic* GetFirstLayoutOfReport(const TYClass_LayoutReport& Report) const;

    // ---- Load, calculation, save
    // The header ("Quarvo20-LAYLST"; another identifier or a newer version
    // raise the stream's error), then the body by the file's version: 15
    // and lower through the legacy converter, 16 with single-byte texts,
    // 17 and 18 as written; then FirstCalculation.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // The whole file; every error is raised again with 1632 and the file.
    void LoadFromFile(const QString& AFileName);
    // Repairs the numbers, makes every item a layout with a fresh run-time
    // number, and drops the group and report entries of missing layouts.
    void FirstCalculation();
    // Through QSaveFile: a failure raises 1709 naming the file and keeps
    // the old file. Every layout is marked as a layout first.
    void SaveToFileExt(const QString& AFileName);
    // Exports the list as a layout collection: a layout file per layout in
    // the folder named after the collection file, and the collection file.
    // Duplicate display names (5646) and an existing folder (10059) are
    // refused before anything is created.
    void SaveTOYLR(const QString& AFileName);

    // The converter of lists of the older program generation (version 15
    // and lower); without one they are refused with a clear message. The list
    // it fills starts from its defaults and is kept only when it succeeds.
    using TLegacyConverter =
        std::function<void(std::unique_ptr<TSObject> Legacy, TYClass_LayoutList& Target)>;
    static void SetLegacyConverter(TLegacyConverter Converter);

    // Run time.
    QString ADCName;
    bool BadLayoutList = false;
    qint32 ActLayoutNumb = 0;
    // The quick-view folder that shows the list (not owned).
    TY_Quarvo* QuickViewFolder = nullptr;

private:
    QString FFileName;
};

#define TYClass_LayoutLists_ITEMS(X) X(COLLECTION, TYClass_LayoutList, "")

class TYClass_LayoutLists : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LayoutLists, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LayoutLists)
    void InitProperties() override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
};

// ---- Shared helpers -------------------------------------------------------------------------------

// The smallest positive number not in Used (0 when 1 to 65535 are all used).
quint16 SmallestFreeNumber(const QList<quint32>& Used);

// The numbers 1 to 65535 in use, handing out the smallest free one. Numbers
// are only ever added, so the smallest free one never goes down: a repair
// that numbers thousands of layouts takes each in a step, not in a scan.
class TQuarvoFreeNumbers {
public:
    void MarkUsed(quint32 Number)
    {
        if (Number >= 1 && Number <= 0xFFFF) FUsed[Number] = true;
    }
    bool IsUsed(quint32 Number) const { return Number >= 1 && Number <= 0xFFFF && FUsed[Number]; }
    // The smallest free number, now used; 0 when none is left.
    quint16 Take();

private:
    std::vector<bool> FUsed = std::vector<bool>(0x10000, false);
    quint32 FNext = 1;
};
// Writes the stream through QSaveFile: a failure raises 1709 naming the
// file and leaves the old file as it was.
void QuarvoSaveStreamToFile(const TQuarvoStream& S, const QString& AFileName);
// Puts Item at Index of Collection with Collection as its owner.
void QuarvoAdoptItem(TY_Quarvo& Collection, int Index, QuarvoPtr<TY_Quarvo> Item);
// The bytes of a list or collection file; 3692 for a missing one.
QByteArray QuarvoReadListFile(const QString& AFileName);
