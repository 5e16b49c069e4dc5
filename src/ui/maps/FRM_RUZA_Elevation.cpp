/*
 * Shows the folder of the elevation object in FPropQuarvo and writes edits back to it. FillEdits
 * loads the folder; typing and the folder button both go through the edit's textChanged handler,
 * the one place here that stores it. That handler does nothing during setup or without an object.
 */
#include "ui/maps/FRM_RUZA_Elevation.h"

#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "gis/maps/TYClass_RUZA_Elevation.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/maps/FRM_RUZA_Generators.h"
#include "ui/maps/FRM_RUZA_KeyDateMeasurement.h"

QUARVO_FRAME_IMPL(TYFRM_RUZA_Elevation)

TYFRM_RUZA_Elevation::TYFRM_RUZA_Elevation(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 60);
    LB_SRTMChacheFolder = new TQuarvoLabel(panel);
    LB_SRTMChacheFolder->setObjectName(QStringLiteral("LB_SRTMChacheFolder"));
    LB_SRTMChacheFolder->setGeometry(8, 6, 344, 18);
    LB_SRTMChacheFolder->setText(GetResStringColon(10313));
    BtnEdit_SRTMCache = new TQuarvoButtonEdit(panel);
    BtnEdit_SRTMCache->setObjectName(QStringLiteral("BtnEdit_SRTMCache"));
    BtnEdit_SRTMCache->setGeometry(8, 28, 344, 22);
    BtnEdit_SRTMCache->SetButtonGlyph(btglyph_3Dots);

    connect(BtnEdit_SRTMCache, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (InSetup() || !Elevation()) return;
        QString folder = Text;
        if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) {
            folder += QLatin1Char('/');
            // setText moves the cursor to the end, so the old position is put back, in front of
            // the delimiter: after "ab" the edit holds "ab/" with the cursor at 2, and typing "c"
            // gives "abc/" rather than "ab/c". InSetupGuard makes the nested textChanged stop at
            // the InSetup() test.
            InSetupGuard([this, folder] {
                const int cursor = BtnEdit_SRTMCache->cursorPosition();
                BtnEdit_SRTMCache->setText(folder);
                BtnEdit_SRTMCache->setCursorPosition(cursor);
            });
        }
        Elevation()->SetSRTMCacheFolder(folder);
        ShowHint();
        PropertyChange(GeneratorParametersChange);
    });
    // The chosen folder is only put into the edit; the textChanged this raises adds the delimiter,
    // stores the folder and posts the change.
    connect(BtnEdit_SRTMCache, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        QString folder = BtnEdit_SRTMCache->text();
        if (ExecuteSelectFolder(GetResString(8427), folder, QStringLiteral("SRTMCache"), 1))
            BtnEdit_SRTMCache->setText(folder);
    });
}

TYClass_RUZA_Elevation* TYFRM_RUZA_Elevation::Elevation() const
{
    return QuarvoCast<TYClass_RUZA_Elevation>(FPropQuarvo);
}

void TYFRM_RUZA_Elevation::ShowHint()
{
    if (const TYClass_RUZA_Elevation* object = Elevation())
        BtnEdit_SRTMCache->setToolTip(object->SRTMCacheFolderHint());
}

void TYFRM_RUZA_Elevation::FillEdits()
{
    const TYClass_RUZA_Elevation* object = Elevation();
    if (!object) return;
    BtnEdit_SRTMCache->setText(object->SRTMCacheFolder());
    // Needed here as well, because the textChanged handler returns during setup before it reaches
    // its own ShowHint call.
    ShowHint();
}

std::span<const TQuarvoFrameClass* const> MeasurementGeneratorFrameClasses()
{
    // Static, because the returned span only refers to the array and does not keep it alive.
    static const TQuarvoFrameClass* const frames[] = {&TYFRM_RUZA_KeyDateMeasurement::QFrameClass,
                                                      &TYFRM_RUZA_Elevation::QFrameClass};
    return frames;
}
