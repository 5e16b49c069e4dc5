// The frames of the layer-query editor: a clause (single condition) with its
// search position, transitions and attributes; a layer classification with
// its layer kinds, groundwater rule and result parameters; packets with
// thickness, generalisation and structural levels; packet sequences with
// their depth interval; and the operations (classification, generalisation,
// profile type), calculations and geothermal operations. Every change goes
// into the object at once; control events while a frame fills its controls
// do nothing. ID lists keep their last valid form while the text is not one
// (a validation image shows it), and IDs above 65535 are refused.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <span>

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QTreeWidget;
class TYClass_IDList;
class TYClass_SVQ_LayerQuery;
class TYClass_SVQ_SearchDef;

// A text box over an ID list and its validation image.
struct TSVQIDEdit {
    QLineEdit* Edit = nullptr;
    QAction* Invalid = nullptr;
};

// The text boxes of one search definition: codes, quantifiers, marks.
struct TSVQSearchEdits {
    QLineEdit* Codes = nullptr;
    QToolButton* Dict = nullptr;
    QToolButton* DictWild = nullptr;
    QLineEdit* Quant = nullptr;
    QLineEdit* FZ = nullptr;
};

// The frames' shared parts.
class TYFRM_SVQBase : public TY3PropertyFrame {
    Q_OBJECT
public:
    explicit TYFRM_SVQBase(QWidget* Parent = nullptr);
    // The layer query above the object, or null.
    TYClass_SVQ_LayerQuery* Query() const;

protected:
    TSVQIDEdit MakeIDEdit(const char* Name, std::function<TYClass_IDList*()> List);
    void FillIDEdit(const TSVQIDEdit& Edit, const TYClass_IDList* List);
    // A list view of name and ID, sorted by text; clicking a column sorts.
    QTreeWidget* MakeItemList(const char* Name, const QString& NameCaption);
    // Lines "name" / ID of the items of a collection of the query.
    static void FillItemList(QTreeWidget* List, const QList<QPair<QString, int>>& Items);
    void ChangeName(QLineEdit* Edit, const std::function<void(const QString&)>& Store);
    void Changed();
};

class TYFRM_SVQ_Clausel : public TYFRM_SVQBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SVQ_Clausel)
public:
    explicit TYFRM_SVQ_Clausel(QWidget* Parent = nullptr);
    QLineEdit* EDName = nullptr;
    QComboBox* CBField = nullptr;
    QLabel* PN2 = nullptr;
    QPlainTextEdit* EDCodes = nullptr;
    QToolButton* Bt_Dict = nullptr;
    QToolButton* Bt_DictWild = nullptr;
    QLabel* PN4 = nullptr;
    QLineEdit* EDQuant = nullptr;
    QLabel* PN6 = nullptr;
    QLineEdit* EDFZ = nullptr;

    // F2 and F3 of the codes box.
    void DictionaryClick();
    void DictionaryWildClick();

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

class TYFRM_SVQ_ClauselTreePos : public TYFRM_SVQBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SVQ_ClauselTreePos)
public:
    explicit TYFRM_SVQ_ClauselTreePos(QWidget* Parent = nullptr);
    QRadioButton* RB[3] = {};
    // The marked area of the diagram: 0 the whole tree, 1 the root box, 2
    // the attributes.
    int MarkedArea() const;
    QWidget* Diagram = nullptr;

protected:
    void FillEdits() override;
};

// The layout the transition and the attribute frames share.
class TYFRM_SVQ_ClauselRules : public TYFRM_SVQBase {
    Q_OBJECT
public:
    TYFRM_SVQ_ClauselRules(QWidget* Parent, bool Transitions);
    QLabel* LBC = nullptr;
    QRadioButton* RB[4] = {};
    QCheckBox* CBAlTrans = nullptr;
    QLabel* LBUO = nullptr;
    QCheckBox* CBAlSeq = nullptr;
    TSVQSearchEdits Must;
    QRadioButton* S_P3_P4RB1 = nullptr;
    QRadioButton* S_P3_P4RB2 = nullptr;
    TSVQSearchEdits OnlyExcl;
    void SetControlStatus();

protected:
    virtual int Rule() const = 0;
    virtual void SetRule(int Value) = 0;
    virtual bool CodesEnabled() const = 0;
    virtual TYClass_SVQ_SearchDef* MustDef() const = 0;
    virtual TYClass_SVQ_SearchDef* OnlyExclDef() const = 0;
    virtual int OnlyExclValue() const = 0;
    virtual void SetOnlyExclValue(int Value) = 0;
    void FillEdits() override;
    QList<QWidget*> FCodeWidgets;
    bool FTransitions;

private:
    TSVQSearchEdits MakeSearchEdits(QWidget* Parent, int Row, const char* Codes, const char* Dict,
                                    const char* Wild, const char* Quant, const char* FZ,
                                    std::function<TYClass_SVQ_SearchDef*()> Def);
};

class TYFRM_SVQ_ClauselTransition : public TYFRM_SVQ_ClauselRules {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SVQ_ClauselTransition)
public:
    explicit TYFRM_SVQ_ClauselTransition(QWidget* Parent = nullptr);

protected:
    int Rule() const override;
    void SetRule(int Value) override;
    bool CodesEnabled() const override;
    TYClass_SVQ_SearchDef* MustDef() const override;
    TYClass_SVQ_SearchDef* OnlyExclDef() const override;
    int OnlyExclValue() const override;
    void SetOnlyExclValue(int Value) override;
};

class TYFRM_SVQ_ClauselAttributes : public TYFRM_SVQ_ClauselRules {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SVQ_ClauselAttributes)
public:
    explicit TYFRM_SVQ_ClauselAttributes(QWidget* Parent = nullptr);

protected:
    int Rule() const override;
    void SetRule(int Value) override;
    bool CodesEnabled() const override;
    TYClass_SVQ_SearchDef* MustDef() const override;
    TYClass_SVQ_SearchDef* OnlyExclDef() const override;
    int OnlyExclValue() const override;
    void SetOnlyExclValue(int Value) override;
};

class TYFRM_SVQ_Layer : public TYFRM_SVQBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SVQ_Layer)
public:
    explicit TYFRM_SVQ_Layer(QWidget* Parent = nullptr);
    QLineEdit* EDName = nullptr;
    QPlainTextEdit* EDCond = nullptr;
    QToolButton* Bt_Check = nullptr;
    QTreeWidget* ClLV = nullptr;
    QTreeWidget* TVView = nullptr;
    // The check's message shown: 1642 without error, else the warning.
    void CheckClick();
    // The parameter of the selected field node inserted at the caret.
    void InsertSelectedParameter();
    bool FrameIsValid(bool ShowErrorMessage) override;

protected:
    void FillEdits() override;
};

class TYFRM_SVQ_LayerSearch : public TYFRM_SVQBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SVQ_LayerSearch)
public:
    explicit TYFRM_SVQ_LayerSearch(QWidget* Parent = nullptr);
    QRadioButton* RBS[3] = {};
    QRadioButton* RBSu[4] = {};
    QLabel* PN3 = nullptr;
    QLabel* PN5 = nullptr;
    TSVQIDEdit EDSu;
    QLabel* LBSubType = nullptr;
    QRadioButton* RBST1 = nullptr;
    QRadioButton* RBST2 = nullptr;
    TSVQIDEdit EDST;
    QTreeWidget* ClLV = nullptr;
    void SetControlStatus();

protected:
    void FillEdits() override;
};

class TYFRM_SVQ_GroundWater : public TYFRM_SVQBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SVQ_GroundWater)
public:
    explicit TYFRM_SVQ_GroundWater(QWidget* Parent = nullptr);
    QLabel* LBGW = nullptr;
    QRadioButton* RBS[4] = {};

protected:
    void FillEdits() override;
};

class TYFRM_SVQ_ResultParams : public TYFRM_SVQBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SVQ_ResultParams)
public:
    explicit TYFRM_SVQ_ResultParams(QWidget* Parent = nullptr);
    QLineEdit* EDFormel = nullptr;
    QPlainTextEdit* EDParams = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_SVQ_Paket : public TYFRM_SVQBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SVQ_Paket)
public:
    explicit TYFRM_SVQ_Paket(QWidget* Parent = nullptr);
    QLineEdit* EDName = nullptr;
    TSVQIDEdit EDLList;
    QTreeWidget* ClLV = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_SVQ_PaketThickness : public TYFRM_SVQBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SVQ_PaketThickness)
public:
    explicit TYFRM_SVQ_PaketThickness(QWidget* Parent = nullptr);
    QRadioButton* RB1 = nullptr;
    QRadioButton* RB2 = nullptr;
    QDoubleSpinBox* EDMin = nullptr;
    QDoubleSpinBox* EDMax = nullptr;
    QRadioButton* RB3 = nullptr;
    QRadioButton* RB4 = nullptr;
    void SetControlStatus();

protected:
    void FillEdits() override;
    QList<QWidget*> FConfined;
};

class TYFRM_SVQ_PaketGeneral : public TYFRM_SVQBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SVQ_PaketGeneral)
public:
    explicit TYFRM_SVQ_PaketGeneral(QWidget* Parent = nullptr);
    QCheckBox* P_P3_CB1 = nullptr;
    QDoubleSpinBox* P_P3_RE1 = nullptr;
    QCheckBox* P_P3_CB2 = nullptr;
    QDoubleSpinBox* P_P3_RE2 = nullptr;
    QCheckBox* P_P3_CB3 = nullptr;
    QSpinBox* P_P3_RE3 = nullptr;
    void SetControlStatus();

protected:
    void FillEdits() override;
};

class TYFRM_SVQ_Stockwerk : public TYFRM_SVQBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SVQ_Stockwerk)
public:
    explicit TYFRM_SVQ_Stockwerk(QWidget* Parent = nullptr);
    QLabel* PN1 = nullptr;
    TSVQIDEdit EDSList;

protected:
    void FillEdits() override;
};

class TYFRM_SVQ_Folge : public TYFRM_SVQBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SVQ_Folge)
public:
    explicit TYFRM_SVQ_Folge(QWidget* Parent = nullptr);
    QLineEdit* EDName = nullptr;
    QTreeWidget* LVFL = nullptr;
    QToolButton* F_P2_BTAdd = nullptr;
    QToolButton* F_P2_BTNull = nullptr;
    QToolButton* F_P2_BTDelete = nullptr;
    QTreeWidget* ClLV = nullptr;
    // Appends the ID unless it equals the last entry (warning 4506).
    bool AddEntry(int ID);
    void DeleteSelected();
    void SetControlStatus();

protected:
    void FillEdits() override;

private:
    void FillSequence();
    void StoreSequence();
};

class TYFRM_SVQ_FolgeDepth : public TYFRM_SVQBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SVQ_FolgeDepth)
public:
    explicit TYFRM_SVQ_FolgeDepth(QWidget* Parent = nullptr);
    QRadioButton* RB1 = nullptr;
    QRadioButton* RB2 = nullptr;
    QDoubleSpinBox* EDMin = nullptr;
    QDoubleSpinBox* EDMax = nullptr;
    QRadioButton* RBRange[3] = {};
    void SetControlStatus();

protected:
    void FillEdits() override;
    QList<QWidget*> FConfined;
};

class TYFRM_SVQ_Operation : public TYFRM_SVQBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SVQ_Operation)
public:
    explicit TYFRM_SVQ_Operation(QWidget* Parent = nullptr);
    QLineEdit* EDName = nullptr;
    QLabel* PN2 = nullptr;
    TSVQIDEdit EDLList;
    QLabel* LB2 = nullptr;
    QTreeWidget* ClLV = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_SVQ_Calculation : public TYFRM_SVQBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SVQ_Calculation)
public:
    explicit TYFRM_SVQ_Calculation(QWidget* Parent = nullptr);
    QLineEdit* EDName = nullptr;
    QRadioButton* RB[4] = {};
    QWidget* PNOps = nullptr;
    QLabel* LB1 = nullptr;
    QComboBox* CB1 = nullptr;
    QLabel* LB2 = nullptr;
    QComboBox* CB2 = nullptr;
    QLineEdit* EDExp = nullptr;
    QLabel* PN4 = nullptr;
    QWidget* PNMultiClass = nullptr;
    TSVQIDEdit EDLList;
    QTreeWidget* ClLV = nullptr;

protected:
    void FillEdits() override;

private:
    // Refills both drop-down lists for the basis and sets the panels.
    void FillForBasis();
    void FillPackets();
};

class TYFRM_SVQ_Geothermic : public TYFRM_SVQBase {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SVQ_Geothermic)
public:
    explicit TYFRM_SVQ_Geothermic(QWidget* Parent = nullptr);
    QLineEdit* EDName = nullptr;
    QComboBox* CB1 = nullptr;
    QPlainTextEdit* MOvWater = nullptr;
    QPlainTextEdit* MUnWater = nullptr;
    QPlainTextEdit* MukWater = nullptr;

protected:
    void FillEdits() override;
};

// The number in the last square brackets of a drop-down entry "name [n]";
// -1 without one.
int SVQEntryNumber(const QString& Entry);

std::span<const TQuarvoFrameClass* const> LayerQueryFrameClasses();
