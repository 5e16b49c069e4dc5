/*
 * Lets the user type or choose the file of a layout reference and loads the referenced layout anew
 * when the name is taken. Typing and choosing both end in TakeFileName, which compares the field
 * with the name last taken, stores it and renews the layout. FillEdits sets that remembered name.
 */
#include "ui/graphics/frames/FRM_LayoutReference.h"

#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/document/layoutlists/TYClass_LayoutReferenceList.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GraphicConfig.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QLineEdit>

QUARVO_FRAME_IMPL(TYFRM_LayoutReference)

TYFRM_LayoutReference::TYFRM_LayoutReference(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 320, 56);
    LBFile = GrfLabel(panel, "LBFile", QRect(8, 8, 304, 16), QStringLiteral("Layout:"));
    EDFile = GrfLineEdit(panel, "EDFile", QRect(8, 26, 276, 22));
    BtFile = GrfDotsButton(panel, "BtFile", 288, 26);
    connect(EDFile, &QLineEdit::editingFinished, this, [this] { TakeFileName(); });
    connect(BtFile, &QPushButton::clicked, this, [this] { BtFileClick(); });
}

TYClass_LayoutReference* TYFRM_LayoutReference::Reference() const
{
    return dynamic_cast<TYClass_LayoutReference*>(FPropQuarvo);
}

void TYFRM_LayoutReference::FillEdits()
{
    FTakenName = Reference() ? Reference()->RealFileName() : QString();
    EDFile->setText(FTakenName);
}

void TYFRM_LayoutReference::TakeFileName()
{
    TYClass_LayoutReference* reference = Reference();
    // Return and the later loss of focus can both report a finished edit; the comparison stops a
    // second load.
    if (FInSetup || !reference || EDFile->text() == FTakenName) return;
    FTakenName = EDFile->text();
    reference->SetRealFileName(FTakenName);
    // The new name must be stored first, and the old instance dropped before its successor is
    // loaded.
    reference->ClearLayoutRuntimeInstance();
    reference->AddLayoutRuntimeInstance();
    RefreshClassNameImage();
    if (TYClass_LayoutReferenceList* list = reference->ReferenceList()) list->PrepareRuntimeLayouts();
}

void TYFRM_LayoutReference::BtFileClick()
{
    QString fileName = EDFile->text();
    if (!ExecuteOpenDialog(QStringLiteral("Quarvo-Layout (*.ylo)|*.YLO"), fileName, QString())) return;
    // Setting the text does not emit editingFinished, so the name has to be taken by hand.
    EDFile->setText(fileName);
    TakeFileName();
}
