// Fixtures of the method framework's tests: a method window that records its
// steps, a receiver that records the codes posted and sent to the main
// window, small node kinds, and a handler installed for one test.
#pragma once

#include "core/EQuarvoError.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/main/TQuarvoMethodForm.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOM_Elementar.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include <functional>
#include <memory>

namespace MainTest {

// What the next recording window does; shared by the windows of one ident.
struct TFormScript {
    // Where the steps are written; with null the window records nothing.
    QStringList* Log = nullptr;
    bool Prepare = true;
    bool WithoutShow = false;
    bool ClearTreeFocus = false;
    bool ShowNoModal = true;
    bool CanDestroy = true;
    bool CanChange = true;
    bool Exclusive = false;
    bool ThrowInInit = false;
    bool ThrowInPrepare = false;
    bool ThrowInExecute = false;
    bool ThrowInSave = false;
    // Called by the fixture's modal runner while the window counts as open, so a test can act in
    // the middle of a modal run.
    std::function<void(class RecordingMethodForm&)> DuringModal;
};

// Notes most of the calls it gets and answers them from the script. A step that is told to throw
// is noted first, so the log shows that it was reached.
class RecordingMethodForm : public TQuarvoMethodForm {
public:
    // Keeps a reference to the script, which must outlive the window: even the destructor still
    // writes a note through it.
    explicit RecordingMethodForm(TFormScript& Script) : FScript(Script) {}
    ~RecordingMethodForm() override { Note(QStringLiteral("Destroyed")); }

    void InitMethodForm() override
    {
        Note(QStringLiteral("InitMethodForm"));
        if (FScript.ThrowInInit) throw EQuarvoError::CreateStr(QStringLiteral("cannot set up"));
    }
    void DoneMethodForm() override { Note(QStringLiteral("DoneMethodForm")); }
    bool PrepareNode() override
    {
        Note(QStringLiteral("PrepareNode"));
        if (FScript.ThrowInPrepare) throw EQuarvoError::CreateStr(QStringLiteral("cannot prepare"));
        return FScript.Prepare;
    }
    void ShowNodeData() override { Note(QStringLiteral("ShowNodeData")); }
    void InitAfterShow() override { Note(QStringLiteral("InitAfterShow")); }
    bool ExecuteWithoutShow() override
    {
        Note(QStringLiteral("ExecuteWithoutShow"));
        return FScript.WithoutShow;
    }
    void ExecuteModalOK(bool& TreeFocus) override
    {
        Note(QStringLiteral("ExecuteModalOK"));
        if (FScript.ThrowInExecute) throw EQuarvoError::CreateStr(QStringLiteral("cannot execute"));
        // The script's flag is the reverse of the answer: ClearTreeFocus set to true gives
        // TreeFocus false.
        TreeFocus = !FScript.ClearTreeFocus;
    }
    void ClearMethod() override { Note(QStringLiteral("ClearMethod")); }
    void YOMEvent_RemoveObject() override { Note(QStringLiteral("RemoveObject")); }
    void YOMEvent_PostDataEdit() override { Note(QStringLiteral("PostDataEdit")); }
    void YOMEvent_SaveObjectData() override
    {
        Note(QStringLiteral("SaveObjectData"));
        if (FScript.ThrowInSave) throw EQuarvoError::CreateStr(QStringLiteral("cannot save"));
    }
    bool CanShowNoModalMethod() override
    {
        Note(QStringLiteral("CanShowNoModalMethod"));
        return FScript.ShowNoModal;
    }
    // Answers without a note, as IsExclusiveMethod does, so the log does not show when or how
    // often it was asked.
    bool CanDestroyMethod() override { return FScript.CanDestroy; }
    bool CanChangeNode(bool ShowMessage) override
    {
        Q_UNUSED(ShowMessage);
        Note(QStringLiteral("CanChangeNode"));
        return FScript.CanChange;
    }
    bool IsExclusiveMethod() override { return FScript.Exclusive; }
    void ADCProjectDelete(const QString& DatabaseName, const QString& ProjectID) override
    {
        Note(QStringLiteral("ADCProjectDelete %1 %2").arg(DatabaseName, ProjectID));
    }
    void AssignStartParams(TY_Quarvo* Params) override
    {
        Note(QStringLiteral("AssignStartParams"));
        // Only the pointer is kept. It may be compared later, but used only while the caller's
        // object still exists.
        LastParams = Params;
    }

    TY_Quarvo* LastParams = nullptr;
    TFormScript& Script() { return FScript; }

private:
    void Note(const QString& Step)
    {
        // The ident comes first, so that the steps of several windows can be told apart in one
        // log: "12 PrepareNode" for ident 12.
        if (FScript.Log) *FScript.Log << QStringLiteral("%1 %2").arg(qint32(MIdent)).arg(Step);
    }
    TFormScript& FScript;
};

// Records every code sent or posted to the main window.
class CodeRecorder {
public:
    CodeRecorder()
    {
        // The receiver is shared by the whole program and captures this recorder, so the
        // destructor has to take it out again.
        SetQuarvoMainMessageReceiver([this](const TQuarvoMainMessage& M) {
            Codes.append({M.Code, M.Param});
        });
    }
    ~CodeRecorder()
    {
        // Delivers what is still posted while the receiver is in place. Otherwise a code from this
        // test could reach the receiver of a later one.
        QCoreApplication::sendPostedEvents();
        SetQuarvoMainMessageReceiver(nullptr);
    }
    // The codes so far, posted ones delivered first.
    QList<std::pair<int, qint64>> Delivered()
    {
        QCoreApplication::sendPostedEvents();
        return Codes;
    }
    QList<std::pair<int, qint64>> Codes;
};

// A node kind whose children, kind, folder and database are set by the test.
class TTestNode : public TYOM_Elementar {
    QUARVO_CLASS(TTestNode, TYOM_Elementar)
    QString Caption;
    TYOMNodeKind Kind = yomk_Other;
    TYClass_Database* Database = nullptr;
    QString Folder;
    int ChildrenToAdd = 0;
    bool ThrowWhileAdding = false;
    // Counts how often the node was asked for its children, so a test can tell a new build from a
    // reused one.
    int Builds = 0;
    QString InvID;
    QString PrjID;
    qint32 LocID = 0;
    int DetailChecks = 0;
    // Result and query are not owned; the test keeps them alive as long as the node.
    TYClass_YQResultObject* Result = nullptr;
    TYClass_YQQuery* Query = nullptr;
    // The entries the node's method list gets, in order.
    struct TEntry {
        TMethodIdent Ident = CWT_Unknown;
        TMethodCallType CallType = MCT_Icon;
        QString Name;
        bool Visible = true;
        qint32 Image = -1;
    };
    QList<TEntry> Entries;
    void GetMethodList() override
    {
        // The base class goes first, and the entries are added to the list it leaves. If there is
        // no list then, nothing is added.
        TYOM_Elementar::GetMethodList();
        if (!FMethodList) return;
        for (const TEntry& e : Entries) {
            auto m = std::make_unique<TY3_Method>();
            m->MethodIdent = e.Ident;
            m->MethodCallType = e.CallType;
            m->MethodName = e.Name;
            m->MethodYOMVisible = e.Visible;
            m->MethodImage = e.Image;
            FMethodList->Add(std::move(m));
        }
    }

    // An object node shows its result object's name.
    bool CaptionFromResult = false;
    QString GetUserClassName() const override
    {
        // Without a result object the caption is used, even when CaptionFromResult is set.
        return CaptionFromResult && Result ? Result->VisName() : Caption;
    }
    TYOMNodeKind NodeKind() const override { return Kind; }
    TYClass_Database* NodeDatabase() const override { return Database; }
    QString GetFolderName() const override { return Folder; }
    QString INV_ID() const override { return InvID; }
    QString PRJ_ID() const override { return PrjID; }
    qint32 LOC_ID() const override { return LocID; }
    TYClass_YQResultObject* GetQueryResultObject() const override { return Result; }
    TYClass_YQQuery* GetObjectQuery() override { return Query; }
    void CheckDetailsMeasurements() override { ++DetailChecks; }
    // True even with no children to add, so the node can be expanded and the empty build observed.
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override
    {
        ++Builds;
        for (int i = 0; i < ChildrenToAdd; ++i) {
            auto* child = AddClassToCollection<TTestNode>();
            // A node "A" with two children to add gets "A.1" and "A.2".
            child->Caption = QStringLiteral("%1.%2").arg(Caption).arg(i + 1);
            TreeViewUI_AddChildNode(child, nullptr);
            // Thrown after the first child is in the tree, so the node is left partly filled. With
            // ChildrenToAdd at 0 the loop does not run and nothing is thrown.
            if (ThrowWhileAdding) throw EQuarvoError::CreateStr(QStringLiteral("no children today"));
        }
    }
};

// A handler for one test with the recording window bound to the idents the
// test registers; everything it registered goes with it.
class MethodHandlerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The previous method is kept outside the handler and would otherwise carry over from an
        // earlier test.
        SetPreviousActiveMethod(CWT_Unknown);
        Handler = std::make_unique<TQuarvoMethodHandler>();
        // Takes the place of a real modal loop, so no test waits for a user. It notes the run,
        // lets the script act on a recording window and returns the result the test has set.
        Handler->ModalRunner = [this](TQuarvoMethodForm& Form) {
            Log << QStringLiteral("%1 run").arg(qint32(Form.MIdent));
            if (auto* r = dynamic_cast<RecordingMethodForm*>(&Form); r && r->Script().DuringModal)
                r->Script().DuringModal(*r);
            return ModalResult;
        };
    }
    void TearDown() override
    {
        // The handler must go here and not with the members. It is declared before the log and the
        // scripts and would be destroyed after them, while windows it still holds write to both as
        // they go.
        Handler.reset();
        // The window factories are registered outside the handler, so each is taken back by
        // registering null for its ident.
        for (TMethodIdent ident : FBound)
            RegisterQuarvoMethodForm(ident, nullptr);
    }
    // Registers a method of the show type with a recording window.
    TFormScript& AddRecordingMethod(TMethodIdent Ident, TMethodShowType ShowType,
                                    TMethodPosSaveType PosSave = MPS_All)
    {
        Handler->AddMethod(Ident, QStringLiteral("TTestMethod"), ShowType, MTT_DB, -1, -1, -1, PosSave);
        return BindRecordingWindow(Ident);
    }
    TFormScript& BindRecordingWindow(TMethodIdent Ident)
    {
        // The windows hold only a reference to the script. The fixture's own share keeps it alive
        // after the factory is unregistered, and keeps the returned reference valid for the whole
        // test.
        auto script = std::make_shared<TFormScript>();
        script->Log = &Log;
        FScripts.push_back(script);
        FBound.push_back(Ident);
        // Each start makes a new window, but all windows of the ident read the same script. A
        // change a test makes between two starts applies to the next window, and to one that is
        // still open.
        RegisterQuarvoMethodForm(Ident, [script](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
            return std::make_unique<RecordingMethodForm>(*script);
        });
        return *script;
    }
    TQuarvoMethodForm* Start(TMethodIdent Ident, TYOM_Elementar* Node, TY_Quarvo* Params = nullptr)
    {
        return Handler->ShowQuarvoMethod(Ident, -1, QPoint(-1, -1), ewpt_Ignore, Node, {}, Params);
    }

    std::unique_ptr<TQuarvoMethodHandler> Handler;
    QStringList Log;
    // What the modal runner returns for each window; a test sets it before the start.
    int ModalResult = 1;

private:
    std::vector<std::shared_ptr<TFormScript>> FScripts;
    std::vector<TMethodIdent> FBound;
};

}  // namespace MainTest
