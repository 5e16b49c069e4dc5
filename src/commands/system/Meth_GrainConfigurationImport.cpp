/*
 * Lets the user pick a grain configuration file and adds its missing entries to the installation's
 * configuration. The work has two stages: choosing a file only proves that it loads, and OK loads
 * it again, merges it in memory and writes the installation's file. FileName carries the choice
 * from one stage to the other, and the enabled state of ButtonOK records whether the trial load
 * succeeded. InitMethodForm supplies the texts and the disabled starting state for the widgets
 * that the constructor builds.
 */
#include "commands/system/Meth_GrainConfigurationImport.h"
#include "commands/system/Quarvo_CommandsSystem.h"

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kImportMethodImage = 115;
constexpr int kChooseGlyph = 111;

}  // namespace

void MergeGrainConfiguration(TYClass_GrainConfiguration& Target, const TYClass_GrainConfiguration& Source)
{
    const auto add = [](TY_Quarvo* To, const TY_Quarvo* From) {
        // A null collection on either side skips that pair only; the other kinds still merge. The
        // 1 picks the ident-1 value as the key: a target holding A and B merged with a source
        // holding B and C ends as A, B, C, with the target's own B kept.
        if (To && From) To->AddCollectionClassItemsNoDuplicateByProperty(From, 1);
    };
    add(Target.FilterSets(), Source.FilterSets());
    add(Target.Areometers(), Source.Areometers());
    add(Target.Dispersions(), Source.Dispersions());
    add(Target.Idents(), Source.Idents());
    add(Target.CurvesAreas(), Source.CurvesAreas());
    add(Target.KoehnSets(), Source.KoehnSets());
    add(Target.AreometerDefaultTimesSets(), Source.AreometerDefaultTimesSets());
}

TGrainConfigurationImport::TGrainConfigurationImport(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TGrainConfigurationImport"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    MethodIcon = new QLabel(this);
    MethodIcon->setFixedSize(48, 48);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    top->addWidget(MethodIcon, 0, Qt::AlignTop);
    top->addWidget(LBHelp, 1);
    layout->addLayout(top);
    auto* file = new QHBoxLayout;
    spd_GXC = new QToolButton(this);
    lbl_GXC = new QLabel(this);
    file->addWidget(spd_GXC);
    file->addWidget(lbl_GXC, 1);
    layout->addLayout(file);
    lbl_Status = new QLabel(this);
    lbl_Status->setWordWrap(true);
    layout->addWidget(lbl_Status);
    // The three button members are null until this call fills them, so it must come before the
    // naming and connect lines below.
    layout->addLayout(SystemWindowButtonRow(this, ButtonHelp, ButtonOK, ButtonCancel));

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(MethodIcon, "MethodIcon");
    name(LBHelp, "LBHelp");
    name(spd_GXC, "spd_GXC");
    name(lbl_GXC, "lbl_GXC");
    name(lbl_Status, "lbl_Status");
    name(ButtonOK, "ButtonOK");
    name(ButtonCancel, "ButtonCancel");
    name(ButtonHelp, "ButtonHelp");

    connect(spd_GXC, &QToolButton::clicked, this, [this] { spd_GXCClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        // Loading and saving can raise, and an exception must not escape a slot into Qt's event
        // loop, so it is handed to the application's handler here.
        try {
            ButtonOKClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TGrainConfigurationImport::InitMethodForm()
{
    LBHelp->setText(GetResString(5390));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1659));
    spd_GXC->setIcon(QuarvoGlyphPairIcon(kChooseGlyph));
    lbl_Status->clear();
    // OK stays disabled until ChooseFile has loaded a file successfully.
    ButtonOK->setEnabled(false);
    setWindowTitle(GetResString(5775) + QStringLiteral(" - ") + GetResString(2303));
    MethodIcon->setPixmap(QuarvoImages(qil_Methods).Pixmap(kImportMethodImage));
    lbl_GXC->setText(GetResString(5437));
    ButtonHelp->setText(GetResString(2684));
    ButtonHelp->setVisible(true);
    resize(448, 169);
}

void TGrainConfigurationImport::SetStatus(const QString& Text, Qt::GlobalColor Colour)
{
    // The colour stays on the label until the next call, so every caller passes one; a success
    // after a red message has to set black again.
    QPalette palette = lbl_Status->palette();
    palette.setColor(QPalette::WindowText, Colour);
    lbl_Status->setPalette(palette);
    lbl_Status->setText(Text);
}

void TGrainConfigurationImport::spd_GXCClick()
{
    QString name = FileName;
    // Cancelling leaves the earlier choice, its status and the state of OK untouched.
    if (!ExecuteOpenDialog(GetResString(5381), name, QString())) return;
    ChooseFile(name);
}

void TGrainConfigurationImport::ChooseFile(const QString& AFileName)
{
    // Set before the trial load, so a rejected path also stays here and on the label; the disabled
    // OK button is what marks it as unusable.
    FileName = AFileName;
    lbl_GXC->setText(FileName);
    lbl_Status->clear();
    try {
        // This object is discarded after the test; ButtonOKClick reads the file anew.
        auto test = TY_Quarvo::CreateRoot<TYClass_GrainConfiguration>();
        test->LoadQuarvoClassFromFile(FileName, false);
        ButtonOK->setEnabled(true);
    } catch (...) {
        // Whatever the file is, it is no configuration to merge.
        ButtonOK->setEnabled(false);
        SetStatus(GetResString(5455), Qt::red);
    }
}

void TGrainConfigurationImport::ButtonOKClick()
{
    TYClass_GrainConfiguration* installed = QuarvoGrainConfiguration();
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!installed || !config || FileName.isEmpty()) return;
    auto source = TY_Quarvo::CreateRoot<TYClass_GrainConfiguration>();
    // Loaded in full before anything is added: a file changed since it was
    // chosen raises here and the installation stays as it was.
    source->LoadQuarvoClassFromFile(FileName, false);
    // Changes the live configuration, which is then saved whole. A second click on OK finds the
    // keys already present, adds nothing and saves again.
    MergeGrainConfiguration(*installed, *source);
    const QString file = config->ConfigSystem()->GrainConfFile();
    ForceFileDirectory(file);
    installed->SaveQuarvoClassToFile(file);
    // Reached only when loading, merging and saving raised nothing.
    SetStatus(GetResString(1043), Qt::black);
}
