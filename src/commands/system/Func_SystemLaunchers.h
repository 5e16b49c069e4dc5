// The functions of the system tree that open one system configuration in the
// property dialog and write it to its file when the dialog ends with OK: the
// unit systems, the data-sequence types of an object type, the analysis
// configuration, the users and groups, the grain-size configuration, the
// SEP3 conversion, the preferences, the paper sizes and the local options of
// the dictionaries (all or one). One table holds what differs between them;
// the ten classes only name their row.
#pragma once

#include "core/TY_Object.h"
#include "core/TY_QuarvoDialogs.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <functional>
#include <memory>
#include <vector>

class TY_Quarvo;
class TYClass_DictionaryRegistrationItem;
class TFunc_SystemLauncher;

// Which settings decide whether a launcher edits or only shows its object.
enum class TLauncherMode : quint8 {
    SystemEdit,           // edits while SystemEdit is true
    SystemEditAndMorvel,  // edits while SystemEdit and EditMorvelConfig are true
    AlwaysEdit,           // always edits
    CaptionOnly,          // always edits; SystemEdit picks the caption only
};

// What one run shows and how it is written: the object the dialog edits, the
// local objects freed at the end, and the writer called after OK.
struct TSystemLaunch {
    TY_Quarvo* Shown = nullptr;  // null: the launcher does nothing
    std::vector<QuarvoPtr<TY_Quarvo>> Owned;
    std::function<void()> Write;
};

struct TSystemLauncherRow {
    TMethodIdent Ident;
    const char* ClassName;
    // Accepts or refuses the node (it may tell the user why).
    bool (*Check)(TFunc_SystemLauncher& Launcher);
    // Builds the object to show; raises EQuarvoError when it cannot.
    TSystemLaunch (*Open)(TFunc_SystemLauncher& Launcher);
    quint32 EditCaption;  // 0: the object's user class name
    quint32 ViewCaption;
    bool ViewCaptionColon;
    int PanelWidth;
    int Height;
    int Width;
    TLauncherMode Mode;
    TPropertyEditOptions EditOptions;
    TPropertyEditOptions ViewOptions;
    TEW_PosType PosType;
    bool TreeFocus;
};

// The ten rows, in the order of the program's method list.
const std::vector<TSystemLauncherRow>& SystemLauncherRows();
const TSystemLauncherRow* SystemLauncherRow(TMethodIdent Ident);

// The mode, caption and options of a row under the current settings.
struct TSystemLauncherView {
    bool Edit = true;
    QString Caption;
    TPropertyEditOptions Options;
};
TSystemLauncherView SystemLauncherViewOf(const TSystemLauncherRow& Row);

// The dialog the launchers open, ShowPropertiesDlg unless a test puts its own.
using TSystemLauncherDialog =
    std::function<bool(TY_Quarvo* Object, const QString& Caption, QPoint At, TEW_PosType PosType,
                       TPropertyEditOptions Options, int Width, int Height, int PanelWidth)>;
void SetSystemLauncherDialog(TSystemLauncherDialog Dialog);
// The property dialog of the system commands: the test's when one is put,
// else ShowPropertiesDlg without an item to select or a message handler.
bool ShowSystemPropertiesDlg(TY_Quarvo* Object, const QString& Caption, QPoint At, TEW_PosType PosType,
                             TPropertyEditOptions Options, int Width, int Height, int PanelWidth);

class TFunc_SystemLauncher : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_SystemLauncher(TMethodIdent Ident, QWidget* Parent = nullptr);
    const TSystemLauncherRow& Row() const { return *FRow; }

    bool PrepareNode() override;
    // Builds or takes the object, shows it and writes it only after OK; the
    // dialog restores the object from its backup on any other end.
    void ExecuteModalOK(bool& TreeFocus) override;

    // Whether the run wrote its file (for the caller and the tests).
    bool Written() const { return FWritten; }

private:
    const TSystemLauncherRow* FRow;
    bool FWritten = false;
};

class TFunc_EditUnitSystems : public TFunc_SystemLauncher {
    Q_OBJECT
public:
    explicit TFunc_EditUnitSystems(QWidget* Parent = nullptr);
};

class TFunc_EditDataSequenceTypes : public TFunc_SystemLauncher {
    Q_OBJECT
public:
    explicit TFunc_EditDataSequenceTypes(QWidget* Parent = nullptr);
    QString FObjecttypeDesc;
};

class TFunc_EditMorvelConfiguration : public TFunc_SystemLauncher {
    Q_OBJECT
public:
    explicit TFunc_EditMorvelConfiguration(QWidget* Parent = nullptr);
};

class TFunc_EditQuarvoUsersConfiguration : public TFunc_SystemLauncher {
    Q_OBJECT
public:
    explicit TFunc_EditQuarvoUsersConfiguration(QWidget* Parent = nullptr);
};

class TFunc_EditGrainConfiguration : public TFunc_SystemLauncher {
    Q_OBJECT
public:
    explicit TFunc_EditGrainConfiguration(QWidget* Parent = nullptr);
};

class TFunc_EditSep3ConvertConfig : public TFunc_SystemLauncher {
    Q_OBJECT
public:
    explicit TFunc_EditSep3ConvertConfig(QWidget* Parent = nullptr);
};

class TFunc_EditSystemConfig : public TFunc_SystemLauncher {
    Q_OBJECT
public:
    explicit TFunc_EditSystemConfig(QWidget* Parent = nullptr);
};

class TFunc_EditPaperSizes : public TFunc_SystemLauncher {
    Q_OBJECT
public:
    explicit TFunc_EditPaperSizes(QWidget* Parent = nullptr);
};

class TFunc_DRIL_Edit : public TFunc_SystemLauncher {
    Q_OBJECT
public:
    explicit TFunc_DRIL_Edit(QWidget* Parent = nullptr);
};

class TFunc_DRIL_EditSingle : public TFunc_SystemLauncher {
    Q_OBJECT
public:
    explicit TFunc_DRIL_EditSingle(QWidget* Parent = nullptr);
    // The selected dictionary node's own item (owned by the node).
    TYClass_DictionaryRegistrationItem* FRegItem = nullptr;
};

// The launcher of a row's ident; null for any other ident.
std::unique_ptr<TFunc_SystemLauncher> CreateSystemLauncher(TMethodIdent Ident, QWidget* Parent = nullptr);

// Refuses with 2570 under the caption when two or more method windows are
// open (this one counted); shared with the other system windows.
bool RefuseWhileMethodsOpen(quint32 CaptionID);
