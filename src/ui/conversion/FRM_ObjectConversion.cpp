/*
 * Builds two property frames whose widgets are views onto a bound object fetched through
 * GetPropertyClassObject. FillEdits carries data from the object to the widgets, and the lambdas
 * connected in the constructors carry each edit straight back through a setter, so there is no
 * separate apply step. FInSetup separates the two directions: while it is set, the lambdas return
 * before they touch the object. The object is fetched and cast anew on each edit, so no frame
 * keeps a pointer to it. ConversionFrameClasses hands both frame classes out for registration.
 */
#include "ui/conversion/FRM_ObjectConversion.h"

#include "core/TY_Resources.h"
#include "model/conversion/TYClass_ObjectConvertConfig.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_ObjectConversion)
QUARVO_FRAME_IMPL(TYFRM_ObjectConvertOptions)

TYFRM_ObjectConversion::TYFRM_ObjectConversion(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    FLab_Name = new QLabel(GetResString(1087) + QLatin1Char(':'), this);
    FLab_Name->setObjectName(QStringLiteral("Lab_Name"));
    Edt_Name = new QLineEdit(this);
    Edt_Name->setObjectName(QStringLiteral("Edt_Name"));
    FLab_ObjectTypes = new QLabel(GetResString(6088) + QLatin1Char(':'), this);
    FLab_ObjectTypes->setObjectName(QStringLiteral("Lab_ObjectTypes"));
    Mem_ObjectTypes = new QPlainTextEdit(this);
    Mem_ObjectTypes->setObjectName(QStringLiteral("Mem_ObjectTypes"));
    // Without wrapping, one visible row is exactly one stored line, so a long entry cannot be
    // mistaken for two.
    Mem_ObjectTypes->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(FLab_Name);
    layout->addWidget(Edt_Name);
    layout->addWidget(FLab_ObjectTypes);
    layout->addWidget(Mem_ObjectTypes, 1);
    resize(400, 260);
    // textChanged also fires for setText, so filling the edit from FillEdits comes through here
    // too. The FInSetup test keeps such a fill from being written back and announced as a user's
    // change.
    connect(Edt_Name, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup) return;
        auto* conversion = QuarvoCast<TYClass_ObjectConversion>(GetPropertyClassObject());
        if (!conversion) return;
        conversion->SetName(Text);
        // The tree shows the new name.
        PropertyChange(202);
    });
    // toPlainText separates lines with a plain \n, so the first edit stores the whole text with \n
    // breaks, even where the object held \r\n before. Unlike the name, this change sends no
    // PropertyChange.
    connect(Mem_ObjectTypes, &QPlainTextEdit::textChanged, this, [this] {
        if (FInSetup) return;
        if (auto* conversion = QuarvoCast<TYClass_ObjectConversion>(GetPropertyClassObject()))
            conversion->SetObjectTypes(Mem_ObjectTypes->toPlainText());
    });
}

// With no bound object, or one of another class, the cast gives null and both fields are emptied.
void TYFRM_ObjectConversion::FillEdits()
{
    const auto* conversion = QuarvoCast<TYClass_ObjectConversion>(GetPropertyClassObject());
    Edt_Name->setText(conversion ? conversion->Name() : QString());
    // One memo line per stored line, whichever line break the file holds.
    QString lines = conversion ? conversion->ObjectTypes() : QString();
    // The pair must be replaced before the single \r. "A\r\nB\rC" becomes "A\nB\rC" and then
    // "A\nB\nC"; in the reverse order the pair would turn into two breaks and leave an empty line
    // between A and B.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Mem_ObjectTypes->setPlainText(lines);
}

TYFRM_ObjectConvertOptions::TYFRM_ObjectConvertOptions(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    using TSetter = void (TYClass_ObjectConvertOptions::*)(bool);
    // One row per switch. Box points at the member pointer rather than at a check box, because the
    // boxes don't exist yet and the loop below stores each new one through it. A further switch
    // needs a row here and a line in FillEdits.
    const struct {
        QCheckBox** Box;
        const char* Name;
        quint32 Caption;
        quint32 Explanation;
        TSetter Set;
    } rows[] = {
        {&CBx_UncompleteTranslation, "CBx_UncompleteTranslation", 9144, 9145,
         &TYClass_ObjectConvertOptions::SetHandleIncompleteTexts},
        {&CBx_MainRockCorrect, "CBx_MainRockCorrect", 9146, 9147,
         &TYClass_ObjectConvertOptions::SetMainRockCorrection},
        {&CBx_ExtractErrata, "CBx_ExtractErrata", 9302, 9303,
         &TYClass_ObjectConvertOptions::SetExtractErrata},
        {&CBx_ExtractSublayers, "CBx_ExtractSublayers", 9300, 9301,
         &TYClass_ObjectConvertOptions::SetExtractSublayers},
    };
    for (const auto& row : rows) {
        auto* box = new QCheckBox(GetResString(row.Caption), this);
        box->setObjectName(QString::fromLatin1(row.Name));
        auto* explanation = new QLabel(GetResString(row.Explanation), this);
        explanation->setWordWrap(true);
        explanation->setContentsMargins(22, 0, 0, 8);
        layout->addWidget(box);
        layout->addWidget(explanation);
        *row.Box = box;
        // The setter is copied out because the lambda runs long after the constructor has
        // returned, when row and the rows array are gone.
        const TSetter set = row.Set;
        connect(box, &QCheckBox::toggled, this, [this, set](bool Checked) {
            if (FInSetup) return;
            if (auto* options = QuarvoCast<TYClass_ObjectConvertOptions>(GetPropertyClassObject()))
                (options->*set)(Checked);
        });
    }
    layout->addStretch(1);
    resize(400, 320);
}

void TYFRM_ObjectConvertOptions::FillEdits()
{
    // The null test comes first in each expression below, so a missing object shows four unchecked
    // boxes instead of being dereferenced.
    const auto* options = QuarvoCast<TYClass_ObjectConvertOptions>(GetPropertyClassObject());
    CBx_UncompleteTranslation->setChecked(options && options->HandleIncompleteTexts());
    CBx_MainRockCorrect->setChecked(options && options->MainRockCorrection());
    CBx_ExtractErrata->setChecked(options && options->ExtractErrata());
    CBx_ExtractSublayers->setChecked(options && options->ExtractSublayers());
}

std::span<const TQuarvoFrameClass* const> ConversionFrameClasses()
{
    // The array is static because the returned span only refers to it and would dangle over a
    // local one.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_ObjectConversion::QFrameClass,
        &TYFRM_ObjectConvertOptions::QFrameClass,
    };
    return frames;
}
