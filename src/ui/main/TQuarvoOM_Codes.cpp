// The codes of the program's window message ("Quarvo-MY3") as a table of
// handlers, and what another process may ask of the window.
#include "ui/main/TQuarvoOM.h"

#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/main/Quarvo_MainWindowTargets.h"
#include "ui/main/TQuarvoMethodForm.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMSY_System.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTabWidget>
#include <QTimer>

// ---- The codes of the window message ------------------------------------------------------------

QString TQuarvoOM::ParamText(const TQuarvoMainMessage& Message) const
{
    // The pointer form of any_cast gives null instead of throwing when the payload is empty or of
    // another type. A QString payload wins even when its text is empty; only a message without one
    // falls back to COMMethodParams.
    if (const QString* text = std::any_cast<QString>(&Message.Payload)) return *text;
    return COMMethodParams;
}

// Reads a one-time value from the settings and blanks it, so a second call for the same Ident gets
// an empty string. The value has to be read before the write, and nothing is written when it was
// already empty.
QString TQuarvoOM::TakeSettingsValue(const QString& Ident) const
{
    const QString value = RegReadStringFixedRoot(QStringLiteral("System\\"), QString(), Ident, QString());
    if (!value.isEmpty()) RegWriteStringFixedRoot(QStringLiteral("System\\"), QString(), Ident, QString());
    return value;
}

// The callback runs on the form during the start, while the drawing call is made only after
// YOM_StartMethod has reported success, on the form looked up again by its ident.
void TQuarvoOM::StartGraphicWithCallback(bool Section)
{
    const bool started =
        YOM_StartMethod(CWT_GrfMain, -1, QPoint(-1, -1), ewpt_Ignore, [](TQuarvoMethodForm* F) {
            if (auto* g = dynamic_cast<IQuarvoGraphicMethod*>(F)) g->SetStartWithQV(false);
        });
    if (!started) return;
    if (auto* g = dynamic_cast<IQuarvoGraphicWindowTarget*>(Methods()->FindMethodForm(CWT_GrfMain))) {
        if (Section)
            g->DoGeoProfil();
        else
            g->DoLageplan();
    }
}

void TQuarvoOM::HandleMainMessage(const TQuarvoMainMessage& Message)
{
    // The table has 87 entries, so 0 to 86 are valid: code 86 passes, while 87 and -1 end here
    // before the array is indexed.
    if (Message.Code < 0 || Message.Code >= int(FCodeTable.size())) return;
    // An outside start of the measurement editor or of the automatic import
    // that arrives while a modal dialog (the import wizard among them) or a
    // long loop lets events through waits until it has ended: it would
    // otherwise run in the middle of it.
    if ((Message.Code == 43 || Message.Code == 45) &&
        (QApplication::activeModalWidget() || YActionActive())) {
        // The lambda holds its own copy of the message, because the reference is not valid once
        // the caller has returned. Each retry runs the whole check again, so the wait goes on in
        // steps of 100 ms, and codes arriving meanwhile can overtake this one. With the window as
        // context object, the timer does not fire after its destruction.
        QTimer::singleShot(100, this, [this, Message] { HandleMainMessage(Message); });
        return;
    }
    const TCodeHandler& handler = FCodeTable[size_t(Message.Code)];
    // Codes without an entry, such as 7 or 60, hold an empty std::function, and calling that would
    // throw std::bad_function_call.
    if (!handler) return;
    try {
        handler(Message);
    } catch (...) {
        ShowException(std::current_exception());
    }
}

// Fills the table that HandleMainMessage indexes by code. The small helpers below are locals, so
// the handlers capture them by value; a reference capture would dangle as soon as this method
// returns. Entries not assigned here stay empty.
void TQuarvoOM::BuildCodeTable()
{
    auto& t = FCodeTable;
    auto ident = [](const TQuarvoMainMessage& M) { return TMethodIdent(M.Param); };
    // The form is looked up when the message is handled, not when the table is built, because
    // methods open and close in between. A handler must therefore not keep the pointer for a later
    // message.
    auto open = [this](TMethodIdent Ident) -> TQuarvoMethodForm* {
        TQuarvoMethods* methods = Methods();
        return methods ? methods->FindMethodForm(Ident) : nullptr;
    };
    // A null result covers both an editor that is not open and a form without this interface, so
    // handlers test just this one pointer.
    auto editor = [open]() { return dynamic_cast<IQuarvoBaseEditorTarget*>(open(CWT_BASEditor)); };
    auto graphic = [open]() { return dynamic_cast<IQuarvoGraphicWindowTarget*>(open(CWT_GrfMain)); };
    auto atNode = [this](TMethodIdent Ident, qint32 GlbIndex = -1) {
        return YOM_StartMethod(Ident, GlbIndex, YOM_GetSelNodePos(), ewpt_TopLeft);
    };
    // Shared by codes 8 and 41. The result of the start is not used; what counts is whether an
    // editor is found afterwards, and only then are its data generated, editing started and the
    // focus set.
    auto startEditor = [this, atNode, editor](const TQuarvoMainMessage&) {
        atNode(CWT_BASEditor);
        if (IQuarvoBaseEditorTarget* e = editor()) {
            e->GenData_Editor();
            e->StartEdit();
            e->SetFocusToEditElement();
        }
    };
    // The root itself is excluded: when the lookup yields FSystem, nothing is refreshed.
    auto refreshSystemNode = [this](const TY_ClassInfo& Class) {
        if (!FSystem) return;
        if (TYOM_Elementar* node = FSystem->GetSystemClass(Class); node && node != FSystem)
            node->Refresh(false, false);
    };

    // Closing comes first, so that the method list and the strip are rebuilt from the state after
    // it.
    t[1] = [this, ident](const TQuarvoMainMessage& M) {
        if (!Methods()) return;
        Methods()->CloseQuarvoMethod(ident(M));
        YOM_ShowMethods();
        YOM_RefreshActiveMethodList();
    };
    t[2] = [this, ident, atNode](const TQuarvoMainMessage& M) {
        atNode(ident(M));
        YOM_RefreshActiveMethodList();
    };
    // Param limits the code to one page: 1 acts only with the database page in front, 2 only with
    // the page of index 1, and other values, such as 0, act on either page.
    t[3] = [this](const TQuarvoMainMessage& M) {
        if (M.Param == 1 && !DatabasePageActive()) return;
        if (M.Param == 2 && MainPageControl->currentIndex() != 1) return;
        YOM_SetFocus();
        YOM_ShowMethods();
    };
    t[4] = [this, ident](const TQuarvoMainMessage& M) {
        if (Methods()) Methods()->ObjDataChanged(ident(M));
    };
    t[5] = [this](const TQuarvoMainMessage&) {
        if (TYOM_Elementar* node = SelectedNode(); node && Methods()) Methods()->YOMClassRemove(node);
    };
    t[6] = [this](const TQuarvoMainMessage&) { YOM_ShowMethods(); };
    t[8] = startEditor;
    t[11] = [this](const TQuarvoMainMessage&) { StartGraphicWithCallback(true); };
    t[12] = [this](const TQuarvoMainMessage&) { StartGraphicWithCallback(false); };
    t[16] = [this](const TQuarvoMainMessage& M) { YOM_LoadGraphicFile(ParamText(M)); };
    // A payload of type QString leaves the stored "OpenFileName" untouched; without one, the entry
    // is taken and cleared. A file arriving during start-up goes to FPendingFiles, one arriving
    // after it is opened at once, and one arriving after a failed start-up is only reported.
    t[17] = [this](const TQuarvoMainMessage& M) {
        const QString* payload = std::any_cast<QString>(&M.Payload);
        const QString file = payload ? *payload : TakeSettingsValue(QStringLiteral("OpenFileName"));
        if (file.isEmpty()) return;
        if (FStartupFinished)
            OpenFileAfterStartup(file);
        else if (FStartupFailed)
            ShowMessageDlgResFmt(1044, {file}, mtError, 2355);
        else
            FPendingFiles.push_back(file);
    };
    // close() leads through closeEvent and so through FormCloseQuery, which means an open method
    // can still refuse.
    t[19] = [this](const TQuarvoMainMessage&) { close(); };
    t[21] = [this](const TQuarvoMainMessage&) {
        if (DatabasePageActive() && Services.NewObjectFromBaseEditor) Services.NewObjectFromBaseEditor();
    };
    t[22] = [graphic](const TQuarvoMainMessage& M) {
        if (IQuarvoGraphicWindowTarget* g = graphic()) g->MsgFromPalette(M.Code, M.Param);
    };
    t[23] = [this](const TQuarvoMainMessage&) { BringApplicationToFront(); };
    t[26] = [editor](const TQuarvoMainMessage&) {
        if (IQuarvoBaseEditorTarget* e = editor()) e->Action_CallMOSN2Addressen();
    };
    t[28] = [this](const TQuarvoMainMessage&) { Init_RebuildMethodClasses(); };
    t[30] = [atNode](const TQuarvoMainMessage&) { atNode(CWT_ADCManager); };
    t[33] = [this](const TQuarvoMainMessage&) {
        if (StartupHooks.CheckStartUpMethods) StartupHooks.CheckStartUpMethods();
    };
    t[35] = [this](const TQuarvoMainMessage&) {
        if (StartupHooks.DoShutDown) StartupHooks.DoShutDown();
    };
    t[36] = [graphic](const TQuarvoMainMessage&) {
        if (IQuarvoGraphicWindowTarget* g = graphic()) g->ChangeQUARDEFSign();
    };
    t[41] = startEditor;
    t[42] = [this](const TQuarvoMainMessage&) {
        if (Services.ToggleHelpDialog)
            Services.ToggleHelpDialog();
        else
            ShowHelpNotAvailable();
    };
    // The parameter text is copied before processEvents, so events handled there cannot change
    // what the editor loads, even when the text came from COMMethodParams. The mode is set on the
    // new form before its parameters are loaded.
    t[43] = [this](const TQuarvoMainMessage& M) {
        const QString params = ParamText(M);
        ExpandDatabaseRoot();
        QCoreApplication::processEvents();
        YOM_StartMethod(CWT_MESEditor, -1, QPoint(-1, -1), ewpt_Ignore, [params](TQuarvoMethodForm* F) {
            if (auto* e = dynamic_cast<IQuarvoMesEditorTarget*>(F)) {
                e->SetNoYOMSmpidMode();
                e->LoadStartParams(params);
            }
        });
    };
    t[45] = [this](const TQuarvoMainMessage& M) {
        const QString params = ParamText(M);
        ExpandDatabaseRoot();
        YOM_StartMethod(CWT_MesAutoImport, -1, QPoint(-1, -1), ewpt_Ignore, [params](TQuarvoMethodForm* F) {
            if (auto* e = dynamic_cast<IQuarvoMesAutoImportTarget*>(F)) e->SetParams(params);
        });
    };
    t[47] = [this](const TQuarvoMainMessage&) { YOM_RefreshActiveMethodList(); };
    // Queued events are run between the closing and the rebuilding of the method list. Unlike code
    // 1, this one does not refresh the strip itself.
    t[48] = [this, ident](const TQuarvoMainMessage& M) {
        if (!Methods()) return;
        Methods()->TryCloseQuarvoMethod(ident(M), false);
        QCoreApplication::processEvents();
        YOM_ShowMethods();
    };
    t[49] = [this, ident](const TQuarvoMainMessage& M) { YOM_HighlightActiveMethod(ident(M)); };
    // Here Param is not a method ident as in codes 1 and 2, but the index handed to the fixed
    // method CWT_ExecutePIFunc.
    t[57] = [this, atNode](const TQuarvoMainMessage& M) {
        atNode(CWT_ExecutePIFunc, qint32(M.Param));
        YOM_RefreshActiveMethodList();
    };
    t[59] = [editor](const TQuarvoMainMessage& M) {
        if (IQuarvoBaseEditorTarget* e = editor()) e->Editor_SetExternalCOMEditor(M.Param);
    };
    t[61] = [open](const TQuarvoMainMessage&) {
        TQuarvoMethodForm* form = open(CWT_MESEditor);
        auto* e = dynamic_cast<IQuarvoMesEditorTarget*>(form);
        // Casting a null form gives null, so this test also covers the form used below. An editor
        // that does not report the mode code 43 asks for keeps its contents.
        if (!e || !e->IsNoYOMSmpidMode()) return;
        form->YOMEvent_RemoveObject();
        form->ClearMethod();
    };
    t[62] = [this](const TQuarvoMainMessage&) {
        if (Services.TrySelectDocEntry) Services.TrySelectDocEntry();
        if (StartupHooks.CheckStartUpMethods) StartupHooks.CheckStartUpMethods();
    };
    t[63] = [this](const TQuarvoMainMessage&) { YOM_HideFull(); };
    // Codes 64 and 65 share the entry "ProjectConvertDB": whichever comes first without a payload
    // clears it for the other. Index 0 is a valid result and gets its node; -1 adds none.
    t[64] = [this](const TQuarvoMainMessage& M) {
        const QString* payload = std::any_cast<QString>(&M.Payload);
        const QString name = payload ? *payload : TakeSettingsValue(QStringLiteral("ProjectConvertDB"));
        if (name.isEmpty() || !FDatabases || !Services.AddDatabaseByName) return;
        const int index = Services.AddDatabaseByName(name);
        if (index >= 0) FDatabases->AddNewDB(index);
    };
    t[65] = [this](const TQuarvoMainMessage& M) {
        const QString* payload = std::any_cast<QString>(&M.Payload);
        const QString name = payload ? *payload : TakeSettingsValue(QStringLiteral("ProjectConvertDB"));
        if (name.isEmpty() || !FDatabases) return;
        if (TYOMDB_Database* node = FDatabases->FindDatabaseByName(name)) node->Close();
    };
    t[66] = [refreshSystemNode](const TQuarvoMainMessage&) {
        refreshSystemNode(TYOMSY_Dictionaries::QClass);
    };
    t[67] = [editor](const TQuarvoMainMessage&) {
        if (IQuarvoBaseEditorTarget* e = editor()) e->Action_EditSave();
    };
    t[68] = [this](const TQuarvoMainMessage&) {
        if (StartupHooks.DoFinishOnlineUpdate) StartupHooks.DoFinishOnlineUpdate();
    };
    t[69] = [this](const TQuarvoMainMessage&) {
        if (TYOM_Elementar* node = SelectedNode()) node->Refresh(true, false);
    };
    t[70] = [refreshSystemNode](const TQuarvoMainMessage&) {
        refreshSystemNode(TYOMSY_Dictionaries::QClass);
        refreshSystemNode(TYOMSY_DataTypes::QClass);
        refreshSystemNode(TYOMSY_ObjectTypes::QClass);
    };
    t[74] = [this](const TQuarvoMainMessage&) {
        if (StartupHooks.DoOnlineUpdate) StartupHooks.DoOnlineUpdate();
    };
    // Uses the current item of the database tree rather than SelectedNode, so it does not depend
    // on which page is in front.
    t[81] = [this](const TQuarvoMainMessage&) {
        if (TYOM_Elementar* node = DB_TreeView ? NodeOfItem(DB_TreeView->currentItem()) : nullptr)
            node->CloseCurrentDatabase();
    };
    t[82] = [this](const TQuarvoMainMessage&) {
        if (StartupHooks.InstallLoctypesUpdate) StartupHooks.InstallLoctypesUpdate();
    };
    t[83] = [this](const TQuarvoMainMessage& M) {
        if (Services.ShowHelpDialog)
            Services.ShowHelpDialog(qint32(M.Param));
        else
            ShowHelpNotAvailable();
    };
    // An empty name does not stop this code, unlike 64 and 65: the method is started anyway and
    // receives the empty text.
    t[85] = [this](const TQuarvoMainMessage& M) {
        const QString* payload = std::any_cast<QString>(&M.Payload);
        const QString name = payload ? *payload : TakeSettingsValue(QStringLiteral("ObjectTypeUpdatesDB"));
        YOM_StartMethod(CWT_ObjectTypeUpdatesDB, -1, GetCenterPos(), ewpt_Center,
                        [name](TQuarvoMethodForm* F) {
                            if (auto* u = dynamic_cast<IQuarvoObjectTypeUpdatesTarget*>(F))
                                u->SetForceDatabaseName(name);
                        });
    };
}

// Only the codes listed here get through; any other, such as 19 for closing, is refused by the
// default branch. True means that the request was accepted, not that it succeeded, since
// HandleMainMessage shows exceptions itself and returns normally.
bool TQuarvoOM::HandleExternalRequest(int Code, const QString& Payload)
{
    switch (Code) {
    case 23: HandleMainMessage({Code, 0, {}}); return true;
    case 17: {
        // Only an existing graphic file of the program's own kinds.
        const QFileInfo file(Payload);
        // Only the part after the last dot counts, in any case: "plan.ylo" gives "YLO" and passes,
        // "plan.ylo.bak" gives "BAK" and is refused. Directories and missing files fail isFile.
        const QString suffix = file.suffix().toUpper();
        if (Payload.isEmpty() || !file.isFile() ||
            (suffix != QStringLiteral("YLO") && suffix != QStringLiteral("YGF") &&
             suffix != QStringLiteral("YLL")))
            return false;
        // The absolute path keeps the file findable while it waits in FPendingFiles, even if the
        // working directory changes before start-up has finished.
        HandleMainMessage({Code, 0, file.absoluteFilePath()});
        return true;
    }
    case 60:
        // The method request of a second start: nothing carries it out.
        return true;
    case 64:
    case 65:
        // A name of 255 UTF-16 units passes, one of 256 is refused. As the name is always sent on
        // as a payload, the handlers of 64 and 65 do not read the settings for such a request.
        if (Payload.isEmpty() || Payload.size() > 255) return false;
        HandleMainMessage({Code, 0, Payload});
        return true;
    default: return false;
    }
}
