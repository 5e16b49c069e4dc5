// The program's file preview (workbooks, Access tables, text files and
// shapefiles) as the data-source panel of the measurement import: the
// wizard hosts it through the panel interface once it is registered.
#pragma once

#include "ui/measurements/import/TQuarvoImportSource.h"

class TQuarvoImportFilePreview;

class TQuarvoImportFilePreviewSource : public QWidget, public IQuarvoImportSourcePanel {
    Q_OBJECT
public:
    TQuarvoImportFilePreviewSource(QWidget* AParent, const QString& ARegistryKey);

    QWidget* Widget() override { return this; }
    QString ImportFile() const override;
    QString ImportTable() const override;
    bool FirstLineHeader() const override;
    QString DateFormat() const override;
    TYClass_Table* SourceTable() const override;
    QStringList GetSourceFieldNames() const override;
    QString GetFieldContents(const QString& AField) const override;
    void OpenFile() override;
    // A workbook is waited for here: a parameter file opens its table at once.
    bool OpenSource(const QString& AFile, const QString& ATable, bool AFirstLineHeader) override;
    void SetFirstLineHeader(bool AValue) override;
    void SetDateFormat(const QString& AValue) override;
    void SelectTable(const QString& ATable) override;
    void RefreshPreview() override;
    QString LastError() const override { return FLastError; }
    void SetFormatOptionsVisible(bool AValue) override;

    TQuarvoImportFilePreview* Preview() const { return FPreview; }

private:
    // Runs a step of the preview; its error becomes the last error.
    bool Guarded(const std::function<void()>& AStep);
    void SetBusy(bool ABusy);

    TQuarvoImportFilePreview* FPreview = nullptr;
    QString FLastError;
    bool FBusy = false;
};

// Makes the measurement import host the file preview; Unregister restores
// its own text panel.
void RegisterQuarvoImportFilePreviewSource();
void UnregisterQuarvoImportFilePreviewSource();
