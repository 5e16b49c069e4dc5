// The frame of a graphic page's parameters: the paper format chosen from
// the system's and the graphic's formats, a custom width and height typed
// in a popup, the orientation, the page size as quick setting, and saving
// a custom size as a new system format ("PAPERSIZES.SYS").
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <functional>

class QComboBox;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoNumericEdit;
class TQuarvoRadioButton;
class TQuarvoSpeedButton;
class TYClass_PageParams;
class TYClass_PaperSize;
class TYClass_PaperSizes;
class TYClass_SystemPaperSizes;

// A copy of the object as a root of its own class.
template <class T>
QuarvoPtr<T> GrfCopyOf(const T& Source)
{
    return QuarvoPtr<T>(static_cast<T*>(Source.CreateCopy().release()));
}

// The system configuration may be edited (its system files written).
bool GrfSystemConfigEditable();
// Writes the system paper sizes as Sizes (a copy of the global list with
// changes) to "PAPERSIZES.SYS" and, only when that worked, lets the global
// list take them over. Without the right or the file: false, with a
// message that names the file.
bool GrfSaveSystemPaperSizes(const TY_Quarvo& Sizes, const QString& Caption);
// A copy of the system list (an empty list without one) prepared with the
// graphic's sizes and page size for a choice.
QuarvoPtr<TYClass_PaperSizes> GrfPreparedPaperSizes(const TYClass_PaperSizes* GraphicList,
                                                    TYClass_PaperSize* PageSize);
// A copy of the system's paper sizes to add to and save (an empty list
// without one): the global list changes only once the file is written.
QuarvoPtr<TYClass_SystemPaperSizes> GrfSystemPaperSizesCopy();
// Remembers the page size and paper size as the previous ones, so that the
// document can rescale its elements when the page changes.
void GrfRememberPageSize(TYClass_PageParams& Params);
// The orientation group "GBAlign" of the page frames at Top across the
// panel, with "rbt_AlignPortrait" and "rbt_AlignLandscape"; a click hands
// Clicked whether it was landscape.
TQuarvoGroupBox* GrfOrientationGroup(QWidget* Panel, int Top, QObject* Context,
                                     std::function<void(bool Landscape)> Clicked,
                                     TQuarvoRadioButton*& Portrait, TQuarvoRadioButton*& Landscape);

class TYFRM_PageParams : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_PageParams)
public:
    explicit TYFRM_PageParams(QWidget* Parent = nullptr);
    ~TYFRM_PageParams() override;

    // Remembers the page size and paper size as the previous ones, so that
    // the document can rescale its elements when the page changes.
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    TYClass_PageParams* Params() const;
    TYClass_PaperSizes* PreparedList() const { return FList.get(); }

    // The handlers.
    void PaperSizeChosen(int Index);
    void OrientationClicked(bool Landscape);
    void UserDefinedClicked();
    // Width (1) or height (2) entered: the size popup.
    void SizeFieldEntered(int Field);
    void AddToSystemClick();
    void AsQuickSettingClick();

    TQuarvoLabel* lbl_PaperSizes = nullptr;
    QComboBox* ddl_PaperSizes = nullptr;
    TQuarvoCheckBox* cbx_UserDefined = nullptr;
    TQuarvoGroupBox* GBUser = nullptr;
    TQuarvoNumericEdit* EDX = nullptr;
    TQuarvoNumericEdit* EDY = nullptr;
    TQuarvoSpeedButton* btn_AddToSystem = nullptr;
    TQuarvoLabel* lbl_AddToSystem = nullptr;
    TQuarvoCheckBox* cbx_AsQuicksetting = nullptr;
    TQuarvoGroupBox* GBAlign = nullptr;
    TQuarvoRadioButton* rbt_AlignPortrait = nullptr;
    TQuarvoRadioButton* rbt_AlignLandscape = nullptr;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildList();
    void ShowSize();
    void SetEnabling();

    QuarvoPtr<TYClass_PaperSizes> FList;
};
