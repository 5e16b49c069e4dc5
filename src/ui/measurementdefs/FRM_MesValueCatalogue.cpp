/*
 * Edit frames that write changes straight into the bound catalogue object, without an apply step.
 * The constructors build the rows and connect the boxes to handlers that store the text, while
 * FillEdits goes the other way and copies the object into the boxes. Both directions meet in
 * FInSetup: a handler returns at once while it is set, so filling a box is not taken for typing.
 * Matrix and laboratory share one base that reaches name and remark by item number. The import
 * parameter frame connects no handler and only displays.
 */
#include "ui/measurementdefs/FRM_MesValueCatalogue.h"

#include "core/TY_QuarvoTypes.h"
#include "model/measurements/import/TYClass_YMesImport.h"
#include "model/measurements/model/TYClass_MesValueExtensions.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"
#include "ui/measurementdefs/SatelliteFrameSupport.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

// The shared base TYFRM_MesvalNamed is not listed, as it carries no QUARVO_FRAME in its class;
// only the frames derived from it do.
QUARVO_FRAME_IMPL(TYFRM_MesvalMethod)
QUARVO_FRAME_IMPL(TYFRM_MesvalMatrix)
QUARVO_FRAME_IMPL(TYFRM_MesvalLabor)
QUARVO_FRAME_IMPL(TYFRM_MesImportParam)

using namespace SatelliteFrames;

namespace {

// A method number as the user may type it: an integer, nothing else.
bool ReadMethodNumber(const QString& Text, qint32& Number)
{
    bool ok = false;
    // Blanks around the number are accepted, so " 12 " gives 12. "12a", "1.5" and a value beyond
    // 32 bits such as 3000000000 fail.
    const qint32 v = Text.trimmed().toInt(&ok);
    // Number is written only on success; after a failure the caller still has its own value.
    if (ok) Number = v;
    return ok;
}

}  // namespace

TYFRM_MesvalMethod::TYFRM_MesvalMethod(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAutoClassValid(true);
    auto* grid = new QGridLayout(this);
    FName = Named<QLineEdit>(this, "Edt_MethodName");
    FNumber = Named<QLineEdit>(this, "Edt_MethodNumber");
    FDIN = Named<QLineEdit>(this, "Edt_MethodDIN");
    FEU = Named<QLineEdit>(this, "Edt_MethodEU");
    FISO = Named<QLineEdit>(this, "Edt_MethodISO");
    FComment = Named<QPlainTextEdit>(this, "Mem_Comment");
    AddRow(grid, 0, this, "Lab_MethodName", 7457, true, FName);
    AddRow(grid, 1, this, "Lab_MethodNumber", 7829, true, FNumber);
    AddRow(grid, 2, this, "Lab_MethodDIN", 7452, true, FDIN);
    AddRow(grid, 3, this, "Lab_MethodEU", 7454, true, FEU);
    AddRow(grid, 4, this, "Lab_MethodISO", 7455, true, FISO);
    AddRow(grid, 5, this, "Lab_Comment", 6802, true, FComment);
    // The remark row takes up the spare height, so the single-line boxes above keep theirs.
    grid->setRowStretch(5, 1);
    // An entry that is no integer ("", "-") shows the error image while it
    // is typed and leaves the stored number as it is.
    FNumberNotify = new TQuarvoEditNotify(FNumber);
    FNumberNotify->OnRefreshValidationImage = [](QWidget*, const QString& Text, QString& Message,
                                                 int& Image) {
        qint32 n = 0;
        const bool valid = ReadMethodNumber(Text, n);
        Message = valid ? QString() : QStringLiteral("'%1' is not a valid integer value").arg(Text.trimmed());
        Image = valid ? 364 : 93;
    };

    // Looks the object up at every signal instead of keeping a pointer, since the frame can be
    // bound to another object after construction. The result is null while no method is bound.
    auto method = [this] { return QuarvoCast<TYClass_MesValueMethod>(GetPropertyClassObject()); };
    connect(FName, &QLineEdit::textChanged, this, [this, method](const QString& Text) {
        if (FInSetup || !method()) return;
        method()->SetName(Text);
        // Has to follow SetName, so that the refresh finds the new name in the object.
        RefreshClassName();
        PropertyChange(202);
    });
    // Connected without a test of FInSetup, unlike the storing handler next to it. The two are
    // separate because the image has to react to text that is never stored.
    connect(FNumber, &QLineEdit::textChanged, FNumberNotify, &TQuarvoEditNotify::DoChange);
    connect(FNumber, &QLineEdit::textChanged, this, [this, method](const QString& Text) {
        qint32 n = 0;
        // An entry such as "-" or "1.5" ends here, before SetIdent, so the last valid number stays
        // in the object.
        if (FInSetup || !method() || !ReadMethodNumber(Text, n)) return;
        method()->SetIdent(n);
    });
    // The three norms, like the number, are stored without a PropertyChange; in this frame only
    // the name and the remark send one.
    connect(FDIN, &QLineEdit::textChanged, this, [this, method](const QString& Text) {
        if (!FInSetup && method()) method()->SetDIN(Text);
    });
    connect(FEU, &QLineEdit::textChanged, this, [this, method](const QString& Text) {
        if (!FInSetup && method()) method()->SetEU(Text);
    });
    connect(FISO, &QLineEdit::textChanged, this, [this, method](const QString& Text) {
        if (!FInSetup && method()) method()->SetISO(Text);
    });
    connect(FComment, &QPlainTextEdit::textChanged, this, [this, method] {
        if (FInSetup || !method()) return;
        method()->SetComment(FComment->toPlainText());
        PropertyChange(202);
    });
    SetDesignSize(this, 420, 0);
}

// Without a bound method the boxes keep what they show.
void TYFRM_MesvalMethod::FillEdits()
{
    const auto* m = QuarvoCast<TYClass_MesValueMethod>(GetPropertyClassObject());
    if (!m) return;
    SetEditTextKeepCaret(FName, m->Name());
    // While the user is in the box its text may be unfinished: with 7 stored and "-" typed, a
    // refill would put the 7 back and make a negative number impossible to type.
    if (!FNumber->hasFocus()) SetEditTextKeepCaret(FNumber, QString::number(m->Ident()));
    SetEditTextKeepCaret(FDIN, m->DIN());
    SetEditTextKeepCaret(FEU, m->EU());
    SetEditTextKeepCaret(FISO, m->ISO());
    SetPlainTextKeepCaret(FComment, m->Comment());
}

void TYFRM_MesvalMethod::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample texts raise the same signals as typing. The guard keeps the handlers from writing
    // them into an object that may be bound.
    InSetupGuard([this] {
        FName->setText(GetResString(6575) + QStringLiteral(" 01"));
        FNumber->setText(QStringLiteral("12"));
        FDIN->setText(QStringLiteral("DIN 4711-1"));
        FEU->setText(QStringLiteral("EN 1348"));
        FISO->setText(QStringLiteral("ISO 19123"));
        FComment->setPlainText(GetResString(2778));
    });
}

// NameEdit becomes the object name of the name box, and HelpName is the resource number of the
// sample name shown in help mode. Everything else is the same for both derived frames.
TYFRM_MesvalNamed::TYFRM_MesvalNamed(QWidget* Parent, const char* NameEdit, quint32 HelpName)
    : TY3PropertyFrame(Parent), FHelpName(HelpName)
{
    auto* grid = new QGridLayout(this);
    FName = Named<QLineEdit>(this, NameEdit);
    FName->setMaxLength(100);
    FComment = Named<QPlainTextEdit>(this, "Mem_Comment");
    AddRow(grid, 0, this, "Lab_Name", 2051, true, FName);
    AddRow(grid, 1, this, "Lab_Comment", 1825, true, FComment);
    grid->setRowStretch(1, 1);
    // Matrix and laboratory keep the name as item 1 and the remark as item 2.
    connect(FName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !GetPropertyClassObject()) return;
        // Going through the item number spares this base any knowledge of the concrete class.
        // FillEdits reads the same numbers, so the two must change together.
        GetPropertyClassObject()->SetPVString(1, Text);
        RefreshClassName();
        PropertyChange(202);
    });
    connect(FComment, &QPlainTextEdit::textChanged, this, [this] {
        if (FInSetup || !GetPropertyClassObject()) return;
        GetPropertyClassObject()->SetPVString(2, FComment->toPlainText());
        PropertyChange(202);
    });
    SetDesignSize(this, 420, 200);
}

void TYFRM_MesvalNamed::FillEdits()
{
    const TY_Quarvo* o = GetPropertyClassObject();
    if (!o) return;
    SetEditTextKeepCaret(FName, o->GetPVString(1));
    SetPlainTextKeepCaret(FComment, o->GetPVString(2));
}

void TYFRM_MesvalNamed::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Guarded so that the sample name and remark do not reach the bound object.
    InSetupGuard([this] {
        FName->setText(GetResString(FHelpName) + QStringLiteral(" 01"));
        FComment->setPlainText(GetResString(2778));
    });
}

// The two derived frames differ in the object name of the name box and in the resource used for
// the help sample.
TYFRM_MesvalMatrix::TYFRM_MesvalMatrix(QWidget* Parent)
    : TYFRM_MesvalNamed(Parent, "Edit_FieldNameInput", 7888)
{
}

TYFRM_MesvalLabor::TYFRM_MesvalLabor(QWidget* Parent) : TYFRM_MesvalNamed(Parent, "Edt_Name", 7889) {}

TYFRM_MesImportParam::TYFRM_MesImportParam(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* grid = new QGridLayout(this);
    FDisplayName = Named<QLineEdit>(this, "Edit_DisplayName");
    AddRow(grid, 0, this, "LB1", 2051, true, FDisplayName);
    auto* file = Named<QLabel>(this, "LB2", GetResString(1708));
    auto* sheet = Named<QLabel>(this, "LB3", GetResStringColon(3831));
    // File and sheet are mere captions across both columns, with no box of their own.
    grid->addWidget(file, 1, 0, 1, 2);
    grid->addWidget(sheet, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    SetDesignSize(this, 420, 0);
}

void TYFRM_MesImportParam::FillEdits()
{
    // With no object bound, or one of another class, the box is left as it is.
    if (const auto* p = QuarvoCast<TYClass_MesImportParam>(GetPropertyClassObject()))
        FDisplayName->setText(p->SourceField());
}
