// The base of every property frame: a designed panel of controls bound to one
// model object that writes each change back at once and tells its handler
// through posted notifications what changed.
#pragma once

#include "core/TY_QuarvoTypes.h"

#include <QEvent>
#include <QFrame>
#include <QPoint>
#include <QPointer>
#include <QStringList>

#include <memory>

class QLineEdit;
class QLabel;
class TQuarvoPanel;
class TQuarvoListView;
class TTY_ValidInfo;
class TY_Quarvo;
class TY3PropertyFrame;

// The notification kinds of "Quarvo-YClassPropertyChange".
enum TQuarvoFrameNotifyKind : int {
    yfn_PropertyChange = 100,  // a property changed; the code says which
    yfn_TreeChange = 101,      // selection or tree structure changed
    yfn_TreeDblClick = 102,
};

// The sender of a notification as its address and creation number only: the
// owner receives the event after the current handler has finished, when the
// object may have been freed or replaced. Resolve finds it again only inside
// a tree that still holds it, so a stale sender is never dereferenced; the
// creation number keeps it from finding an object made later at its address
// (a copy of a tree frees the old items before it makes the new ones, and the
// allocator hands their addresses out again at once).
class TQuarvoFrameSender {
public:
    TQuarvoFrameSender() = default;
    explicit TQuarvoFrameSender(const TY_Quarvo* Object);
    bool IsEmpty() const { return FAddress == nullptr; }
    // The object when Root or one of its descendants is it, else null.
    TY_Quarvo* Resolve(TY_Quarvo* Root) const;
    // Object is the sender itself; Object must be alive.
    bool Is(const TY_Quarvo* Object) const;

private:
    const void* FAddress = nullptr;
    quint32 FCreationNumber = 0;
};

class TQuarvoFrameEvent : public QEvent {
public:
    TQuarvoFrameEvent(int Kind, quint16 Code, TQuarvoFrameSender Sender)
        : QEvent(EventType()), FKind(Kind), FCode(Code), FSender(Sender)
    {
    }
    // The event type registered once for the property-change message.
    static QEvent::Type EventType();
    int Kind() const { return FKind; }
    quint16 Code() const { return FCode; }
    const TQuarvoFrameSender& Sender() const { return FSender; }

private:
    int FKind;
    quint16 FCode;
    TQuarvoFrameSender FSender;
};

// What a frame needs of the handler that shows it. The frame handler
// implements it; a frame shown alone has none.
class IQuarvoFrameHost {
public:
    virtual ~IQuarvoFrameHost() = default;
    // The window that receives the notifications; null: nobody listens.
    virtual QPointer<QObject> MsgHandler() const = 0;
    virtual bool ShowDisabled() const = 0;
    // The class edit preview repaints after a change (hosts without one ignore it).
    virtual void InvalidatePreview() {}
    virtual void SetFocusToTreeView() = 0;
    virtual void SetGoToThisNode(TY_Quarvo* Object) = 0;
    virtual void DoTVSelectNode() = 0;
    // Builds the nodes below Object's nearest ancestor of class ParentClassID
    // again and selects Object's node, once the current event is through:
    // the rebuild takes the node of the frame that asks, and with it the
    // frame, whose handler is still running.
    virtual void RebuildParentNodesAndReselect(TY_Quarvo* Object, quint16 ParentClassID) = 0;
    virtual void DoTVDblClick() = 0;
    // Fits the caption panel and the scroll range to the frame's bottom.
    virtual void AdjustScrollBoxHeight(int FrameBottom) = 0;
    virtual void RefreshCaptions() = 0;
    virtual void SetExecuteAsDialogButton(bool Visible) = 0;
};

// A frame class as the registry knows it: its name and how to make one.
struct TQuarvoFrameClass {
    const char* Name;
    std::unique_ptr<TY3PropertyFrame> (*Create)(QWidget* Parent);
};

#define QUARVO_FRAME(FrameName)                                                                              \
public:                                                                                                      \
    static const TQuarvoFrameClass QFrameClass;                                                              \
    const TQuarvoFrameClass& FrameClass() const override                                                     \
    {                                                                                                        \
        return QFrameClass;                                                                                  \
    }

#define QUARVO_FRAME_IMPL(FrameName)                                                                         \
    const TQuarvoFrameClass FrameName::QFrameClass{                                                          \
        #FrameName, [](QWidget* Parent) -> std::unique_ptr<TY3PropertyFrame> {                               \
            return std::make_unique<FrameName>(Parent);                                                      \
        }};

class TY3PropertyFrame : public QFrame {
    Q_OBJECT
public:
    explicit TY3PropertyFrame(QWidget* Parent = nullptr);
    ~TY3PropertyFrame() override;
    static const TQuarvoFrameClass QFrameClass;
    virtual const TQuarvoFrameClass& FrameClass() const { return QFrameClass; }

    // ---- Virtual operations ----
    // Binds the object; the handler only when the second argument is a frame
    // host, else none.
    virtual void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler);
    // Fills the controls through FillEdits with FInSetup set, cleared again
    // also when filling fails.
    void SetupEdits();
    virtual void RefreshPropertyFrameData(int Param);
    virtual bool ValidateContent(TTY_ValidInfo& ValidInfo);
    virtual void ShowInValidateContent(TTY_ValidInfo& ValidInfo);
    virtual bool FrameIsValid(bool ShowErrorMessage);
    virtual void SetFrameEditMode(bool EditMode);
    virtual void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode);
    virtual int HorAlignInputPropertyValue(int MaxLength);
    virtual void AdjustFrameHandlerHeight();

    // ---- Inherited by every frame ----
    TY_Quarvo* GetPropertyClassObject() const { return FPropQuarvo; }
    IQuarvoFrameHost* FrameHost() const;
    TY3PropertyFrame* ParentPropertyFrame() const { return FParentPropertyFrame; }
    TQuarvoPanel* FindFramePanel() const;
    // Depth first through the children, the first panel of that name.
    TQuarvoPanel* FindPanel(const QString& PanelName) const;
    int DesignWidth() const;
    void ClientAlignFramePanel();
    void FitToFramePanel();
    bool CheckFrameValid(bool ShowErrorMessage);
    bool CheckClassValid(bool ShowErrorMessage);
    bool EditFieldActive() const;
    bool MouseWheelFieldActive() const;
    // Marks red the controls whose property ident ("quarvoIdent") is listed.
    void HighlightProperties(const QStringList& Properties);
    void CancelFrameEditMode();
    void SetNewWidth(int NewWidth);
    void PropertyChange(quint16 ChangeType);
    void PostTVChangeMsg();
    void SetFocusToTreeView();
    void SelectTVNode(TQuarvoListView* LV, bool WithDblClick);
    void SelectTVNode(TY_Quarvo* AObject, bool WithDblClick);
    QPoint GetCenterPos() const;
    int BottomEnd() const { return y() + height(); }
    bool ShowDisabled() const;
    bool ShowEnabled() const { return !ShowDisabled(); }
    bool ShowCompareFrame() const;
    void RefreshClassName();
    void RefreshFrameCaptions();
    void RefreshClassNames();
    void RefreshClassImage();
    void RefreshClassNameImage();
    void SetTableListEntry(const QString& E, QLineEdit* EDTable, QLabel* Legend);
    void SetupTableListEntry(const QString& DataSource, int DefaultImageIndex, QLineEdit* EDTable,
                             QLabel* Legend, quint8 PropID, TSelectTableOptions SelectTableOptions);
    // Stores the trimmed name; refuses (message 1036) and restores the old
    // one when a sibling already uses it.
    bool CheckDuplicateName(QLineEdit* EDName, quint8 PropertyIdent, bool AllowEmptyName);
    bool ExecuteAsDialog(quint16 ChangeMessage);
    void ExecAsDialogButtonClick();
    // A frame of FrameClass inside Parent, fitted to its panel; the caller
    // binds and fills it.
    static TY3PropertyFrame* CreatePropertySubFrame(const TQuarvoFrameClass& FrameClass, QWidget* Parent,
                                                    const QString& Name, int Left, int Top);
    static TY3PropertyFrame* CreatePropertySubFrame(const TQuarvoFrameClass& FrameClass, QWidget* Parent,
                                                    TY3PropertyFrame* ParentFrame, const QString& Name,
                                                    int Left, int Top);

    bool InSetup() const { return FInSetup; }
    bool AutoClassValid() const { return FAutoClassValid; }
    void SetAutoClassValid(bool Value) { FAutoClassValid = Value; }
    bool AlignClient() const { return FAlignClient; }
    void SetAlignClient(bool Value) { FAlignClient = Value; }
    bool PostPropertyChangeEnabled() const { return FPostPropertyChange; }
    void SetPostPropertyChange(bool Value) { FPostPropertyChange = Value; }
    int IPVLabelLength() const { return FIPVLabelLength; }
    void SetIPVLabelLength(int Value) { FIPVLabelLength = Value; }
    int IPVInputStartLeft() const { return FIPVInputStartLeft; }
    void SetIPVInputStartLeft(int Value) { FIPVInputStartLeft = Value; }
    qint32 ExecAsDialogMsg() const { return FExecAsDialogMsg; }
    void SetExecAsDialogMsg(qint32 Value) { FExecAsDialogMsg = Value; }
    bool InDialog() const { return FInDialog; }
    void SetInDialog(bool Value) { FInDialog = Value; }
    // The object a dialog's copy stands for (not owned): the copy keeps its
    // parent link, so the name check must not take the original for a
    // sibling.
    void SetDialogOriginal(const TY_Quarvo* Original) { FDialogOriginal = Original; }

protected:
    // What SetupEdits runs; nearly every frame overrides it.
    virtual void FillEdits() {}
    void keyPressEvent(QKeyEvent* Event) override;
    // Runs Body with FInSetup set, so that the controls' change events do
    // nothing; restores the previous state also on exceptions.
    template <class F>
    void InSetupGuard(F&& Body);

    bool FInSetup = true;
    TY_Quarvo* FPropQuarvo = nullptr;       // not owned
    QPointer<QObject> FParentFrameHandler;  // the host as a QObject, not owned
    IQuarvoFrameHost* FHost = nullptr;      // the same object, valid while FParentFrameHandler is
    bool FAutoClassValid = false;
    bool FAlignClient = false;
    bool FPostPropertyChange = true;
    int FIPVLabelLength = 0;
    int FIPVInputStartLeft = 0;
    qint32 FExecAsDialogMsg = 0;
    bool FInDialog = false;
    const TY_Quarvo* FDialogOriginal = nullptr;
    TY3PropertyFrame* FParentPropertyFrame = nullptr;  // not owned

private:
    void PostNotify(int Kind, quint16 Code);
};

template <class F>
void TY3PropertyFrame::InSetupGuard(F&& Body)
{
    struct Restore {
        bool& Flag;
        bool Old;
        ~Restore() { Flag = Old; }
    } restore{FInSetup, FInSetup};
    FInSetup = true;
    Body();
}
