// The save step of a publication: its configuration frame (format,
// headings, the file with its suffix, the worksheet) and its run-time
// settings frame (what the configuration leaves open, just before the run).
#pragma once

#include "model/exports/TYClass_PublicationElementSaveData.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <QPoint>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class TQuarvoButtonEdit;

class TYFRM_PublicationElementSaveData : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PublicationElementSaveData)
public:
    explicit TYFRM_PublicationElementSaveData(QWidget* Parent = nullptr);
    // The help picture: "Export" as name, the first format, the third heading type.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    QLineEdit* EDName = nullptr;
    QComboBox* CBFormat = nullptr;
    QComboBox* CBHeaderType = nullptr;
    TQuarvoButtonEdit* EDFileName = nullptr;
    QComboBox* CBFileNameEnh = nullptr;
    TQuarvoButtonEdit* EDExcelWSName = nullptr;
    QSpinBox* EDWSIndex = nullptr;
    QCheckBox* CBExcelAppend = nullptr;

    // The translations editor (the program's dialog unless a test answers).
    std::function<bool(const QString& Caption, TYClass_LocalizeStrings& Strings, QPoint Position)>
        EditTranslations;

protected:
    void FillEdits() override;

private:
    TYClass_PublicationElementSaveData* Step() const;
};

class TYFRM_PublicationElementSaveData_Options : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PublicationElementSaveData_Options)
public:
    explicit TYFRM_PublicationElementSaveData_Options(QWidget* Parent = nullptr);

    QGroupBox* GB_Format = nullptr;
    QComboBox* CBFormat = nullptr;
    QGroupBox* GB_Header = nullptr;
    QComboBox* CBHeaderType = nullptr;
    QGroupBox* GB_File = nullptr;
    TQuarvoButtonEdit* EDFile = nullptr;

    // The dialogs of the file button (the program's unless a test answers):
    // a save or open dialog with the filter, the Access selection.
    std::function<bool(const QString& Filter, bool MustExist, QString& FileName)> SelectFile;
    std::function<bool(QString& Value)> SelectAccessTarget;

    void FileButtonClick();
    // Shows the boxes the step leaves open; the frame's height fits them.
    void UpdateBoxes();

protected:
    void FillEdits() override;

private:
    TYClass_PublicationElementSaveData* Step() const;
};

std::span<const TQuarvoFrameClass* const> SaveDataFrameClasses();
