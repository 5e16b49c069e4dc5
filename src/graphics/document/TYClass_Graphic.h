// The graphic document: the root object of every graphic and layout. It
// holds a few stored values and owns its page, its layers, its element
// list, its section and site-plan definitions and its configuration objects
// as children; its kind follows from its option bits and its owners. It
// offers IQuarvoGraphic to the elements below it, and tells the window that
// shows it about changes through a sink (IQuarvoGraphicWindowSink). Every
// member is defined in this library; the work of the higher libraries on a
// document is their collaborators': its editing (TQuarvoGraphicEditing,
// graphics/document/editing), the operations over its object frames
// (TQuarvoGraphicOperations, graphics/operations) and its quick view
// (TQuarvoGraphicQuickView, graphics/quickview), each holding the document.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/document/IQuarvoGraphicSectionPage.h"
#include "graphics/document/IQuarvoReportExport.h"
#include "graphics/document/TYClass_EmbeddedLayouts.h"
#include "graphics/document/TYClass_GraphicDocumentsCache.h"
#include "graphics/document/TYClass_GraphicObjects.h"
#include "graphics/document/TYClass_Layers.h"
#include "graphics/document/TYClass_MultiSelectedObjects.h"
#include "graphics/document/TYLO_BackSteps.h"
#include "graphics/document/TYO_SectionTool.h"
#include "graphics/document/element/IQuarvoGraphic.h"
#include "graphics/document/element/IQuarvoGraphicImports.h"
#include "model/objects/IQuarvoObjectTypeDefinitionsCache.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitionsCache.h"

#include <QImage>
#include <QRegion>
#include <QStringList>

#include <any>
#include <functional>
#include <memory>

class IQuarvoSpreadsheet;
class TQuarvoDC;
class TQuarvoPrinter;
class TWO_System;
class TYClass_Database;
class TYClass_ObjectType;
class TYClass_ObjectTypeDefinitions;
class TYClass_GraphicExtConfig;
class TYClass_StringList;
class TYClass_LinkMapItems;
class TYClass_TableStructure;
class TYClass_QuarvoObject;
class TYClass_YQResult;
class TExtMemIniFile;
class TYClass_BasicSign;
class TYClass_GraphicSign;
class TYClass_UGL_Layers;
class TYClass_SectionLayerInfos;
class TYClass_ProjectionParams;
class TYClass_Section;
class TYClass_Record;
class QObject;
class TYClass_Table;

// The window that shows a document: every code the document sends or posts
// reaches notify (codes 4, 16, 30, 34 and the editing codes alike).
class IQuarvoGraphicWindowSink {
public:
    virtual ~IQuarvoGraphicWindowSink() = default;
    virtual void notify(qint32 Code, qint64 Argument) = 0;
};

// Descriptor, DisplayName, Options of an object type.
#define TYClass_ObjectTypeDescription_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyString, String, Descriptor, SetDescriptor, "Descriptor")                          \
    X(VALUE, 2, TY_PropertyString, String, DisplayName, SetDisplayName, "DisplayName")                       \
    X(VALUE, 3, TY_PropertyWord32, Word32, Options, SetOptions, "Options")

class TYClass_ObjectTypeDescription : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ObjectTypeDescription, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ObjectTypeDescription)
    void InitProperties() override;
};

// The attribute structures of drawn lines and polylines: the object type
// they come from and its two structures.
#define TYClass_GraphicAttributes_ITEMS(X)                                                                   \
    X(CHILD, 1, TYClass_ObjectTypeDescription, ObjectTypeDescription, "ObjectTypeDescription")               \
    X(CHILD, 2, TYClass_TableStructure, LineAttributes, "LineAttributes")                                    \
    X(CHILD, 3, TYClass_TableStructure, PolylineAttributes, "PolylineAttributes")

class TYClass_GraphicAttributes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GraphicAttributes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GraphicAttributes)
    void InitProperties() override;

    // The object-type description has a descriptor.
    bool Defined() const;
    // Both structures reset; the type's descriptor, display name and options
    // copied; of its core structures (looked up in Definitions) the one whose
    // description option (ident 3) is 2 becomes the line attributes, the one
    // whose option is 1 the polyline attributes.
    void SetFromObjectType(const TYClass_ObjectType& ObjectType,
                           const TYClass_ObjectTypeDefinitions& Definitions);
    // The type of that descriptor in the program's object-type definitions;
    // nothing when there is none.
    void SetNewLTPDescriptor(const QString& Descriptor);
};

// UnitSystemFixed, UnitSystemGUIDs, DefaultUnitSystem, AllowQuickConfig.
#define TYClass_GraphicUnitSystems_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyByte, Boolean, UnitSystemFixed, SetUnitSystemFixed, "UnitSystemFixed")            \
    X(CHILD, 2, TYClass_StringList, UnitSystemGUIDs, "UnitSystemGUIDs")                                      \
    X(VALUE, 3, TY_PropertyString, String, DefaultUnitSystem, SetDefaultUnitSystem, "DefaultUnitSystem")     \
    X(VALUE, 4, TY_PropertyByte, Boolean, AllowQuickConfig, SetAllowQuickConfig, "AllowQuickConfig")

class TYClass_GraphicUnitSystems : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GraphicUnitSystems, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GraphicUnitSystems)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    void InitHelp() override { SetHelpClassID(11025); }
    // "Unit systems" (8385).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 509; }

    // Run time: the quick view changed the default unit system; cleared
    // after every create and load.
    bool QVCDefaultUnitSystemChanged = false;
};

// The run-time states of a document.
enum TGraphicState : quint8 {
    gsta_InBackStepStore = 0,
    gsta_InRemoveFromUI = 1,
    gsta_InFirstCalculation = 2,
};

// LListID: the ID inside its layout list. GraphicOptions: bit 0 layout,
// bit 2 quick layout, bit 3 sample-description layout; the others kept as
// loaded. Description: the title. ReferenzGraphicOptions: reserved, kept.
// Children 8, 9, 10, 13 and 14 (cross sections, site plans and the
// quick-view configuration) are declared by class ID: until their class is
// registered a stored one is kept as read and written back unchanged.
// GraphicExtConfig: the optional features (portal, extra parameters, the
// layout overview's filter, layout snippets).
#define TYClass_Graphic_ITEMS(X)                                                                             \
    X(VALUE, 1, TY_PropertyWord16, Word16, LListID, SetLListID, "LListID")                                   \
    X(VALUE, 2, TY_PropertyWord32, Word32, GraphicOptions, SetGraphicOptions, "GraphicOptions")              \
    X(VALUE, 3, TY_PropertyString, String, Description, SetDescription, "Description")                       \
    X(CHILD, 4, TYClass_GraphicLayers, GraphicLayers, "GraphicLayers")                                       \
    X(CHILD, 5, TYClass_GraphicPage, GraphicPage, "GraphicPage")                                             \
    X(CHILD, 6, TYClass_GraphicObjects, GraphicObjects, "GraphicObjects")                                    \
    X(VALUE, 7, TY_PropertyWord32, Word32, ReferenzGraphicOptions, SetReferenzGraphicOptions,                \
      "ReferenzGraphicOptions")                                                                              \
    X(CHILD, 11, TYClass_GraphicExtConfig, GraphicExtConfig, "GraphicExtConfig")                             \
    X(CHILD, 12, TYClass_GraphicAttributes, GraphicAttributes, "GraphicAttributes")                          \
    X(CHILD, 15, TYClass_GraphicUnitSystems, GraphicUnitSystems, "GraphicUnitSystems")                       \
    X(CHILD, 16, TYClass_ObjectTypeDefinitionsCache, ObjectTypeDefinitionsCache, "ObjectTypeDefinitionsCache")

class TYClass_Graphic : public TY_Quarvo,
                        public IQuarvoGraphic,
                        public IQuarvoObjectTypeDefinitionsCache,
                        public IQuarvoGraphicImports,
                        public IQuarvoLayoutSnippets,
                        public IQuarvoGraphicSectionPage,
                        public IQuarvoStream {
    QUARVO_CLASS(TYClass_Graphic, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Graphic)

    // The class IDs of the children that come with later libraries, and of
    // the owners the kinds are told by.
    static constexpr quint16 kSectionClassID = 223;
    static constexpr quint16 kSObjectFrameClassID = 137;
    static constexpr quint16 kMObjectFrameClassID = 321;
    static constexpr quint16 kSitePlanClassID = 299;
    static constexpr quint16 kQVConfigClassID = 446;
    static constexpr quint16 kSectionsClassID = 343;
    static constexpr quint16 kSiteplansClassID = 792;
    static constexpr quint16 kLayoutCollectionClassID = 201;
    static constexpr quint16 kLayoutListClassID = 202;
    static constexpr quint16 kLayoutListPicturesClassID = 206;
    static constexpr quint16 kPictureClassID = 147;
    static constexpr quint16 kElementClassID = 110;

    // The option bits of GraphicOptions.
    static constexpr int kOptionLayout = 0;
    static constexpr int kOptionQuickLayout = 2;
    static constexpr int kOptionSampleDescription = 3;

    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // Page 1 of 1; the quick-layout bit cleared (also after every load).
    void AfterCreateOrLoad() override;
    // A loaded document gets a new SessionID.
    void AfterTGLoad() override;
    // A copy gets a SessionID of its own.
    void AssignRuntime(const TY_Quarvo* Source) override;
    void InitHelp() override { SetHelpClassID(33); }
    QString GetClassFileName() const override { return FFileName; }
    void SetClassFileName(const QString& Value) override { FFileName = Value; }
    // The description when it is not empty, else "Layout" (3032) or "Graphic" (1169).
    QString GetUserClassName() const override;
    // 145 for a layout, 59 for a graphic.
    qint32 GetImageIndex() const override;
    // "YLO" or "YGF".
    QString GetDocumentType() const override;
    // No clipboard support for the document as a whole.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    void TreeViewUI_CreateChildNodes() override;
    TY_Quarvo* TreeViewUI_DefaultClass() override { return GraphicLayers(); }
    // TYFrame_GraphicReadOnly when it cannot be edited, TYFrame_GraphicLayout
    // for a layout list, else the base's choice.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;
    // 3728 for the layout list's class ID, else 33.
    qint32 GetHelpClassID(int ReferenzType) const override;

    // ---- Children declared by class ID (null while their class is not
    // registered and none was stored; a stored one is its generic node).
    TY_Quarvo* MasterCross() const { return GetChild(8); }
    TY_Quarvo* MasterSitePlan() const { return GetChild(9); }
    TY_Quarvo* QVConfig() const { return GetChild(10); }
    TY_Quarvo* SubSections() const { return GetChild(13); }
    TY_Quarvo* SubSiteplans() const { return GetChild(14); }

    // ---- Kinds
    bool IsLayout() const;
    // Changes bit 0 only: a document in a layout collection stays a layout.
    void SetIsLayout(bool Value) { SetGraphicOption(kOptionLayout, Value); }
    bool IsQuickLayout() const { return GraphicOption(kOptionQuickLayout); }
    void SetIsQuickLayout(bool Value) { SetGraphicOption(kOptionQuickLayout, Value); }
    bool IsSampleDescriptionLayout() const { return GraphicOption(kOptionSampleDescription); }
    void SetIsSampleDescriptionLayout(bool Value) { SetGraphicOption(kOptionSampleDescription, Value); }
    // An owner is a layout list, or the layout-list reference is set.
    bool IsInLayoutList() const;
    // A quick layout whose page information counts more than one
    // single-object frame.
    bool IsTiledQuickLayout() const;
    // An owner is a graphic element: the document is a picture's content.
    bool IsInsertedPicture() const;
    bool CanEdit() const { return !IsQuickLayout(); }
    bool GraphicOption(int Bit) const { return (GraphicOptions() >> Bit) & 1u; }
    void SetGraphicOption(int Bit, bool Value);
    quint8 ActLayer() const { return GraphicLayers()->ActLayer(); }

    // ---- Version names of an automation caller
    // The text before the first tab is the borehole version name; with a
    // tab, the text after it the well version name.
    void SetCOM_VersionName(const QString& Value);
    QString BoreholeVersionName() const { return FCOMBoreholeVersionName; }
    QString WellVersionName() const { return FCOMWellVersionName; }

    // ---- Files
    // The file kinds of the graphic family and their extensions.
    static constexpr const char16_t* kGraphicStmID = u"Quarvo20-CADGRF";
    static constexpr const char16_t* kLayoutStmID = u"Quarvo20-CADSHB";
    static constexpr qint16 kOldStreamClassID = 3000;
    // Old class ID 3000 with "Quarvo20-CADSHB" for a layout, else with
    // "Quarvo20-CADGRF"; both written as version 0.18.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // With embedded layouts enabled and one of them active, the elements,
    // layers and frame queries the layout snippets inserted are left out
    // of the stream; they are put back afterwards, also when the save
    // fails. Otherwise the whole document.
    void SaveQuarvoClassToStream(TQuarvoStream& S) override;
    // The extended configuration enables embedded layouts and at least one
    // of them is active (read by ident, so that a configuration kept as
    // loaded answers as the registered class does).
    bool HasActiveEmbeddedLayouts() const;
    // The header must name a graphic or a layout (else 1633 with
    // "Quarvo20-CADSHB") of a version up to 0.18 (else 1634); its errors
    // pass unchanged. The body is read by its low version byte: 16 with
    // single-byte texts in the configured ANSI code page, 17 and 18 with
    // UTF-16 texts, 15 and lower by the installed legacy converter. Any
    // error of the body is raised again with the line 1631 (category 10).
    // On success the document is unchanged and not new, its exception stack
    // holds only the converter's note.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // A document without description takes the file name up to its first
    // "."; the document is written into a temporary file that replaces the
    // old one only when it is complete (1709 otherwise, the old file left
    // as it was). Then it counts as saved: unchanged, not new, its file
    // name set.
    void SaveToFile(const QString& FileName);
    // Reads the whole file and loads it; a missing file raises 3692, every
    // error gets the line 1632 with the file name (category 10). On the
    // user-interface thread the progress window shows "Open graphic"; off it
    // no window and no prompt is started. The sink becomes the window.
    void LoadFromFileExt(const QString& AFileName, IQuarvoGraphicWindowSink* AMsgWin);
    void LoadFromFileExt(const QString& AFileName) { LoadFromFileExt(AFileName, nullptr); }
    // A new independent document with the same content, a layout when
    // AsLayout; without file name and window, nothing selected. The source
    // is left as it was, also when the copy fails.
    // With LayoutListLost, a copy of a layout of a layout list takes over
    // the list's pictures its elements show (BeforeLayoutListLost).
    QuarvoPtr<TYClass_Graphic> GetCopyOfGraphic(bool AsLayout, bool LayoutListLost);
    // Before the document leaves LayoutList (nothing when null): every
    // element at any depth that shows a picture of the list takes a copy of
    // it; elements whose picture the list does not have stay as they are.
    void BeforeLayoutListLost(TY_Quarvo* LayoutList);
    // "untitled" (1042) for a new document, else the file name without folder.
    QString GetShortFileName() const;
    // The description, else the short file name without extension, as a
    // valid file name (MakeValidFileName).
    QString GetPrintFileName() const;
    // The stored default layout list (registry "ChildWindows\GRFMAIN",
    // section "LayoutList", value "Default"); empty when none is stored.
    static QString DefaultLayoutListFileName();
    // The file is the default layout list (names compared ignoring case).
    static bool IsDefaultLayoutList(const QString& FileName);
    // The recent graphic files, newest first, at most 10: a file in the list
    // moves to the top, a new one goes to the top and pushes out the oldest.
    static void AddGraphicHistoryFile(QStringList& List, const QString& FileName);
    // The same on the global configuration's list (nothing without one).
    static void AddToGraphicHistory(const QString& FileName);

    // The reader of documents of the older program generation: it fills the
    // document from the legacy object read from the stream, and answers
    // whether the document got chart elements (the load then adds note 3438).
    // The document it fills starts from its defaults and is kept only when
    // the conversion succeeds. Installed by the converter's library; without
    // one such documents are refused.
    using TLegacyConverter = std::function<bool(std::unique_ptr<TSObject> Legacy, TYClass_Graphic& Target)>;
    static void SetLegacyConverter(TLegacyConverter Converter);

    // The version of the document file being loaded on this thread (both
    // document identifiers alike), else the written version 0.18. Loads on
    // other threads never see it.
    static void LoadingStreamVersion(quint8& Hi, quint8& Lo);
    // Sets the version LoadingStreamVersion answers on this thread while it
    // lasts: a document's load, or the load of a file that holds documents
    // (a layout list's version is its layouts' version). Scopes nest.
    class TLoadingVersionScope {
    public:
        TLoadingVersionScope(quint8 Hi, quint8 Lo);
        ~TLoadingVersionScope();
        TLoadingVersionScope(const TLoadingVersionScope&) = delete;
        TLoadingVersionScope& operator=(const TLoadingVersionScope&) = delete;

        const quint8 VersionHi;
        const quint8 VersionLo;

    private:
        TLoadingVersionScope* FOuter;
    };
    // A graphic is being loaded from a file on this thread.
    static bool IsGraphicLoading();

    // The owning layout list's file (the reference first), else the
    // document's own; and its folder.
    QString GetGraphSourceFileName() const;
    QString GetGraphSourceFolder() const;

    // ---- Run-time state
    qint16 SessionID() const { return FSessionID; }
    // The next value of the one process-wide 16-bit counter (at -1 it
    // restarts at 0, then it counts up), advanced atomically: loader threads
    // create documents too.
    void CreateSessionID();
    static qint16 SessionIDCounter();
    static void SetSessionIDCounter(qint16 Value);
    bool HasGraphicState(TGraphicState State) const { return FGraphicStates & (1u << State); }
    bool NotHasGraphicState(TGraphicState State) const { return !HasGraphicState(State); }
    void IncludeGraphicState(TGraphicState State) { FGraphicStates |= quint8(1u << State); }
    void ExcludeGraphicState(TGraphicState State) { FGraphicStates &= quint8(~(1u << State)); }
    const QStringList& ExceptionStack() const { return FExceptionStack; }
    void ClearExceptionStack() { FExceptionStack.clear(); }
    TYClass_MultiSelectedObjects* MultiSelected() const { return FMultiSelected.get(); }
    // The one-item collector that borrows the single selected element (an
    // element that is freed leaves it at once); null outside the run time.
    TY_Quarvo* SelectedElementCollector() const { return FSelectedElement.get(); }
    // The layers the section tool picked; each document has its own.
    TYO_SectionTool* SectionTool() const { return FSectionTool.get(); }
    bool SectionToolStarted() const { return FSectionTool && FSectionTool->ToolStarted; }
    // The layout list a quick-view layout belongs to (not owned).
    void SetLayoutListReference(TY_Quarvo* List) { FLayoutListReference = List; }
    TY_Quarvo* LayoutListReference() const { return FLayoutListReference; }
    // The layout snippet this document was loaded for (not owned).
    void SetEmbeddedLayoutReference(TY_Quarvo* Snippet) { FEmbeddedLayoutReference = Snippet; }
    TY_Quarvo* EmbeddedLayoutReference() const { return FEmbeddedLayoutReference; }
    const TIntRect& OldUpdateRect() const { return FOldUpdateRect; }
    void SetOldUpdateRect(const TIntRect& Rect) { FOldUpdateRect = Rect; }
    const TIntRect& NewUpdateRect() const { return FNewUpdateRect; }
    bool IsNewGraph = true;
    bool IsBadGraph = false;
    bool IsBadQVCGraph = false;
    bool IsChangedGraph = false;
    qint64 TheSize = 0;
    qint32 PrintPageCounter = 1;
    qint32 PrintFrameResolution = 1000;
    QString CurrentElementName;

    // ---- Calculation (the elements lay themselves out and compute their pages)
    // The first calculation after a load: the elements calculate on the
    // display's information context with gsta_InFirstCalculation set, the
    // sign libraries they use are loaded (errors there are ignored); on
    // every path the selection is reset, the active layer shown (code 5)
    // and the databases' choose-or-rename state reset.
    void CALC_Initialization();
    // CalcDraw of every top-level element in list order, then SetGRLPagesC
    // (also when an element raises).
    void CalcAllDraw(TQuarvoDC& CalcDC, bool CalcAfterLoad);
    // The same on a display information context, not after a load.
    void CalcAllDraw();
    // The page count from the top-level elements (at least 1), the active
    // page within it; code 4 posted unless the document is a picture's.
    void SetGRLPagesC();
    // Every top-level group refreshes its data; then SetGRLPagesC.
    void FullReCalculation(bool ClearFrameQueryParams);
    void CalcAllWorldCoord();
    // Every selected element at any depth corrects the move offsets.
    void CheckByXByY(int ActCorner, bool DrawNewPoly, bool ShiftPressed, qint32 World2, qint32& ByX,
                     qint32& ByY);
    // The old and the new update rectangle in device values, united into InvRgn.
    void CalcInvRgn(const TWO_System& ScreenWorld, QRegion& InvRgn) const;
    // The layers' element counts: every element at any depth counts on its own layer.
    void CountLayerElements();
    void LoadUsedSgnTabs(const QString& ChangeQUARDEF);
    // The sign library named in the editor options ("UserPalOpt",
    // "ChangeQUARDEF") becomes every element's sign library.
    void ChangeQUARDEFSign();
    // Every top-level group is told; when one reacted the document is
    // calculated again and redrawn.
    void ADCDataChanged(TYClass_Database* DataBase);
    // The variable texts that show quick-view selectors build their pictures anew.
    void CALC_SelectorContentTextElements();
    void CheckLegendCalcDraw();
    bool INFO_NeedLegendReCalc() const;
    void ATTRIBUTES_ChangeLTPDescriptor(const QString& NewDescriptor);
    void EXCEPTION_ClearStack() { ClearExceptionStack(); }
    // The page being shown, drawn and printed (from 1).
    qint32 ActivePage() const { return GraphicPage()->PageInformation.CurrentPage; }
    void SetActivePage(qint32 Page);
    qint32 PageCount() const { return GraphicPage()->PageInformation.PageCount; }

    // ---- Output
    // The page (0, 0, page width, page height).
    TIntRect GetFullPageRect() const;
    // The page mapped onto DestRect (left, top, right, bottom): centred
    // and fitted with its aspect ratio when Fit, else stretched.
    std::unique_ptr<TWO_System> InitStretchDraw(const TIntRect& DestRect, bool Fit) const;
    // The whole page drawn into DestRect with a copy of DrawOpt.
    void StretchDraw(TQuarvoDC* DrawDC, const TYL_DrawOptions& DrawOpt, const TIntRect& DestRect, bool Fit);
    // No options (an empty value): the first calculation.
    void PrepareDrawQuarvoClass(const std::any& ExtendedPrepareOptions);
    // With a TYL_ExtendedDrawOptions: StretchDraw with its options and fit
    // flag into the destination, true; anything else draws nothing: false.
    bool DrawQuarvoClass(TQuarvoDC* DrawDC, qint32 PixelsPerInch, const TIntRect& DestinationRectangle,
                         const TIntRect& ClipRectangle, const std::any& ExtendedDrawOptions);
    // The device rectangle the page covers centred and fitted into the rectangle.
    TIntRect GetFittedGraphicRect(qint32 Left, qint32 Top, qint32 Right, qint32 Bottom) const;
    // Device values equal page values.
    std::unique_ptr<TWO_System> CreateVertMirrorOriginalWorld() const;
    qint32 GetMaxExtend() const;
    // The size of a bitmap of the page whose larger side is MaxExtend, and
    // its dots per metre.
    void GetMaxExtendSize(qint32 MaxExtend, qint32& W, qint32& H, qint32& DPM) const;
    // The part VisRect of page PageNumber, centred and fitted into W x H:
    // the document is calculated, drawn once into a picture and played onto
    // the image. PixFormat 0 monochrome, 1 16 colours, 2 256 colours, 3 16
    // bits, 5 32 bits with alpha, others 24 bits.
    std::unique_ptr<QImage> CreateBitmap(const TIntRect& VisRect, qint32 W, qint32 H, int PixFormat,
                                         qint32 PageNumber, bool DrawNoData, TYL_DestType Destination);
    // The full first page for the printer in 24 bits, its larger side MaxResolution.
    std::unique_ptr<QImage> CreateBitmap(qint32 MaxResolution);
    // The printer's page range of the document, each page on its own
    // printer page; a job is begun when none runs (the caller ends it).
    void PrintGraph(TQuarvoPrinter& AQuarvoPrinter);
    // PrintGraph counting the printed pages from APrintPageNumber; the
    // count reached. The counter is 1 again afterwards.
    qint32 PrintLayoutPrintPageNumber(TQuarvoPrinter& QuarvoPrinter, qint32 APrintPageNumber);

    // ---- Report export (the report elements inside the top-level groups and frames)
    // The AGS lines of every report; taken only when more than 4, after an
    // empty line when List already holds lines.
    void ExportAGS(QStringList& List);
    // The reports into a spreadsheet (MasterExcel, else a new one saved to
    // FileName and shown when ShowExcel); the line the next export starts at.
    qint32 ExportExcel(TExcelTarget ExcelTarget, IQuarvoSpreadsheet* MasterExcel, qint32 LineIndex,
                       const QString& FileName, bool ShowExcel);

    // ---- The window
    // Not owned; null for a document without a window.
    void SetWindowSink(IQuarvoGraphicWindowSink* Sink);
    IQuarvoGraphicWindowSink* WindowSink() const;
    // Calls the sink at once.
    void SendWindowMessage(qint32 Code, qint64 Argument);
    // Calls the sink from the event loop, unless the document or its sink
    // is gone by then.
    void PostWindowMessage(qint32 Code, qint64 Argument);

    // ---- The editing state. The editing of the document (selection and
    // status, moving, grouping, drawing order, clipboard, the mouse, undo
    // steps) is TQuarvoGraphicEditing's (graphics/document/editing), which
    // keeps its state here, with the document; the document itself never
    // calls it.
    // The screen of the editor view, set by the window (not owned; null
    // for a document without a view: then nothing is drawn).
    void SetUIScreen(TQuarvoDC* ScreenDC, const TWO_System* ScreenWorld)
    {
        UIScreenDC = ScreenDC;
        UIScreenWorld = ScreenWorld;
    }
    TQuarvoDC* UIScreenDC = nullptr;
    const TWO_System* UIScreenWorld = nullptr;
    qint32 G4_CountSelected = 0;
    // The group the current insertion works in (not owned).
    TYClass_GraphicElementar* G4_SingleSelectedGroup = nullptr;

    // ---- The selection list (kept by the document itself, so that every
    // path that sets a flag keeps it in step) --------------------------------
    // The elements whose own Selected flag is set, whatever their layer, in
    // the order they were selected (borrowed: a freed element leaves it at
    // once). The editing walks follow it instead of asking every element.
    // A flag change the document was not told of (a position record made,
    // loaded, copied or set directly, every stored undo step) makes the next
    // look read the flags again; those still set keep their order, the new
    // ones follow in document order.
    std::vector<TYClass_GraphicElementar*> SelectionList() const;
    // The same elements in the order of a walk over the element list and
    // the groups' children at any depth: a group before its children
    // (ChildrenFirst false) or after them (the order of SetSelection and
    // DrawSelection of a group).
    std::vector<TYClass_GraphicElementar*> SelectionListInListOrder(bool ChildrenFirst) const;
    // Every element with its own flag set, found by walking the element
    // list and the groups' children at any depth, a group before its
    // children: what the list is checked against.
    std::vector<TYClass_GraphicElementar*> ScanSelectionFlags() const;
    void ElementSelectionFlagChanged(TYClass_GraphicElementar* Element, bool Selected) override;
    // A change of many flags that clears each through SetSelectionFlag
    // (unselecting): the list is taken out whole, so that no flag cleared
    // searches it; RestoreSelectionList then puts back those of Taken that
    // are still set (on another layer, say), in their order. Taken holds no
    // element that was freed in between.
    std::vector<TYClass_GraphicElementar*> TakeSelectionList();
    void RestoreSelectionList(const std::vector<TYClass_GraphicElementar*>& Taken);
    // Elements were moved in from another list with their flags (a paste, a
    // snippet): the next look reads the flags again.
    static constexpr quint64 kSelectionListStale = ~quint64(0);
    void MarkSelectionListStale() { FSelectionListChanges = kSelectionListStale; }
    // The drag offset of a mouse move (kept by the mouse editing).
    qint32 G4_ActByX = 0;
    qint32 G4_ActByY = 0;

    // The guides of the dragged selection.
    TYL_PositionAlignEdges PositionAlignEdges;
    bool UI_HasDrawPositionAligns() const { return PositionAlignEdges.Any(); }
    qint32 GetActiveGraphPage() const { return GraphicPage()->PageInformation.CurrentPage; }

    // ---- Fill-pattern graphics (TQuarvoGraphicOperations, but the
    // preview library's name and its release).
    // The preview library's name: "$MS" and the SessionID as 5 digits, or,
    // when a living document already holds that name (the 16-bit counter
    // wrapped), the next free number; kept for the document's life.
    QString PreviewSignLibraryName();
    // The preview library leaves the sign registry and its name is free
    // again; run when the document is freed.
    void ReleasePreviewSignLibrary();

    // ---- Sections and site plans in the document: the work on them is
    // TQuarvoGraphicOperations' (the document operations library knows their
    // classes); the document asks them through the sections service.
    // (IQuarvoGraphicScenes: the main site plan asks for it while it may
    // prepare the page; through the sections service, false without it.)
    bool SITEPLAN_FitPage() override;
    // The quick view's site-plan scale class (class 1076, anywhere in the
    // quick-view configuration) is filled by the main site plan (its scale,
    // final minimum right and high values and the fit step); code 26 with 10
    // is posted. Nothing without that class or a site plan (through the
    // sections service the operations library installs).
    void SITEPLAN_ScaleToQuickView() override;

    // What the document asks of its sections and site plans. Their classes
    // come with later libraries: the document operations library installs
    // this (SetSectionsService); without it the document has none to ask.
    struct TSectionsService {
        // The scene name a section finds for a section-object layer.
        std::function<bool(const TYClass_Graphic&, qint32 SceneNumber, qint32 LayerNumber, QString& Name)>
            SceneName;
        std::function<bool(const TYClass_Graphic&)> SubSectionsHaveObjects;
        std::function<TY_Quarvo*(const TYClass_Graphic&, qint32 LayerNumber)> SectionOfLayer;
        std::function<bool(const TYClass_Graphic&)> SubSitePlansHaveObjects;
        std::function<void(const TYClass_Graphic&, QStringList& Names)> SitePlanNames;
        std::function<TY_Quarvo*(const TYClass_Graphic&, const QString& AName)> SitePlanByName;
        std::function<void(TYClass_Graphic&, qint32 SectionRight, qint32 SectionBottom, bool FitPage,
                           const std::function<void(TYClass_ProjectionParams&)>& FillProjection)>
            PreparePage;
        std::function<void(TYClass_Graphic&, const TYClass_YQResult* Result)> SitePlansFromLayoutOverview;
        std::function<void(TYClass_Graphic&)> SitePlanScaleToQuickView;
        std::function<bool(TYClass_Graphic&)> SitePlanFitPage;
    };
    static void SetSectionsService(TSectionsService Service);
    // The main site plan and every sub-site plan that shows the layout
    // overview take its result's locations; without a result they drop
    // the ones they took.
    void SITEPLAN_ObjectsFromLayoutOverview(const TYClass_YQResult* Result);
    // IQuarvoGraphicSectionPage: through the installed service (the page
    // stays as it is without one).
    void SECTION_PreparePage(qint32 SectionRight, qint32 SectionBottom, bool FitPage,
                             const std::function<void(TYClass_ProjectionParams&)>& FillProjection) override;

    // ---- Layout snippets. The insertion comes with the document operations
    // library, which installs it (SetLayoutSnippetsService); without it
    // nothing is inserted and nothing needs removing.
    struct TLayoutSnippetsService {
        std::function<void(TYClass_Graphic& Graphic)> InsertLayouts;
        std::function<void(TYClass_Graphic& Graphic, TYClass_EmbeddedLayout& Snippet)> RemoveLayout;
    };
    static void SetLayoutSnippetsService(TLayoutSnippetsService Service);
    static bool HasLayoutSnippetsService();
    // IQuarvoLayoutSnippets: through the installed service.
    void LAYOUTSNIPPETS_RemoveLayout(TYClass_EmbeddedLayout& Snippet) override;
    void LAYOUTSNIPPETS_RemoveLayouts() override;
    // The snippets' entries (null without the configuration's class).
    TYClass_EmbeddedLayouts* EmbeddedLayouts() const;
    // The insertion, refresh and checks of the snippets are
    // TQuarvoGraphicOperations'.

    // ---- Binding layouts to objects, the counts and look-ups over the
    // object frames: TQuarvoGraphicOperations' (the document operations
    // library links the object frames).

    // ---- The editing state of the section tool, the mouse (points arrive
    // in device pixels of the view) and the undo steps.
    void SetSectionToolStarted(bool Value) { FSectionTool->ToolStarted = Value; }
    bool G4_MouseLButtonOK = false;
    bool G4_FirstMouseMove = true;
    QPoint G4_OriMousePosLeftClick;
    QPoint G4_OldMousePos;
    qint32 G4_OldByX = 0;
    qint32 G4_OldByY = 0;
    quint8 G4_ActCorner = 0;
    // The rubber band of the last feedback (world units).
    TIntRect G4_RubberBand;
    bool G4_PolyStarted = false;
    bool G4_LastPolyPointOK = false;
    // The link map of the page shown (not owned; set by whoever built it,
    // null without one): a click on one of its items is code 30.
    TYClass_LinkMapItems* LinkMapItems = nullptr;
    // The undo list, null until prepared.
    std::unique_ptr<TYLO_BackSteps> BackSteps;
    qint32 GetActBackStep() const { return BackSteps ? BackSteps->ActStep : 0; }
    qint32 GetBackStepCount() const { return BackSteps ? BackSteps->Count() : 0; }
    qint64 GetBackStepMemory() const { return BackSteps ? BackSteps->Memory(false) : 0; }
    bool BackStepInProps() const { return IsChangedGraph; }

    // ---- Layers
    // The layer is output for OutDest on the current page: the screen
    // table in quick layouts (else always on the screen), the printer
    // table, DXF always, the screen table for HTML; then, in quick layouts
    // and on the printer, the layer's page rule.
    bool LAYER_IsOutputVisible(qint32 LayerNumber, TYL_DestType OutDest) const;
    // The page with the run-time page information copied in.
    TYClass_GraphicPage* GetPageInformation();

    // ==== IQuarvoGraphicDocument
    bool GetIsLayout() const override { return IsLayout(); }
    // The extended configuration's portal switch (off until it is registered).
    bool GetPortalEnabled() const override;
    bool IsInFirstCalculation() const override { return HasGraphicState(gsta_InFirstCalculation); }
    QString GetCOM_SVVersionName() const override { return FCOMBoreholeVersionName; }
    QString GetCOM_ASBVersionName() const override { return FCOMWellVersionName; }
    void SetGraphicChanged() override { IsBadGraph = true; }
    // Posted code 16 with the argument 1.
    void RequestRedraw() override { PostWindowMessage(16, 1); }
    void AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars& Vars) override;
    QString GetDefaultUnitSystem() const override { return GraphicUnitSystems()->DefaultUnitSystem(); }
    void AddExceptionMessages(const QStringList& Lines) override { FExceptionStack << Lines; }
    TY_Quarvo* GetLayoutList() const override;
    void PORTAL_AddLayoutQueryNames(const QString& DestinationLayout,
                                    TYClass_QuarvoTree* Tree) const override;
    // The first data object of the first single-object frame; null without one.
    TYClass_LoadedQuarvoObject* GetFirstLoadedObject() const override;
    // Every object frame is connected to nothing (and recalculated), the
    // archive documents are forgotten; the page count is worked out again
    // and the changed flag stays as it was, whatever happens.
    void DATA_ClearObjects() override;
    TYClass_GraphicPage* GetGraphicPage() const override { return GraphicPage(); }
    qint32 GetPageSizeX() const override { return GraphicPage()->PageParams()->PageSizeX(); }
    qint32 GetPageSizeY() const override { return GraphicPage()->PageParams()->PageSizeY(); }
    void UpdatePageInformation(const TPageInformation& Info) override;
    QString GetFullFileName() const override { return FFileName; }
    QString GetSourceFileName() const override { return GetGraphSourceFileName(); }
    TY_Quarvo* GetElementList() const override { return GraphicObjects(); }
    void RenumberElements() override { GraphicObjects()->SetSortIDsByOrder(); }
    // The archive documents the elements show, per owner.
    TY_Quarvo* GetDocumentsCache() const override;
    TY_Quarvo* GetGraphicAttributes() const override { return GraphicAttributes(); }
    // ==== IQuarvoGraphicLayers
    QString LAYER_GetName(qint32 LayerNumber) const override;
    qint32 LAYER_GetNumber(const QString& LayerName) const override;
    quint8 LAYER_GetActive() const override { return ActLayer(); }
    bool LAYER_IsVisible(qint32 LayerNumber) const override;
    bool LAYER_IsSectionObjectLayer(qint32 LayerNumber) const override;
    bool LAYER_IsSitePlanLayer(qint32 LayerNumber) const override;
    bool LAYER_IsEmbeddedLayoutLayer(qint32 LayerNumber) const override;
    bool LAYER_IsPlain(qint32 LayerNumber) const override;
    bool LAYER_IsEditable(qint32 LayerNumber) const override;
    bool LAYER_AllEnabled() const override { return GraphicLayers()->UseAllLayers(); }
    void LAYER_Delete(qint32 LayerNumber) override;
    // A new layer beyond the 255th raises EQuarvoError 20934.
    qint32 LAYER_SetName(qint32 LayerNumber, const QString& LayerName, qint32 OptionBit) override;
    bool LAYER_IsDrawn(qint32 LayerNumber, TYL_DestType OutDest) const override
    {
        return LAYER_IsOutputVisible(LayerNumber, OutDest);
    }
    // ==== IQuarvoGraphicUpdates
    void ClearNewUpdateRect() override { FNewUpdateRect = TIntRect(); }
    void AddNewUpdateRect(const TIntRect& Rect) override;
    void AddOldUpdateRect(const TIntRect& Rect) override;
    // ==== IQuarvoGraphicObjects: elements made by class ID through the
    // class registry, appended to ElementList (the element list when null).
    TYClass_GraphicElementar* OBJECTS_AddRectangle(TY_Quarvo* ElementList, qint32 AXPos, qint32 AYPos,
                                                   qint32 AXWide, qint32 AYWide, quint8 ALayer,
                                                   const TYClass_SignOutLine* ASignOutLine) override;
    TYClass_GraphicElementar* OBJECTS_AddLine(TY_Quarvo* ElementList, qint32 AXPos, qint32 AYPos,
                                              qint32 AXWide, qint32 AYWide, quint8 ALayer,
                                              const TYClass_Line* ALine) override;
    TYClass_GraphicElementar* OBJECTS_AddSymbol(TY_Quarvo* ElementList, qint32 AXPos, qint32 AYPos,
                                                qint32 AXWide, qint32 AYWide, quint8 ALayer,
                                                const TYClass_GraphicSymbol* AGraphicSymbol) override;
    TYClass_GraphicElementar* OBJECTS_AddText(TY_Quarvo* ElementList, qint32 AXPos, qint32 AYPos,
                                              quint8 ALayer, const QString& AText, quint16 AAlign,
                                              const TYClass_Font* AFont, TQuarvoDC& CalcDC) override;
    TYClass_GraphicElementar* OBJECTS_AddTextClipped(TY_Quarvo* ElementList, quint8 ALayer,
                                                     const QString& AText, const TYClass_Font* AFont,
                                                     qint32 AX, qint32 AY, qint32 AWidth) override;
    // A picture element (the standard elements' picture class) with the
    // image read from AStream, calculated; null while that class is not
    // registered.
    TYClass_GraphicElementar* OBJECTS_AddImage(TY_Quarvo* ElementList, quint8 ALayer, qint32 AXPos,
                                               qint32 AYPos, qint32 AXWidth, qint32 AYHeight,
                                               const QByteArray& AStream) override;
    // ==== IQuarvoGraphicImports: the polylines of an ungenerate file (made
    // by class ID), styled by the sign table of the ".MDB" file of the same
    // name beside it when there is one (read only, through the database
    // layer; a table that cannot be read raises 1044 with the ".MDB" name).
    // A missing text file raises 1686. See Quarvo_UngenerateImport.h.
    void OBJECTS_LoadUngenerateLin(TY_Quarvo* ElementList, const QString& FName, quint8 PolyLayer,
                                   TYLU_UngResult& UngResult) override;
    // ==== IQuarvoGraphicScenes: the sections and site plans through the
    // installed service (none without it). A layer no section names a scene
    // for gives the number as text, which links compare by.
    QString SECTION_GetSceneName(qint32 SceneNumber, qint32 LayerNumber) const override;
    bool SECTION_SubSectionsHaveObjects() const override;
    TY_Quarvo* SECTION_GetSectionOfLayer(qint32 LayerNumber) const override;
    bool SITEPLAN_SubSitePlansHaveObjects() const override;
    void SITEPLAN_GetNames(QStringList& Names) const override;
    TY_Quarvo* SITEPLAN_GetByName(const QString& AName) const override;
    // The first legend element at any depth whose link leads to AObject.
    TYClass_GraphicElementar* LEGEND_GetLinkedLegend(TY_Quarvo* AObject) const override;
    // ==== IQuarvoGraphicQuickView: through the quick-view library's service
    // (below); without it a text has no selectors and nothing handles a
    // quick-view class.
    QString QView_ParseQVSelectors(const QString& TranslatedText, bool UseRTFText,
                                   bool& FoundSelectors) override;
    TY_Quarvo* QView_FindSelectorInstance(const QString& SelectorName) const override;
    TY_Quarvo* QView_GetQVClassHandler(TY_Quarvo* Config) const override;
    // Only for a document with a file name: the layout file of that name in
    // the document's folder, loaded into a document of its own; its offered
    // classes that are quick-view settings, in list order. Nothing for a
    // file that is missing, outside the folder or cannot be loaded.
    void QView_GetLayoutClasses(const QString& AName, QStringList& List) const override;

    // ---- Quick view (the quick-view library, quarvo_graphicsquickview,
    // installs the service the document's own calls go through:
    // CALC_Initialization refreshes the classes).
    struct TQuickViewService {
        std::function<void(TYClass_Graphic& Graphic)> RefreshClasses;
        std::function<TY_Quarvo*(const TYClass_Graphic& Graphic, TY_Quarvo* Config)> GetQVClassHandler;
        std::function<TY_Quarvo*(const TYClass_Graphic& Graphic, const QString& Name)> SelectorInstanceByName;
        std::function<void(TYClass_Graphic& Graphic, const QString& Text, bool AsRTF, QString& Result,
                           bool& Changed)>
            ReplaceSelectorContent;
        // The quick-view settings' calculated variables (after the page variables).
        std::function<void(TYClass_Graphic& Graphic, TLTO_CalculatedLocTypeVars& Vars)>
            AddCalculatedLocTypeVars;
        // The offered classes of a (loaded) layout that are quick-view
        // settings, each "caption [ID]" with its image.
        std::function<void(const TYClass_Graphic& Layout, QStringList& List)> LayoutClasses;
        // The site-plan scale setting filled by its plan (with the run-time
        // start step).
        std::function<bool(TY_Quarvo* Config, double MapScale, double MinX, double MinY, double StartStep)>
            SetSitePlanScale;
    };
    static void SetQuickViewService(TQuickViewService Service);
    // Through the service; false (nothing done) without it or when Config
    // is not the quick view's site-plan scale.
    static bool QView_SetSitePlanScaleParams(TY_Quarvo* Config, double MapScale, double MinX, double MinY,
                                             double StartStep);
    // The quick view's operations on the document are TQuarvoGraphicQuickView's
    // (graphics/quickview). Thumbnails: the page fitted into kThumbWidth x
    // kThumbHeight with a margin of kThumbMargin pixels, 24 bits; ThumbBitmap
    // is null until made.
    static constexpr qint32 kThumbWidth = 240;
    static constexpr qint32 kThumbHeight = 200;
    static constexpr qint32 kThumbMargin = 5;
    QImage ThumbBitmap;
    void QView_ClearThumb() { ThumbBitmap = QImage(); }
    // ==== IQuarvoObjectTypeDefinitionsCache: the object-type definitions of
    // the databases whose objects the document shows, held once per
    // distinct set in the document's cache (child 16), so that the objects
    // it loads refer to them by key. While the document is read, its frames
    // may ask before the stored cache is read: there is nothing to clear or
    // find yet, and the keys their objects keep find the stored cache later.
    // Clearing frees only the definitions no object of any frame or group
    // refers to any more: the frames share them, and one frame loading its
    // object again must leave the others theirs.
    void ObjectTypeDefinitionsCache_Clear() override;
    QString ObjectTypeDefinitionsCache_Add(const TYClass_ObjectTypeDefinitions& Definitions,
                                           TObjectTypeDefinitionsCacheOptions Options) override;
    TYClass_ObjectTypeDefinitions* ObjectTypeDefinitionsCache_Find(const QString& AKey) const override;

private:
    // The installed service's insertion of every snippet (nothing without one).
    void InsertLayoutSnippetsThroughService();
    // The installed quick-view service's refresh of the classes and its
    // calculated variables (nothing without one).
    void RefreshQuickViewClassesThroughService();
    void AddQuickViewVarsThroughService(TLTO_CalculatedLocTypeVars& Vars);
    // A text element of the text at (AX, AY) measured with the display context.
    TYClass_GraphicElementar* AddMeasuredText(TY_Quarvo* List, quint8 ALayer, const QString& AText,
                                              const TYClass_Font* AFont, qint32 AX, qint32 AY,
                                              TQuarvoDC& CalcDC);
    TY_Quarvo* ElementListOrOwn(TY_Quarvo* ElementList) const;
    void PlaceKeptChild(TY_Quarvo* Child, quint8 BeforeIdent);
    void ResetRuntimeState();

    struct TSinkHolder {
        IQuarvoGraphicWindowSink* Sink = nullptr;
    };

    QString FFileName;
    qint16 FSessionID = 0;
    quint8 FGraphicStates = 0;
    QStringList FExceptionStack;
    TY_Quarvo* FLayoutListReference = nullptr;
    TY_Quarvo* FEmbeddedLayoutReference = nullptr;
    QString FCOMBoreholeVersionName;
    QString FCOMWellVersionName;
    QString FPreviewSignLib;
    TIntRect FOldUpdateRect;
    TIntRect FNewUpdateRect;
    QuarvoPtr<TYClass_MultiSelectedObjects> FMultiSelected;
    QuarvoPtr<TYClass_GraphicDocumentsCache> FDocumentsCache;
    std::unique_ptr<TYO_SectionTool> FSectionTool;
    std::shared_ptr<TSinkHolder> FSink;
    QuarvoPtr<TY_Quarvo> FSelectedElement;
    // The selection list (a borrowing collector) and the flag change count
    // it is in step with; kSelectionListStale when it must be read again.
    void EnsureSelectionList() const;
    QuarvoPtr<TY_Quarvo> FSelectionList;
    mutable quint64 FSelectionListChanges = kSelectionListStale;
};

// The frame keys of a document: read-only for quick layouts, the layout
// frame for a layout in a layout list.
class TYFrame_GraphicReadOnly : public TYClass_Graphic {
    QUARVO_CLASS(TYFrame_GraphicReadOnly, TYClass_Graphic)
};

class TYFrame_GraphicLayout : public TYClass_Graphic {
    QUARVO_CLASS(TYFrame_GraphicLayout, TYClass_Graphic)
};
