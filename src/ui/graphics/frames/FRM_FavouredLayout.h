// The frame of a favoured layout: the layout file, layout list or
// collection (under the program data folder stored with the folder macro,
// so that the entry survives a moved installation), the layout or report
// of a list by name, and whether it is the start layout.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QLineEdit;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TYClass_FavouredLayout;

// Path with a leading DataFolder (compared by path components, ignoring
// case, "\" read as "/") replaced by "$%QUARVOROOT$"; any other path, also
// one holding the folder's text further on, unchanged.
QString GrfRootMacroPath(const QString& Path, const QString& DataFolder);
// Only a layout list (".yll", any case) names a layout or report in it.
bool GrfFavouredNameEnabled(const QString& FavLayoutFile);

class TYFRM_FavouredLayout : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_FavouredLayout)
public:
    explicit TYFRM_FavouredLayout(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // Takes a file chosen by the file button: the macro path, the name emptied.
    void TakeChosenFile(const QString& FileName);
    void BtFileClick();
    void BtNameClick();

    TQuarvoLabel *LBFile, *LBName;
    QLineEdit *EDFile, *EDName;
    TQuarvoButton *BtFile, *BtName;
    TQuarvoCheckBox* cbx_Start;

protected:
    void FillEdits() override;

private:
    TYClass_FavouredLayout* Favoured() const;
    void SetEnabling();
    void EDFileChange();
    void EDNameChange();
};
