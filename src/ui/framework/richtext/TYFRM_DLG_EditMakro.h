// The macro dialog: a formula, selection condition or macro text written
// with the searchable tree of the fields an object offers, or one field of
// that tree chosen. The object builds the tree (TY_Quarvo::BuildParameterTree);
// frames of every subsystem open the dialog through the small family of
// routines at the end, which differ in the mode and in the returned text.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTreeWidgetItem;
class TQuarvoCxTreeList;
class TYFRM_BasicRTF;
class TY_Quarvo;

enum TEditMacroType : quint8 {
    tedmt_formel,
    tedmt_selection,
    tedmt_makro,
    tedmt_sndparam,
    tedmt_formelparam,
    tedmt_paramdesc,
    tedmt_simpleparam
};

// Bit 0 of the macro options: the macro text is rich text (RTF).
inline constexpr quint8 MacroOptionRichText = 0x01;

// The size the dialog opens with: the last size, at least the minimum and at
// most the available screen (the screen wins over the minimum).
QSize MacroDialogStartSize(QSize LastSize, QSize Minimum, QSize Available);

class TYFRM_DLG_EditMakro : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TYFRM_DLG_EditMakro(QWidget* Parent = nullptr);
    // Keeps the size for the next dialog of this run.
    ~TYFRM_DLG_EditMakro() override;

    // The object is not owned and must outlive the dialog.
    void Prepare(TY_Quarvo* Obj, quint8 PropID, const QString& Caption, const QString& FieldsCaption,
                 TEditMacroType MacroType, quint8 MacroOptions, const QString& Macro);
    // The work of the first activation: the layout of the mode, the field tree
    // and the preselection. Runs once; showing the dialog runs it.
    void Setup();
    // The OK logic: false (nothing changes) while OK is disabled.
    bool TryAccept();
    // A double click on a node.
    void NodeDoubleClicked(QTreeWidgetItem* Node);
    // Shows the leaves whose parameter, macro name or CAS number holds the text.
    void Search(const QString& Text);
    // The help topic of the object and mode.
    qint32 GetHelpID() const override;

    QString Macro() const { return FMacro; }
    QString SelectedLongName() const { return FSelectedLongName; }
    QString SelectedShortName() const { return FSelectedShortName; }
    QString SelectedParentLongName() const { return FSelectedParentLongName; }
    QString SelectedParentShortName() const { return FSelectedParentShortName; }
    int CASColumnIndex() const { return FCASColumnIndex; }

    QWidget* MemoPanel = nullptr;
    QPlainTextEdit* Makro = nullptr;
    QWidget* RTFPanel = nullptr;
    QSplitter* VerSplitter = nullptr;
    QWidget* FieldPanel = nullptr;
    QLabel* LBFields = nullptr;
    QLabel* LBInfo = nullptr;
    QWidget* ButtonPanel = nullptr;
    QLabel* LBSearch = nullptr;
    QLineEdit* EDSearch = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QStatusBar* StatusBar = nullptr;

    TQuarvoCxTreeList* ParameterList() const { return FParameterList; }
    // The rich-text box of the macro text ("SubFrameRTF").
    TYFRM_BasicRTF* RTFFrame() const { return FRTFFrame; }

protected:
    void showEvent(QShowEvent* Event) override;

private:
    bool IsChoiceMode() const { return FMacroType >= tedmt_sndparam; }
    bool IsRichText() const { return (FMacroOptions & MacroOptionRichText) != 0; }
    void BuildFieldTree();
    void Preselect();
    void UpdateOKState();

    TY_Quarvo* FPropQuarvo = nullptr;
    quint8 FPropID = 0;
    TEditMacroType FMacroType = tedmt_formel;
    quint8 FMacroOptions = 0;
    QString FMacro;
    int FCASColumnIndex = -1;
    QString FSelectedLongName;
    QString FSelectedShortName;
    QString FSelectedParentLongName;
    QString FSelectedParentShortName;
    TYFRM_BasicRTF* FRTFFrame = nullptr;  // the panel's child
    TQuarvoCxTreeList* FParameterList = nullptr;
    bool FInSetup = false;
    bool FSetupDone = false;
};

// The dialog centred on Point (kept on screen), shown modally. On OK true,
// with the text and the chosen names handed back; otherwise false and
// nothing changed.
bool ExecuteEditMacroDlg(TY_Quarvo* Obj, quint8 PropID, const QString& Caption, const QString& FieldsCaption,
                         TEditMacroType MacroType, quint8 MacroOptions, QString& Macro, QString& Long,
                         QString& Short, QString& ParentShort, QString& ParentLong, QPoint Point);

bool EditMacroTextDlg(TY_Quarvo* Obj, quint8 PropID, const QString& Caption, TEditMacroType MacroType,
                      QString& Macro, QPoint Point);
bool EditMacroTextDlgOptions(TY_Quarvo* Obj, quint8 PropID, const QString& Caption, TEditMacroType MacroType,
                             quint8 MacroOptions, QString& Macro, QPoint Point);
bool EditMacroTextDlgCaption(TY_Quarvo* Obj, quint8 PropID, const QString& Caption,
                             const QString& FieldsCaption, TEditMacroType MacroType, QString& Macro,
                             QPoint Point);
bool EditSimpleParamDlg(TY_Quarvo* Obj, quint8 PropID, const QString& Caption, QPoint Point, QString& Macro);
// Value becomes the short name of the choice when that is empty or names a
// data-sequence source ("-> " and the source prefixes), else the long name.
bool EditMacroFieldDlg(TY_Quarvo* Obj, quint8 PropID, const QString& Caption, QString& Value, QPoint Point);
// Value is "long name   [short name]"; it preselects its bracketed name.
bool EditMacroParamDlg(TY_Quarvo* Obj, quint8 PropID, const QString& Caption, QString& Value, QPoint Point);
// The tree of a measurement description; Value becomes "parent short:short".
bool EditDataTypeParamDlg(TY_Quarvo* Description, quint8 PropID, const QString& Caption, QString& Value,
                          QPoint Point);
