/*
 * Shows and edits the method of a triangulation. FillEdits copies the object's values into the
 * controls, and a change of the combo box travels back to the object and is then announced through
 * PropertyChange. The index of the combo box is used directly as the TEGIS_TriangulationType
 * value, so the order of TypeNames has to match the enum. ShowPicture switches between two
 * pictures that lie on the same spot. The list of frame classes at the end serves the
 * registration.
 */
#include "ui/maps/FRM_RUZA_Triangulation.h"

#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "gis/maps/TYClass_RUZA_Triangulation.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/maps/FRM_RUZA_Generators.h"
#include "ui/maps/FRM_RUZA_Polygonizer.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

QUARVO_FRAME_IMPL(TYFRM_RUZA_Triangulation)

namespace {

// A small drawing of the method over the same five points: the triangles
// between them, or the cells around them.
QPixmap TriMethodPicture(bool Voronoi)
{
    QPixmap pixmap(96, 96);
    // A new QPixmap has undefined contents, so it is filled before anything is drawn.
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF p[5] = {{16, 20}, {80, 14}, {50, 48}, {14, 80}, {84, 78}};
    painter.setPen(QPen(Qt::black, 1));
    if (Voronoi) {
        painter.setBrush(QColor(211, 211, 211));
        // These cell borders are fixed coordinates, not derived from p. Moving a point means
        // adjusting them by hand, while the triangles below follow p through their indices.
        painter.drawLine(QPointF(48, 0), QPointF(36, 34));
        painter.drawLine(QPointF(36, 34), QPointF(0, 50));
        painter.drawLine(QPointF(36, 34), QPointF(66, 32));
        painter.drawLine(QPointF(66, 32), QPointF(96, 46));
        painter.drawLine(QPointF(66, 32), QPointF(68, 64));
        painter.drawLine(QPointF(36, 34), QPointF(32, 66));
        painter.drawLine(QPointF(32, 66), QPointF(68, 64));
        painter.drawLine(QPointF(32, 66), QPointF(48, 96));
        painter.drawLine(QPointF(68, 64), QPointF(48, 96));
    } else {
        // Pairs of indices into p. Four edges form the outline 0-1-4-3 and four join its corners
        // to the inner point 2, which gives four triangles.
        const int edges[][2] = {{0, 1}, {0, 2}, {1, 2}, {0, 3}, {2, 3}, {1, 4}, {2, 4}, {3, 4}};
        for (const auto& e : edges)
            painter.drawLine(p[e[0]], p[e[1]]);
    }
    // The points come last so that they cover the ends of the lines.
    painter.setBrush(Qt::blue);
    for (const QPointF& point : p)
        painter.drawEllipse(point, 3, 3);
    return pixmap;
}

}  // namespace

TYFRM_RUZA_Triangulation::TYFRM_RUZA_Triangulation(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 200);
    LB_TriangulationType = new TQuarvoLabel(panel);
    LB_TriangulationType->setObjectName(QStringLiteral("LB_TriangulationType"));
    LB_TriangulationType->setGeometry(8, 10, 100, 18);
    LB_TriangulationType->setText(GetResStringColon(5736));
    CB_TriangulationType = new QComboBox(panel);
    CB_TriangulationType->setObjectName(QStringLiteral("CB_TriangulationType"));
    CB_TriangulationType->setGeometry(112, 6, 140, 22);
    CB_TriangulationType->addItems(TYClass_RUZA_Triangulation::TypeNames());
    Group_Info = new QGroupBox(panel);
    Group_Info->setObjectName(QStringLiteral("Group_Info"));
    Group_Info->setGeometry(8, 36, 236, 156);
    Group_Info->setTitle(GetResString(3876));
    LB_Info = new QLabel(Group_Info);
    LB_Info->setObjectName(QStringLiteral("LB_Info"));
    LB_Info->setGeometry(8, 20, 220, 128);
    LB_Info->setWordWrap(true);
    LB_Info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Img_Delauny = new QLabel(panel);
    Img_Delauny->setObjectName(QStringLiteral("Img_Delauny"));
    Img_Delauny->setGeometry(256, 40, 96, 96);
    Img_Delauny->setPixmap(TriMethodPicture(false));
    Img_Voronoi = new QLabel(panel);
    Img_Voronoi->setObjectName(QStringLiteral("Img_Voronoi"));
    Img_Voronoi->setGeometry(256, 40, 96, 96);
    Img_Voronoi->setPixmap(TriMethodPicture(true));
    // Needed before any object is set: both labels have the same geometry and would otherwise
    // cover each other.
    ShowPicture(tt_delauny);

    // Connected last, because addItems on an empty combo box already selects index 0 and would run
    // the handler during construction.
    connect(CB_TriangulationType, &QComboBox::currentIndexChanged, this, [this](int Index) {
        ShowPicture(Index);
        // The picture follows every change, but nothing is written while the frame fills itself,
        // without an object, or for index -1 (no selection).
        if (InSetup() || !Triangulation() || Index < 0) return;
        Triangulation()->SetTriangulationType(TEGIS_TriangulationType(Index));
        // Sent after the object has its new value, so that a receiver reading the object finds the
        // new method.
        PropertyChange(GeneratorParametersChange);
    });
}

TYClass_RUZA_Triangulation* TYFRM_RUZA_Triangulation::Triangulation() const
{
    return QuarvoCast<TYClass_RUZA_Triangulation>(FPropQuarvo);
}

void TYFRM_RUZA_Triangulation::ShowPicture(int Type)
{
    Img_Delauny->setVisible(Type == tt_delauny);
    Img_Voronoi->setVisible(Type == tt_voronoi);
}

void TYFRM_RUZA_Triangulation::FillEdits()
{
    const TYClass_RUZA_Triangulation* object = Triangulation();
    if (!object) return;
    CB_TriangulationType->setCurrentIndex(int(object->TriangulationType()));
    // Called directly as well, since setCurrentIndex emits no signal when the index stays the
    // same.
    ShowPicture(object->TriangulationType());
    LB_Info->setText(GetResStringFmt(10325, {object->InputLayerCSName()}));
}

void TYFRM_RUZA_Triangulation::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    // The guard marks the change as setup, so the combo box handler switches the picture but
    // leaves the object alone.
    InSetupGuard([this] {
        CB_TriangulationType->setCurrentIndex(tt_delauny);
        ShowPicture(tt_delauny);
    });
}

std::span<const TQuarvoFrameClass* const> VectorGeneratorFrameClasses()
{
    // Static because the returned span only points to the array, which must outlive the call.
    static const TQuarvoFrameClass* const frames[] = {&TYFRM_RUZA_Polygonizer::QFrameClass,
                                                      &TYFRM_RUZA_Triangulation::QFrameClass};
    return frames;
}
