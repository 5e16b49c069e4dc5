// The dialogs of the dictionary editor: the dictionary's settings, its
// languages (norms), a code's types, transitions and attributes, the
// dictionary's tree, a code's fill sign and the object and data types that
// use a dictionary. Each is prepared (Prepare), checked on OK (TryAccept)
// and shown modally by its entry routine.
#pragma once

#include "core/legacy/SignRecords.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QList>
#include <QPoint>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;
class TQuarvoCxTreeList;
class TSignBox;
class TDictionarySignPreview;
class TYClass_Dictionary;
class TYClass_DictionaryCodeTypes;
class TYClass_DictionaryRegistrationItem;
class TYClass_IDList;
class TYClass_MeasurementDescription;
class TYClass_ObjectTypeDefinitions;
class TYClass_QuarvoTree;

// ---- Settings -------------------------------------------------------------------------------------

class TDlgSelDicSettings : public TQuarvoEnterDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelDicSettings(QWidget* Parent = nullptr);
    // Used: an object or data type uses the dictionary (the name is fixed).
    void Prepare(TYClass_DictionaryRegistrationItem& Item, quint32 Options, bool OptionsEditable, bool Used);
    bool TryAccept() override;

    quint32 FDicOpt = 0;
    bool FInSetup = false;
    TYClass_DictionaryRegistrationItem* DicRegItem = nullptr;
    QLineEdit* EDName = nullptr;
    QLineEdit* EdCutChars = nullptr;
    QCheckBox* Cbx_NumbAsQuantity = nullptr;
    QCheckBox* Cbx_KeyCombine = nullptr;
    QCheckBox* Cbx_DecodeOnInput = nullptr;
    QCheckBox* Cbx_FirstSeparator = nullptr;
    QCheckBox* Cbx_KlartextNotAllowed = nullptr;
    QPushButton* BtOK = nullptr;
    QPushButton* BtCancel = nullptr;
    // Another registered item of that display name, by the global
    // registration unless set.
    std::function<bool(const QString& Name)> NameTaken;
};

bool ShowDicSettingsDlg(TYClass_DictionaryRegistrationItem& Item, quint32& Options, bool OptionsEditable,
                        QPoint At);

// ---- Languages ------------------------------------------------------------------------------------

// What the languages dialog asks of the dictionary, applied by the editor
// in order once the dialog ended with OK.
struct TDicLanguageAction {
    enum TKind : quint8 { Add, Remove, Duplicate, SetDefault, CopyTexts };
    TKind Kind = Add;
    quint16 From = 0;  // Duplicate, CopyTexts
    quint16 To = 0;    // the language of every kind
};

class TDlgSelDicLang : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelDicLang(QWidget* Parent = nullptr);
    void SetupEdits(const TYClass_Dictionary& Dictionary, QPoint At, bool MayEdit);

    // The IDs of the list and the selected one (-1: none).
    QList<quint16> ListedIDs() const;
    qint32 SelectedID() const;
    void SB_AddClick();
    void SB_DeleteClick();
    void spd_CopyClick();
    void spd_SetDefaultClick();
    void spd_CopyCodeDefLongClick();
    void UpdateButtons();
    // Applies the actions to the dictionary (the editor, after OK).
    static void Apply(TYClass_Dictionary& Dictionary, const QList<TDicLanguageAction>& Actions);

    const TYClass_Dictionary* FDictionary = nullptr;
    QList<quint16> FAddedIds;
    QList<quint16> FDeletedIDs;
    QList<TDicLanguageAction> FActions;
    quint16 FDefaultID = 0;
    bool FMayEdit = false;
    QLabel* LB_AvailableDicLang = nullptr;
    QListWidget* Lbx_DicLanguages = nullptr;
    QToolButton* SB_Add = nullptr;
    QToolButton* SB_Delete = nullptr;
    QToolButton* spd_Copy = nullptr;
    QToolButton* spd_SetDefault = nullptr;
    QToolButton* spd_CopyCodeDefLong = nullptr;
    QPushButton* BtOK = nullptr;
    QPushButton* BtCancel = nullptr;
    // The choice among names (ChooseNameDlg unless set); true with Index.
    std::function<bool(quint32 CaptionID, const QStringList& Names, int& Index, QPoint At)> ChooseName;

private:
    // Translation types not listed and not added, sorted by name.
    QList<quint16> OfferedIDs() const;
    void AddListItem(quint16 ID, bool Select);
    bool Choose(quint32 CaptionID, const QList<quint16>& IDs, QWidget* At, quint16& Chosen);
};

// ---- Code types -----------------------------------------------------------------------------------

class TDLG_DicEdit_CodeTypes : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDLG_DicEdit_CodeTypes(QWidget* Parent = nullptr);
    ~TDLG_DicEdit_CodeTypes() override;
    // Edits a copy of the types.
    void Prepare(const TYClass_Dictionary& Dictionary, const QString& Title,
                 const TYClass_DictionaryCodeTypes& Types);
    // List 0 types, 1 transitions, 2 attributes.
    void PlusClick(int List);
    void MinusClick(int List);
    QStringList ListTexts(int List) const;

    const TYClass_Dictionary* Dic = nullptr;
    QuarvoPtr<TYClass_DictionaryCodeTypes> CTypes;
    bool CTypesChange = false;
    QListWidget* ViewTyp = nullptr;
    QListWidget* ViewUeb = nullptr;
    QListWidget* ViewAtt = nullptr;
    QToolButton* BtTypPlus = nullptr;
    QToolButton* BtTypMin = nullptr;
    QToolButton* BtUebPlus = nullptr;
    QToolButton* BtUebMin = nullptr;
    QToolButton* BtAttPlus = nullptr;
    QToolButton* BtAttMin = nullptr;
    QPushButton* BtOK = nullptr;
    QPushButton* BtCancel = nullptr;
    // The choice of a type name (SelectDescriptorDlg unless set).
    std::function<bool(const QStringList& Names, QString& Name)> ChooseType;

private:
    QListWidget* View(int List) const;
    void Refill(int List);
};

bool ShowDicCodeTypesDlg(const TYClass_Dictionary& Dictionary, const QString& Title,
                         TYClass_DictionaryCodeTypes& Types);

// ---- Tree -----------------------------------------------------------------------------------------

class TShowDicTree : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TShowDicTree(QWidget* Parent = nullptr);
    ~TShowDicTree() override;
    void Prepare(TYClass_Dictionary& Dictionary, bool MayEdit);
    void BuildTree();
    void BTEditClick();

    QPushButton* ButtonOK = nullptr;
    QPushButton* BTEdit = nullptr;
    QWidget* TVPanel = nullptr;
    TQuarvoCxTreeList* DictionaryView = nullptr;
    TYClass_Dictionary* Dictionary = nullptr;
    QuarvoPtr<TYClass_QuarvoTree> QuarvoTree;
    bool FirstActivate = true;
    bool DicChanged = false;
    // The property dialog of the tree's root (ShowPropertiesDlg unless set).
    std::function<bool(TY_Quarvo* Root, const QString& Caption)> EditRoot;
};

void ShowDicTreeDlg(TYClass_Dictionary& Dictionary, bool& Changed, QPoint At);

// ---- Fill sign ------------------------------------------------------------------------------------

class TDlgWbSigParam : public TQuarvoEnterDlgForm {
    Q_OBJECT
public:
    explicit TDlgWbSigParam(QWidget* Parent = nullptr);
    void Prepare(const TCodeEditSign& Sign, const QString& Caption, bool ShowHelp, bool AllowSelectTable,
                 bool ShowTables);
    bool TryAccept() override;

    // The picker chose the sign at Index.
    void SignBoxChange(int Index);
    void RBSignClick(int Which);
    // 0 foreground, 1 background, 2 standard pattern.
    void ColourModeClick(int Mode);
    void SColorBoxChange(int Index);
    void SBtnMoreClick();
    void CBSignTabsChange(const QString& Table);
    // Whether sign SignNr1 is of an additional kind, which takes no second sign.
    bool SecondSignAllowed() const;

    bool IFillMod = false;
    bool ShowTabs = false;
    bool AllowSelect = false;
    TCodeEditSign WorkDP;
    QWidget* PNSignDesc = nullptr;
    QComboBox* CBSignTabs = nullptr;
    QWidget* PNSignCombi = nullptr;
    QRadioButton* RBSign1 = nullptr;
    QRadioButton* RBSign2 = nullptr;
    TSignBox* SignBox = nullptr;
    TSignBox* SColorBox = nullptr;
    QPushButton* SBtnMore = nullptr;
    QRadioButton* RBFCSign = nullptr;
    QRadioButton* RBFCBack = nullptr;
    QRadioButton* RBFCDef = nullptr;
    QCheckBox* cbx_Transparent = nullptr;
    TDictionarySignPreview* MonBox = nullptr;
    QPushButton* BtOK = nullptr;
    QPushButton* BtCancel = nullptr;
    QPushButton* BtHelp = nullptr;
    // The colour dialog (ChooseColorDlg unless set).
    std::function<bool(quint32& Colour)> ChooseColour;

private:
    void ApplySecondSignRule();
    void TakeDefaultColours();
    void ShowColours();
};

bool ShowDictionarySignDlg(TCodeEditSign& Sign, QPoint At, const QString& Caption, bool ShowHelp,
                           bool AllowSelectTable, bool ShowTables);
// The system colour dialog with its 16 custom colours kept between calls;
// true when confirmed (Colour is a stored colour value, red in the low byte).
bool ChooseColorDlg(QWidget* Owner, quint32& Colour);

// ---- Usage ----------------------------------------------------------------------------------------

class TDlgShowDictionaryUsage : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgShowDictionaryUsage(QWidget* Parent = nullptr);
    ~TDlgShowDictionaryUsage() override;
    // The usage by the measurement description (the program's unless given)
    // and the object types (the program's unless given); without a
    // description only the object types.
    void Prepare(const TYClass_DictionaryRegistrationItem& Item,
                 const TYClass_MeasurementDescription* Description = nullptr,
                 const TYClass_ObjectTypeDefinitions* Definitions = nullptr);

    const TYClass_DictionaryRegistrationItem* DicRegItem = nullptr;
    QPushButton* ButtonClose = nullptr;
    QWidget* PNTree = nullptr;
    QLabel* LBName = nullptr;
    TQuarvoCxTreeList* UsageTree = nullptr;
    QuarvoPtr<TYClass_QuarvoTree> Tree;
};

void ShowDictionaryUsageDlg(const TYClass_DictionaryRegistrationItem& Item);
