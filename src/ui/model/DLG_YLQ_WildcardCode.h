// The preview of a code condition of a layer query: which codes of the
// dictionary the patterns and tree clauses find, with their long texts.
// It only informs; its one button closes it.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

class IQuarvoDictionary;
class QLabel;
class QLineEdit;
class QTreeWidget;

class TDlgQueryCode : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgQueryCode(QWidget* Parent = nullptr);

    IQuarvoDictionary* TheDic = nullptr;
    QString TheCodes;
    // The list column the rows are sorted by: 0 code, 1 text.
    int ColumnToSort = 0;

    // Fills the list (the dialog's first show calls it once).
    void Setup();
    // The rows shown, as "code|text", in their order.
    QStringList Rows() const;
    void SortByColumn(int Column);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    QLabel* FLabelCode = nullptr;
    QTreeWidget* FCodeLV = nullptr;
    bool FFirstActivate = true;
};

void ShowWildcardCodeDlg(IQuarvoDictionary* Dictionary, const QString& Codes);
// For the edit's text; 2737 without a dictionary.
void ShowWildcardCodeDlgForEdit(IQuarvoDictionary* Dictionary, QLineEdit* Edit);
