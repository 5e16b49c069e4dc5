// The frames that prepare the program's update lists: a major version, one
// of its build updates (version and build number; the build time shown
// only, since each build makes it anew) and one action of a build (the
// delivered file, its two display names and how it overwrites).
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <span>

class QComboBox;
class QLabel;
class QLineEdit;
class TQuarvoLabel;
class TQuarvoSpinEdit;
struct TQuarvoFrameClass;

class TYFRM_Update : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Update)
public:
    explicit TYFRM_Update(QWidget* Parent = nullptr);

    TQuarvoLabel* lbl_Version;
    TQuarvoSpinEdit* tbx_Version;

protected:
    void FillEdits() override;
};

class TYFRM_BuildUpdate : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_BuildUpdate)
public:
    explicit TYFRM_BuildUpdate(QWidget* Parent = nullptr);

    TQuarvoLabel *lbl_Version, *lbl_BuildNr, *lbl_Time, *lbl_TimeFormat, *lbl_Hint;
    QLineEdit *tbx_Version, *tbx_BuildNr;
    TQuarvoSpinEdit* tbx_time;

protected:
    void FillEdits() override;
};

class TYFRM_UpdateAction : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_UpdateAction)
public:
    explicit TYFRM_UpdateAction(QWidget* Parent = nullptr);

    TQuarvoLabel *lbl_FileName, *lbl_NameEnglish, *lbl_NameGerman, *lbl_UpdateMode;
    QLineEdit *tbx_FileName, *tbx_NameEnglish, *tbx_NameGerman;
    QComboBox* ddl_Overwrite;
    // Shown beside a file name the update would refuse (absolute or with "..").
    QLabel* img_FileNameInvalid;

protected:
    void FillEdits() override;

private:
    void ShowFileNameCheck();
};

std::span<const TQuarvoFrameClass* const> UpdateListFrameClasses();
