// The code search of a coded field: one code, or a comma list of codes, found
// by typing the beginning or any part of a code, of its long text or of its
// standard text, in a flat list or in the dictionary's code tree. The dialog
// never changes the dictionary; it hands back the chosen code and a result
// text, which QueryDictionaryCode writes into the field by its input type.
#pragma once

#include "model/dictionaries/TDictionaryQueryHelper.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QSize>
#include <QString>
#include <QUrl>

#include <memory>

class IQuarvoDictionary;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QStatusBar;
class QStringListModel;
class QToolButton;
class QTreeView;
class TCodeSearchListFilter;
class TCodeSearchTreeFilter;
class TYClass_Dictionary;
class TYClass_DictionaryCode;

// The search settings shared by every search until the program ends (never
// saved): the list searched (0 text, 1 code, 2 standard text), full-text
// search, and the dialog's size.
quint8 DictionarySearchMode();
void SetDictionarySearchMode(quint8 Mode);
bool DictionarySearchFullText();
void SetDictionarySearchFullText(bool On);
QSize DictionarySearchDialogSize();
void SetDictionarySearchDialogSize(QSize Size);

class TDlgSearchCode : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgSearchCode(QWidget* Parent = nullptr);
    ~TDlgSearchCode() override;

    TYClass_Dictionary* TheDic = nullptr;
    QString TheCodes;
    QString TheTranslation;
    TDictionaryQueryHelper* QueryHelper = nullptr;  // not owned
    QString ResString;
    QString FResCode;
    bool CanShowNorm = false;

    // The first activation (the dialog's own show calls it once).
    void Setup();
    // The help system's picture: eight sample entries and sample labels,
    // without a dictionary; no model object is touched.
    void FillHelpPicture();
    qint32 GetHelpID() const override { return 332; }

    // The texts the list view shows, in their order.
    QStringList VisibleTexts() const;
    // Whether the hierarchical view can be shown.
    bool CanShowTree() const { return FCanShowTree; }
    // Shows the tree (true) or the list.
    void SetTreeView(bool Tree);
    // The "Apply" of the dialog: false (the dialog stays) without a choice.
    bool TryAccept();
    // The multi-code choice: the plus button, the minus button.
    void AddChoice();
    void RemoveChoice();
    // The address of the chosen code's information page; empty when none.
    QUrl LinkUrl() const { return FLink; }
    // The path hint of the list entry in the code tree (empty without tree).
    QString PathHint(int VisibleRow) const;
    // Keeps the size for the next search.
    void done(int Result) override;

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool MultiMode() const;
    void FillLists();
    void FillSourceList();
    void BuildTree();
    void RebuildList();
    void FilterTree();
    void CalcResult();
    const TYClass_DictionaryCode* SelectedListCode(QString* EntryText = nullptr) const;
    const TYClass_DictionaryCode* SelectedTreeCode(QString* TextColumn = nullptr) const;
    QString CurrentCode() const;
    void SelectCodeInList(const QString& Code);
    void SelectCodeInTree(const QString& Code);
    void OnModeChanged();
    void OnViewChanged();
    void OnChoiceClicked();
    void ShowStatus();

    QLabel* FLabelCode = nullptr;
    QLabel* FLabelKlar = nullptr;
    QWidget* FPN1 = nullptr;
    QWidget* FPN2 = nullptr;
    QListWidget* FLBSel = nullptr;
    QToolButton* FBtPlus = nullptr;
    QToolButton* FBtMin = nullptr;
    QGroupBox* FGB1 = nullptr;
    QRadioButton* FRBKlar = nullptr;
    QRadioButton* FRBCode = nullptr;
    QRadioButton* FRBNorm = nullptr;
    QGroupBox* FGB2 = nullptr;
    QRadioButton* FRBListe = nullptr;
    QRadioButton* FRBTree = nullptr;
    QCheckBox* FCBAll = nullptr;
    QLineEdit* FLBEdit = nullptr;
    QCheckBox* FCBFull = nullptr;
    QListView* FLBKlar = nullptr;
    QTreeView* FDictionaryView = nullptr;
    QLabel* FResLabel = nullptr;
    QLabel* FDinLabel = nullptr;
    QLabel* FLink_Label = nullptr;
    QStatusBar* FStatBar = nullptr;
    QPushButton* FButtonOK = nullptr;

    QStringListModel* FListModel = nullptr;
    TCodeSearchListFilter* FListFilter = nullptr;
    QStandardItemModel* FTreeModel = nullptr;
    TCodeSearchTreeFilter* FTreeFilter = nullptr;
    // The code of every row of the list model, in its order.
    QList<const TYClass_DictionaryCode*> FRowCodes;
    quint8 FListMode = 255;
    bool FFirstActivate = true;
    bool FInSetup = false;
    bool FCanShowTree = false;
    bool FHelpPicture = false;
    int LastHintIndex = -1;
    QUrl FLink;
};

// Creates the dialog over the parent window, shows it modally and hands back
// the result text and code whatever the outcome; true for OK.
bool RunDictionarySearchDlg(TYClass_Dictionary* Dictionary, const QString& Codes, const QString& Translation,
                            QString& ResultCode, QString& ResultText, TDictionaryQueryHelper& QueryHelper);
// The search of an edit field (the hook of the mask editor and the grids).
bool QueryDictionaryCode(IQuarvoDictionary* Dictionary, TDictionaryQueryHelper& Query);
// A choice of codes for the codes given, with the options (sido_ bits).
bool ChooseDictionaryCode(IQuarvoDictionary* Dictionary, const QString& Codes, TSIDOptions Options,
                          QString& ResultText);
// The chosen code appended to the edit's text (after a "," when it is not
// empty); 2737 without a dictionary.
void AppendDictionaryCode(IQuarvoDictionary* Dictionary, QLineEdit* Edit);
