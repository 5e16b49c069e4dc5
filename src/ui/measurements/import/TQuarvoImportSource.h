// Where the rows of a measurement import come from: the reader of text
// files (one delimiter, an optional header line, a code page) that the
// import wizard and the automatic import share, and the panel of the
// wizard's data-source page. A richer file preview (workbooks, databases)
// can take the panel's place through its factory.
#pragma once

#include "core/TY_Quarvo.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TQuarvoCxGrid;
class TYClass_Table;
class IQuarvoImportDataSourceLDM;
class TYClass_YMesImportDataSource;

// A text source: the file, its delimiter (the "table" of a text file), the
// header flag and the code page ("" for a byte-order mark, else the
// program's ANSI setting).
class TQuarvoTextImportSource {
public:
    QString SelectedFile;
    // ";", ",", a tab or a blank; the first character counts.
    QString SelectedTable = QStringLiteral(";");
    bool FirstLineHeader = true;
    QString CodePage;

    // Reads the file into TableData. False with LastError set (and no
    // table) for a missing, empty or binary file, an unknown code page or
    // text the code page cannot decode.
    bool Read();
    bool HasImportData() const;
    TYClass_Table* TableData() const { return FTable.get(); }
    QStringList GetSourceFieldNames() const;
    // Up to ten distinct non-empty values of the field, for a hint.
    QString GetFieldContents(const QString& AField) const;
    // The long layout (one row per sample and parameter) pivoted into one
    // row per sample; false when nothing results.
    bool TransformDataSourceLDM(const IQuarvoImportDataSourceLDM* AOptions);
    // Deletes the rows (indexes of TableData) from the read table.
    void DeleteRows(QList<int> ARows);
    QString LastError;

    // The code pages the panel offers; "" first.
    static QStringList KnownCodePages();

private:
    QuarvoPtr<TYClass_Table> FTable;
};

// The data-source page's panel: what the wizard asks of it.
class IQuarvoImportSourcePanel {
public:
    virtual ~IQuarvoImportSourcePanel() = default;
    virtual QWidget* Widget() = 0;
    virtual QString ImportFile() const = 0;
    virtual QString ImportTable() const = 0;
    virtual bool FirstLineHeader() const = 0;
    virtual QString DateFormat() const = 0;
    // The read table, or null.
    virtual TYClass_Table* SourceTable() const = 0;
    virtual QStringList GetSourceFieldNames() const = 0;
    virtual QString GetFieldContents(const QString& AField) const = 0;
    // The open dialog of the panel.
    virtual void OpenFile() = 0;
    // Opens the file and table directly (a parameter file or a test); false
    // when nothing could be read (the panel shows why).
    virtual bool OpenSource(const QString& AFile, const QString& ATable, bool AFirstLineHeader) = 0;
    // Taken over from a configuration, without an event.
    virtual void SetFirstLineHeader(bool AValue) = 0;
    virtual void SetDateFormat(const QString& AValue) = 0;
    virtual void SelectTable(const QString& ATable) = 0;
    virtual void RefreshPreview() = 0;
    // The message of the last failed read; empty after a good one.
    virtual QString LastError() const = 0;
    // The measurement formats' options (a panel without them ignores it);
    // general data have none.
    virtual void SetFormatOptionsVisible(bool AValue) { Q_UNUSED(AValue); }

    std::function<void()> OnDataSourceChange;
    std::function<void()> OnDateFormatChange;
    std::function<void()> OnAfterDeleteRecords;
    // The options the format options edit (the job's data source); a panel
    // asks for them when they are edited or applied to a read table.
    std::function<TYClass_YMesImportDataSource*()> OnGetOptionsClass;
    // A file is being loaded in the background (a workbook): true when it
    // starts, false when it has ended, also in failure.
    std::function<void(bool ABusy)> OnBusyChange;
};

// The registered file preview of the program, when a later part installs
// one: the wizard then hosts it; without one, the text panel below.
using TQuarvoImportSourcePanelFactory =
    std::function<std::unique_ptr<IQuarvoImportSourcePanel>(QWidget* Parent, const QString& RegistryKey)>;
void SetQuarvoImportFilePreviewFactory(TQuarvoImportSourcePanelFactory AFactory);
std::unique_ptr<IQuarvoImportSourcePanel> CreateQuarvoImportSourcePanel(QWidget* AParent,
                                                                        const QString& ARegistryKey);

// The text reader on the data-source page: file (with its open dialog,
// folder remembered under the registry key), delimiter, header line, date
// format and code page, the message of a failed read, and a preview grid
// whose rows can be deleted (Delete key) before the import.
class TQuarvoTextImportPanel : public QWidget, public IQuarvoImportSourcePanel {
    Q_OBJECT
public:
    TQuarvoTextImportPanel(QWidget* AParent, const QString& ARegistryKey);
    ~TQuarvoTextImportPanel() override;

    QWidget* Widget() override { return this; }
    QString ImportFile() const override { return FSource.SelectedFile; }
    QString ImportTable() const override { return FSource.SelectedTable; }
    bool FirstLineHeader() const override { return FSource.FirstLineHeader; }
    QString DateFormat() const override;
    TYClass_Table* SourceTable() const override;
    QStringList GetSourceFieldNames() const override { return FSource.GetSourceFieldNames(); }
    QString GetFieldContents(const QString& AField) const override
    {
        return FSource.GetFieldContents(AField);
    }
    void OpenFile() override;
    bool OpenSource(const QString& AFile, const QString& ATable, bool AFirstLineHeader) override;
    void SetFirstLineHeader(bool AValue) override;
    void SetDateFormat(const QString& AValue) override;
    void SelectTable(const QString& ATable) override;
    void RefreshPreview() override;
    QString LastError() const override { return FSource.LastError; }

    // The code page of the next read ("" for a byte-order mark, else the
    // program's ANSI setting).
    void SetCodePage(const QString& ACodePage);
    // Deletes the preview's selected rows from the read table.
    void DeleteSelectedRows();
    TQuarvoCxGrid* TableGrid() const { return FGrid; }
    QLabel* MessageLabel() const { return FMessage; }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void ReadSource();
    void FillGrid();

    TQuarvoTextImportSource FSource;
    QString FRegistryKey;
    bool FInSetup = false;
    QLineEdit* EDFile = nullptr;
    QPushButton* BTOpen = nullptr;
    QComboBox* CBTable = nullptr;
    QCheckBox* CBHeader = nullptr;
    QLineEdit* EDDateFormat = nullptr;
    QComboBox* CBCodePage = nullptr;
    QLabel* FMessage = nullptr;
    TQuarvoCxGrid* FGrid = nullptr;
};
