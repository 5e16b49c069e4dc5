// The editors of localized texts: one grid row per language of a localized
// text object, one language item, and one entry of the program's string
// table. Every change goes straight into the object.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <span>

class QLabel;
class QLineEdit;
class QTableWidget;
class TYClass_LocalizeStrings;

class TYFRM_LocalizeStrings : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LocalizeStrings)
public:
    explicit TYFRM_LocalizeStrings(QWidget* Parent = nullptr);

    // The grid: "LANG" (read-only), "TEXT"; the language number in each row.
    QTableWidget* Grid() const { return FGrid; }

protected:
    // The grid is made again at every call.
    void FillEdits() override;

private:
    void CellChanged(int Row, int Column);
    TYClass_LocalizeStrings* Strings() const;

    QTableWidget* FGrid = nullptr;
};

class TYFRM_LocalizeString : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LocalizeString)
public:
    explicit TYFRM_LocalizeString(QWidget* Parent = nullptr);

protected:
    void FillEdits() override;

private:
    QLabel* FLBLegend = nullptr;
    QLineEdit* FEdit = nullptr;
};

class TYFRM_StringResourceEntry : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_StringResourceEntry)
public:
    explicit TYFRM_StringResourceEntry(QWidget* Parent = nullptr);

protected:
    void FillEdits() override;

private:
    struct TLanguageEdit {
        QLineEdit* Edit;
        quint8 Ident;
    };
    QList<TLanguageEdit> FEdits;
};

std::span<const TQuarvoFrameClass* const> ModelEditorFrameClasses();
