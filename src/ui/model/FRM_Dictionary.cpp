/*
 * Connects the property frames of a dictionary to the objects they edit, with no separate apply
 * step. Each constructor builds its controls and connects them to handlers that write straight
 * into the bound object, and FillEdits carries the values the other way. The accessors cast the
 * bound object on each call, so the handlers check for null before they store anything. The edit
 * handlers also store nothing while FInSetup is set, which lets a frame put text into its own
 * controls. The sign frame additionally keeps FLibrary, which FillEdits must set before the
 * picker, the colour boxes and the preview can use it.
 */
#include "ui/model/FRM_Dictionary.h"

#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TYClass_BasicSign.h"
#include "model/dictionaries/TDictionaryQueryHelper.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/Y3CollectionFrame.h"
#include "ui/graphics/basic/TSignBox.h"
#include "ui/model/DLG_ALLG_SearchDicCode.h"
#include "ui/model/FRM_FieldDependency.h"
#include "ui/model/Meth_EditDictionary.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_DictionaryDescription)
QUARVO_FRAME_IMPL(TYFRM_DictionaryCode)
QUARVO_FRAME_IMPL(TYFRM_DictionaryCodeDef)
QUARVO_FRAME_IMPL(TYFRM_DictionaryCodeSign)
QUARVO_FRAME_IMPL(TYFRM_DictionaryTreeNode)

namespace {

// Returns the widget it was given, with its own type kept, so that creating, naming and assigning
// a control fit in one expression.
template <class W>
W* DictFrameTagged(W* Widget, const char* Name)
{
    Widget->setObjectName(QLatin1String(Name));
    return Widget;
}

// Climbs the ParentQuarvo chain and returns the nearest ancestor of type T. The search starts at
// the parent, so an Object that is itself a T is not returned. A null Object gives null, which
// lets callers pass an unchecked accessor result.
template <class T>
T* DictFrameAncestor(const TY_Quarvo* Object)
{
    for (TY_Quarvo* p = Object ? Object->ParentQuarvo : nullptr; p; p = p->ParentQuarvo)
        if (auto* found = QuarvoCast<T>(p)) return found;
    return nullptr;
}

// The text as stored by the upper-case edits: at most eight capitals.
QString DictFrameUpperEight(const QString& Text)
{
    // The cut comes last, so blanks at the front do not use up any of the eight places: "  soil
    // types" becomes "SOIL TYP".
    return Text.trimmed().toUpper().left(8);
}

}  // namespace

// ---- TYFRM_DictionaryDescription ------------------------------------------------------------------

TYFRM_DictionaryDescription::TYFRM_DictionaryDescription(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    EDDesc = DictFrameTagged(new QLineEdit(this), "EDDesc");
    EDDesc->setMaxLength(8);
    EDName = DictFrameTagged(new QLineEdit(this), "EDName");
    EDDelis = DictFrameTagged(new QLineEdit(this), "EDDelis");
    EDDelis->setMaxLength(8);
    form->addRow(GetResStringColon(5832), EDDesc);
    form->addRow(GetResStringColon(2051), EDName);
    form->addRow(GetResStringColon(1791), EDDelis);
    resize(380, 90);
    connect(EDDesc, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (Text != Text.toUpper()) {
            // The edit shows capitals only; the change below stores them.
            const int at = EDDesc->cursorPosition();
            // This setText emits textChanged again, and the nested call finds capitals only and
            // stores them. The outer call must therefore return without storing. Typing "so" runs
            // the handler with "so", then nested with "SO", and only the second reaches
            // SetDescriptor. The cursor is put back because setText moves it to the end, which
            // would disturb typing in the middle of the text.
            EDDesc->setText(Text.toUpper());
            EDDesc->setCursorPosition(at);
            return;
        }
        // The test comes after the conversion to capitals, so text set during setup is still shown
        // in capitals although it is not stored.
        if (FInSetup || !Description()) return;
        Description()->SetDescriptor(DictFrameUpperEight(Text));
    });
    connect(EDName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Description()) return;
        Description()->SetDisplayName(Text);
    });
    connect(EDDelis, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Description()) return;
        // Trimming before the cut means that a blank at either end is never passed on as a
        // delimiter, while one between two other characters is kept.
        Description()->SetDelimiters(Text.trimmed().left(8));
    });
}

// The frame can be bound either to a whole dictionary or to a description on its own. The
// dictionary is tried first and its description is used; any other type of object gives null, and
// the handlers then do nothing.
TYClass_DictionaryDescription* TYFRM_DictionaryDescription::Description() const
{
    if (auto* dictionary = QuarvoCast<TYClass_Dictionary>(GetPropertyClassObject()))
        return dictionary->Description();
    return QuarvoCast<TYClass_DictionaryDescription>(GetPropertyClassObject());
}

void TYFRM_DictionaryDescription::FillEdits()
{
    const TYClass_DictionaryDescription* d = Description();
    if (!d) return;
    EDDesc->setText(d->Descriptor());
    EDName->setText(d->DisplayName());
    EDDelis->setText(d->Delimiters());
}

void TYFRM_DictionaryDescription::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The samples go through the same edits as real values, so they are set inside the guard to
    // keep the change handlers from storing them in a bound object.
    InSetupGuard([this] {
        EDDesc->setText(QStringLiteral("SOIL"));
        EDName->setText(QStringLiteral("Soils"));
        EDDelis->setText(QStringLiteral(",;"));
    });
}

// ---- TYFRM_DictionaryCode -------------------------------------------------------------------------

TYFRM_DictionaryCode::TYFRM_DictionaryCode(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAutoClassValid(true);
    auto* form = new QFormLayout(this);
    EDCode = DictFrameTagged(new QLineEdit(this), "EDCode");
    EDCodeDB = DictFrameTagged(new QLineEdit(this), "EDCodeDB");
    EDLong = DictFrameTagged(new QLineEdit(this), "EDLong");
    form->addRow(GetResStringColon(1778), EDCode);
    form->addRow(GetResStringColon(1779), EDCodeDB);
    form->addRow(GetResStringColon(1160), EDLong);
    resize(420, 90);
    connect(EDCode, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Code()) return;
        Code()->SetCode(Text.trimmed());
        // Must follow SetCode, so that the refresh finds the new code in the object. The other two
        // edits of this frame do not trigger it.
        RefreshClassName();
    });
    connect(EDCodeDB, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Code()) return;
        Code()->SetCodeDB(Text.trimmed());
    });
    connect(EDLong, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Code()) return;
        Code()->SetDefaultLong(Text.trimmed());
    });
}

TYClass_DictionaryCode* TYFRM_DictionaryCode::Code() const
{
    return QuarvoCast<TYClass_DictionaryCode>(GetPropertyClassObject());
}

void TYFRM_DictionaryCode::FillEdits()
{
    const TYClass_DictionaryCode* code = Code();
    if (!code) return;
    EDCode->setText(code->Code());
    EDCodeDB->setText(code->CodeDB());
    EDLong->setText(code->DefaultLong());
}

void TYFRM_DictionaryCode::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] {
        EDCode->setText(QStringLiteral("mS"));
        EDCodeDB->setText(QStringLiteral("MS"));
        EDLong->setText(QStringLiteral("Medium sand"));
    });
}

// ---- TYFRM_DictionaryCodeDef ----------------------------------------------------------------------

TYFRM_DictionaryCodeDef::TYFRM_DictionaryCodeDef(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* form = new QFormLayout(this);
    EDLong = DictFrameTagged(new QLineEdit(this), "EDLong");
    form->addRow(GetResStringColon(1160), EDLong);
    resize(420, 40);
    connect(EDLong, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !CodeDef()) return;
        CodeDef()->SetLong(Text.trimmed());
    });
}

TYClass_DictionaryCodeDef* TYFRM_DictionaryCodeDef::CodeDef() const
{
    return QuarvoCast<TYClass_DictionaryCodeDef>(GetPropertyClassObject());
}

void TYFRM_DictionaryCodeDef::FillEdits()
{
    if (const TYClass_DictionaryCodeDef* def = CodeDef()) EDLong->setText(def->Long());
}

void TYFRM_DictionaryCodeDef::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] { EDLong->setText(QStringLiteral("Medium sand")); });
}

// ---- TYFRM_DictionaryCodeSign ---------------------------------------------------------------------

TYFRM_DictionaryCodeSign::TYFRM_DictionaryCodeSign(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* grid = new QGridLayout(this);
    RBS1 = DictFrameTagged(new QRadioButton(QStringLiteral("1."), this), "RBS1");
    RBS2 = DictFrameTagged(new QRadioButton(QStringLiteral("2."), this), "RBS2");
    // Two choices: which sign, and whose colours.
    auto* whichSign = new QButtonGroup(this);
    // Radio buttons with the same parent exclude one another by default. Without the two groups,
    // RBS1, RBS2, RBDefault and RBUser would be a single choice, and picking a colour mode would
    // clear the chosen sign.
    whichSign->addButton(RBS1);
    whichSign->addButton(RBS2);
    auto* signs = new QHBoxLayout;
    signs->addWidget(RBS1);
    signs->addWidget(RBS2);
    signs->addStretch(1);
    grid->addLayout(signs, 0, 0, 1, 2);
    TheSignBox = DictFrameTagged(new TSignBox(this), "TheSignBox");
    TheSignBox->setMinimumSize(300, 160);
    TheSignBox->SetColRowCnt(5, 3);
    TheSignBox->SetSgnStyle(sbsVector);
    grid->addWidget(TheSignBox, 1, 0, 1, 2);
    grid->addWidget(DictFrameTagged(new QLabel(GetResStringColon(1233), this), "LBColors"), 2, 0, 1, 2);
    RBDefault = DictFrameTagged(new QRadioButton(GetResString(3088), this), "RBDefault");
    RBUser = DictFrameTagged(new QRadioButton(GetResString(1219), this), "RBUser");
    auto* colours = new QButtonGroup(this);
    colours->addButton(RBDefault);
    colours->addButton(RBUser);
    grid->addWidget(RBDefault, 3, 0);
    grid->addWidget(RBUser, 3, 1);
    LBBack = DictFrameTagged(new QLabel(GetResStringColon(3089), this), "LBBack");
    LBSign = DictFrameTagged(new QLabel(GetResStringColon(3090), this), "LBSign");
    BackColBox = DictFrameTagged(new TSignBox(this), "BackColBox");
    SignColBox = DictFrameTagged(new TSignBox(this), "SignColBox");
    for (TSignBox* box : {BackColBox, SignColBox}) {
        box->setMinimumSize(200, 40);
        // The two colour boxes differ only in the colour table that FillEdits gives them: the
        // background box uses the table of the sign library, the pen box the one for an empty
        // name.
        box->SetShowNames(false);
        box->SetColRowCnt(8, 1);
        box->SetSgnStyle(sbsColor);
    }
    grid->addWidget(LBBack, 4, 0);
    grid->addWidget(BackColBox, 4, 1);
    grid->addWidget(LBSign, 5, 0);
    grid->addWidget(SignColBox, 5, 1);
    EdInt = DictFrameTagged(new QSpinBox(this), "EdInt");
    // The upper limit also keeps the cast to quint8 in the change handler free of loss.
    EdInt->setRange(0, 20);
    EdInt->setSingleStep(1);
    grid->addWidget(new QLabel(GetResString(1832), this), 6, 0);
    grid->addWidget(EdInt, 6, 1);
    EdNormText = DictFrameTagged(new QLineEdit(this), "EdNormText");
    grid->addWidget(new QLabel(GetResStringColon(1833), this), 7, 0);
    grid->addWidget(EdNormText, 7, 1);
    grid->addWidget(new QLabel(GetResStringColon(1203), this), 0, 2);
    MonBox = DictFrameTagged(new TDictionarySignPreview(this), "MonBox");
    MonBox->setFixedSize(160, 160);
    // The preview reads the sign afresh at each paint, so a handler that has changed the sign only
    // has to call MonBox->update(). Nothing is drawn without a library, which is also the state
    // after a failed load.
    MonBox->DrawPreview = [this](TQuarvoDC& DC, const QRect& Rect) {
        TSGN_SgnReg* registry = QuarvoSgnReg();
        if (!registry || FLibrary.isEmpty() || !Sign()) return;
        registry->ShowCodeEditSign(DC, Rect, PreviewSign(), FLibrary, 200);
    };
    grid->addWidget(MonBox, 1, 2, 3, 1, Qt::AlignTop);
    resize(560, 330);

    connect(TheSignBox, &TSignBox::OnSgnChange, this, [this] { SignBoxChange(TheSignBox->SgnIndex()); });
    // The radio buttons are connected through clicked, not toggled. clicked is not emitted by
    // setChecked, so FillEdits and UpdateEnabling can set the buttons without running these
    // handlers.
    connect(RBS1, &QRadioButton::clicked, this, [this] { RBSignClick(1); });
    connect(RBS2, &QRadioButton::clicked, this, [this] { RBSignClick(2); });
    connect(RBDefault, &QRadioButton::clicked, this, [this] { RBDefaultClick(); });
    connect(RBUser, &QRadioButton::clicked, this, [this] { RBUserClick(); });
    connect(BackColBox, &TSignBox::OnSgnChange, this, [this] {
        const TSGN_SgnReg* registry = QuarvoSgnReg();
        if (FInSetup || !Sign() || !registry) return;
        // The index is turned back into a colour with the same table name that ShowColours uses
        // for the reverse lookup. If the two differed, a picked colour would come back as another
        // entry. The same pairing holds for the pen colour with the empty name.
        Sign()->SetBackColor(registry->GetColorByIndex(FLibrary, BackColBox->SgnIndex()));
        MonBox->update();
    });
    connect(SignColBox, &TSignBox::OnSgnChange, this, [this] {
        const TSGN_SgnReg* registry = QuarvoSgnReg();
        if (FInSetup || !Sign() || !registry) return;
        Sign()->SetSignColor(registry->GetColorByIndex(QString(), SignColBox->SgnIndex()));
        MonBox->update();
    });
    connect(EdInt, &QSpinBox::valueChanged, this, [this](int Value) {
        if (FInSetup || !Sign()) return;
        // No repaint follows, because PreviewSign does not pass the intensity on.
        Sign()->SetIntensity(quint8(Value));
    });
    connect(EdNormText, &QLineEdit::textChanged, this, [this](const QString& Text) {
        // The norm text belongs to the definition above the sign, not to the sign itself, so this
        // handler checks and writes the owner.
        if (FInSetup || !OwnerDef()) return;
        OwnerDef()->SetNorm(TrimTrailingBlanks(Text));
    });
}

TYClass_DictionaryCodeSign* TYFRM_DictionaryCodeSign::Sign() const
{
    return QuarvoCast<TYClass_DictionaryCodeSign>(GetPropertyClassObject());
}

TYClass_DictionaryCodeDef* TYFRM_DictionaryCodeSign::OwnerDef() const
{
    // Sign() may be null here; the ancestor search then gives null as well.
    return DictFrameAncestor<TYClass_DictionaryCodeDef>(Sign());
}

QString TYFRM_DictionaryCodeSign::SignLibrary() const
{
    const TYClass_DictionaryCodeDef* def = OwnerDef();
    if (!def) return QString();
    // Language 0 is the dictionary's own; a language without a table of its
    // own draws with the default table, as the logs do.
    qint32 language = def->ClassLanguage();
    // Resolves language 0 by climbing from the definition to its code and from there to the
    // dictionary. A definition in language 0 within a dictionary of language 2 asks for the tables
    // of language 2. If a link of the chain is missing, the language stays 0 and the catalogue is
    // asked with that.
    if (language == 0)
        if (const auto* code = DictFrameAncestor<TYClass_DictionaryCode>(def))
            if (const TYClass_Dictionary* dic = code->OwnerDictionary())
                language = dic->Description()->ClassLanguage();
    QString signs, symbols;
    QuarvoTranslationTypeCatalogue().GetSignSymbTables(language, signs, symbols);
    return signs;
}

// Copies the current state into the record that the registry draws from. Without a sign, only the
// table name is filled in and the rest keeps its initial values.
TCodeEditSign TYFRM_DictionaryCodeSign::PreviewSign() const
{
    TCodeEditSign s;
    s.SignTab = FLibrary;
    if (const TYClass_DictionaryCodeSign* sign = Sign()) {
        s.SignNr1 = sign->Sign1();
        s.SignNr2 = sign->Sign2();
        s.PenCol = sign->SignColor();
        s.BackCol = sign->BackColor();
        s.Transparent = sign->Transparent();
    }
    return s;
}

void TYFRM_DictionaryCodeSign::FillEdits()
{
    const TYClass_DictionaryCodeSign* sign = Sign();
    if (!sign) return;
    // Has to come first: the picker, the colour tables, the lookups below and the preview all work
    // with FLibrary.
    FLibrary = SignLibrary();
    TSGN_SgnReg* registry = QuarvoSgnReg();
    if (registry && !FLibrary.isEmpty()) {
        try {
            // The library is loaded before the picker gets its table and before signs are looked
            // up by number. Clearing FLibrary on failure is enough to switch off the later steps,
            // since they test it for being empty.
            registry->LoadSignLib(FLibrary, false);
        } catch (...) {
            // A library that does not load leaves the picker empty.
            FLibrary.clear();
        }
    }
    // The first sign is selected to match the picker, which is positioned on Sign1 just below.
    RBS1->setChecked(true);
    TheSignBox->SetSignTable(FLibrary);
    if (registry && !FLibrary.isEmpty())
        TheSignBox->SetSgnIndex(registry->GetSignIndexByNumber(FLibrary, sign->Sign1()));
    SignColBox->SetColrTable(QString());
    BackColBox->SetColrTable(FLibrary);
    // The colour mode is not read from the object but worked out from the colours: it counts as
    // default when the background equals the library sign's own and the pen colour is 0, the very
    // values TakeDefaultColours writes. A sign with the right background but pen colour 5
    // therefore opens as user colours, and so does one with no first sign or no library.
    bool standard = false;
    if (registry && !FLibrary.isEmpty() && sign->Sign1() > 0)
        if (const TYClass_BasicSign* s = registry->GetSignByNumber(FLibrary, sign->Sign1()))
            standard = s->BKColor() == sign->BackColor() && sign->SignColor() == 0;
    (standard ? RBDefault : RBUser)->setChecked(true);
    EdInt->setValue(sign->Intensity());
    const TYClass_DictionaryCodeDef* def = OwnerDef();
    EdNormText->setText(def ? def->Norm() : QString());
    ShowColours();
    // Runs last because it reads the type of the first sign and the state of RBUser, both settled
    // above.
    UpdateEnabling();
}

void TYFRM_DictionaryCodeSign::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] {
        EdInt->setValue(5);
        EdNormText->setText(QStringLiteral("mS"));
    });
}

void TYFRM_DictionaryCodeSign::ShowColours()
{
    const TSGN_SgnReg* registry = QuarvoSgnReg();
    const TYClass_DictionaryCodeSign* sign = Sign();
    if (!registry || !sign) return;
    // Both boxes stay blocked until the method returns. Otherwise moving their index would emit
    // OnSgnChange, and the handlers would write the colour of the table entry back into the sign
    // that is only being shown.
    const QSignalBlocker back(BackColBox);
    const QSignalBlocker pen(SignColBox);
    BackColBox->SetSgnIndex(registry->GetColorIndexByColor(FLibrary, sign->BackColor()));
    SignColBox->SetSgnIndex(registry->GetColorIndexByColor(QString(), sign->SignColor()));
    MonBox->update();
}

// Brings the controls into line with the first sign and the colour mode. It is more than a display
// step: for a first sign of type SgnAddA or SgnAddB it also clears the second sign in the object.
// With ShowDisabled() true it leaves both controls and object alone.
void TYFRM_DictionaryCodeSign::UpdateEnabling()
{
    TYClass_DictionaryCodeSign* sign = Sign();
    if (!sign || ShowDisabled()) return;
    const TSGN_SgnReg* registry = QuarvoSgnReg();
    // Stays SgnInvalid without a library or a first sign, which leads to the branch that keeps the
    // second sign selectable.
    TSgnDrawType type = SgnInvalid;
    if (registry && !FLibrary.isEmpty() && sign->Sign1() > 0)
        type = registry->GetSignTypeByNumber(FLibrary, sign->Sign1());
    if (type == SgnAddA || type == SgnAddB) {
        // An additional sign is drawn over nothing else.
        sign->SetSign2(0);
        RBS2->setEnabled(false);
        if (RBS2->isChecked()) RBS1->setChecked(true);
    } else {
        RBS2->setEnabled(true);
    }
    const bool user = RBUser->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(BackColBox), static_cast<QWidget*>(SignColBox),
                       static_cast<QWidget*>(LBBack), static_cast<QWidget*>(LBSign)})
        w->setEnabled(user);
}

// Writes the default colours into the object only; the callers follow it with ShowColours to
// update the boxes. If the library does not have the sign, the background stays as it was, but the
// pen colour is still set to 0.
void TYFRM_DictionaryCodeSign::TakeDefaultColours()
{
    TYClass_DictionaryCodeSign* sign = Sign();
    const TSGN_SgnReg* registry = QuarvoSgnReg();
    if (!sign || !registry || FLibrary.isEmpty() || sign->Sign1() == 0) return;
    if (const TYClass_BasicSign* s = registry->GetSignByNumber(FLibrary, sign->Sign1()))
        sign->SetBackColor(s->BKColor());
    sign->SetSignColor(0);
}

void TYFRM_DictionaryCodeSign::SignBoxChange(int Index)
{
    TYClass_DictionaryCodeSign* sign = Sign();
    const TSGN_SgnReg* registry = QuarvoSgnReg();
    if (FInSetup || !sign || !registry || FLibrary.isEmpty()) return;
    const int number = registry->GetSignNumberByIndex(FLibrary, Index);
    // Negative numbers have to be dropped before the cast below, since -1 would be stored as sign
    // 65535.
    if (number < 0) return;
    // The picker serves both signs, and RBS2 decides which one receives the choice. A disabled
    // RBS2 counts as not chosen, so the pick then goes to the first sign.
    if (RBS2->isChecked() && RBS2->isEnabled()) {
        sign->SetSign2(quint16(number));
    } else {
        sign->SetSign1(quint16(number));
        // Default colours follow the first sign only. Picking a second sign leaves the colours
        // alone, and with RBUser checked a new first sign keeps them too.
        if (RBDefault->isChecked()) TakeDefaultColours();
    }
    ShowColours();
    // A new first sign may be of another type, so whether a second sign is allowed has to be
    // decided again after each pick.
    UpdateEnabling();
    MonBox->update();
}

void TYFRM_DictionaryCodeSign::RBSignClick(int Which)
{
    const TYClass_DictionaryCodeSign* sign = Sign();
    const TSGN_SgnReg* registry = QuarvoSgnReg();
    if (!sign || !registry || FLibrary.isEmpty()) return;
    // Only the position of the picker should change here. Unblocked, the index change would reach
    // SignBoxChange and be stored as if the user had picked that sign.
    const QSignalBlocker block(TheSignBox);
    TheSignBox->SetSgnIndex(
        registry->GetSignIndexByNumber(FLibrary, Which == 2 ? sign->Sign2() : sign->Sign1()));
}

void TYFRM_DictionaryCodeSign::RBDefaultClick()
{
    if (FInSetup) return;
    RBDefault->setChecked(true);
    // The order matters: the colours are first written to the sign and then read back from it for
    // the boxes and the preview.
    TakeDefaultColours();
    ShowColours();
    UpdateEnabling();
}

// Changes no colour. The sign keeps what it has, for instance the defaults just taken, as the
// starting point, and the colour boxes become available.
void TYFRM_DictionaryCodeSign::RBUserClick()
{
    RBUser->setChecked(true);
    UpdateEnabling();
}

// ---- TYFRM_DictionaryTreeNode ---------------------------------------------------------------------

TYFRM_DictionaryTreeNode::TYFRM_DictionaryTreeNode(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    SetAutoClassValid(true);
    auto* layout = new QVBoxLayout(this);
    auto* types = new QHBoxLayout;
    types->addWidget(new QLabel(GetResStringColon(5842), this));
    RB1 = DictFrameTagged(new QRadioButton(GetResString(1778), this), "RB1");
    RB2 = DictFrameTagged(new QRadioButton(GetResString(5843), this), "RB2");
    types->addWidget(RB1);
    types->addWidget(RB2);
    types->addStretch(1);
    layout->addLayout(types);
    auto* form = new QFormLayout;
    LBCap = DictFrameTagged(new QLabel(this), "LBCap");
    auto* names = new QVBoxLayout;
    EDCode = DictFrameTagged(new TQuarvoButtonEdit(this), "EDCode");
    EDCode->SetButtonGlyph(btglyph_Dictionar);
    EDClassNode = DictFrameTagged(new QLineEdit(this), "EDClassNode");
    names->addWidget(EDCode);
    names->addWidget(EDClassNode);
    form->addRow(LBCap, names);
    LBClassData = DictFrameTagged(new QLabel(GetResStringColon(5848), this), "LBClassData");
    EDClassData = DictFrameTagged(new QLineEdit(this), "EDClassData");
    form->addRow(LBClassData, EDClassData);
    layout->addLayout(form);
    layout->addWidget(new QLabel(GetResStringColon(5849), this));
    // The cast relies on the frame class passed in: CreatePropertySubFrame is asked for a
    // TYFRM_Collection. The sub-frame shows the child nodes and gets its object in
    // SetPropertyClassObject.
    CollectionFrame = static_cast<TYFRM_Collection*>(CreatePropertySubFrame(
        TYFRM_Collection::QFrameClass, this, this, QStringLiteral("CollectionFrame"), 0, 0));
    layout->addWidget(CollectionFrame, 1);
    resize(440, 360);

    // Shared by both buttons. The new type is taken from RB1 alone, which is enough because the
    // two exclude each other. The type must be stored before ShowTypeControls, which reads it from
    // the node.
    const auto typeClick = [this] {
        TYClass_DictionaryTreeNode* node = Node();
        if (FInSetup || !node) return;
        node->SetNodeType(RB1->isChecked() ? dicttn_code : dicttn_class);
        ShowTypeControls();
        RefreshClassImage();
    };
    connect(RB1, &QRadioButton::clicked, this, typeClick);
    connect(RB2, &QRadioButton::clicked, this, typeClick);
    connect(EDCode, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Node()) return;
        Node()->SetNodeName(Text.trimmed());
        RefreshClassName();
    });
    connect(EDClassNode, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Node()) return;
        // Unlike a code, a class name keeps its leading blanks: " Sands " is stored as " Sands",
        // whereas EDCode would store "Sands".
        Node()->SetNodeName(TrimTrailingBlanks(Text));
        RefreshClassName();
    });
    connect(EDClassData, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Node()) return;
        Node()->SetNodeData(TrimTrailingBlanks(Text));
    });
    connect(EDCode, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        try {
            EDCodeButtonClick();
        } catch (...) {
            // Exceptions must not leave a slot and pass through Qt's signal delivery, so whatever
            // the code search throws is handed to the application here.
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
}

TYClass_DictionaryTreeNode* TYFRM_DictionaryTreeNode::Node() const
{
    return QuarvoCast<TYClass_DictionaryTreeNode>(GetPropertyClassObject());
}

void TYFRM_DictionaryTreeNode::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The base call comes first because Node() reads the object it binds. A null or foreign object
    // also clears the collection, so the children of the previous node do not stay on show.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_DictionaryTreeNode* node = Node();
    CollectionFrame->SetPropertyClassObject(node ? node->ChildNodes() : nullptr, AParentFrameHandler);
}

void TYFRM_DictionaryTreeNode::FillEdits()
{
    const TYClass_DictionaryTreeNode* node = Node();
    if (!node) return;
    (node->NodeType() == dicttn_code ? RB1 : RB2)->setChecked(true);
    EDCode->setText(node->NodeName());
    EDClassNode->setText(node->NodeName());
    EDClassData->setText(node->NodeData());
    // The embedded collection has edits of its own and is filled along with this frame.
    CollectionFrame->SetupEdits();
    ShowTypeControls();
}

void TYFRM_DictionaryTreeNode::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] {
        RB2->setChecked(true);
        EDClassNode->setText(QStringLiteral("Sands"));
        EDClassData->setText(QStringLiteral("S*"));
    });
}

// Shows the controls for the type stored in the node, not for the state of the radio buttons, so
// the node has to be up to date before the call.
void TYFRM_DictionaryTreeNode::ShowTypeControls()
{
    const TYClass_DictionaryTreeNode* node = Node();
    if (!node) return;
    const bool code = node->NodeType() == dicttn_code;
    {
        // Both edits show the one name; the other is brought up to date.
        const QSignalBlocker a(EDCode);
        // Without the blockers, refreshing the hidden edit would run its handler. With a class
        // name " Sands", EDCode would store the trimmed "Sands" and alter the node merely by being
        // shown. The inner scope ends the blocking before the visibility is changed.
        const QSignalBlocker b(EDClassNode);
        EDCode->setText(node->NodeName());
        EDClassNode->setText(node->NodeName());
    }
    EDCode->setVisible(code);
    EDClassNode->setVisible(!code);
    LBClassData->setVisible(!code);
    EDClassData->setVisible(!code);
    LBCap->setText(GetResStringColon(code ? 1778 : 5843));
}

// Starts the search with the text now in the edit and the cursor position at its end. A node
// without an owning dictionary has nothing to search, so the click does nothing.
void TYFRM_DictionaryTreeNode::EDCodeButtonClick()
{
    TYClass_DictionaryTreeNode* node = Node();
    TYClass_Dictionary* dictionary = node ? node->OwnerDictionary() : nullptr;
    if (!dictionary) return;
    TDictionaryQueryHelper query;
    query.InpFldType = TVQC_Single;
    // The enumerator is a bit position, hence the shift to build the option set.
    query.SIDOptions = TSIDOptions(1u << sido_DisableTreeSearch);
    query.EditText = EDCode->text();
    query.EditSelStart = qint32(EDCode->text().size());
    // Signals are deliberately left on here: setText runs the textChanged handler, which stores
    // the found code in the node and refreshes its name. If the query returns false, edit and node
    // stay as they were.
    if (QueryDictionaryCode(dictionary, query)) EDCode->setText(query.EditText);
}

std::span<const TQuarvoFrameClass* const> DictionaryFrameClasses()
{
    // The array is static because the returned span only refers to it; a local array would be gone
    // when the caller reads it. A new frame class of this group has to be added here to be part of
    // the result.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_DictionaryDescription::QFrameClass, &TYFRM_DictionaryCode::QFrameClass,
        &TYFRM_DictionaryCodeDef::QFrameClass,     &TYFRM_DictionaryCodeSign::QFrameClass,
        &TYFRM_DictionaryTreeNode::QFrameClass,
    };
    return frames;
}
