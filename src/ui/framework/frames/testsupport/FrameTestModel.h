// A small model for the frame tests: a root with a name and a collection of
// named items whose options the test sets and whose hooks record their calls,
// and a host that records what frames ask of their handler.
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <QObject>
#include <QStringList>

#include <vector>

// Name in ident 1.
class TYTestFrame_Item : public TY_Quarvo {
    QUARVO_CLASS(TYTestFrame_Item, TY_Quarvo)
    void InitProperties() override;
    QString GetUserClassName() const override { return GetPVString(1); }
    void SetUserClassName(const QString& AName) override { SetPVString(1, AName); }
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    // A name that makes the item invalid; empty: always valid.
    static QString InvalidName;
};

// A second item class for the new-item choices.
class TYTestFrame_OtherItem : public TYTestFrame_Item {
    QUARVO_CLASS(TYTestFrame_OtherItem, TYTestFrame_Item)
};

// What the collections report and what their hooks were asked.
struct TestCollectionConfig {
    TCollectionOptions Options;
    bool AllowAdd = true;
    QStringList RefuseDeleteOf;  // names whose deletion the hook refuses
    QList<const TY_ClassInfo*> NewClasses;
    bool ImportResult = false;
    QStringList Calls;
};
TestCollectionConfig& TestCollection();

class TYTestFrame_Items : public TY_Quarvo {
    QUARVO_CLASS(TYTestFrame_Items, TY_Quarvo)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& Options) override;
    bool BeforeUserAddCollectionItem() override;
    bool CanDeleteCollectionItem(TY_Quarvo* Item, QString& MessageText) override;
    QString ListViewUI_SelectNewClass(QList<const TY_ClassInfo*>& NewClasses) override;
    bool ImportQuarvoClass() override;
    QString GetUserClassName() const override { return QStringLiteral("Items"); }
};

// A name (1) and the item collection (2).
class TYTestFrame_Root : public TY_Quarvo {
    QUARVO_CLASS(TYTestFrame_Root, TY_Quarvo)
    void InitProperties() override;
    QString GetUserClassName() const override { return GetPVString(1); }
    void SetUserClassName(const QString& AName) override { SetPVString(1, AName); }
    TYTestFrame_Items* Collection() const { return static_cast<TYTestFrame_Items*>(GetChild(2)); }
};

// Registers the test classes in the class registry (fresh for each test).
void RegisterFrameTestClasses();

struct RecordedFrameEvent {
    int Kind;
    quint16 Code;
    TQuarvoFrameSender Sender;
};

// The window the notifications go to.
class RecordingFrameTarget : public QObject {
public:
    std::vector<RecordedFrameEvent> Events;
    // The events posted so far, delivered.
    std::vector<RecordedFrameEvent> Flush();

protected:
    void customEvent(QEvent* Event) override;
};

class RecordingFrameHost : public QObject, public IQuarvoFrameHost {
public:
    RecordingFrameTarget Target;
    bool Disabled = false;
    QStringList Calls;
    TY_Quarvo* GoToThisNode = nullptr;
    QPointer<QObject> MsgHandler() const override { return const_cast<RecordingFrameTarget*>(&Target); }
    bool ShowDisabled() const override { return Disabled; }
    void SetFocusToTreeView() override { Calls << QStringLiteral("focus"); }
    void SetGoToThisNode(TY_Quarvo* Object) override { GoToThisNode = Object; }
    void DoTVSelectNode() override { Calls << QStringLiteral("select"); }
    void RebuildParentNodesAndReselect(TY_Quarvo* Object, quint16 ParentClassID) override
    {
        GoToThisNode = Object;
        Calls << QStringLiteral("rebuild %1").arg(ParentClassID);
    }
    void DoTVDblClick() override { Calls << QStringLiteral("dblclick"); }
    void AdjustScrollBoxHeight(int FrameBottom) override
    {
        Calls << QStringLiteral("height %1").arg(FrameBottom);
    }
    void RefreshCaptions() override { Calls << QStringLiteral("captions"); }
    void SetExecuteAsDialogButton(bool Visible) override
    {
        Calls << QStringLiteral("dialogbutton %1").arg(Visible);
    }
};
