// The triangulation's frame: the method (Delaunay or Voronoi, change code
// 315), the system the triangulation is carried out in, and a picture of
// the chosen method.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <span>

class QComboBox;
class QGroupBox;
class QLabel;
class TQuarvoLabel;
class TYClass_RUZA_Triangulation;

class TYFRM_RUZA_Triangulation : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_RUZA_Triangulation)
public:
    explicit TYFRM_RUZA_Triangulation(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoLabel* LB_TriangulationType;
    QComboBox* CB_TriangulationType;
    QGroupBox* Group_Info;
    QLabel* LB_Info;
    QLabel* Img_Delauny;
    QLabel* Img_Voronoi;

protected:
    void FillEdits() override;

private:
    TYClass_RUZA_Triangulation* Triangulation() const;
    void ShowPicture(int Type);
};

// The frames of the polygonizer and the triangulation, for the frame
// registration.
std::span<const TQuarvoFrameClass* const> VectorGeneratorFrameClasses();
