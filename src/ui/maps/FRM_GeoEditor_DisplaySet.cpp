/*
 * Edits colour, size and visibility of a display set in a property frame. FillEdits copies the
 * set's values into the controls; each control's handler writes its value back to the set and then
 * reports it through Changed. The handlers stop while InSetup() holds or when there is no display
 * set, so values loaded during set-up are not taken for the user's edits.
 */
#include "ui/maps/FRM_GeoEditor_DisplaySet.h"

#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "gis/maps/TYClass_GeoEditor_DisplaySet.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <QSpinBox>

#include <algorithm>

QUARVO_FRAME_IMPL(TYFRM_GeoEditor_DisplaySet)

namespace {

// The standard colour table as colour numbers (red in the low byte), in the
// table's order.
constexpr qint32 kStandardColors[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                        0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                                        0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
// Paired with the colours by index: entry 1 is 0x000080, a red of 128, and so Maroon.
const char* const kStandardNames[16] = {"Black", "Maroon",  "Green",  "Olive", "Navy", "Purple",
                                        "Teal",  "Gray",    "Silver", "Red",   "Lime", "Yellow",
                                        "Blue",  "Fuchsia", "Aqua",   "White"};

// Red is the low byte, the reverse of the usual RGB notation: 0x0000FF is red and 0xFF0000 is
// blue.
QColor ToQColor(qint32 Color)
{
    return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
}

QIcon Swatch(qint32 Color)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(ToQColor(Color));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // drawRect's outline reaches one pixel past the given size, so 15 by 11 frames the full 16 by
    // 12.
    painter.drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

}  // namespace

TYFRM_GeoEditor_DisplaySet::TYFRM_GeoEditor_DisplaySet(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 96);
    LB_Color = new TQuarvoLabel(panel);
    LB_Color->setObjectName(QStringLiteral("LB_Color"));
    LB_Color->setGeometry(8, 10, 80, 16);
    LB_Color->setText(GetResStringColon(1031));
    ColorBox = new QComboBox(panel);
    ColorBox->setObjectName(QStringLiteral("ColorBox"));
    ColorBox->setGeometry(96, 6, 196, 22);
    // Item 0 is the custom colour: a colour the table lacks shows there.
    ColorBox->addItem(Swatch(0), QStringLiteral("Custom"), 0);
    // The table's colours become items 1 to 16, each with its colour number as data.
    for (int i = 0; i < 16; ++i)
        ColorBox->addItem(Swatch(kStandardColors[i]), QString::fromLatin1(kStandardNames[i]),
                          kStandardColors[i]);
    LB_Size = new TQuarvoLabel(panel);
    LB_Size->setObjectName(QStringLiteral("LB_Size"));
    LB_Size->setGeometry(8, 40, 80, 16);
    LB_Size->setText(GetResStringColon(3045));
    Spin_Size = new QSpinBox(panel);
    Spin_Size->setObjectName(QStringLiteral("Spin_Size"));
    Spin_Size->setGeometry(96, 36, 80, 22);
    Spin_Size->setRange(1, 50);
    Spin_Size->setSingleStep(1);
    Cbx_Visible = new QCheckBox(panel);
    Cbx_Visible->setObjectName(QStringLiteral("Cbx_Visible"));
    Cbx_Visible->setGeometry(96, 66, 196, 20);
    Cbx_Visible->setText(GetResString(5938));

    connect(ColorBox, &QComboBox::currentIndexChanged, this, [this] {
        if (InSetup() || !DisplaySet()) return;
        DisplaySet()->SetColor(SelectedColor());
        Changed();
    });
    connect(Spin_Size, &QSpinBox::valueChanged, this, [this](int Value) {
        if (InSetup() || !DisplaySet()) return;
        // The spin box ends at 50, so the cast loses nothing.
        DisplaySet()->SetSize(quint8(Value));
        Changed();
    });
    connect(Cbx_Visible, &QCheckBox::toggled, this, [this](bool On) {
        if (InSetup() || !DisplaySet()) return;
        DisplaySet()->SetVisible(On);
        Changed();
    });
}

// Null when the edited object is no display set; the callers check for it.
TYClass_GeoEditor_DisplaySet* TYFRM_GeoEditor_DisplaySet::DisplaySet() const
{
    return QuarvoCast<TYClass_GeoEditor_DisplaySet>(FPropQuarvo);
}

void TYFRM_GeoEditor_DisplaySet::Changed()
{
    PropertyChange(DisplaySetChange);
}

qint32 TYFRM_GeoEditor_DisplaySet::SelectedColor() const
{
    return ColorBox->currentData().toInt();
}

void TYFRM_GeoEditor_DisplaySet::SelectColor(qint32 Color)
{
    // Starts at 1 because item 0 may hold the same number: it begins as 0, which is also Black.
    for (int i = 1; i < ColorBox->count(); ++i)
        if (ColorBox->itemData(i).toInt() == Color) {
            ColorBox->setCurrentIndex(i);
            return;
        }
    // The colour is stored before the item is chosen, so that a handler run by the index change
    // already reads the new one.
    ColorBox->setItemData(0, Color);
    ColorBox->setItemIcon(0, Swatch(Color));
    ColorBox->setCurrentIndex(0);
}

void TYFRM_GeoEditor_DisplaySet::FillEdits()
{
    const TYClass_GeoEditor_DisplaySet* set = DisplaySet();
    if (!set) return;
    SelectColor(set->Color());
    // The set may hold a size outside the box's range: 0 shows as 1 and 200 as 50.
    Spin_Size->setValue(std::clamp(int(set->Size()), 1, 50));
    Cbx_Visible->setChecked(set->Visible());
}

void TYFRM_GeoEditor_DisplaySet::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    // Shows fixed values, item 2 being Maroon after Custom and Black. They are set under the guard
    // so that the handlers write nothing to a display set.
    InSetupGuard([this] {
        ColorBox->setCurrentIndex(2);
        Spin_Size->setValue(2);
        Cbx_Visible->setChecked(true);
    });
}
