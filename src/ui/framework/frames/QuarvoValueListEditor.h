// A name/value grid with a "..." button and an optional delete mark per row,
// for mapping the fields of one side to those of another. Buttons and marks
// are index widgets, so they scroll with their rows and always report the
// row they sit on.
#pragma once

#include <QTableWidget>

#include <functional>

class QToolButton;

class TQuarvoValueListEditor : public QTableWidget {
    Q_OBJECT
public:
    enum Column { colKey = 0, colValue = 1, colDelete = 2, colButton = 3 };
    explicit TQuarvoValueListEditor(QWidget* Parent = nullptr);

    // Appends a data row; buttons and marks are made for the rows present
    // when they are switched on.
    int AddRow(const QString& Key, const QString& Value);
    QString Key(int DataRow) const;
    QString Value(int DataRow) const;
    void SetValue(int DataRow, const QString& Value);
    void ClearValues();

    bool ShowButtons() const { return FShowButtons; }
    void SetShowButtons(bool Value);
    bool ShowDeleteImages() const { return FShowDeleteImages; }
    void SetShowDeleteImages(bool Value);
    int DefaultRowHeight() const { return FRowHeight; }
    void SetDefaultRowHeight(int Value);
    // The button or mark of a data row (1 for the first), or null.
    QToolButton* RowButton(int DataRow) const;
    QToolButton* RowDeleteMark(int DataRow) const;

    // The editor and the data row (1 for the first row) of the pressed button.
    std::function<void(TQuarvoValueListEditor*, int)> OnEditorButtonClick;

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void Relayout();
    static QIcon DeleteMarkIcon(int Size);
    bool FShowButtons = true;
    bool FShowDeleteImages = false;
    int FRowHeight = 21;
};
