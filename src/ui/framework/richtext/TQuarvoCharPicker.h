// The editor's own character picker (the system has no character map the
// program could start): the characters of a few Unicode blocks in a grid,
// one chosen by a double click or OK.
#pragma once

#include <QDialog>

class QTableWidget;

class TQuarvoCharPicker : public QDialog {
    Q_OBJECT
public:
    explicit TQuarvoCharPicker(QWidget* Parent = nullptr);
    // The chosen character, empty when none is.
    QString SelectedChar() const;
    void SelectChar(char32_t Code);
    QTableWidget* Grid() const { return FGrid; }

private:
    QTableWidget* FGrid;
};
