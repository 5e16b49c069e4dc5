// The full-text editor of the layer page: the layer description of a borehole
// as plain text, one line per layer (fields separated by "/", components on
// lines beginning with ">"), written back into the object's layer table on
// every change, checked for its syntax, and reporting the record at the caret
// so that the host keeps its layer preview in step. On Qt's own text editor
// with a highlighter of numbers, identifiers, symbols and strings.
#pragma once

#include "core/TClipBoardCommand.h"
#include "core/TY_Object.h"
#include "core/TY_ValidInfo.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QCheckBox;
class QComboBox;
class QPushButton;
class TYClass_QuarvoObject;
class TYClass_Record;
class TYClass_TableStructure;

class TSynLayerEditHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit TSynLayerEditHighlighter(QTextDocument* Document);
    // Editable: numbers purple, identifiers black, symbols blue, strings red;
    // read-only: all grey.
    void SetStyle(bool ReadOnly, bool Bold);

protected:
    void highlightBlock(const QString& Text) override;

private:
    QTextCharFormat FNumber, FIdentifier, FSymbol, FString;
};

class TSynLayerEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    TSynLayerEdit(QWidget* Owner, bool AllowEdit);
    ~TSynLayerEdit() override;

    // Binds the editor to an object's layer table (none unbinds) and builds
    // the text; the caret goes to the 1-based line ZuZeile.
    void SetActSV(TYClass_QuarvoObject* Object, const QString& TableDescriptor, int ZuZeile);
    void SetEditMode(bool AllowEdit);
    bool AllowEdit() const { return !isReadOnly(); }
    // The text into the object's table (empty lines at the end dropped).
    void PostDataEdit();
    bool CheckSyntax(bool ShowOK);
    // The syntax check of the text: true when it found an error (caret and
    // selection then on the faulty characters, ErrorMsg its message).
    bool HasSyntaxMsg();
    void ShowErrorFieldAndMsg();
    // The keys the host forwards: F2 the code search, F3 the check, F6 the
    // code tree.
    void HandleKeyDown(int Key, Qt::KeyboardModifiers Shift);
    void DoClipCmd(TClipBoardCommand Command);
    void DictionarySearch();
    void SEP3Tree();
    void LanguageChanged();
    // Re-applies the layer text font (after the font dialog).
    void ApplyFont();

    int GetLineCount() const;
    // 0-based column (characters) and line.
    QPoint GetCaretPosition() const;
    void MoveCaretTo(int Column, int Line);
    void MoveCaretBy(int Columns, int Lines);
    // Read: the 1-based number of the main layer at or above the caret.
    // Written: a 0-based main-layer index (hosts subtract 1 after reading).
    int CurrentMainLayer() const;
    void SetCurrentMainLayer(int MainIndex);
    int CurrentSubLayer() const;
    const TYClass_TableStructure* CurrentTableStructure() const;
    // " " + the long name of the field at the caret; empty when read-only,
    // unbound or beyond the line's fields.
    QString GetActFieldName() const;
    // The object's record the caret's line stands for; none unbound.
    TYClass_Record* RecordAtCaret() const;
    QStringList Lines() const;

    TYClass_QuarvoObject* QuarvoObject() const { return FQuarvoObject; }
    QString CurrentTableDescriptor() const { return FTableDescriptor; }
    QString CurrentStructureDescriptor() const { return FStructureDescriptor; }
    bool HasComponents() const { return FHasComponents; }
    const TYClass_TableStructure* MainTabDef() const { return FMainTabDef.get(); }
    const TYClass_TableStructure* SubTabDef() const { return FSubTabDef.get(); }
    const TTY_ValidInfo& ValidInfo() const { return FValidInfo; }
    TSynLayerEditHighlighter* Syntaxer() const { return FSyntaxer; }
    // The decimal separator the text is written with.
    QChar DecimalSeparator() const { return FDecimalSeparator; }

    QString ErrorMsg;
    TTable_RecordNotify OnLayerPreview;
    TNotifyEvent OnStatusBarChange;
    TTable_RecordNotify OnFocusedRecordChanged;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    bool LineDeletionHook(QKeyEvent* Event);
    void CaretNotification();
    void LayerPreviewNotification(bool Post);
    void BuildText(int CaretLine, int CaretColumn);
    void DecimalSeparatorChanged(QChar Separator);
    bool HasStructure() const;

    TYClass_QuarvoObject* FQuarvoObject = nullptr;  // not owned
    QString FTableDescriptor;
    QString FStructureDescriptor;
    bool FHasComponents = false;
    QuarvoPtr<TYClass_TableStructure> FMainTabDef;
    QuarvoPtr<TYClass_TableStructure> FSubTabDef;
    TTY_ValidInfo FValidInfo;
    TSynLayerEditHighlighter* FSyntaxer;  // owned by the document
    QChar FDecimalSeparator;
    bool FInSetup = false;
    QPoint FLastCaret{-1, -1};
};

// The font dialog of the layer text: "Courier New" or "FixedSys", 8 to 12
// points (no size for "FixedSys"), bold. OK stores the choice into the
// shared layer text font.
class TDLG_BaseEdit_LayerEditFont : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDLG_BaseEdit_LayerEditFont(QWidget* Parent = nullptr);

    QComboBox* BFont() const { return FBFont; }
    QComboBox* BSize() const { return FBSize; }
    QCheckBox* CBBold() const { return FCBBold; }
    QPushButton* ButtonOK() const { return FButtonOK; }
    QPushButton* ButtonCancel() const { return FButtonCancel; }
    void ButtonOKClick();

private:
    QComboBox* FBFont;
    QComboBox* FBSize;
    QCheckBox* FCBBold;
    QPushButton* FButtonOK;
    QPushButton* FButtonCancel;
};

// Opens the font dialog with its top-left corner at the point; true after OK.
bool ExecuteLayerEditFontDlg(QWidget* Parent, const QPoint& At);
// The layer text font as a QFont: a monospace font stands in where the
// named one is missing.
QFont LayerTextQFont();
