/*
 * Edits one web map server entry and offers to save the root of the server settings to a file. The
 * controls of the entry write to the object as soon as they change, and FillEdits goes the other
 * way; FInSetup keeps values that are being filled in from being written back. The last two
 * functions gather the frame classes of the maps part and pass them on for registration, including
 * the lists that other frame sources supply.
 */
#include "ui/maps/FRM_RUZA_WebServerConfig.h"

#include "ui/maps/FRM_RUZA_Generators.h"

#include "ui/maps/FRM_GeoEditor_DisplaySet.h"
#include "ui/maps/FRM_InterpolSrfMonitoring.h"
#include "ui/maps/FRM_PublicationMethodExportSHP.h"
#include "ui/maps/FRM_RUZA_Elevation.h"
#include "ui/maps/FRM_RUZA_ExportCrossSection3d.h"
#include "ui/maps/FRM_RUZA_TSQSource.h"
#include "ui/maps/FRM_RUZA_TopoOperation.h"
#include "ui/maps/FRM_RUZA_Triangulation.h"

#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "gis/maps/TYClass_RUZA_WebServerConfig.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

QUARVO_FRAME_IMPL(TYFRM_RUZA_WebServerConfig)
QUARVO_FRAME_IMPL(TYFRM_RUZA_WebServerSettings)

TYFRM_RUZA_WebServerConfig::TYFRM_RUZA_WebServerConfig(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAutoClassValid = true;
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 400, 300);
    // The helpers give each control the panel as its parent, so Qt deletes the controls along with
    // it. The object name repeats the member's name, which lets a control be found by name.
    auto label = [panel](const char* Name, int Y, quint32 Text) {
        auto* l = new TQuarvoLabel(panel);
        l->setObjectName(QLatin1String(Name));
        l->setGeometry(8, Y, 384, 16);
        l->setText(GetResStringColon(Text));
        return l;
    };
    auto edit = [panel](const char* Name, int Y) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(QLatin1String(Name));
        e->setGeometry(8, Y, 384, 22);
        return e;
    };
    LB_DisplayName = label("LB_DisplayName", 6, 5519);
    Edit_DisplayName = edit("Edit_DisplayName", 24);
    LB_URL = label("LB_URL", 52, 8516);
    Edit_URL = edit("Edit_URL", 70);
    // Has to exist before the radio helper is called, which makes the buttons its children. The
    // shared parent also makes them exclude one another, and their positions count from the
    // group's corner.
    Group = new TQuarvoGroupBox(panel);
    Group->setObjectName(QStringLiteral("Group"));
    Group->setTitle(GetResString(10805));
    Group->setGeometry(8, 100, 384, 96);
    auto radio = [this](const char* Name, int Y, quint32 Text) {
        auto* r = new QRadioButton(Group);
        r->setObjectName(QLatin1String(Name));
        r->setGeometry(12, Y, 360, 20);
        r->setText(GetResString(Text));
        return r;
    };
    RB_WMS = radio("RB_WMS", 20, 10806);
    RB_TMS = radio("RB_TMS", 44, 10812);
    RB_WMTS = radio("RB_WMTS", 68, 10813);
    Memo_Comment = new QPlainTextEdit(panel);
    Memo_Comment->setObjectName(QStringLiteral("Memo_Comment"));
    Memo_Comment->setGeometry(8, 204, 384, 88);

    connect(Edit_DisplayName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        // textChanged also fires for setText, so FillEdits would come through here; the guard
        // stops that. RefreshClassName follows the write so that it finds the new name.
        if (FInSetup || !Config()) return;
        Config()->SetDisplayName(Text);
        RefreshClassName();
    });
    connect(Edit_URL, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!FInSetup && Config()) Config()->SetURL(Text);
    });
    for (QRadioButton* button : {RB_WMS, RB_TMS, RB_WMTS})
        connect(button, &QRadioButton::toggled, this, [this](bool On) {
            // A switch toggles two buttons, the old one off and the new one on. Only the second is
            // acted on, so the type is written once.
            if (On) TypeChanged();
        });
    connect(Memo_Comment, &QPlainTextEdit::textChanged, this, [this] {
        // This signal carries no text, unlike that of QLineEdit, so the text is read from the
        // control.
        if (!FInSetup && Config()) Config()->SetComment(Memo_Comment->toPlainText());
    });
}

TYClass_RUZA_WebServerConfig* TYFRM_RUZA_WebServerConfig::Config() const
{
    return QuarvoCast<TYClass_RUZA_WebServerConfig>(FPropQuarvo);
}

void TYFRM_RUZA_WebServerConfig::TypeChanged()
{
    if (FInSetup || !Config()) return;
    // WMTS is what remains when neither of the other two is checked. Qt unchecks the old button
    // before it reports the new one, so a click on TMS finds RB_WMS already off and gives lt_TMS.
    Config()->SetServerType(RB_WMS->isChecked() ? lt_WMS : RB_TMS->isChecked() ? lt_TMS : lt_WMTS);
}

void TYFRM_RUZA_WebServerConfig::FillEdits()
{
    const TYClass_RUZA_WebServerConfig* config = Config();
    if (!config) return;
    Edit_DisplayName->setText(config->DisplayName());
    Edit_URL->setText(config->URL());
    // Qt ignores setChecked(false) on the checked button of an exclusive group. Going from WMS to
    // TMS, the first line has no effect and the second one moves the mark.
    RB_WMS->setChecked(config->ServerType() == lt_WMS);
    RB_TMS->setChecked(config->ServerType() == lt_TMS);
    RB_WMTS->setChecked(config->ServerType() == lt_WMTS);
    Memo_Comment->setPlainText(config->Comment());
}

// ---- The settings root ----------------------------------------------------------------------

TYFRM_RUZA_WebServerSettings::TYFRM_RUZA_WebServerSettings(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 400, 80);
    LB_Hint = new TQuarvoLabel(panel);
    LB_Hint->setObjectName(QStringLiteral("LB_Hint"));
    LB_Hint->setGeometry(8, 6, 384, 32);
    LB_Hint->setWordWrap(true);
    LB_Hint->setText(GetResString(3044));
    Btn_SaveAsDefaults = new TQuarvoButton(panel);
    Btn_SaveAsDefaults->setObjectName(QStringLiteral("Btn_SaveAsDefaults"));
    Btn_SaveAsDefaults->setGeometry(8, 44, 220, 26);
    Btn_SaveAsDefaults->setText(QStringLiteral("Save as default settings"));
    connect(Btn_SaveAsDefaults, &QPushButton::clicked, this, [this] { SaveAsDefaultsClick(); });
}

TYClass_RUZA_WebServerSettings* TYFRM_RUZA_WebServerSettings::Settings() const
{
    return QuarvoCast<TYClass_RUZA_WebServerSettings>(FPropQuarvo);
}

void TYFRM_RUZA_WebServerSettings::SaveAsDefaultsClick()
{
    TYClass_RUZA_WebServerSettings* settings = Settings();
    TQuarvoUIBridge& bridge = QuarvoUIBridge();
    // The file dialog is a callback that may not be set; without it, or without settings, the
    // click does nothing.
    if (!settings || !bridge.UIOnGetSaveFileName) return;
    QString file;
    // The callback puts the chosen path into file. A false result and an empty path both end here,
    // before anything is written.
    if (!bridge.UIOnGetSaveFileName(QStringLiteral("WMS-List (*.lst)|*.lst"), file,
                                    QStringLiteral("ExportMES"), false) ||
        file.isEmpty())
        return;
    settings->SaveQuarvoClassToFile(file);
}

std::span<const TQuarvoFrameClass* const> MapFrameClasses()
{
    // Static, as the span returned refers to this array after the call has ended.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_RUZA_WebServerConfig::QFrameClass, &TYFRM_RUZA_WebServerSettings::QFrameClass,
        &TYFRM_GeoEditor_DisplaySet::QFrameClass, &TYFRM_PublicationMethodExportSHP::QFrameClass,
        &TYFRM_RUZA_TopoOperation::QFrameClass,   &TYFRM_RUZA_TSQSource::QFrameClass,
        &TYFRM_RUZA_TSQLayerSource::QFrameClass,  &TYFRM_RUZA_TSQLinkSource::QFrameClass};
    return frames;
}

// A frame class reaches the registration here only through one of these lists. The triangulation,
// for example, comes in with VectorGeneratorFrameClasses and is therefore not repeated in
// MapFrameClasses; a new frame likewise needs an entry in one of them.
void RegisterQuarvoMapFrames()
{
    AddQuarvoFrameList(MapFrameClasses());
    AddQuarvoFrameList(GeneratorFrameClasses());
    AddQuarvoFrameList(InterpolSrfFrameClasses());
    AddQuarvoFrameList(VectorGeneratorFrameClasses());
    AddQuarvoFrameList(CrossSectionExportFrameClasses());
    AddQuarvoFrameList(MeasurementGeneratorFrameClasses());
}
