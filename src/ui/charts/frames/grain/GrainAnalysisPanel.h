// The grain-size analysis of a sample as the measurement data editor shows
// it: the analysis restored from the class XML of its "GRZRESULT" field in
// a class edit panel (tree and frames), and written back as class XML. A
// text that does not load opens an empty analysis with the problem shown
// above the panel.
#pragma once

#include "core/TY_QuarvoTypes.h"

#include <QWidget>

class QLabel;
class TQuarvoClassEditPanel;
class TYClass_GrainMain;

class TGrainAnalysisPanel : public QWidget {
    Q_OBJECT
public:
    explicit TGrainAnalysisPanel(QWidget* Parent = nullptr);
    ~TGrainAnalysisPanel() override;

    // Shows the analysis of the text; an empty text is a new analysis, one
    // that does not load is an empty analysis with the problem. Read only:
    // the frames show disabled.
    void Load(const QString& GrainResult, bool ReadOnly);
    // The shown frames checked and written (a grid row being edited too);
    // false when a frame keeps the user.
    bool Validate();
    // The analysis as class XML for the "GRZRESULT" field.
    QString Save() const;

    TYClass_GrainMain* Analysis() const { return FAnalysis.get(); }
    TQuarvoClassEditPanel* ClassEditPanel() const { return FPanel; }
    QString Problem() const { return FProblem; }
    QLabel* ProblemLabel() const { return FProblemLabel; }

private:
    TQuarvoClassEditPanel* FPanel;
    QLabel* FProblemLabel;
    QuarvoPtr<TYClass_GrainMain> FAnalysis;
    QString FProblem;
};
