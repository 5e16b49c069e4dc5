// The pop-up of the data-input language: the language of the entered texts,
// the translation type of the previews and the object type's input
// category.
#pragma once

#include "core/TY_Resources.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QPoint>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;
class TQuarvoCxTreeList;
class TYClass_ObjectType;

class TGRF_Language : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // Type may be null (no category panel).
    TGRF_Language(QWidget* Parent, bool ShowStandard, TYClass_ObjectType* Type);
    qint32 GetHelpID() const override { return 144; }
    // The language row's text, its flag; the rows in the order of the
    // language numbers.
    static QString LanguageText(TResourceLanguage Language);
    // Only with exactly one selected row: the data-input language and the
    // preview language taken, the pop-up closed with OK.
    void BtOKClick();
    TQuarvoCxTreeList* LanguagesList() const { return FLanguagesList; }
    QComboBox* CBL_TRC() const { return FCBL_TRC; }
    QComboBox* CBL_Cat() const { return FCBL_Cat; }
    QWidget* NormPanel() const { return FNormPanel; }
    QWidget* CatPanel() const { return FCatPanel; }
    QLabel* LBHint() const { return FLBHint; }
    QPushButton* BtOK() const { return FBtOK; }
    QPushButton* BtCancel() const { return FBtCancel; }
    QString SelectedCategory;

protected:
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    TQuarvoCxTreeList* FLanguagesList;
    QWidget* FHintPanel;
    QLabel* FLBHint;
    QWidget* FNormPanel;
    QLabel* FLBNorm;
    QComboBox* FCBL_TRC;
    QWidget* FCatPanel;
    QLabel* FLBCat;
    QComboBox* FCBL_Cat;
    QPushButton* FBtCancel;
    QPushButton* FBtOK;
};

// True only after OK changed the data-input language, the preview language
// or the category; then the choice is stored ("System\" "UserDataInputLId"
// and "UserDataPreviewLId"; the category under "InputCategories" named by
// the object type). Opens with its top left corner at APoint.
bool SelectInputLanguage(QPoint APoint, bool AShowStandard, const QString& AObjectTypeDescriptor);
