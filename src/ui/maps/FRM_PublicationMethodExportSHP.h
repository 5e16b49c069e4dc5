// The map layer export in the publication window: the hint of its kind
// (query points or cross-section lines), the layer built at once and shown
// in a preview map with its attribute table, the run refused without a
// layer and the closing note.
#pragma once

#include "gis/maps/TYClass_PublicationMethodExportSHP.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <functional>

class QLabel;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class TGisMapView;

class TYFRM_PublicationMethodExportSHP : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PublicationMethodExportSHP)
public:
    explicit TYFRM_PublicationMethodExportSHP(QWidget* Parent = nullptr);
    ~TYFRM_PublicationMethodExportSHP() override;

    QLabel* LBHint = nullptr;
    QTabWidget* PageControl = nullptr;
    QWidget* Tab_Preview = nullptr;
    QWidget* Tab_Data = nullptr;
    TGisMapView* GISViewer = nullptr;
    QTableView* DBGrid1 = nullptr;
    QLabel* LB_ProcessPreview = nullptr;

    // The messages (the program's unless a test answers).
    std::function<void(const QString& Text)> ShowInformation;
    std::function<void(const QStringList& Lines)> ShowError;

    void BeforeExecute(bool& CanExecute);
    void AfterExecute();

protected:
    void FillEdits() override;

private:
    TYClass_PublicationMethodExportSHP* Method() const;
    // Builds the layer when the viewer shows none and fills the table.
    void BuildPreview();
    void FillAttributeTable();

    QStandardItemModel* FDataSet = nullptr;
};
