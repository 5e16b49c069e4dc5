// The frames of the global grain-size configuration's items: a hydrometer,
// a sieve set, a flocculant, an identification rule, a set of curve areas
// and a set of reading times. The four with a grid edit a table copy of
// their item collection and write it back in FrameIsValid (the class
// editor's OK runs it before it saves). The only code posted is 208, when
// an item's name changes.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QList>

class QComboBox;
class QLineEdit;
class TQuarvoCheckBox;
class TQuarvoCxGrid;
class TQuarvoCxTableView;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;
class TYClass_Record;
class TYClass_Table;

// The name edit of an item: stored, the node's caption refreshed, 208.
inline constexpr quint16 kGrainConfNameChanged = 208;

class TYFRM_GrainConfAreometer : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GrainConfAreometer)
public:
    explicit TYFRM_GrainConfAreometer(QWidget* Parent = nullptr);
    ~TYFRM_GrainConfAreometer() override;

    void NameChange();
    void GeometryChange();
    void CorrectionChange();
    void ReadingChange();

    TQuarvoLabel *lbl_Name, *lbl_Reading, *lbl_height1, *lbl_height8, *lbl_Scale, *lbl_HeightScale,
        *lbl_Volume, *lbl_CrossSectionSurface, *lbl_HeightBody, *lbl_MenKorr, *lbl_MenUnit, *lbl_AreoKorr,
        *lbl_AreoUnit, *lbl_FullKorr, *lbl_FullUnit, *img_Areometer;
    QLineEdit* tbx_Name;
    TQuarvoSpinEdit *tbx_Height1, *tbx_Height8, *tbx_Scale, *tbx_HeightScale, *tbx_Volume,
        *tbx_CrossSectionSurface, *tbx_HeightBody, *tbx_MenKorr, *tbx_AreoKorr, *tbx_FullKorr;

protected:
    void FillEdits() override;
};

// What the four grid frames share: the table copy of one collection of the
// item (built once, at the first set-up), the grid in pan_Tree, the delete
// button, and the write-back.
class TGrainConfGridFrame : public TY3PropertyFrame {
    Q_OBJECT
public:
    TGrainConfGridFrame(QString Structure, QList<quint8> Props, QWidget* Parent);
    ~TGrainConfGridFrame() override;
    // Posts a pending row and writes the grid into the collection; true.
    bool FrameIsValid(bool ShowErrorMessage) override;
    void DeleteClick();

    TQuarvoPanel* pan_Tree;
    TQuarvoSpeedButton* sb_Del;
    TQuarvoLabel* lbl_Del;
    TQuarvoCxGrid* QuarvoCxGrid = nullptr;
    TYClass_Table* Table() const { return m_Table.get(); }

protected:
    // The item's collection the grid edits.
    virtual TY_Quarvo* Collection() const = 0;
    // What the property list cannot carry into a row (after it is filled).
    virtual void FillRow(TYClass_Record& Row, TY_Quarvo& Item) const
    {
        Q_UNUSED(Row);
        Q_UNUSED(Item);
    }
    // The fields shown as columns; empty: all.
    virtual QList<int> ViewFields() const { return {}; }
    // The per-frame view settings and events.
    virtual void PrepareView(TQuarvoCxTableView& View) { Q_UNUSED(View); }
    // After the write-back (sorting, duplicates).
    virtual void AfterWriteBack(TY_Quarvo& Collection) { Q_UNUSED(Collection); }
    // Once per frame, from FillEdits.
    void SetupGrid();
    bool FInitDone = false;

private:
    void FillTable();
    QString FStructure;
    QList<quint8> FProps;
    QuarvoPtr<TYClass_Table> m_Table;
};

class TYFRM_GrainConfFilterSet : public TGrainConfGridFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GrainConfFilterSet)
public:
    explicit TYFRM_GrainConfFilterSet(QWidget* Parent = nullptr);
    ~TYFRM_GrainConfFilterSet() override;
    void NameChange();

    TQuarvoLabel* lbl_FilterSetName;
    QLineEdit* tbx_FilterName;

protected:
    void FillEdits() override;
    TY_Quarvo* Collection() const override;
    QList<int> ViewFields() const override { return {1}; }
    void PrepareView(TQuarvoCxTableView& View) override;
    void AfterWriteBack(TY_Quarvo& Collection) override;
};

class TYFRM_GrainConfDispersion : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GrainConfDispersion)
public:
    explicit TYFRM_GrainConfDispersion(QWidget* Parent = nullptr);
    ~TYFRM_GrainConfDispersion() override;
    void NameChange();
    void MemoChange();

    TQuarvoLabel *lbl_Name, *lbl_Density, *lbl_Toughness;
    QLineEdit* tbx_Name;
    TQuarvoMemo *mem_Density, *mem_Toughness;

protected:
    void FillEdits() override;
};

class TYFRM_GrainConfIdent : public TGrainConfGridFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GrainConfIdent)
public:
    explicit TYFRM_GrainConfIdent(QWidget* Parent = nullptr);
    ~TYFRM_GrainConfIdent() override;
    void NameChange();
    void ValueChange();
    // A row inserted: its "from" is the "to" of the row before it, or 0.
    void RowInserted(TQuarvoCxTableView* View, TYClass_Record* Record);

    TQuarvoLabel *lbl_Name, *lbl_UpperValue, *lbl_Percent2, *lbl_UpperSign, *lbl_LowerValue, *lbl_Percent1,
        *lbl_LowerSign;
    QLineEdit *tbx_Name, *tbx_UpperSign, *tbx_LowerSign;
    TQuarvoSpinEdit *tbx_UpperValue, *tbx_LowerValue;

protected:
    void FillEdits() override;
    TY_Quarvo* Collection() const override;
    void PrepareView(TQuarvoCxTableView& View) override;
};

class TYFRM_GrainConfCurveAreas : public TGrainConfGridFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GrainConfCurveAreas)
public:
    explicit TYFRM_GrainConfCurveAreas(QWidget* Parent = nullptr);
    ~TYFRM_GrainConfCurveAreas() override;
    void NameChange();
    void InterpolationChange();
    void QualityChange();

    TQuarvoLabel *lbl_Name, *lbl_Interpolation, *lbl_Qual;
    QLineEdit* tbx_Name;
    QComboBox* ddl_Interpolation;
    TQuarvoSpinEdit* tbx_Qual;

protected:
    void FillEdits() override;
    TY_Quarvo* Collection() const override;
    void PrepareView(TQuarvoCxTableView& View) override;
    void AfterWriteBack(TY_Quarvo& Collection) override;
};

class TYFRM_GrainConfAreometerDefaultTimesSet : public TGrainConfGridFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GrainConfAreometerDefaultTimesSet)
public:
    explicit TYFRM_GrainConfAreometerDefaultTimesSet(QWidget* Parent = nullptr);
    ~TYFRM_GrainConfAreometerDefaultTimesSet() override;
    void NameChange();
    void IsDefaultClick();
    // A posted row: its time clamped (hours to 23) and its duration stored.
    void RowPosted(TYClass_Record* Record);

    TQuarvoLabel* lbl_Name;
    QLineEdit* tbx_Name;
    TQuarvoCheckBox* cbx_IsDefault;

protected:
    void FillEdits() override;
    TY_Quarvo* Collection() const override;
    void FillRow(TYClass_Record& Row, TY_Quarvo& Item) const override;
    void PrepareView(TQuarvoCxTableView& View) override;
    void AfterWriteBack(TY_Quarvo& Collection) override;
};
