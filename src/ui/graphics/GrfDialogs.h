// The small modal dialogs of the graphic editor: the snap distance, and the
// database that stands in for a linked object's missing one. Each has its
// preparation, its OK and its result, and an entry routine that places and
// runs it.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QImage>
#include <QString>
#include <QStringList>

class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;
class TYClass_Graphic;
class TYClass_LayoutList;

class TDLG_GRF_ObjectSnap : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDLG_GRF_ObjectSnap(QWidget* Parent = nullptr);
    void CreateHintsAndTags() override;
    qint32 GetHelpID() const override { return 3379; }
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // Distance in 1/10 mm; the dialog edits whole millimetres.
    void Prepare(qint32 Distance);
    qint32 Result() const;
    QSpinBox* REAbstand() const { return FREAbstand; }

private:
    QLabel* FLBAbstand;
    QLabel* FUnit;
    QSpinBox* FREAbstand;
    QPushButton* FOK;
    QPushButton* FCancel;
    QPushButton* FHelp;
};

// Centred on Point; true with OK, Distance then the chosen one.
bool ShowObjectSnapDialog(qint32& Distance, QPoint Point);

class TDlg_Grf_ChooseLinkDB : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_Grf_ChooseLinkDB(QWidget* Parent = nullptr);
    void CreateHintsAndTags() override;

    // The names offered; the given one is selected when it is among them.
    void Prepare(const QStringList& DatabaseNames, const QString& Name, const QString& Hint);
    void accept() override;
    QString SelectedName;
    QTreeWidget* DBListView() const { return FDBListView; }
    QPushButton* OKButton() const { return FOK; }

private:
    void CheckOK();
    QLabel* FLBDB;
    QLabel* FLBHint;
    QTreeWidget* FDBListView;
    QPushButton* FOK;
    QPushButton* FCancel;
};

// The configured databases offered; DatabaseName is kept unless OK.
bool ShowChooseLinkDBDialog(QString& DatabaseName, const QString& Hint);
// The hint (4589 with the missing name, 4590) and the choice.
bool AskLinkDatabase(const QString& DatabaseName, QString& NewDatabaseName);

// The choice of one layout of a layout list: the list as a folder with a
// folder per report and per group, and every layout. OK only on a layout;
// the report index is that of the report folder the layout was chosen in,
// else -1.
class TYL_GraphicPaintBox;

class TDlg_Grf_SelectLayoutFromLayoutList : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_Grf_SelectLayoutFromLayoutList(QWidget* Parent = nullptr);
    void CreateHintsAndTags() override;
    qint32 GetHelpID() const override { return 1907; }

    void Prepare(const TYClass_LayoutList& LayoutList);
    void accept() override;
    qint32 ActLListID = -1;
    qint32 ReportIdx = -1;
    QTreeWidget* LLTV() const { return FLLTV; }
    QPushButton* OKButton() const { return FOK; }
    // The item of the layout with that ID under the folder (null: the list's own).
    QTreeWidgetItem* FindLayoutItem(qint32 LListID, QTreeWidgetItem* Folder = nullptr) const;

    // The page preview of the selected layout (hidden unless one is).
    TYL_GraphicPaintBox* Preview() const { return FPreview; }

private:
    void CheckOK();
    const TYClass_LayoutList* FLayoutList = nullptr;  // not owned
    QLabel* FLBC;
    QTreeWidget* FLLTV;
    TYL_GraphicPaintBox* FPreview;
    QPushButton* FOK;
    QPushButton* FCancel;
    QPushButton* FHelp;
};

// With its top left corner at Point; on OK LListID and ReportIdx are the choice.
bool ShowSelectLayoutDialog(const TYClass_LayoutList& LayoutList, qint32& LListID, qint32& ReportIdx,
                            QPoint Point);

// A new preview picture for a quick-view layout: the stored preview (or a
// hint that there is none) beside the one rendered now. Apply stores the new
// one; any other end discards it and gives the document back the picture it
// had.
class TDlg_GRF_MakeThumb : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_GRF_MakeThumb(QWidget* Parent = nullptr);
    void CreateHintsAndTags() override;

    void Prepare(TYClass_Graphic& Graphic);
    // Stores (Accepted) or discards the new preview; returns Accepted.
    bool Finish(bool Accepted);
    QLabel* OldImage() const { return FOldImage; }
    QLabel* NewImage() const { return FNewImage; }
    QLabel* NoPreviewHint() const { return FHint; }

private:
    TYClass_Graphic* FGraphic = nullptr;  // not owned
    QImage FKeptThumb;
    QGroupBox* FOldBox;
    QGroupBox* FNewBox;
    QLabel* FOldImage;
    QLabel* FNewImage;
    QLabel* FHint;
    QPushButton* FOK;
    QPushButton* FCancel;
};

// Centred at Point; true when the new preview was stored.
bool ShowMakeThumbDialog(TYClass_Graphic& Graphic, QPoint Point);
