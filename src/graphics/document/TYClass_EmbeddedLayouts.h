// The layout snippets of a document: the references to layout files whose
// elements a layout shows on a layer of their own, each with the options of
// that layer, and the collection that holds them. Only the references are
// stored; the elements are inserted at run time, and the document that does
// that is reached through IQuarvoLayoutSnippets.
#pragma once

#include "core/TY_Quarvo.h"

class TYClass_EmbeddedLayout;
class TYClass_EmbeddedLayouts;

// A file that is missing under its exact name but present in its folder
// with other case (names written on a system that ignores case): that
// file; else the name unchanged. Also used by the layout collections.
QString ExistingNameIgnoringCase(const QString& FileName);
// Whether two names of layout files name the same file: equal ignoring case,
// as the system that wrote them compared them, or the same file once links
// are followed ("loop/A.YLO" with loop a link to its own folder is A.YLO).
bool SameLayoutFile(const QString& A, const QString& B);

// What an embedded layout asks of the document that shows its elements:
// taking them out again before its entry changes or goes. Offered by the
// document that inserts snippets; without one no elements were inserted.
class IQuarvoLayoutSnippets {
public:
    static constexpr const char* IID = "6B0C9E47-2D15-4F3A-8A60-C41E7B93D528";
    virtual ~IQuarvoLayoutSnippets() = default;
    // Removes the elements, layer and frame queries of one snippet and
    // resets its run-time state.
    virtual void LAYOUTSNIPPETS_RemoveLayout(TYClass_EmbeddedLayout& Snippet) = 0;
    // The same for every snippet of the document.
    virtual void LAYOUTSNIPPETS_RemoveLayouts() = 0;
};

// Options: bit 0 visible, bit 1 on the screen, bit 2 on the printer, bit 3
// in the quick-view settings (0, 1 and 2 when new).
#define TYClass_EmbeddedLayoutLayer_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyInt32, Int32, Options, SetOptions, "Options")

class TYClass_EmbeddedLayoutLayer : public TY_Quarvo {
    QUARVO_CLASS(TYClass_EmbeddedLayoutLayer, TY_Quarvo)
    QUARVO_ITEMS(TYClass_EmbeddedLayoutLayer)

    enum TOption : int {
        elo_LayerVisible = 0,
        elo_LayerScreen = 1,
        elo_LayerPrinter = 2,
        elo_LayerQuickSetting = 3,
    };

    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(10424); }
    // "Drawing layer properties" (2019).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 210; }

    bool Option(int Bit) const { return (quint32(Options()) >> Bit) & 1u; }
    void SetOption(int Bit, bool Value);
    bool LayerVisible() const { return Option(elo_LayerVisible); }
    void SetLayerVisible(bool Value) { SetOption(elo_LayerVisible, Value); }
    bool LayerScreen() const { return Option(elo_LayerScreen); }
    void SetLayerScreen(bool Value) { SetOption(elo_LayerScreen, Value); }
    bool LayerPrinter() const { return Option(elo_LayerPrinter); }
    void SetLayerPrinter(bool Value) { SetOption(elo_LayerPrinter, Value); }
    bool LayerQuickSetting() const { return Option(elo_LayerQuickSetting); }
    void SetLayerQuickSetting(bool Value) { SetOption(elo_LayerQuickSetting, Value); }
};

// LayoutFileName: the layout file as stored, relative to the folder of the
// embedding document. IsActive (new true): the snippet is inserted.
// ForeGround: its elements come in front of the layout's own. FitToDestination:
// it takes the layout's page size. Name: the user's name of the entry.
// AbsoluteFileName: the resolved file, renewed before every insertion and
// copy. AddFrameQueries (new true): its frames' queries join the layout's frame.
#define TYClass_EmbeddedLayout_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, LayoutFileName, SetLayoutFileName, "LayoutFileName")              \
    X(VALUE, 2, TY_PropertyByte, Boolean, IsActive, SetIsActive, "IsActive")                                 \
    X(VALUE, 3, TY_PropertyByte, Boolean, ForeGround, SetForeGround, "ForeGround")                           \
    X(VALUE, 4, TY_PropertyByte, Boolean, FitToDestination, SetFitToDestination, "FitToDestination")         \
    X(CHILD_AT, 5, TYClass_EmbeddedLayoutLayer, 1, EmbeddedLayoutLayer, "EmbeddedLayoutLayer")               \
    X(VALUE, 6, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 7, TY_PropertyString, String, AbsoluteFileName, SetAbsoluteFileName, "AbsoluteFileName")        \
    X(VALUE, 8, TY_PropertyByte, Boolean, AddFrameQueries, SetAddFrameQueries, "AddFrameQueries")

class TYClass_EmbeddedLayout : public TY_Quarvo {
    QUARVO_CLASS(TYClass_EmbeddedLayout, TY_Quarvo)
    QUARVO_ITEMS(TYClass_EmbeddedLayout)

    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // The layer number, the message and copies of the child layouts.
    void AssignRuntime(const TY_Quarvo* Source) override;
    void InitHelp() override { SetHelpClassID(10422); }
    // Name, else LayoutFileName, else "Layout snippet" (1993).
    QString GetUserClassName() const override;
    // 481 when not active; active 482, or 483 with a message.
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 301; }
    // The copy carries the absolute name of the file.
    void CopyToClipboard() override;
    // Pasting an embedded layout over this one takes the snippet's elements
    // out first and keeps the pasted file, named relative to this document.
    void ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption) override;

    TYClass_EmbeddedLayoutLayer* LayoutLayer() const { return EmbeddedLayoutLayer(); }

    // ---- File names. The base is the file of the nearest owning document;
    // without one (or before it was saved) names stay as they are, with "\"
    // read as "/".
    QString GetRelativeLayoutFileName(const QString& FileName) const;
    // LayoutFileName resolved; a file that does not exist under that exact
    // name is looked up ignoring case in its folder (names stored on systems
    // that ignore case).
    QString GetAbsoluteLayoutFileName() const;
    void RefreshAbsoluteLayoutFileName() { SetAbsoluteFileName(GetAbsoluteLayoutFileName()); }

    // ---- Messages collected while the snippet is inserted
    QString Message() const { return FMessage; }
    void AddMessage(const QString& Text);
    void ClearMessage() { FMessage.clear(); }
    // Its own message followed by the non-empty messages of its child
    // layouts, one per line.
    void BuildSummaryMessage();

    // ---- Recursion checks (names compared ignoring case)
    // Its own absolute file is Name, or a child layout at any depth depends on it.
    bool DependingOn(const QString& AbsoluteName) const;
    // A child layout at any depth has that absolute file.
    bool HasChildLayoutName(const QString& AbsoluteName) const;

    // ---- Run-time state while the snippet's elements are inserted
    // The layer that holds them; -1 while none are inserted.
    qint32 CurrentLayerNumber = -1;
    // The snippet's own snippets, filled when it is inserted (owned).
    TYClass_EmbeddedLayouts* ChildLayouts() const { return FChildLayouts.get(); }
    // Layer -1, no message, no child layouts.
    void ResetRuntimeState();

private:
    QString FMessage;
    QuarvoPtr<TYClass_EmbeddedLayouts> FChildLayouts;
};

#define TYClass_EmbeddedLayouts_ITEMS(X) X(COLLECTION, TYClass_EmbeddedLayout, "")

class TYClass_EmbeddedLayouts : public TY_Quarvo {
    QUARVO_CLASS(TYClass_EmbeddedLayouts, TY_Quarvo)
    QUARVO_ITEMS(TYClass_EmbeddedLayouts)

    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(10422); }
    // "Layout snippets" (1992).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 480; }
    quint16 GetClassChangeMsg() const override { return 301; }
    // Add, insert, delete, up and down; message 301; hint 3256.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // Items named "Layout snippet" (1993).
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // The copy carries the absolute names of the files.
    void CopyToClipboard() override;
    // Takes every snippet's elements out first; afterwards every entry is
    // named relative to this document.
    void ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption) override;
    // The snippet's elements go before its entry does.
    void BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved) override;

    TYClass_EmbeddedLayout* LayoutAt(int Index) const
    {
        return CollectionItemClass<TYClass_EmbeddedLayout>(Index);
    }
    TYClass_EmbeddedLayout* AddLayout() { return AddClassToCollection<TYClass_EmbeddedLayout>(); }
    // At least one entry is active.
    bool HasActiveLayouts() const;
    // Inserting a snippet of that absolute file would embed the document in
    // itself: the owning document is that file, or an entry has it among its
    // child layouts at any depth (names compared ignoring case).
    bool HasLayoutName(const QString& AbsoluteName) const;
    void RefreshAbsoluteLayoutFileNames();
};

// EmbeddedLayouts: the snippets.
#define TYClass_EmbeddedLayoutsConfig_ITEMS(X)                                                               \
    X(CHILD, 1, TYClass_EmbeddedLayouts, EmbeddedLayouts, "EmbeddedLayouts")

class TYClass_EmbeddedLayoutsConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_EmbeddedLayoutsConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_EmbeddedLayoutsConfig)
    void InitProperties() override;
};
