/*
 * Holds one grain-size analysis and lets a class edit panel edit it in place. Load turns text into
 * an owned object and links the panel to it, Validate has the frames check themselves, and Save
 * serialises the object. Validate has to run before Save, because a grid may still hold entries it
 * has not written to the analysis.
 */
#include "ui/charts/frames/grain/GrainAnalysisPanel.h"

#include "graphics/grainsize/TYClass_GrainMain.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/Y3FrameHandler.h"

#include <QLabel>
#include <QVBoxLayout>

TGrainAnalysisPanel::TGrainAnalysisPanel(QWidget* Parent) : QWidget(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FProblemLabel = new QLabel(this);
    FProblemLabel->setObjectName(QStringLiteral("lbl_Problem"));
    FProblemLabel->setWordWrap(true);
    FProblemLabel->setStyleSheet(QStringLiteral("color: #c00000"));
    FProblemLabel->setVisible(false);
    layout->addWidget(FProblemLabel);
    FPanel = new TQuarvoClassEditPanel(this);
    FPanel->setObjectName(QStringLiteral("GrainClassEditPanel"));
    layout->addWidget(FPanel, 1);
    FPanel->InitLink(nullptr, true);
}

TGrainAnalysisPanel::~TGrainAnalysisPanel()
{
    // The frames go before the analysis they edit.
    FPanel->ClearClassConnection();
}

void TGrainAnalysisPanel::Load(const QString& GrainResult, bool ReadOnly)
{
    // Unlinked first, because the assignment to FAnalysis below gives up the previous analysis
    // while frames could still point into it.
    FPanel->ClearClassConnection();
    FProblem.clear();
    QuarvoPtr<TYClass_GrainMain> analysis;
    if (!GrainResult.trimmed().isEmpty()) analysis = LoadGrainMainFromText(GrainResult, &FProblem);
    // Blank text arrives here with FProblem empty, unreadable text with FProblem set; either way
    // the panel gets an object to edit.
    if (!analysis) analysis = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
    FAnalysis = std::move(analysis);
    FProblemLabel->setText(FProblem);
    FProblemLabel->setVisible(!FProblem.isEmpty());
    FPanel->PrepareEditOptions(ReadOnly ? TPropertyEditOptions(tprop_ShowDisabled) : TPropertyEditOptions());
    FPanel->InitClassConnection(FAnalysis.get());
}

bool TGrainAnalysisPanel::Validate()
{
    TQuarvoFrameHandler* handler = FPanel->FrameHandler();
    if (handler->CheckValid()) return true;
    handler->ShowValidMsg(true);
    return false;
}

QString TGrainAnalysisPanel::Save() const
{
    return FAnalysis ? FAnalysis->SaveToClassXMLString() : QString();
}
