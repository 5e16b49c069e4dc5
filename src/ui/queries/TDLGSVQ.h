// The layer-query preview of the object data editor: one classification of
// one layer query run on the current layer, its fill pattern and its text
// per layer and sub-layer, stepping through the layers. The chosen query
// and classification are kept for the program run.
#pragma once

#include "core/legacy/SignRecords.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QPixmap>
#include <functional>

class QComboBox;
class QListWidget;
class QPushButton;
class QToolButton;
class TQuarvoDC;
class TWO_System;
class TYClass_QuarvoObject;
class TYClass_QuarvoEditObject;

// Draws the fill sign of the sign table into the world rectangle (0, 0) to
// (200, 300) of World.
using TSVQPreviewPainter = std::function<void(TQuarvoDC& DC, const TWO_System& World, const TLayerSign& Sign,
                                              const QString& SignTable)>;

class TDLGSVQ : public TQuarvoDlgForm {
    Q_OBJECT
public:
    TDLGSVQ(TYClass_QuarvoObject& Object, const QString& LayerTable, int RecordIndex, qint32 LayerID,
            QWidget* Parent = nullptr);
    ~TDLGSVQ() override;

    // The layer at the record index run and the pattern redrawn.
    void ShowLayer();
    void Step(int Delta);
    int RecordIndex() const { return FRecordIndex; }
    bool Calculated() const { return FCalculated; }
    // The paint box's picture as the last paint made it.
    const QPixmap& Picture() const { return FPicture; }
    // Draws the picture of the paint box's size anew.
    void RenderPicture();

    // The choice of the program run: the file and the classification ID.
    static QString& RememberedFile();
    static qint16& RememberedClassification();

    // The sign library's fill routine unless a test sets another.
    TSVQPreviewPainter PaintSign;

    QComboBox* COB_YLQ1 = nullptr;
    QComboBox* COB_YLQ2 = nullptr;
    QWidget* PrevBox1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QToolButton* ButtonPrev = nullptr;
    QToolButton* ButtonNext = nullptr;
    QPushButton* ButtonSchicht = nullptr;
    QPushButton* ButtonCancel = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void FillQueries();
    void FillClassifications();
    void QueryChosen();
    void ClassificationChosen();

    TYClass_QuarvoObject& FObject;
    QString FLayerTable;
    int FRecordIndex;
    qint32 FLayerID;
    bool FCalculated = false;
    bool FFilling = false;
    TLayerSign FSign;
    QString FSignTable;
    QPixmap FPicture;
};

// The dialog over the object's layer table; true when it closed with "To
// &layer", Position then the record shown last. The start-up installs it as
// the object data editor's layer-query preview.
bool ShowLayerQueryPreview(TYClass_QuarvoEditObject& Object, const QString& LayerTable, int& Position,
                           qint32 LayerID);
