// The frames of the digitising assistant's four steps, the dialog that picks
// a map-layer field for a field definition, and the assistant's window that
// the map window opens on its map.
//
// Each frame reports a user change with change code 316. Cancelling the
// field dialog keeps the value the field had: the user's earlier choice is
// not lost by looking at the list.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"
#include "ui/maps/TYClass_RUZA_Assistent.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QVBoxLayout;
class TQuarvoMaskEditor;
class TYClass_FieldDef;
class TYClass_GeoEditor_Behavior;
class TYClass_RUZA_Map;

// The fields of the map's vector layers that suit a field definition of type
// "C" or "N", by layer.
class TDlgShowFieldsMatching : public QDialog {
    Q_OBJECT
public:
    explicit TDlgShowFieldsMatching(QWidget* Parent = nullptr);
    TYClass_RUZA_Map* QuarvoMap = nullptr;
    TYClass_FieldDef* FieldDef = nullptr;
    // "layer.field" of the chosen field; empty before a choice.
    QString ResultStr;

    void FormShow();
    void btnOKClick();
    void btnCancelClick();
    void SearchBox1KeyUp();
    void TreeView1Click();
    void TreeView1DblClick();

    QLineEdit* SearchBox1;
    QTreeWidget* TreeView1;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    // Runs the dialog: the chosen "layer.field", or AOldValue when the user
    // cancels (or chooses nothing).
    static QString Choose(QWidget* Parent, TYClass_RUZA_Map* AMap, TYClass_FieldDef* AFieldDef,
                          const QString& AOldValue);
    // Tests answer the dialog instead of a user; null: shown modally.
    static inline std::function<int(TDlgShowFieldsMatching&)> OnExecute;

protected:
    void showEvent(QShowEvent* Event) override;
};

class TYFRM_RUZA_AssistentStep_SelectObjectType : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_AssistentStep_SelectObjectType)
public:
    static constexpr quint16 StepChange = 316;
    explicit TYFRM_RUZA_AssistentStep_SelectObjectType(QWidget* Parent = nullptr);

    void CB_ObjectTypesChange();
    void RB_ProjectAssignmentClick();
    void ProjectListSelectItem();
    void Edit_PrjMapSourceButtonClick();
    void Edit_PrjMapSourceChange();

    QComboBox* CB_ObjectTypes;
    QRadioButton* RB_Manuel;
    QTreeWidget* ProjectList;
    QRadioButton* RB_FromMap;
    QLineEdit* Edit_PrjMapSource;
    QToolButton* Btn_PrjMapSource;

protected:
    void FillEdits() override;

private:
    TYClass_RUZA_AssistentStep_SelectObjectType* Step() const;
    void UpdateEnabling();
};

class TYFRM_RUZA_AssistentStep_FieldMapping : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_AssistentStep_FieldMapping)
public:
    explicit TYFRM_RUZA_AssistentStep_FieldMapping(QWidget* Parent = nullptr);
    // The rows as mapping lines ("name=value").
    QStringList Lines() const;
    // The row's button: the field dialog for its field.
    void EditorButtonClick(int Row);
    // Reads a mapping file into the rows (keys missing there: empty).
    void LoadMapping(const QString& FileName);
    // Writes the rows as a mapping file; false when it cannot be written.
    bool SaveMapping(const QString& FileName) const;
    QString DefaultFileName() const;

    QTableWidget* FVLEditor;
    QToolButton* Btn_Load;
    QToolButton* Btn_Save;

protected:
    void FillEdits() override;

private:
    TYClass_RUZA_AssistentStep_FieldMapping* Step() const;
    void RowsChanged();
};

class TYFRM_RUZA_AssistentStep_Geometrie : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_AssistentStep_Geometrie)
public:
    explicit TYFRM_RUZA_AssistentStep_Geometrie(QWidget* Parent = nullptr);
    void GridPanel1Click() {}
    void DeleteClick();
    void GeometryKindChosen(QAction* Item);
    void SnappingClick();
    // The display options (button 2011): a copy of the step's edited in the
    // property dialog; OK takes the copy over and the editor draws with it.
    // The button is released either way.
    void EditDisplayOptions();

    QLabel* LB_HelpText;
    QComboBox* Cbx_SnapLayer;
    QToolButton* FbtnDelete;
    QToolButton* FbtnEdit;
    QToolButton* FbtnZeichnen;
    QToolButton* FGeoTypeButton;
    QToolButton* FbtnProperties;
    QToolButton* FSnappingButton;
    QMenu* FPopup;
    // Asks the user (message, yes/no); tests answer instead.
    static inline std::function<bool(quint32 ResID)> OnQuery;
    // Edits the copy of the display options instead of the property dialog
    // (tests); true for OK.
    static inline std::function<bool(TYClass_GeoEditor_Behavior& Options)> OnEditDisplayOptions;

protected:
    void FillEdits() override;

private:
    TYClass_RUZA_AssistentStep_Geometrie* Step() const;
    bool Query(quint32 ResID);
};

class TYFRM_RUZA_AssistentStep_MainDataMask : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_AssistentStep_MainDataMask)
public:
    explicit TYFRM_RUZA_AssistentStep_MainDataMask(QWidget* Parent = nullptr);
    TQuarvoMaskEditor* FEditNote = nullptr;

protected:
    void FillEdits() override;

private:
    TYClass_RUZA_AssistentStep_MainDataMask* Step() const;
};

// The assistant's window over a map: the caption and frame of the current
// step, its messages, Back, Next (Finish on the last step) and Cancel. It
// passes the map view's mouse to the geometry step while that step is
// current. Closing it without finishing removes an object made on the way.
class TDlgRUZADigitisingAssistent : public QDialog {
    Q_OBJECT
public:
    TDlgRUZADigitisingAssistent(TYClass_RUZA_Map* AMap, QWidget* Parent = nullptr);
    ~TDlgRUZADigitisingAssistent() override;

    TYClass_Assistent* Assistent() const { return FAssistent.get(); }
    TY3PropertyFrame* CurrentFrame() const { return FFrame.get(); }
    // Next: the current step's AfterStep and the move; on the last step the
    // object is saved and the window closes. A failure or an invalid step
    // shows its reasons and stays.
    void Next();
    void Back();
    QLabel* LB_Caption;
    QLabel* LB_Messages;
    QPushButton* BtnBack;
    QPushButton* BtnNext;
    QPushButton* BtnCancel;
    // The object made, once finished (project, object ID); -1 before.
    qint32 FinishedLOCID() const { return FFinishedLOCID; }
    QString FinishedPRJID() const { return FFinishedPRJID; }
    // Called after a finished run with the new object's project and ID.
    std::function<void(const QString& PrjID, qint32 LocID)> OnObjectCreated;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ShowStep(int Index);
    void ShowMessages(const QStringList& Messages);

    QuarvoPtr<TYClass_Assistent> FAssistent;
    std::unique_ptr<TY3PropertyFrame> FFrame;
    QVBoxLayout* FFrameLayout;
    QPointer<QWidget> FMapWidget;
    qint32 FFinishedLOCID = -1;
    QString FFinishedPRJID;
};

std::span<const TQuarvoFrameClass* const> AssistentFrameClasses();
// The frame of a step, or null for another object.
std::unique_ptr<TY3PropertyFrame> CreateAssistentStepFrame(TY_Quarvo* AStep, QWidget* Parent);
